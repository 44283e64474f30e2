// Screw tool commands of the Screw and ToolBox menus.
#pragma once

#include "framework/commands.h"

TARNIS_COMMAND(DeleteInsertScrew);
TARNIS_COMMAND(DeleteCommonScrew);
TARNIS_COMMAND(AddScrewHole);
