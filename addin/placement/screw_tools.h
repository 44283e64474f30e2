// Screw tool commands of the Screw and ToolBox menus. They work on the designer's picks,
// without a dialog of their own:
// - Delete Insert Screw and Delete Common Screw remove the holes that the screw placement cut
//   for one pattern of screws, found again by their axis names (ScrewAxisName);
// - Add Screw Hole cuts a hole for a screw that is already assembled, one screw after the
//   other until the designer cancels a pick. Its diameter comes from the screw model's
//   DIAMETER_SURFACE, or from the designer in the diameter dialog (screw_hole_dialog.h).
#pragma once

#include <string>

#include "common/menu_command.h"

TARNIS_COMMAND(DeleteInsertScrew);
TARNIS_COMMAND(DeleteCommonScrew);
TARNIS_COMMAND(AddScrewHole);

// The name the screw placement gives the axis of a hole it cuts: "S_", the name of the
// datum point the screw stands at, and the decimal ids of that point's component path
// written one after the other ("S_PNT0" + "12" + "5" for the point PNT0 in the path 12/5).
std::string ScrewAxisName(const std::string& point_name, const ProAsmcomppath& point_path);
