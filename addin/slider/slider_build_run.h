// The state of one slider build, shared by the build's frame (slider_build.cpp) and its
// member steps (slider_members.cpp): the slider assembly, the id carrier and the stored ids
// as the build found them, the slider's cut quilt, and every member model with the name it
// takes.
#pragma once

#include <map>
#include <string>

#include "common/catalogue_text.h"
#include "mfc/mfc.h"
#include "slider/slider_build.h"
#include "toolkit/toolkit.h"

namespace slider_build {

// One member model: found by its stored name or from its template, and the name it takes
// ("" keeps its name).
struct Member {
  ProMdl model = nullptr;
  bool from_template = false;
  CString new_name;
  explicit operator bool() const { return model != nullptr; }
};

// Indices of the members of the table SliderMemberNames gives.
enum MemberIndex {
  kBody,
  kLockAsm,
  kLockPart,
  kLockScrew,
  kRightAsm,
  kRightPart,
  kRightDowel,
  kRightScrew,
  kLeftAsm,
  kLeftPart,
  kLeftDowel,
  kLeftScrew,
  kPin,
  kHolderAsm,
  kHolderPart,
  kHolderScrew,
  kHolderScrew2,
  kMemberCount
};

struct Run {
  explicit Run(const SliderBuildInput& input) : in(input), v(input.values), a(input.accessory) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  const SliderBuildInput& in;
  const SliderDialogValues& v;
  const SliderAccessoryValues& a;
  bool is_new = true;
  bool renumber = true;  // the members take the number anew (a new slider, or another number)
  int pin_count = 0;
  ProMdl slider = nullptr;

  // The id carrier (feature 7) and the ids it held when the build began.
  ProModelitem carrier{};
  bool carrier_ok = false;
  std::map<std::string, int> stored;
  int Stored(const std::string& name) const;
  // Writes an id parameter on the carrier (nothing when it cannot be addressed).
  void WriteId(const std::string& name, int id);
  // Reads an id parameter of the carrier as it stands now (0 when it cannot be read).
  int ReadId(const std::string& name);
  // Deletes the feature with its dependants; the host's status.
  ProError Delete(int id);

  // The slider's cut quilt: the quilts of its feature "CUT_QUILT" and a selection of the
  // first one in the slider's own path.
  ProGeomitem* quilts = nullptr;
  ProSelection quilt = nullptr;
  bool quilt_ready = false;
  void FindSliderQuilt();

  Member members[kMemberCount];
  bool quilt_b = false;  // body d47 - 2 > d46

  // The screw data rows of the screw sizes the build uses (checked before it began).
  std::map<std::string, CStringArray> screw_data;
  const CStringArray& ScrewData(const CString& size) const;
};

// The member steps, in the build's order.
void BuildBody(Run& run);
void BuildLockBlock(Run& run);
void BuildRails(Run& run);
void BuildPins(Run& run);
void BuildHolder(Run& run);

}  // namespace slider_build
