/*
 * Fills the global mold-base record and the dialog state's eyebolt counts, from data files and
 * templates for a new project and from the project's own models otherwise. ReadMoldBaseOfProject
 * goes first: it loads the record whose pocket fields ReadPocketFromWorkpiece then overwrites, and
 * it can fill the part prefix from which the workpiece and plate names are built.
 * LoadSavedMoldBase replaces the record later, from a chosen file, and puts the former data back
 * when the gate type is refused.
 */
#include "moldbase/builder/moldbase_opening.h"

#include <optional>

#include "common/current_model.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/builder/moldbase_symbols.h"
#include "moldbase/builder/plate_symbols.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_params.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"

namespace {

const char* const kNoPrefixMessage = "没能找到零件或组件的前缀名";
const char* const kBadLoadedGateMessage = "模架数据文件中的浇口类型无效";
const char* const kDefaultMoldBaseMissingMessage = "默认模架数据文件不存在或为空，不能定义模架：";
const char* const kDefaultMoldBaseGateMessage = "默认模架数据文件中的浇口类型无效，不能定义模架：";

MoldBaseRecordType& R() { return MoldBaseRecord; }

// A model retrieved by its name alone, or by a full path; null when the host has none.
ProMdl Retrieve(const CString& nameOrPath, ProMdlType type) {
  ProMdl model = nullptr;
  // The wide text is a named local because the host gets its raw pointer, which must stay valid
  // through the call.
  const std::wstring wide = ToWide(nameOrPath.str());
  return ProMdlRetrieve(wide.c_str(), type, &model) == PRO_TK_NO_ERROR ? model : nullptr;
}

// The dimensions of a solid that relations do not drive; freed with the object.
class Dimensions {
 public:
  explicit Dimensions(ProMdl solid) { CollectDimensions(static_cast<ProSolid>(solid), &array_); }
  ~Dimensions() {
    if (array_) ProArrayFree(reinterpret_cast<ProArray*>(&array_));
  }
  // A copy would hold the same array, and the two destructors would free it twice.
  Dimensions(const Dimensions&) = delete;
  Dimensions& operator=(const Dimensions&) = delete;
  // The value of the dimension of that symbol; none when the model has no such dimension.
  std::optional<double> Value(const char* symbol) const {
    double value = 0;
    // A null array gives the same empty answer as an unknown symbol, so callers have one case to
    // test.
    if (!array_ || GetDimValueBySymbol(array_, symbol, &value) != PRO_TK_NO_ERROR) return std::nullopt;
    return value;
  }

 private:
  ProDimension* array_ = nullptr;
};

}  // namespace

bool ReadMoldBaseOfProject() {
  if (ProjectSettings.IsNewProject) {
    // The default mold base passes the check a saved one passes: a file that is missing,
    // empty or of no gate type would open the dialog on an empty record and build a mold
    // base of zero sizes.
    const CString path = AddInRootFolder + kDefaultMoldBaseDataFile;
    // This is a copy, not a reference: the loader writes into the global record, and a file that
    // loads but fails the gate check below has to be undone from it.
    const MoldBaseRecordType record = R();
    CString fault;
    const int loaded = LoadMoldBaseDataFile(path, &fault);
    if (loaded == PRO_TK_BAD_INPUTS) {
      AfxMessageBox(DamagedMoldBaseFileText(path, fault), MB_OK | MB_ICONSTOP);
      return false;
    }
    if (loaded != PRO_TK_NO_ERROR) {
      AfxMessageBox(CString(kDefaultMoldBaseMissingMessage) + path, MB_OK | MB_ICONSTOP);
      return false;
    }
    if (!FindGateFamily(R().MBTYPE, nullptr)) {
      R() = record;
      AfxMessageBox(CString(kDefaultMoldBaseGateMessage) + path, MB_OK | MB_ICONSTOP);
      return false;
    }
    return true;
  }
  ProMdl current = nullptr;
  if (!GetCurrentAssembly(&current)) return false;
  ProMdl moldBase = current;
  // An open mold-base assembly is used as it stands and needs no prefix; from another assembly,
  // the prefix is what leads to the mold base's model.
  if (ModelRole(current) != "MoldBase") {
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
    if (ProjectSettings.PartPrefix.IsEmpty()) {
      ShowMessage(kNoPrefixMessage);
      return false;
    }
    if (RetrieveMoldBaseAssembly(ProjectSettings.PartPrefix, &moldBase) != PRO_TK_NO_ERROR) {
      ShowMessage(kMoldBaseAssemblyMissingMessage);
      return false;
    }
  }
  ReadMoldBaseParamsMain(moldBase);
  ReadMoldBaseParamsScrews(moldBase);
  ReadMoldBaseParamsAccessories(moldBase);
  ReadProjectParams(moldBase);
  return true;
}

