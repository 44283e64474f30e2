#include "bom/bom_setup_command.h"

// Not built yet: the command changes nothing.
TARNIS_COMMAND(RunBomParametersSetup) { return 0; }
