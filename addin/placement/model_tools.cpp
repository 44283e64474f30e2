#include "placement/model_tools.h"

// These commands work on the designer's picks; they are not built yet and change nothing.
TARNIS_COMMAND(PurgeSuppressedComponents) { return 0; }
TARNIS_COMMAND(MakeDatumSymbols) { return 0; }
TARNIS_COMMAND(ReplaceSurface) { return 0; }
TARNIS_COMMAND(ErasePocketCorner) { return 0; }
