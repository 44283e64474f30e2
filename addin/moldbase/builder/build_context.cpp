/*
 * Carries one build run: its access to models and dimensions, and the names and folders that
 * follow from the project. BuildLog wraps the host calls and notes what happened in the
 * MoldBaseBuildResult it points to, which must outlive the run; failures are listed there and the
 * build goes on. DimensionRows sets dimensions by symbol and reports to the same log. The
 * MoldBaseBuild constructor settles mode, prefixes and template folder once, and the naming and
 * retrieval functions build on them.
 */
#include "moldbase/builder/build_context.h"

#include <algorithm>

#include "common/dimensions.h"
#include "common/model_naming.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/record/record_numbers.h"
#include "win32/file_system.h"

// ---- the log ----

RetrievedModel BuildLog::Retrieve(const CString& name, ProMdlType type) {
  RetrievedModel got;
  ProPath wide;
  // An empty name, as CustomerTemplate gives without a customer, returns the default result and
  // logs nothing.
  if (name.IsEmpty() || !ToWideBuffer(name.str(), wide, PRO_PATH_SIZE)) return got;
  got.status = ProMdlRetrieve(wide, type, &got.model);
  if (!got.ok()) {
    // A model that is not there is passed over; one whose file is there and cannot be read (a
    // damaged file, a model that holds itself) leaves the build without it, which it says.
    if (got.status != PRO_TK_E_NOT_FOUND) Fail("读取失败：" + name);
    // Cleared so that a failed retrieval hands no model to its caller.
    got.model = nullptr;
    return got;
  }
  const CString shown = ModelDisplayName(got.model);
  // A model retrieved several times in one build is listed once.
  if (std::find(result_->Retrieved.begin(), result_->Retrieved.end(), shown) == result_->Retrieved.end())
    result_->Retrieved.push_back(shown);
  return got;
}

ProError BuildLog::Rename(ProMdl model, const CString& newName) {
  // Read before the rename, because the model no longer knows its old name afterwards.
  const CString before = ModelDisplayName(model);
  const ProError status = RenameModel(newName, model);
  Record(model, before, newName, status);
  return status;
}

void BuildLog::Record(ProMdl model, const CString& before, const CString& newName, ProError status) {
  if (status != PRO_TK_NO_ERROR) {
    Fail("重命名失败：" + before + " → " + newName);
    return;
  }
  const CString after = ModelDisplayName(model);
  // A rename to the name the model already has succeeds but is not listed.
  if (after != before) result_->Renamed.push_back({before, after});
}

// Lets renames done by other code reach this log. The lambda holds this, so it must not outlive
// the log. The old name arrives without its extension, which is added to make it comparable with
// the display name.
RenameObserver BuildLog::Observer() {
  return [this](ProMdl model, const CString& before, const CString& after, ProError status) {
    ProMdlType type = PRO_MDL_UNUSED;
    ProMdlTypeGet(model, &type);
    Record(model, before + ModelTypeExtension(type), after, status);
  };
}

ProError BuildLog::Save(ProMdl model) {
  const ProError status = ProMdlSave(model);
  if (status == PRO_TK_NO_ERROR) result_->Saved.push_back(ModelDisplayName(model));
  else Fail("保存失败：" + ModelDisplayName(model));
  return status;
}

ProError BuildLog::Regenerate(ProMdl model, int flags) {
  const ProError status = ProSolidRegenerate(model, flags);
  if (status != PRO_TK_NO_ERROR) Fail("再生失败：" + ModelDisplayName(model));
  return status;
}

void BuildLog::Fail(const CString& what) { result_->Failures.push_back(what); }

void BuildLog::FailOnce(const CString& what) {
  // The whole text is compared, so messages that differ only in a file name are each kept.
  if (std::find(result_->Failures.begin(), result_->Failures.end(), what) == result_->Failures.end()) Fail(what);
}

// ---- dimensions ----

DimensionRows::DimensionRows(BuildLog& log, ProMdl model) : log_(log), model_(model) {
  CollectDimensions(model, &array_);  // an array (perhaps empty) unless the allocation failed
}

DimensionRows::~DimensionRows() {
  if (array_) ProArrayFree(reinterpret_cast<ProArray*>(&array_));
}

int DimensionRows::Count() const {
  int count = 0;
  if (array_) ProArraySizeGet(array_, &count);
  return count;
}

