// The guide-pin and bush data and the support-pin and bush data of the mold-base catalogue
// (moldbase/record/component_catalogue.h): any file, as the data of a guide pin, a hot-runner
// guide pin and a support pin, loads its group from field 1 of each line the group reads, or
// is refused without a value changed when it has no text.
#include <string>
#include <vector>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "fuzz_support.h"
#include "moldbase/record/component_catalogue.h"
#include "toolkit/types.h"
#include "win32/file_system.h"

namespace {

using Data = ComponentCatalogueDataType;
using Group = std::vector<std::pair<int, CString Data::*>>;

const Group kGuidePin = {{2, &Data::GPDATA_2}, {3, &Data::GPDATA_3}, {4, &Data::GPDATA_4}, {5, &Data::GPDATA_5},
                         {6, &Data::GPDATA_6}, {7, &Data::GPDATA_7}, {8, &Data::GPDATA_8}, {9, &Data::GPDATA_9},
                         {10, &Data::GPDATA_10}, {11, &Data::GPDATA_11}};
const Group kHotRunnerGuidePin = {{2, &Data::HRGPDATA_2}, {8, &Data::HRGPDATA_8}, {11, &Data::HRGPDATA_11}};
const Group kSupportPin = {{2, &Data::SPINDATA_2},   {3, &Data::SPINDATA_3},   {8, &Data::SPINDATA_8},
                           {11, &Data::SPINDATA_11}, {14, &Data::SPINDATA_14}, {18, &Data::SPINDATA_18}};

void Check(int status, const CString& text, const Group& group, const char* what) {
  for (const auto& [line, field] : group) {
    const CString& value = ComponentCatalogueData.*field;
    if (status != PRO_TK_NO_ERROR) {
      FUZZ_CHECK(status == PRO_TK_E_NOT_FOUND && text.IsEmpty(), std::string(what) + ": only a file without text is refused");
      FUZZ_CHECK(value == "before", std::string(what) + ": a refused file changes nothing");
    } else {
      FUZZ_CHECK(value == GetItem(text, line, 1), std::string(what) + ": field 1 of line " + std::to_string(line));
      FUZZ_CHECK(value.Find(' ') < 0 && value.Find('^') < 0, std::string(what) + ": one field");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const char* folder : {"导柱导套", "大拉杆"})
    win32::CreateFolders(fuzz::WorkFolder() + "/moldbase/moldbase_info/LKM/" + folder);
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes = fuzz::Text(data, size);
  const CString text =
      ReadFileAll(CString(fuzz::WriteInput("moldbase/moldbase_info/LKM/导柱导套/16GuidePinBushData.txt", bytes)));
  fuzz::WriteInput("moldbase/moldbase_info/LKM/大拉杆/30SPinBushData.txt", bytes);
  for (const Group* group : {&kGuidePin, &kHotRunnerGuidePin, &kSupportPin})
    for (const auto& entry : *group) ComponentCatalogueData.*entry.second = "before";
  Check(LoadGuidePinBushData("LKM", "16"), text, kGuidePin, "guide pin");
  Check(LoadHotRunnerGuidePinData("LKM", "16"), text, kHotRunnerGuidePin, "hot-runner guide pin");
  Check(LoadSupportPinBushData("LKM", "30"), text, kSupportPin, "support pin");
  return 0;
}
