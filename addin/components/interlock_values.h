// The values the interlock command keeps while the module is loaded, outside the tapered-lock
// dialog: the taper pin screw dialog reads the screw and taper-pin values, and Apply what
// both left. All are texts as the size files and the dialogs give them, read with atof where
// a number is needed. (The mounting-position letter is the placer's: InterlockPlacement.)
#pragma once

#include "mfc/mfc.h"

struct InterlockValuesRecord {
  // Whether the taper pin's screw lengths were accepted in the taper pin screw dialog; the
  // tapered-lock dialog's opening clears it, so that its first taper pin asks again.
  bool TaperPinScrewsChosen = false;
  // The screws of the size read last: their diameter and lengths (the second screw of the
  // types that have one).
  CString InterlockScrewDiameter, InterlockScrewLength, InterlockScrewLength2;
  // The taper pin's own screw lengths, chosen in the taper pin screw dialog: the moving-side
  // screw and the fixed-side one. A size of another type never overwrites them.
  CString TaperPinMovingScrewLength, TaperPinFixedScrewLength;
  // L1 and L2, the base lengths of the fixed-side and moving-side screws, and how far each
  // may reach beyond them into the pin; Dp1 and Dp2, how deep their heads sink.
  CString TaperPinFixedSideLength, TaperPinMovingSideLength;
  CString TaperPinFixedSideReach, TaperPinMovingSideReach;
  CString TaperPinFixedSideDepth, TaperPinMovingSideDepth;
};

extern InterlockValuesRecord InterlockValues;
