/*
 * Carries out two command-line steps that work on the session's shared state: building a saved
 * mold base, and drawing the plate stack the last build left. The build step runs the opening
 * sequence, loads the chosen file, turns the record into choices and passes them to BuildMoldBase.
 * MoldBaseRecord and other globals link these calls, so their order matters. Failures come back as
 * false with a sentence in *error, while result lines go out through the print callback.
 */
#include "moldbase/builder/build_step.h"

#include "common/project_settings.h"
#include "moldbase/builder/moldbase_opening.h"
#include "moldbase/builder/stack_picture.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

namespace {

// Every value other than Built and Stopped reads as "refused", so a new outcome needs its own case
// here.
const char* OutcomeName(MoldBaseBuildOutcome outcome) {
  switch (outcome) {
    case MoldBaseBuildOutcome::Built: return "built";
    case MoldBaseBuildOutcome::Stopped: return "stopped";
    default: return "refused";
  }
}

// FILE below the saved mold bases: its folder (a full path) and its name.
void SplitSavedFile(std::string file, CString* folder, CString* name) {
  // One kind of separator lets the search below find the last one, even in a mixed path such as
  // "a/b\c".
  for (char& c : file)
    if (c == '/') c = '\\';
  // "a/b/m1" gives the root plus "\a\b" and the name "m1"; a bare "m1" gives the root itself and
  // "m1".
  const size_t slash = file.rfind('\\');
  *folder = SavedMoldBaseRoot() + (slash == std::string::npos ? std::string() : "\\" + file.substr(0, slash));
  *name = slash == std::string::npos ? file : file.substr(slash + 1);
}

}  // namespace

bool RunMoldBaseBuildStep(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
                          std::string* error) {
  if (words.size() != 1) {
    *error = "moldbase-build takes one data file of the saved mold bases";
    return false;
  }
  if (!OpenMoldBaseAsTheDialogDoes(error)) return false;
  // The load button.
  CString folder, name;
  SplitSavedFile(words[0], &folder, &name);
  // The load runs only if the choice succeeded, and it takes its path from the global
  // MoldBaseLoadPath, not from folder and name.
  if (!ChooseMoldBaseToLoad(folder, name) || !LoadSavedMoldBase(MoldBaseLoadPath)) {
    *error = "the saved mold base \"" + words[0] + "\" cannot be loaded";
    return false;
  }
  // The opening loaded the catalogue for the project's supplier; the loaded file may name another,
  // so it is loaded again before the choices are taken.
  LoadComponentCatalogueData(MoldBaseRecord.GPSUPPLIER);
  // OK.
  const MoldBaseBuildResult result = BuildMoldBase(MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord()));
  // A stopped or refused build keeps the location snapshot; a finished one drops it even if some
  // of its steps failed.
  if (result.Outcome == MoldBaseBuildOutcome::Built) DiscardComponentLocations();
  for (const std::string& line : DescribeBuildResult(result)) print(line);
  // A build that stopped, was refused or failed at something is a step not carried out: the
  // session fails with it, however much it printed.
  if (result.Outcome != MoldBaseBuildOutcome::Built || !result.Failures.empty()) {
    const size_t failed = result.Failures.size();
    // Two failures in a stopped build read "it was stopped, and 2 steps failed"; one failure in a
    // finished build reads "1 step failed". The condition above ensures the text is never empty.
    std::string what;
    if (result.Outcome != MoldBaseBuildOutcome::Built) what = std::string("it was ") + OutcomeName(result.Outcome);
    if (failed > 0)
      what += (what.empty() ? "" : ", and ") + std::to_string(failed) + (failed == 1 ? " step" : " steps") + " failed";
    *error = "the build of " + words[0] + " was not carried out whole: " + what + " (printed above)";
    return false;
  }
  return true;
}

