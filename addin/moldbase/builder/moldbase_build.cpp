/*
 * Checks a build's input, then runs the build as a fixed sequence of steps that share one
 * MoldBaseBuild context and one result. MoldBaseBuildRefusal comes first and touches no model;
 * after it, a missing mold-base assembly is the one condition that ends the sequence early. The
 * core side's values join the start values halfway through, and the finished stack is computed
 * once the steps are over. A completed result is copied into a static that LastBuiltMoldBase
 * reads, so a refused or stopped build leaves the previous one in place.
 */
#include "moldbase/builder/moldbase_build.h"

#include <cstdlib>
#include <utility>

#include "common/messages.h"
#include "common/model_naming.h"
#include "common/project_settings.h"
#include "moldbase/builder/build_names.h"
#include "moldbase/builder/build_steps.h"
#include "moldbase/builder/plate_pattern.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

const char* const kMoldBaseAssemblyMissingMessage = "没找到相关的3D文件";

namespace {

const char* const kNotBuilt = "，模架未生成。";
// The largest side of a mold base: the host's solids reach no farther (100 m).
constexpr double kLargestMoldBaseSide = 100000.0;

// Every name the build forms with a prefix: the prefix alone, with each suffix of the build's
// lists, with each configured plate name.
std::vector<CString> NamesFormedWith(const CString& prefix, const ModelNameTableType& names) {
  std::vector<CString> formed = {prefix};
  auto add = [&](const char* const* first, const char* const* last) {
    for (; first != last; ++first) formed.push_back(prefix + "_" + *first);
  };
  using namespace moldbase_names;
  add(std::begin(kPrefixedAssemblies), std::end(kPrefixedAssemblies));
  add(std::begin(kPrefixedParts), std::end(kPrefixedParts));
  add(std::begin(kPartingParts), std::end(kPartingParts));
  add(std::begin(kOwnSuffixes), std::end(kOwnSuffixes));
  formed.push_back(prefix + "_" + kReferencePartAssembly);
  formed.push_back(prefix + "_" + kPartingAssembly);
  // Counts on the PlateKind values running from 0 without gaps; a kind outside that run would go
  // unchecked.
  for (int kind = 0; kind < kPlateKindCount; ++kind)
    formed.push_back(prefix + "_" + names.Name(static_cast<PlateKind>(kind)));
  return formed;
}

}  // namespace

CString MoldBaseBuildRefusal(const MoldBaseBuildInput& in) {
  const ProjectSettingsRecord& p = ProjectSettings;
  if (!GateTypeCode(in.Choices.GateType, nullptr))
    return "浇口类型“" + in.Choices.GateType + "”不是大水口、细水口、简化型细水口或热流道" + kNotBuilt;
  // A new project must name a customer, while an existing one may leave it empty; a customer that
  // is given is checked in both cases.
  if (p.IsNewProject && p.Customer.IsEmpty()) return CString("新项目没有客户目录") + kNotBuilt;
  if (!p.Customer.IsEmpty() && !IsSafeName(p.Customer))
    return "客户“" + p.Customer + "”不是一个目录名（不能含“\\”、“/”、“:”，也不能是“..”）" + kNotBuilt;
  if (p.PartPrefix.IsEmpty()) return CString("没有零件前缀") + kNotBuilt;
  // A side the host cannot give a plate (beyond its solids' reach) would leave every plate as it
  // was under a record that names the new side.
  for (const auto& [what, text] : {std::pair<const char*, CString>{"宽度", in.Choices.Width},
                                   std::pair<const char*, CString>{"长度", in.Choices.Length}}) {
    const double side = std::strtod(text.str().c_str(), nullptr);
    // Written as a negated range so that NaN is refused too. Text without a leading number reads
    // as 0 and is refused; 100000 passes, 100000.5 does not.
    if (!(side > 0 && side <= kLargestMoldBaseSide))
      return CString("模架") + what + "“" + text + "”不是大于 0、不超过 " + FormatWhole(kLargestMoldBaseSide) +
             " mm 的尺寸" + kNotBuilt;
  }
  // Empty plate names are refused before any names are formed, since one would yield just the
  // prefix and "_".
  for (int kind = 0; kind < kPlateKindCount; ++kind)
    if (in.ModelNames.Name(static_cast<PlateKind>(kind)).IsEmpty())
      return CString("模型名称配置文件没有") + DescribePlate(static_cast<PlateKind>(kind)).templateModel +
             "的名称" + kNotBuilt;
  const bool prefixChanged = !p.IsNewProject && in.PrefixChanged;
  // A prefix change tests both prefixes, because models are looked up under the old one and
  // renamed to the new; otherwise the current prefix is simply tested twice.
  for (const CString& prefix : {p.PartPrefix, prefixChanged ? p.NewPartPrefix : p.PartPrefix})
    for (const CString& name : NamesFormedWith(prefix, in.ModelNames))
      if (!IsModelNameText(name))
        return "零件前缀“" + prefix + "”形成的模型名称“" + name + "”超出31个字符或含有模型名称不能有的字符" +
               kNotBuilt;
  return CString();
}

