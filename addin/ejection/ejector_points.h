// The locating points of ejectors: the designer picks datum points in the core assembly,
// one after another; each pick stands for every point of the picked point's datum feature,
// and each point's height is measured above the assembly's datum plane TOP, as its
// distance to ADTM1 less TOP's distance to ADTM1 (the ejectors' heads sit on ADTM1, so a
// point on TOP has height 0 and one between TOP and ADTM1 a negative height).
//
// A pick is kept as what it names (the component path from the assembly and the point
// items), never as text to be parsed again, and each datum feature is kept once: a point
// picked twice, or a second point of a feature already picked, would place ejectors on top
// of each other.
#pragma once

#include <vector>

#include "common/picks.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// One point an ejector stands at.
struct EjectorPoint {
  ProAsmcomppath path;  // from the assembly to the point's owner (no ids: the assembly itself)
  ProGeomitem point;
  double height = 0.0;  // above TOP
};

// One pick: the datum-point feature of the picked point with its points in the feature's
// order.
struct EjectorPick {
  ProAsmcomppath path;
  ProFeature feature;
  CString pathText;  // the level count, then "_" and each component id ("0", "1_12")
  CString name;      // the picked point's name
  double pickedHeight = 0.0;
  std::vector<EjectorPoint> points;
};

// What became of a picking.
struct EjectorPicking {
  bool referenced = false;  // TOP and ADTM1 were found and measured
  bool picked = false;      // the designer picked at least once
  std::vector<EjectorPick> picks;
};

// The message shown when the assembly lacks TOP or ADTM1.
extern const char* const kNoHeightReferenceMessage;

// Picks points in the assembly until the designer quits the selection (or picks nothing),
// highlighting every point of each picked feature. A pick of a feature picked before is
// passed over with a message; a point whose height
// cannot be measured is left out with a message. Without TOP or ADTM1 (or when their
// distance cannot be measured) the designer is told so and nothing is asked.
EjectorPicking PickEjectorPoints(ProMdl assembly);