bool OpenMoldBaseAsTheDialogDoes(std::string* error) {
  // Tested before anything is reset, so a call without a project leaves the dialog state and the
  // location snapshot as they were. The later refusals return after both have been reset.
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    *error = "there is no project: define one first (New ProJect)";
    return false;
  }
  DiscardComponentLocations();
  StartMoldBaseDialogState();
  if (!ReadModelNameTable()) {
    *error = "the model-name file is missing";
    return false;
  }
  ReadConfigOptions();
  if (!ReadMoldBaseOfProject()) {
    *error = "the project's mold base cannot be read";
    return false;
  }
  // Must come after the project's mold base is read and before a saved file is loaded, or
  // "changed" would be measured against the wrong values.
  CaptureMoldBaseStartValues();
  LoadPartingTemplateOfNewProject();
  ReadPocketFromWorkpiece();
  ReadEyeboltCounts(MoldBaseRecord.MBLENGTH);
  LoadComponentCatalogueData(MoldBaseRecord.GPSUPPLIER);
  return true;
}

std::vector<std::string> DescribeBuildResult(const MoldBaseBuildResult& result) {
  std::vector<std::string> lines;
  lines.push_back(std::string("outcome: ") + OutcomeName(result.Outcome) + " (" +
                  MoldBaseBuildModeName(result.Mode) + ")");
  if (!result.Reason.IsEmpty()) lines.push_back("reason: " + result.Reason.str());
  // Each retrieval and rename shows in the host's record as it happens: counted here.
  lines.push_back("models retrieved: " + std::to_string(result.Retrieved.size()) +
                  ", renamed: " + std::to_string(result.Renamed.size()));
  // The heading with its count appears even for an empty list, so a run without failures still
  // shows "failed: 0".
  auto list = [&](const char* title, const std::vector<CString>& names) {
    lines.push_back(std::string(title) + ": " + std::to_string(names.size()));
    for (const CString& name : names) lines.push_back("  " + name.str());
  };
  list("saved", result.Saved);
  list("failed", result.Failures);
  lines.push_back("plate stack as built (thickness, from .. to along Z):");
  // A plate that was not built keeps its line, without figures, so its absence shows in the stack.
  for (const StackedPlate& p : result.Stack)
    lines.push_back("  " + p.model.str() + "  " +
                    (p.built ? FormatOneDecimal(p.thickness).str() + "  " + FormatOneDecimal(p.bottom).str() + " .. " +
                                   FormatOneDecimal(p.top).str()
                             : std::string("not in the model")));
  if (result.StackFindings.empty()) {
    lines.push_back("the stack as built is the record's");
  } else {
    lines.push_back("where it differs from the record: " + std::to_string(result.StackFindings.size()));
    for (const std::string& finding : result.StackFindings) lines.push_back("  " + finding);
  }
  // What the build did to the optional plates.
  std::string changes;
  // Removed plates are kept in a list of their own, so both are walked. A plate whose change has
  // an empty name is left out. Inside this loop, list is a pointer that hides the lambda above.
  for (const std::vector<StackedPlate>* list : {&result.Stack, &result.Removed})
    for (const StackedPlate& p : *list)
      if (*PlateChangeName(p.change))
        changes += (changes.empty() ? "" : ", ") + p.model.str() + " " + PlateChangeName(p.change);
  if (!changes.empty()) lines.push_back("optional plates: " + changes);
  return lines;
}

bool RunStackPictureStep(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
                         std::string* error) {
  if (words.size() != 1 || words[0].empty()) {
    *error = "moldbase-stack takes the file to write the picture to";
    return false;
  }
  // Null until a build has left a result in this session; the result is only borrowed here.
  const MoldBaseBuildResult* built = LastBuiltMoldBase();
  if (!built) {
    *error = "no mold base has been built in this session";
    return false;
  }
  if (!WriteStackPicture(*built, words[0], error)) return false;
  print("picture of the plate stack saved: " + words[0]);
  return true;
}
