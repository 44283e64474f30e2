// The latch lock's build: its spec file, the names and dimension tables of its eleven parts,
// and the build of a new latch assembly from the template (every part sized for the spec,
// named with the part prefix and the size, the assembly saved and shown in a window of its
// own) or of the current one in place (the latch bars and the stroke always, the other parts
// resized and renamed only for another spec; nothing saved).
//
// A latch spec file "component_info\latch_locking\<spec>.txt" holds 35 values, value n the
// first field of line n; line 35 is the size number, "1", "2" or "3", which chooses the size
// constants and forms the names ("Z171_" + size is the spec a built assembly names in TYPE).
#pragma once

#include <utility>
#include <vector>

#include "common/dimensions.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

extern const char* const kLatchTemplate;  // "component_model\latch_locking\z171.asm"

struct LatchSpec {
  CString values[35];
  const CString& Line(int n) const;  // n from 1 to 35; "" outside
  double Value(int n) const;
  // The size of line 35: 1, 2 or 3, else 0 (a spec the build refuses).
  int Size() const;
};

// Reads the spec file of that name below the add-in's root folder. False, the spec
// unchanged, when the name is no single file name, or the file is missing or empty; missing
// lines read as "".
bool ReadLatchSpec(const CString& spec_name, LatchSpec* spec);

// The lengths and screw of the second dowel pin and the second screw of a size (1 to 3).
struct LatchSecondParts {
  const char* pin_length;
  const char* screw_size;
  const char* screw_length;
};
LatchSecondParts SecondPartsOf(int size);

// The eleven parts in the order of the build.
enum class LatchPart {
  Housing,
  Bar1,
  Bar2,
  Cover,
  SlideLatch,
  Block1,
  Block2,
  DowelPin1,
  DowelPin2,
  Screw1,
  Screw2,
};
constexpr int kLatchPartCount = 11;

// The template name of a part ("latch_housing.prt" ...).
const char* LatchTemplateName(LatchPart part);
// The name a build gives a part for a spec (without extension): the part prefix + "_housing_"
// + size, "_dowelpin_d" + line 6 + "x" + line 7, "_screw_latch_m" + line 8 + "x" + line 9 ...
CString LatchPartName(LatchPart part, const LatchSpec& spec);
// The assembly's name for a spec: the part prefix + "_z171_" + size.
CString LatchAssemblyName(const LatchSpec& spec);
// Whether a part's dimensions follow the spec only (the latch bars follow the dialog too).
bool LatchPartFollowsSpecOnly(LatchPart part);
// A part's dimensions by symbol, the size constants last (those of the spec's size).
std::vector<std::pair<const char*, double>> LatchSymbolRows(LatchPart part, const LatchSpec& spec, double l1, double l2,
                                                           double stroke);
// A dowel pin's or screw's dimensions by position (empty for the other parts).
PositionRows LatchPositionRows(LatchPart part, const LatchSpec& spec);

// What OK works with: the dialog's fields at OK.
struct LatchBuildInput {
  bool is_new = true;
  CString spec_name, opened_type;
  CString stroke, l1, l2;
  LatchSpec spec;         // the spec in force
  LatchSpec opened_spec;  // the spec read when the dialog opened (names the parts of an edit)
  ProMdl assembly = nullptr;
};

// What a build came to.
enum class LatchOutcome {
  Refused,   // nothing was touched (a message box said why)
  Built,     // built; a new latch saved and shown
  NotSaved,  // built, but a model could not be renamed or the save failed (said)
};
// Builds the latch. Refused before touching a model: a size other than 1 to 3, a name the
// host cannot take or that another model holds, a dowel pin or screw with fewer dimensions
// than its table. A new latch that could not be given its names is not saved.
LatchOutcome BuildLatch(const LatchBuildInput& input);