void DimensionRows::Set(const char* symbol, double value) {
  if (!array_) return;
  // The index is built at the first Set and reused after that. One symbol may lead to several
  // dimensions.
  if (!indexed_) {
    indexed_ = true;
    for (int i = 0; i < Count(); ++i) {
      ProName name;
      if (ProDimensionSymbolGet(&array_[i], name) == PRO_TK_NO_ERROR) bySymbol_[FromWide(name)].push_back(i);
    }
  }
  // Every dimension of the symbol, as SetSignedDimValueBySymbol sets them; a symbol the model
  // lacks is passed over.
  const auto found = bySymbol_.find(symbol);
  if (found == bySymbol_.end()) return;
  ProError status = PRO_TK_NO_ERROR;
  for (int i : found->second) {
    // A refused dimension does not stop the others; the first error is kept and gives one message
    // for the symbol.
    const ProError one = SetSignedDimValue(&array_[i], value);
    if (status == PRO_TK_NO_ERROR) status = one;
  }
  if (status != PRO_TK_NO_ERROR)
    log_.Fail(CString("尺寸未能设置：") + ModelDisplayName(model_) + " " + symbol + " = " +
              FormatOneDecimal(value));
}

void DimensionRows::Apply(const DimensionTable& table) {
  // A row not marked as set leaves its dimension as the model has it.
  for (const DimensionRow& row : table)
    if (row.set) Set(row.symbol.c_str(), row.value);
}

// The result tells whether the index exists, not whether the value was accepted; a refusal goes to
// the log. Indexes start at 0 but the message counts from 1, so index 4 is reported as 5.
bool DimensionRows::SetAt(int index, double value) {
  if (index < 0 || index >= Count()) return false;
  if (SetSignedDimValue(&array_[index], value) != PRO_TK_NO_ERROR) {
    CString what;
    what.Format("尺寸未能设置：%s 第%d个尺寸 = %s", ModelDisplayName(model_).GetString(), index + 1,
                FormatOneDecimal(value).GetString());
    log_.Fail(what);
  }
  return true;
}

// ---- the run ----

MoldBaseBuild::MoldBaseBuild(const MoldBaseBuildInput& input, MoldBaseBuildResult* result)
    : in(input), log(result) {
  const ProjectSettingsRecord& p = ProjectSettings;
  // A new project has no models under an old prefix, so the flag is ignored there.
  prefixChanged = !p.IsNewProject && input.PrefixChanged;
  mode = p.IsNewProject ? MoldBaseBuildMode::NewProject
                        : prefixChanged ? MoldBaseBuildMode::PrefixChange : MoldBaseBuildMode::Rebuild;
  prefix = p.PartPrefix;
  // prefix finds models and targetPrefix names them: in a change from P1 to P2, P1_core_plate.asm
  // is retrieved and renamed to P2_core_plate.
  targetPrefix = prefixChanged ? p.NewPartPrefix : p.PartPrefix;
  // Stays empty outside a new project, so code that may run in a rebuild must use CustomerTemplate
  // instead.
  if (NewProject()) templateFolder = AddInRootFolder + "mold_model\\" + p.Customer + "\\";
  result->Mode = mode;
}

double MoldBaseBuild::Width() const { return RecordNumber(in.Choices.Width); }
double MoldBaseBuild::Length() const { return RecordNumber(in.Choices.Length); }

CString MoldBaseBuild::ProjectModel(const CString& suffix, const char* extension) const {
  return prefix + "_" + suffix + extension;
}

CString MoldBaseBuild::TargetName(const CString& suffix) const { return targetPrefix + "_" + suffix; }

CString MoldBaseBuild::CustomerTemplate(const char* file) const {
  if (ProjectSettings.Customer.IsEmpty()) return CString();
  return AddInRootFolder + "mold_model\\" + ProjectSettings.Customer + "\\" + file;
}

CString MoldBaseBuild::SpareTemplate(const char* file) const {
  return AddInRootFolder + "moldbase\\spare_model\\" + file;
}

RetrievedModel MoldBaseBuild::RetrieveCustomerTemplate(const char* file, ProMdlType type) {
  const CString folder = "mold_model\\" + ProjectSettings.Customer;
  // Checked first because Retrieve passes over a missing file in silence, and a missing folder
  // would then go unnoticed.
  if (ProjectSettings.Customer.IsEmpty() || !win32::DirectoryExists((AddInRootFolder + folder).str())) {
    log.FailOnce("客户模板目录不存在：" + folder + "（" + file + "）");
    return RetrievedModel();
  }
  return log.Retrieve(CustomerTemplate(file), type);
}

// An existing project is never given a template here: if its model is missing, the caller gets a
// failed result. Without withFolder the host is left to find the template by file name.
RetrievedModel MoldBaseBuild::RetrieveProjectOrTemplate(const char* suffix, const char* extension, ProMdlType type,
                                                         bool withFolder) {
  if (!NewProject()) return log.Retrieve(ProjectModel(suffix, extension), type);
  const CString file = CString(suffix) + extension;
  return log.Retrieve(withFolder ? templateFolder + file : file, type);
}
