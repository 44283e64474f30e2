// The add-in configuration file (text\Tarnis_config.txt, moldbase/record/moldbase_config.h):
// any file reads into the options as the definition dialog's opening reads it. A file
// without text is refused and keeps the puller-bolt options of the reading before; any other
// file sets every option from field 2 of its line, each one field, the switches upper-cased,
// the drawing switches on exactly for "YES".
#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "fuzz_support.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "win32/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  win32::CreateFolders(fuzz::WorkFolder() + "/text");
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  return 0;
}

namespace {

bool OneField(const CString& value) {
  return value.Find(' ') < 0 && value.Find('^') < 0 && value.Find('\n') < 0;
}

bool Upper(const CString& value) {
  for (const char c : value.str())
    if (c >= 'a' && c <= 'z') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("text/Tarnis_config.txt", fuzz::Text(data, size)));
  ConfigOptionsType& o = ConfigOptions;
  o.PullerBoltAExtended = "kept A";
  o.PullerBoltBExtension = "kept B";
  const CString text = ReadFileAll(path);
  if (!ReadConfigOptions()) {
    FUZZ_CHECK(text.IsEmpty(), "only a file without text is refused");
    FUZZ_CHECK(o.PullerBoltAExtended == "kept A" && o.PullerBoltBExtension == "kept B",
               "a refused file keeps the puller-bolt options");
    FUZZ_CHECK(o.MoldNoSign.IsEmpty() && !o.MoldBaseDrawing && !MoldBaseDialogState.PlateDrawings,
               "a refused file leaves the other options empty and the drawings off");
    return 0;
  }
  const CString* const upper[] = {&o.MoldNoSign,  &o.PlateNoSign,         &o.DatumSign,
                                  &o.PrySlot,     &o.PlateChamfer,        &o.PullerBoltAExtended,
                                  &o.PullerBoltBExtended};
  for (const CString* value : upper) FUZZ_CHECK(OneField(*value) && Upper(*value), "an upper-cased field: " + value->str());
  for (const CString* value : {&o.PlateConfigDim, &o.PullerBoltAExtension, &o.PullerBoltBExtension})
    FUZZ_CHECK(OneField(*value), "one field: " + value->str());
  FUZZ_CHECK(o.PlateConfigDim == GetItem(text, 6, 2), "line 6 as written");
  CString drawings = GetItem(text, 13, 2);
  drawings.MakeUpper();
  FUZZ_CHECK(o.MoldBaseDrawing == (drawings == "YES"), "the mold-base drawing switch is YES");
  return 0;
}
