// The placement of one interlock in the open mold top assembly: the host assembly (component
// 49: TOP, the position datum and the side datum) receives the interlock assembly through
// the UDF "taperlock_" + the position letter, and the fixed-side plate (46/41/50) and the
// moving-side plate (47/46/64) are cut with the assembly's CUT_QUILT.
//
// The screws and the interlock's models are the project's when it has them (found by their
// project names and used unchanged), else fresh copies of the templates of
// "component_model\screw\" and "component_model\tapered_block\<type folder>\", sized from the
// size and the screw data. While the UDF is placed they carry the names the templates know
// them by ("screw", "screw1", the halves' own names, "tapered_lock"); every way out of the
// placement leaves none of them under such a name: the copies of a placement that stops are
// erased, the project's models named back.
//
// Two screws of one length would want one name: the first screw takes it, the second the
// same name followed by "_2" (both are in the assembly, so they stay two models).
#pragma once

#include <functional>

#include "components/interlock_models.h"
#include "components/interlock_size.h"
#include "mfc/mfc.h"

extern const char* const kPlateDistanceMessage;  // the taper pin cannot measure a plate distance
extern const char* const kNoPocketMessage;       // the interlock has no CUT_QUILT: placed without pocket
extern const char* const kInterlockNameMessage;  // a name the host cannot take (followed by the name)
extern const char* const kPlacementNameMessage;  // a placement name is taken (followed by the name)

struct InterlockChoice {
  int type = -1;
  int position = -1;  // 0 to 3 for "a" to "d"
  CString supplier;
  CString size;  // the size's text
  InterlockSize values;
  double edge_distance = 0.0, center_distance = 0.0;
};

enum class InterlockPlaced {
  Placed,           // placed (with its pocket, or without one and said so)
  NoReferences,     // no current model, a member or datum missing: nothing said, nothing changed
  Refused,          // refused with a message: nothing changed
  ScrewsNotChosen,  // the taper pin screw dialog was cancelled: nothing changed
  Stopped,          // a template missing or the placement refused by the host: said; no model
                    // stays under a placement name (copies still in use keep their project names)
};

// The screw data values 1 to 7 of a diameter (lines 3 to 9 of its column); false when the
// screw data lacks the diameter or a line of it.
bool LoadInterlockScrewData(const CString& diameter, InterlockScrewData* screws);

// Places the interlock of the choice; the taper pin asks for its screws first (through
// `ask_screws`, which answers whether they were chosen) unless they were chosen already.
InterlockPlaced PlaceInterlock(const InterlockChoice& choice, const std::function<bool()>& ask_screws);
