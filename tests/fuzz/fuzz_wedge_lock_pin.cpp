// The wedge data files and the runner lock pin's lock-pin and set-screw data files read
// from the catalogue below the add-in's root: any file reads as each of them; a file with
// text is read, every value is one field, and the names made of the values are either
// plain model names or refused by the name check, never a path; the rows and order
// numbers made of them never crash.
#include <string>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "components/runner_lock_pin_placement.h"
#include "components/wedge_catalogue.h"
#include "fuzz_support.h"
#include "win32/file_system.h"

namespace {

bool Field(const CString& value) { return value.Find(' ') < 0 && value.Find('^') < 0; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AddInRootFolder = (fuzz::WorkFolder() + "/").c_str();
  ProjectSettings.PartPrefix = "FZ";
  for (const char* folder : {"wedge/20x25", "lock_pin/HASCO", "set_screw"})
    win32::CreateFolders(fuzz::WorkFolder() + "/component_info/" + folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const bool has_text = !ReadFileAll(CString(fuzz::WriteInput("probe.txt", bytes))).IsEmpty();

  fuzz::WriteInput("component_info/wedge/20x25/50.txt", bytes);
  WedgeData wedge;
  FUZZ_CHECK(ReadWedgeData("20x25", "50", &wedge) == has_text, "a wedge data file with text is read");
  for (int n = 1; n <= kWedgeDataLines; ++n) FUZZ_CHECK(Field(wedge.Line(n)), "a wedge value is one field");
  WedgeChoice choice;
  choice.prefix = "FZ";
  choice.model_word = "wedge";
  choice.section = "20x25";
  choice.length = wedge.Line(3);
  const CString name = WedgeModelName(choice);
  FUZZ_CHECK(!IsPlainModelName(name) || (name.Find('\\') < 0 && name.Find('/') < 0 && name.Find('.') < 0),
             "a plain name is no path");
  const CString screw[5] = {wedge.Line(1), wedge.Line(2), wedge.Line(3), wedge.Line(4), wedge.Line(5)};
  const CString washer[4] = {wedge.Line(6), wedge.Line(7), wedge.Line(8), wedge.Line(9)};
  WedgePartRows(wedge, wedge.Line(3), screw, washer, true);
  WedgeWasherRows(wedge.Line(6), washer);
  WedgeStoreAndDrawing(wedge);

  fuzz::WriteInput("component_info/lock_pin/HASCO/8.txt", bytes);
  LockPinValues pin;
  FUZZ_CHECK(ReadLockPinFile("HASCO", "8", &pin) == has_text, "a lock-pin data file with text is read");
  for (const CString* v : {&pin.head_diameter, &pin.d5, &pin.d7, &pin.screw_dia, &pin.screw_length})
    FUZZ_CHECK(Field(*v), "a lock-pin value is one field");
  const CString spec = "m" + pin.screw_dia + "x" + pin.screw_length;
  // A spec made of the file's values opens a set-screw file only when it is one file name.
  fuzz::WriteInput("component_info/set_screw/m16x14.txt", bytes);
  FUZZ_CHECK(ReadSetScrewFile("m16x14", &pin) == has_text, "a set-screw data file with text is read");
  if (!win32::IsSafePathComponent(spec.str())) FUZZ_CHECK(!ReadSetScrewFile(spec, &pin), "no path is opened");
  pin.diameter = "8";
  const double length = LockPinLength(pin, 120, 50, true);
  LockPinRows(pin, length);
  SetScrewRows(pin);
  LockPinPartName("FZ", pin.diameter, LockPinLengthText(length));
  LockPinOrderNumber("HASCO", "8", length);
  return 0;
}
