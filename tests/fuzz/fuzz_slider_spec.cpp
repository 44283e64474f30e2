// The specification files of the slider's accessories (addin/slider/spec_file.h): any file
// with text reads as an angular pin holder's, a guide rail's and a locking block's
// specification, each value one word or empty; the values shown are saved again as the
// dialog's save button saves them, and the file saved reads back to the same values,
// unless a value is one the file cannot hold, which the save refuses whole.
#include <string>
#include <utility>
#include <vector>

#include "common/catalogue_text.h"
#include "designer/designer.h"
#include "fuzz_support.h"
#include "slider/agp_holder_dialog.h"
#include "slider/guide_rail_dialog.h"
#include "slider/locking_block_dialog.h"
#include "slider/slider_record.h"

namespace {

using Values = std::vector<std::pair<const char*, CString>>;

// The values each dialog reads, by name.
Values HolderValues(const CDlgAGPHolder& d) {
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  return {{"AGPH_TYPE", a.AGPH_TYPE}, {"AGPH_TYP", a.AGPH_TYP}, {"L", d.m_strL},   {"W", d.m_strW},
          {"H", d.m_strH},            {"E", d.m_strE},          {"F", d.m_strF},   {"A1", d.m_strA1},
          {"A2", d.m_strA2},          {"A3", d.m_strA3},        {"A4", d.m_strA4}, {"B1", d.m_strB1},
          {"B2", d.m_strB2},          {"B3", d.m_strB3},        {"B4", d.m_strB4}, {"N", d.m_strN},
          {"M", d.m_strM},            {"C1", d.m_strC1},        {"C2", d.m_strC2}, {"C3", d.m_strC3},
          {"C4", d.m_strC4},          {"H1", d.m_strH1}};
}

Values RailValues(const CDlgGuideRail& d) {
  return {{"W", d.m_strW},   {"H", d.m_strH},   {"L", d.m_strL},   {"N", d.m_strN},       {"M", d.m_strM},
          {"L1", d.m_strL1}, {"A1", d.m_strA1}, {"A2", d.m_strA2}, {"A3", d.m_strA3},     {"E1", d.m_strE1},
          {"E2", d.m_strE2}, {"B1", d.m_strB1}, {"B2", d.m_strB2}, {"F1", d.m_strF1},     {"F2", d.m_strF2},
          {"D", d.m_strD},   {"L2", d.m_strL2}, {"R1", d.m_strR1}, {"R2", d.m_strR2},     {"K", d.m_strK},
          {"H1", d.m_strH1}, {"type", d.m_strType}};
}

Values BlockValues(const CDlgLockingBlock& d) {
  return {{"W", d.m_strW}, {"W1", d.m_strW1}, {"H1", d.m_strH1}, {"H2", d.m_strH2}, {"a", d.m_strA}, {"b", d.m_strB},
          {"E", d.m_strE}, {"M", d.m_strM},   {"F", d.m_strF},   {"J", d.m_strJ},   {"K", d.m_strK}};
}

// Reads the text into a fresh dialog, saves what it shows and reads that back into another.
template <class Dialog>
void RoundTrip(const char* kind, const CString& text, Values (*values)(const Dialog&), void (*prepare)(Dialog&)) {
  const std::string name = kind;
  SliderAccessoryRecord = SliderAccessoryValues();
  Dialog dialog;
  prepare(dialog);
  FUZZ_CHECK(dialog.ReadSpecText(text) == !text.IsEmpty(), name + ": a specification with text is read");
  const Values read = values(dialog);
  bool writable = true;
  for (const auto& [field, value] : read) {
    FUZZ_CHECK(value.Find(' ') < 0 && value.Find('^') < 0, name + " " + field + ": a value is one word or empty");
    writable &= IsOneWordValue(value);
  }
  if (text.IsEmpty()) return;

  const CString saved(fuzz::WorkFolder() + "/" + kind + ".txt");
  if (!dialog.WriteSpecFile(saved)) {
    FUZZ_CHECK(!writable, name + ": a save is refused only for a value the file cannot hold");
    return;
  }
  FUZZ_CHECK(writable, name + ": a value the file cannot hold is not saved");
  SliderAccessoryRecord = SliderAccessoryValues();
  Dialog again;
  prepare(again);
  FUZZ_CHECK(again.ReadSpecText(ReadFileAll(saved)), name + ": the saved specification reads");
  const Values back = values(again);
  for (size_t i = 0; i < read.size(); ++i)
    FUZZ_CHECK(back[i].second == read[i].second, name + " " + read[i].first + " reads back the same: \"" +
                                                     read[i].second.str() + "\" became \"" + back[i].second.str() + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text = ReadFileAll(fuzz::WriteInput("spec.txt", fuzz::Text(data, size)));
  // The holder's file names the angular pin's diameter, the locking block's its type folder:
  // both as the dialogs hold them.
  ResetSliderDesign();
  SliderDesign.AngularPinDiameter = "20";
  RoundTrip<CDlgAGPHolder>("holder", text, HolderValues, [](CDlgAGPHolder&) {});
  RoundTrip<CDlgGuideRail>("rail", text, RailValues, [](CDlgGuideRail&) {});
  RoundTrip<CDlgLockingBlock>("block", text, BlockValues, [](CDlgLockingBlock& d) { d.m_strTypeFolder = "Type_A"; });
  host::TheJournal().Clear();  // the saves' messages
  return 0;
}
