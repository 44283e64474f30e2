#include "placement/quilt_cut.h"

// Not built yet: the command changes nothing.
TARNIS_COMMAND(RunCutWithQuilt) { return 0; }
