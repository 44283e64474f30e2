#include "moldcheck/check_step.h"

#include <cmath>
#include <cstdlib>

#include "common/wide_text.h"
#include "framework/development.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldcheck/mold_check.h"
#include "moldcheck/mold_reading.h"

namespace {

// The module-wide values the check sets up for a record of its own (the configuration file's
// reader also sets the dialog state's plate-drawing switch), put back when it ends.
class HeldModuleValues {
 public:
  HeldModuleValues()
      : record_(MoldBaseRecord),
        catalogue_(ComponentCatalogueData),
        names_(ModelNameTable),
        config_(ConfigOptions),
        state_(MoldBaseDialogState) {}
  ~HeldModuleValues() {
    MoldBaseRecord = record_;
    ComponentCatalogueData = catalogue_;
    ModelNameTable = names_;
    ConfigOptions = config_;
    MoldBaseDialogState = state_;
  }
  HeldModuleValues(const HeldModuleValues&) = delete;
  HeldModuleValues& operator=(const HeldModuleValues&) = delete;

 private:
  MoldBaseRecordType record_;
  ComponentCatalogueDataType catalogue_;
  ModelNameTableType names_;
  ConfigOptionsType config_;
  MoldBaseDialogStateType state_;
};

// The stack as a built mold-base assembly holds it, for the build's result.
std::vector<StackedPlate> ReadBuiltStack(ProMdl moldBase, const std::vector<StackedPlate>& record,
                                         const ModelNameTableType& names, std::vector<std::string>* findings) {
  MoldReading built;
  ReadMoldParts(moldBase, &built);
  return CompareStack(built, record, names, findings);
}

// The check joins the add-in's development entry and gives its build the reader of the stack
// when the module, or a program that links the check, loads.
[[maybe_unused]] const bool kCheckJoined =
    RegisterDevelopmentStep("check-mold", &RunMoldCheckStep) && (SetBuiltStackReader(&ReadBuiltStack), true);

}  // namespace

bool CheckMoldAssembly(ProMdl assembly, std::vector<std::string>* findings, std::string* error,
                       const MoldCheckSettings& settings) {
  MoldReading reading;
  if (!ReadMold(assembly, &reading, error)) return false;
  const HeldModuleValues held;
  // What the build reads besides the record, as the definition dialog's opening reads it for
  // the record the mold base carries.
  MoldBaseRecord = reading.record;
  ReadModelNameTable();
  ReadConfigOptions();
  const MoldBaseBuildInput input = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
  LoadComponentCatalogueData(reading.record.GPSUPPLIER);
  *findings = CheckMold(reading, reading.record, input, ComponentCatalogueData, settings);
  return true;
}

bool RunMoldCheckStep(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
                      std::string* error) {
  if (words.empty() || words.size() > 5 || words[0].empty()) {
    *error = "check-mold takes the assembly to check and, if wanted, the least steel around a waterline, \"wall\" and "
             "the least wall round a plate's cut, and \"holes\"";
    return false;
  }
  MoldCheckSettings settings;
  bool holesWord = false, steelWord = false, wallWord = false;
  // A length of 0 to 1000 mm, or false with the error naming what it is for.
  auto length = [error](const std::string& word, const char* what, double* value) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0' || !std::isfinite(v) || v < 0 || v > 1000) {
      *error = std::string(what) + " is a length of 0 to 1000 mm, not " + word;
      return false;
    }
    *value = v;
    return true;
  };
  for (size_t i = 1; i < words.size(); ++i) {
    // The parts are always judged by their holes; scripts that asked for it keep working.
    if (words[i] == "holes" && !holesWord) {
      holesWord = true;
      continue;
    }
    if (words[i] == "wall" && !wallWord) {
      wallWord = true;
      if (i + 1 == words.size()) {
        *error = "\"wall\" is followed by the least wall round a plate's cut, in millimetres";
        return false;
      }
      if (!length(words[++i], "the least wall round a plate's cut", &settings.wallSteel)) return false;
      continue;
    }
    if (steelWord) {
      *error = "check-mold takes one least steel around a waterline, not also " + words[i];
      return false;
    }
    steelWord = true;
    if (!length(words[i], "the least steel around a waterline", &settings.waterlineSteel)) return false;
  }
  std::string name = words[0];
  if (name.size() > 4 && (name.substr(name.size() - 4) == ".asm" || name.substr(name.size() - 4) == ".ASM"))
    name.resize(name.size() - 4);
  ProMdl assembly = nullptr;
  ProName wide;
  if (!ToWideBuffer(name, wide, PRO_NAME_SIZE) ||
      (ProMdlInit(wide, PRO_MDL_ASSEMBLY, &assembly) != PRO_TK_NO_ERROR &&
       ProMdlRetrieve(wide, PRO_MDL_ASSEMBLY, &assembly) != PRO_TK_NO_ERROR)) {
    *error = "there is no assembly " + words[0];
    return false;
  }
  std::vector<std::string> findings;
  if (!CheckMoldAssembly(assembly, &findings, error, settings)) return false;
  if (findings.empty()) print("consistent");
  for (const std::string& line : findings) print(line);
  return true;
}