void LoadPartingTemplateOfNewProject() {
  // The returned model is dropped because having it in session is the whole effect; a failed
  // retrieval is not reported here.
  if (ProjectSettings.IsNewProject && ProjectSettings.LoadPartingTemplate)
    Retrieve(AddInRootFolder + (ProjectSettings.SingleCavityLayout ? "mold_1\\0_mold.asm" : "mold_2\\0_mold.asm"),
             PRO_MDL_ASSEMBLY);
}

void ReadPocketFromWorkpiece() {
  ProMdl workpiece = nullptr;
  if (ProjectSettings.IsNewProject) {
    // The customer name becomes a folder of the path, so a refused name ends the read before a
    // path is built and the pocket fields keep their values.
    if (!IsSafeName(ProjectSettings.Customer)) return;
    workpiece = Retrieve(AddInRootFolder + "mold_model\\" + ProjectSettings.Customer + "\\workpiece.prt", PRO_MDL_PART);
  } else {
    workpiece = Retrieve(ProjectSettings.PartPrefix + "_workpiece.prt", PRO_MDL_PART);
  }
  if (!workpiece) return;
  const Dimensions dims(workpiece);
  namespace w = moldbase_templates::workpiece;
  // The core depth goes to POCKETDPB and the cavity depth to POCKETDPA; a row edited here must
  // keep its symbol and field together, since nothing else ties them.
  const std::pair<const char*, CString*> pocket[] = {
      {w::kPocketY1, &R().POCKETY1},          {w::kPocketX1, &R().POCKETX1},
      {w::kPocketX2, &R().POCKETX2},          {w::kCorePocketDepth, &R().POCKETDPB},
      {w::kCavityPocketDepth, &R().POCKETDPA}, {w::kPocketY2, &R().POCKETY2}};
  for (const auto& [symbol, field] : pocket)
    if (const std::optional<double> value = dims.Value(symbol)) *field = FormatOneDecimal(*value);
}

void ReadEyeboltCounts(const CString& length) {
  MoldBaseDialogStateType& s = MoldBaseDialogState;
  if (ProjectSettings.IsNewProject) {
    s.EyeboltCountA = s.EyeboltCountB = EyeboltCountForLength(RecordNumber(length));
    return;
  }
  const std::pair<PlateKind, const char*> plates[] = {{PlateKind::APlate, plate_templates::a_plate::kEyeboltCount},
                                                      {PlateKind::BPlate, plate_templates::b_plate::kEyeboltCount}};
  for (const auto& [kind, symbol] : plates) {
    const ProMdl plate = Retrieve(ModelNameTable.PlateModel(ProjectSettings.PartPrefix, kind), PRO_MDL_PART);
    if (!plate) continue;
    const Dimensions dims(plate);
    // A dimension of 0.4 stands for 0.4 * 10.0 = 4 eyebolts. A missing plate or symbol leaves that
    // plate's count as it was, without stopping the other plate.
    if (const std::optional<double> value = dims.Value(symbol))
      (kind == PlateKind::APlate ? s.EyeboltCountA : s.EyeboltCountB) = FormatWhole(*value * 10.0);
  }
}

bool LoadSavedMoldBase(const CString& path) {
  const MoldBaseRecordType record = R();
  const ComponentCatalogueDataType catalogue = ComponentCatalogueData;
  CString fault;
  const int loaded = LoadMoldBaseDataFile(path, &fault);
  if (loaded == PRO_TK_BAD_INPUTS) ShowMessage(DamagedMoldBaseFileText(path, fault));
  if (loaded != PRO_TK_NO_ERROR) return false;
  // The gate type can be checked only after the load has replaced the live data, so a refusal
  // restores both copies taken on entry; restoring one alone would leave record and catalogue from
  // different mold bases.
  if (!FindGateFamily(R().MBTYPE, nullptr)) {
    R() = record;
    ComponentCatalogueData = catalogue;
    ShowMessage(kBadLoadedGateMessage);
    return false;
  }
  return true;
}