namespace {

// The failures of the build, once, at its end.
void ShowSummary(const MoldBaseBuildResult& result) {
  if (result.Failures.empty()) return;
  CString text = "模架已生成，但以下操作未成功：";
  for (const CString& line : result.Failures) text += "\n" + line;
  AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

BuiltStackReader& StackReader() {
  static BuiltStackReader reader = nullptr;
  return reader;
}

MoldBaseBuildResult& LastBuilt() {
  static MoldBaseBuildResult last;
  return last;
}

}  // namespace

void SetBuiltStackReader(BuiltStackReader reader) { StackReader() = reader; }

const MoldBaseBuildResult* LastBuiltMoldBase() {
  // Outcome starts as Refused, so this gives null until a build completes. The pointer stays
  // valid, but the next completed build overwrites what it points to.
  return LastBuilt().Outcome == MoldBaseBuildOutcome::Built ? &LastBuilt() : nullptr;
}

const char* MoldBaseBuildModeName(MoldBaseBuildMode mode) {
  switch (mode) {
    case MoldBaseBuildMode::NewProject: return "new project";
    case MoldBaseBuildMode::PrefixChange: return "prefix change";
    default: return "rebuild";
  }
}

MoldBaseChoices MoldBaseChoicesFromRecord() {
  const MoldBaseRecordType& r = MoldBaseRecord;
  MoldBaseChoices choices;
  choices.GateType = r.MBTYPE;
  choices.PlateSupplier = r.MBSUPPLIER;
  choices.GuideSupplier = r.GPSUPPLIER;
  choices.Width = r.MBWIDTH;
  choices.Length = r.MBLENGTH;
  choices.HasTopClampPlate = HasTopClampPlate(r.MOLDBASETYPE);
  return choices;
}

bool IsPrefixChanged() {
  const ProjectSettingsRecord& p = ProjectSettings;
  return !p.IsNewProject && !p.NewPartPrefix.IsEmpty() && p.NewPartPrefix != p.PartPrefix;
}

MoldBaseBuildInput MakeMoldBaseBuildInput(const MoldBaseChoices& choices) {
  MoldBaseBuildInput input;
  input.Choices = choices;
  input.PrefixChanged = IsPrefixChanged();
  input.Config = ConfigOptions;
  input.ModelNames = ModelNameTable;
  input.State = MoldBaseDialogState;
  return input;
}

MoldBaseBuildResult BuildMoldBase(const MoldBaseBuildInput& input) {
  MoldBaseBuildResult result;
  result.Reason = MoldBaseBuildRefusal(input);
  if (!result.Reason.IsEmpty()) {
    result.Outcome = MoldBaseBuildOutcome::Refused;
    AfxMessageBox(result.Reason, MB_OK | MB_ICONSTOP);
    return result;
  }
  MoldBaseBuild b(input, &result);
  ComputeStartValues(MoldBaseRecord, input.Choices, &b.stack);  // steps 2 to 4
  ReadComponentLocations(0);                                     // 5: when a sub-dialog left a snapshot
  // Returning here skips EndBuild, so a new project stays new and a prefix change stays pending.
  if (!RetrieveMoldBaseAssembly(b)) {                            // 6
    result.Outcome = MoldBaseBuildOutcome::Stopped;
    result.Reason = kMoldBaseAssemblyMissingMessage;
    ShowMessage(kMoldBaseAssemblyMissingMessage);
    return result;
  }
  LoadSpareSetupModels(b);        // 7
  LoadTopAssemblyAndDrawings(b);  // 8
  RedoMoldComponentAssembly(b);   // 9
  NameCavityAndCore(b);           // 10
  UpdateCoreElse(b);              // 11
  ApplyPrefixRenames(b);          // 12
  RedoSafetyStrap(b);             // 13
  UpdateEyebolts(b);              // 14
  RedoWorkpiece(b);               // 15
  NamePartingSet(b);              // 16
  PrepareCavityPlates(b);         // 17
  BuildCavitySidePlates(b);       // 18
  // Completes b.stack, which PlateStack reads after the steps, and puts the derived heights in the
  // record before FinishMoldBaseAssembly writes the parameter set.
  ComputeDerivedHeightsOfBuild(b);  // 19
  UpdateInjectorModel(b);         // 20
  PrepareCorePlates(b);           // 21
  BuildCoreSidePlates(b);         // 22
  BuildCavityStandardParts(b);    // 23
  BuildCoreStandardParts(b);      // 24
  // Looks the pillars up under the old prefix, so it has to run before NameAndSaveTopAssembly
  // renames the parts.
  UpdatePillars(b);               // 25
  FinishMoldBaseAssembly(b);      // 26
  NameCoreElse(b);                // 27
  SaveMoldComponentAssembly(b);   // 28
  NameAndSaveTopAssembly(b);      // 29
  NameAndSaveMoldBase(b);         // 30
  // NameAndSaveMoldBase may leave a new project's mold base unsaved and rely on this step's
  // drawing save, so the two belong together.
  NameAndSaveMoldBaseDrawing(b);  // 31
  NameAndSavePlateDrawings(b);    // 32
  NameAndSaveProjectDrawings(b);  // 33
  DisplayResult(b);               // 34
  // Kept as the last step: it clears IsNewProject and moves PartPrefix on, so the steps above
  // still run under the settings the build started with.
  EndBuild(b);                    // 35
  result.Outcome = MoldBaseBuildOutcome::Built;
  // The stack as the mold-base assembly holds it now, against the record's.
  result.RecordStack = PlateStack(MoldBaseRecord, input, b.stack, b.targetPrefix);
  // Without a registered reader the built stack is a copy of the record's and StackFindings stays
  // empty.
  result.Stack = StackReader() ? StackReader()(b.moldBase.model, result.RecordStack, input.ModelNames,
                                               &result.StackFindings)
                                : result.RecordStack;
  MarkPlateChanges(b, &result);
  // Stored after MarkPlateChanges, so that the copy LastBuiltMoldBase hands out comes from the
  // finished result.
  LastBuilt() = result;
  ShowSummary(result);
  return result;
}
