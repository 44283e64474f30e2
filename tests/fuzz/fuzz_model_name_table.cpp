// The model-name table (text\model_name_config.txt, moldbase/record/moldbase_config.h): any
// file reads into the fifteen plate names, each one field (no blank, no line end), or is
// refused whole when it has no text. The names become model and file names in the working
// folder: whatever the table holds, the build either refuses it or forms with it only model
// names (one path component of letters, digits, "_" and "-"), with the prefix of a new
// project and after a prefix change.
#include "common/catalogue_text.h"
#include "common/model_naming.h"
#include "common/project_settings.h"
#include "fuzz_support.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/record/moldbase_config.h"
#include "win32/file_system.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  win32::CreateFolders(fuzz::WorkFolder() + "/text");
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  ProjectSettings.Customer = "common";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("text/model_name_config.txt", fuzz::Text(data, size)));
  for (int kind = 0; kind < kPlateKindCount; ++kind) ModelNameTable.Set(static_cast<PlateKind>(kind), "before");
  if (!ReadModelNameTable()) {
    FUZZ_CHECK(ReadFileAll(path).IsEmpty(), "only a file without text is refused");
    for (int kind = 0; kind < kPlateKindCount; ++kind)
      FUZZ_CHECK(ModelNameTable.Name(static_cast<PlateKind>(kind)) == "before", "a refused file changes nothing");
    return 0;
  }
  for (int kind = 0; kind < kPlateKindCount; ++kind) {
    const CString& name = ModelNameTable.Name(static_cast<PlateKind>(kind));
    FUZZ_CHECK(name.Find(' ') < 0 && name.Find('^') < 0 && name.Find('\n') < 0,
               "a name is one field: \"" + name.str() + "\"");
  }
  MoldBaseBuildInput input;
  input.Choices.GateType = "大水口";
  input.ModelNames = ModelNameTable;
  for (const bool prefixChanged : {false, true}) {
    ProjectSettings.IsNewProject = !prefixChanged;
    ProjectSettings.PartPrefix = "T1";
    ProjectSettings.NewPartPrefix = "T2";
    input.PrefixChanged = prefixChanged;
    if (!MoldBaseBuildRefusal(input).IsEmpty()) continue;
    for (const char* prefix : {"T1", "T2"})
      for (int kind = 0; kind < kPlateKindCount; ++kind) {
        const CString name = CString(prefix) + "_" + ModelNameTable.Name(static_cast<PlateKind>(kind));
        FUZZ_CHECK(IsModelNameText(name) && win32::IsSafePathComponent(name.str() + ".prt"),
                   "the build forms only model names: \"" + name.str() + "\"");
      }
  }
  return 0;
}
