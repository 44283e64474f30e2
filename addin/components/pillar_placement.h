// Support pillars under the moving half: one pillar at every datum point of a picked
// point's feature, standing on the bottom clamp plate between the space blocks and fixed by
// a cap screw from below, with its clearance holes in the ejector retainer plate and the
// ejector plate. The pillars and screws of one size share one part each: the part prefix +
// "_SRB" + the diameter, and the cap screw of the screw placements.
//
// The core assembly (DESCRIPTION "CORE") holds, by their component ids, the model that takes
// the pillar groups (50, core_else), the bottom clamp plate (46/71, its faces TOP_SURFACE and
// BOTTOM) and the two ejector plates inside the core plates (46 and their stored ids ERP_ID
// and EP_ID of the core plates' feature 7; 65 and 66 where the templates put them when an id
// cannot be read). Each of the four models receives the blanked layer "PILLAR_AXES" with the
// named feature of every pillar group placed in it; the four groups of one point carry the
// name "P_" + the point's name + the ids of the point's component path.
#pragma once

#include <string>

#include "mfc/mfc.h"
#include "placement/point_placement.h"
#include "toolkit/toolkit.h"

extern const char* const kPillarLayer;           // "PILLAR_AXES"
extern const char* const kPillarNamePrefix;      // "P_"
extern const char* const kNotCoreForPillars;     // "请打开Core.asm来进行加支撑柱操作。"
extern const char* const kPillarTemplate;        // "component_model\support_pillar\sp_pillar.prt"
extern const char* const kPillarsNotPlaced;      // what the message of a missing model ends with
extern const char* const kPillarsNotDeleted;

// The values of one diameter of pillars, as the dialog holds them (texts; numbers are read
// with atof where they are used).
struct PillarValues {
  CString diameter;            // the chosen catalogue entry
  CString hole_diameter;       // the clearance hole in the ejector plates
  CString screw_depth;         // how far the screw head sinks below the bottom plate's face
  CString screw_diameter;      // spec line 3
  CString dimension_a;         // spec line 4
  CString dimension_b;         // spec line 5
  CString screw_values[7];     // screw data values 2 to 8 (lines 3 to 9)
  CString screw_length;        // the standard length the rule picks
  CString space_block_thickness;
  CString bottom_plate_thickness;
  double ScrewValue(int n) const;  // n from 1 to 7
};

// The support pillar spec file of a diameter (its file name in the catalogue folder
// "component_info\support_pillar"): lines 2 to 5 into the hole diameter, the screw diameter
// and dimensions a and b. False, the values unchanged, when the name is no single file name
// or the file is missing or empty.
bool ReadPillarSpec(const CString& file, PillarValues* values);

// The screw data row of the diameter into values 1 to 7; false (the values unchanged) when
// the screw data lacks the diameter.
bool ReadPillarScrewValues(const CString& screw_diameter, CString values[7]);
// The length a pillar's screw needs: d k + bottom plate thickness - screw depth, k the
// engagement factor of d.
double RequiredPillarScrewLength(double screw_diameter, double bottom_plate_thickness, double screw_depth);
// The standard length of the screw diameter's series for that length ("" when the series
// file is missing or holds no entry).
CString PillarScrewLength(const CString& screw_diameter, double required);

// The project names of the parts.
CString PillarPartName(const CString& diameter);
// The pillar template's dimensions by position: 0 the diameter, 1 the space block's
// thickness, 2 the chamfer (1.0 up to a diameter of 50, 1.5 above), 3 screw value 1, 5
// dimension b, 6 (screw diameter - screw value 1) / 2, 7 dimension a, 8 the screw diameter.
PositionRows PillarPartRows(const PillarValues& values);

// The models of the core assembly the pillars reach, with their paths from the core.
struct PillarModels {
  ProAsmcomppath host_path{}, erp_path{}, ep_path{}, bottom_path{};
  ProMdl host = nullptr, erp = nullptr, ep = nullptr, bottom = nullptr;
};
// Finds the four models. False, with the message area naming the one that is missing and
// ending with `outcome`, when a path cannot be made.
bool FindPillarModels(ProMdl core, PillarModels* models, const char* outcome);

// What a placement came to.
struct PillarOutcome {
  bool placed = false;  // it got as far as the points (the pick was made)
  int points = 0;       // the points of the picked point's feature
  int failed = 0;       // points at which the host refused a group (said how many)
};

// Places a pillar at every point of the feature of the datum point the designer picks: the
// references are found first (a missing one is said and nothing changes), the pillar and
// screw parts prepared (found by their project names and used as they are, or made from
// their templates) under their placement names "sp_pillar" and "screw", the designer asked
// for the point (a cancel ends the run), the four groups placed and marked at each point.
// Whatever way the run ends, both parts have their project names again.
PillarOutcome PlacePillars(ProMdl core, const PillarValues& values);

// The deletion command's work: the pillars of every point of the picked point's feature
// are deleted from the four models. How many groups were deleted.
int DeletePillarsAtPoint(const PillarModels& models, ProSelection point);
