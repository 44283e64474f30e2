#include "components/pillar_delete.h"

// Not built yet: the command changes nothing.
TARNIS_COMMAND(DeletePillars) { return 0; }
