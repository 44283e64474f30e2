#include "placement/screw_tools.h"

// These commands work on the designer's picks; they are not built yet and change nothing.
TARNIS_COMMAND(DeleteInsertScrew) { return 0; }
TARNIS_COMMAND(DeleteCommonScrew) { return 0; }
TARNIS_COMMAND(AddScrewHole) { return 0; }
