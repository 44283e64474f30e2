// Asks for the bill-of-materials values of every part of the current assembly that
// lacks them, one dialog after the other.
#pragma once

#include "common/menu_command.h"

TARNIS_COMMAND(RunBomParametersSetup);
