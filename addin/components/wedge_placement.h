// OK of the wedge dialog: the wedge part, its cap screw, its spring washer (with washers)
// and the wedge assembly are prepared under their placement names ("wedge", "screw",
// "spring_washer", "wedge" or "wedge_w"), found by their project names or made from the
// templates of "component_model\", one pocket group per row of the point list is placed in
// the current cavity or core assembly (each group brings the wedge assembly), and the
// models take their project names again, whatever way the placement ends.
#pragma once

#include <vector>

#include "components/wedge_catalogue.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

extern const char* const kWedgeTemplate;          // "component_model\wedge\wedge.prt"
extern const char* const kSpringWasherTemplate;   // "component_model\screw\spring_washer.prt"
extern const char* const kWedgeReferencesMissing;  // the message when the assembly lacks a reference

struct WedgePlacementInput {
  WedgeChoice choice;
  WedgeData data;
  CString screw[5];   // screw data lines 3, 4, 5, 6, 9 of the size of line 6
  CString height;     // the installation height, d0 of every pocket
  CString fixed;      // the coordinate of the pocket edge, d1
  std::vector<CString> rows;  // the point list's coordinates, d2 of each pocket
  ProSelection mount_face = nullptr;
};

// What became of an OK.
enum class WedgeOutcome {
  kPlaced,   // the models are prepared and named, a group placed per row (a refused group is skipped)
  kRefused,  // nothing was placed (the message area says why, except for a fixed coordinate not above 0)
};

// The project names the placement gives (wedge part and assembly, screw, washer); each must
// be a plain model name. The first that is not, or "" when all are.
CString FirstUnfitWedgeName(const WedgePlacementInput& input);

// Places the wedges in the assembly (DESCRIPTION "CAVITY" or "CORE", as the choice says).
WedgeOutcome PlaceWedges(ProMdl assembly, const WedgePlacementInput& input);
