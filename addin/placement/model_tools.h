// Model tool commands of the ToolBox menu.
#pragma once

#include "framework/commands.h"

TARNIS_COMMAND(PurgeSuppressedComponents);
TARNIS_COMMAND(MakeDatumSymbols);
TARNIS_COMMAND(ReplaceSurface);
TARNIS_COMMAND(ErasePocketCorner);
