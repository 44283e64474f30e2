// Model tool commands of the ToolBox menu. They work on the current model and the
// designer's picks, without a dialog:
// - Purge Suppressed Component deletes the suppressed components of the current assembly
//   and of its active sub-assemblies;
// - Make datum symbol places datum-symbol groups on a core or cavity insert, one for each
//   three faces picked, until the designer cancels;
// - Surface Replace replaces one surface of a part by another;
// - Erase pocket corner cuts the clearance corners of a pocket with a radius the designer
//   types.
#pragma once

#include "common/menu_command.h"

TARNIS_COMMAND(PurgeSuppressedComponents);
TARNIS_COMMAND(MakeDatumSymbols);
TARNIS_COMMAND(ReplaceSurface);
TARNIS_COMMAND(ErasePocketCorner);

// Deletes the suppressed component features of one assembly level (with what depends on
// them); the status of the last deletion, or of the count when there was none.
ProError DeleteSuppressedComponents(ProAssembly assembly);

// Visit functions: visit only component features; append a suppressed (or program-
// suppressed) feature to the toolkit array of features given as application data.
ProError FilterComponentFeat(ProFeature* feature, ProAppData data);
ProError AddSuppressedCompFeat(ProFeature* feature, ProError filter_status, ProAppData data);
