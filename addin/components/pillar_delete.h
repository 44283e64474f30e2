// Deletes the support pillars standing at a picked datum point of a core assembly.
#pragma once

#include "framework/commands.h"

TARNIS_COMMAND(DeletePillars);
