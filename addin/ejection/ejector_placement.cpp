#include "ejection/ejector_placement.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "ejection/ejector_symbols.h"
#include "placement/quilt_cut.h"
#include "placement/udf_placers.h"

const char* const kNoPlacementPlanesMessage = "当前装配缺少放置顶出件所需的基准面FRONT、ADTM1（司筒还需ADTM2）";
const char* const kNoTemplateMessage = "未能调入顶出件的模板零件";
const char* const kPointSkippedMessage = "有一个定位点未能放置顶出件，已跳过";
const char* const kCorePinTemplate = ejector_templates::core_pin::kFile;

namespace {

const char* const kRenameFailedMessage = "顶出件零件的名称不能由前缀组成，已改用不带前缀的名称";

// The components of the core assembly that ejectors never cut.
bool NeverCut(int componentId) { return componentId == 48 || componentId == 49 || componentId == 50; }


struct Row {
  const char* symbol;
  double value;
};

// A selection the build owns.
class Owned {
 public:
  Owned() = default;
  ~Owned() { Free(); }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ProSelection* out() {
    Free();
    return &s_;
  }
  ProSelection get() const { return s_; }

 private:
  void Free() {
    if (s_) ProSelectionFree(&s_);
  }
  ProSelection s_ = nullptr;
};

// What one build works with.
class Build {
 public:
  Build(ProMdl assembly, const EjectorCatalogueValues& c, const EjectorDesign& d)
      : assembly_(assembly), c_(c), d_(d), sleeve_(c.m_strEjectorType == kSleeve) {}

  bool Check();
  void WriteAssemblyParameters();
  // Places one ejector at a point; false when the build must end.
  bool PlaceAt(const EjectorPoint& point);
  // Names what was placed and lets go of what was not.
  void Finish();

  EjectorBuildOutcome outcome;

 private:
  bool Prepare(double height);
  void Fill(ProMdl model, const CString& size, const std::vector<Row>& rows, const CString& order, const char* last,
            const CString& lastValue);
  int Place(ProSelection point);
  bool CuttingQuilt(int featureId, ProSelection* quilt);
  bool Cut(ProSelection quilt);
  void Name();
  void Drop();
  std::vector<Row> PartRows(double height) const;
  std::vector<Row> CorePinRows(double height) const;
  CString BaseName() const;
  CString CorePinBaseName() const;

  ProMdl assembly_;
  const EjectorCatalogueValues& c_;
  const EjectorDesign& d_;
  const bool sleeve_;
  ProAsmcomppath own_{};
  Owned front_, adtm1_, adtm2_;
  ProPath template_{}, pin_template_{};
  // The part being built (and a sleeve's core pin): prepared, placed at some point, not
  // yet named.
  ProMdl part_ = nullptr;
  ProMdl pin_ = nullptr;
  bool prepared_ = false;
  bool placed_ = false;
  FreeNumberNames names_;  // one listing of the working folder for the run's names
};

bool SelectPlane(ProMdl assembly, ProAsmcomppath* path, const wchar_t* name, ProSelection* out) {
  ProModelitem plane;
  return ProModelitemByNameInit(assembly, PRO_SURFACE, name, &plane) == PRO_TK_NO_ERROR &&
         ProSelectionAlloc(path, &plane, out) == PRO_TK_NO_ERROR;
}

bool Build::Check() {
  InitEmptyCompPath(assembly_, &own_);
  if (!SelectPlane(assembly_, &own_, L"FRONT", front_.out()) || !SelectPlane(assembly_, &own_, L"ADTM1", adtm1_.out()) ||
      (sleeve_ && !SelectPlane(assembly_, &own_, L"ADTM2", adtm2_.out()))) {
    ShowMessage(kNoPlacementPlanesMessage);
    return false;
  }
  // The templates, retrieved now so that nothing is written for a build that cannot be.
  if (MakeRootPath(template_, EjectorTemplate(c_.m_strEjectorType)) != PRO_TK_NO_ERROR ||
      ProMdlRetrieve(template_, PRO_MDL_PART, &part_) != PRO_TK_NO_ERROR ||
      (sleeve_ && (MakeRootPath(pin_template_, kCorePinTemplate) != PRO_TK_NO_ERROR ||
                   ProMdlRetrieve(pin_template_, PRO_MDL_PART, &pin_) != PRO_TK_NO_ERROR))) {
    Drop();
    AfxMessageBox(kNoTemplateMessage, MB_OK);
    return false;
  }
  return true;
}

void Build::WriteAssemblyParameters() {
  ProModelitem self;
  ProMdlToModelitem(assembly_, &self);
  SetParamValue("SUPPLIER_EJP", c_.m_strSupplier, &self);
  SetParamValue("TYPE_EJP", c_.m_strEjectorType, &self);
}

CString Build::BaseName() const {
  const CString prefix = ProjectSettings.PartPrefix;
  if (c_.m_strEjectorType == kRoundEJP) return prefix + "_ejp" + SizeFolderName(d_.sizeName);
  if (c_.m_strEjectorType == kShoulderEJP) return prefix + "_ejpsh" + SizeFolderName(c_.m_strCatValue6);
  if (c_.m_strEjectorType == kSleeve) return prefix + "_ejsleeve" + SizeFolderName(d_.sizeName);
  return prefix + "_flatejp" + SizeFolderName(c_.m_strCatValue1);
}

CString Build::CorePinBaseName() const { return ProjectSettings.PartPrefix + "_slpin" + SizeFolderName(c_.m_strSmallL); }

// The part's length: from ADTM1 to the point, less T1, plus L1.
std::vector<Row> Build::PartRows(double h) const {
  const double length = Num(d_.epHeight) + h - Num(d_.t1) + Num(d_.l1);
  const double retainer = Num(d_.erpThickness) + 5.0;
  double code = 0.0;
  const bool coded = AntiRotationCode(d_.antiRotation, &code);
  std::vector<Row> rows;
  const CString& type = c_.m_strEjectorType;
  if (type == kRoundEJP) {
    namespace p = ejector_templates::round_pin;
    if (coded) rows.push_back({p::kAntiRotation, code});
    rows.insert(rows.end(), {{p::kHeadCode, Num(c_.m_strCatValue5) / 10}, {p::kDiameter, Num(c_.m_strSpec)},
                             {p::kLength, length}, {p::kHeadHeight, Num(c_.m_strCatValue3)},
                             {p::kHeadDiameter, Num(c_.m_strCatValue2)}, {p::kHeadRadius, Num(c_.m_strCatValue4)},
                             {p::kShankClearance, Num(c_.m_strBD) * 0.5}, {p::kHeadClearance, Num(c_.m_strCD) * 0.5},
                             {p::kAngle, Num(d_.angle)}, {p::kT1, Num(d_.t1)}, {p::kT2, Num(d_.t2)},
                             {p::kRetainerReach, retainer}, {p::kHoleClearance, Num(c_.m_strAD) * 0.5},
                             {p::kFittedLength, Num(d_.ll)}});
  } else if (type == kShoulderEJP) {
    namespace p = ejector_templates::shoulder_pin;
    rows.push_back({p::kHeadCode, IsHascoSupplier(c_.m_strSupplier) ? 0.1 : 0.0});
    if (coded) rows.push_back({p::kAntiRotation, code});
    rows.insert(rows.end(), {{p::kDiameter, Num(c_.m_strCatValue6)}, {p::kLength, length},
                             {p::kShoulderDiameter, Num(c_.m_strCatValue1)}, {p::kSupportLength, Num(c_.m_strSmallL)},
                             {p::kHeadHeight, Num(c_.m_strCatValue3)}, {p::kHeadDiameter, Num(c_.m_strCatValue2)},
                             {p::kHeadRadius, Num(c_.m_strCatValue4)},
                             {p::kShoulderHole, Num(c_.m_strCatValue1) + Num(c_.m_strBD)}, {p::kAngle, Num(d_.angle)},
                             {p::kHeadClearance, Num(c_.m_strCD) * 0.5}, {p::kT1, Num(d_.t1)}, {p::kT2, Num(d_.t2)},
                             {p::kRetainerReach, retainer}, {p::kHoleClearance, Num(c_.m_strAD) * 0.5},
                             {p::kFittedLength, Num(d_.ll)}});
  } else if (type == kSleeve) {
    namespace p = ejector_templates::sleeve;
    rows = {{p::kHeadCode, Num(c_.m_strCatValue5) / 10}, {p::kDiameter, Num(c_.m_strSpec)},
            {p::kBoreDiameter, Num(c_.m_strSmallL)}, {p::kLength, length}, {p::kHeadHeight, Num(c_.m_strCatValue3)},
            {p::kHeadDiameter, Num(c_.m_strCatValue2)}, {p::kBoreRelief, Num(c_.m_strCatValue4)},
            {p::kShankHole, Num(c_.m_strCatValue1) + Num(c_.m_strBD)}, {p::kAngle, Num(d_.angle)},
            {p::kHeadClearance, Num(c_.m_strCD) * 0.5}, {p::kT1, Num(d_.t1)}, {p::kT2, Num(d_.t2)},
            {p::kRetainerReach, retainer}, {p::kHoleClearance, Num(c_.m_strAD) * 0.5},
            {p::kExtensionReach, Num(c_.m_strA) + 8.0}, {p::kFittedLength, Num(d_.ll)}};
  } else {
    namespace p = ejector_templates::flat_pin;
    rows = {{p::kShankDiameter, Num(c_.m_strCatValue1)}, {p::kLength, length}, {p::kHeadHeight, Num(c_.m_strCatValue3)},
            {p::kHeadDiameter, Num(c_.m_strCatValue2)}, {p::kHeadRadius, Num(c_.m_strCatValue4)},
            {p::kAngle, Num(d_.angle)}, {p::kBladeThickness, Num(c_.m_strB)}, {p::kSupportLength, Num(c_.m_strSmallL)},
            {p::kBladeWidth, Num(c_.m_strA)}, {p::kShankClearance, Num(c_.m_strBD) * 0.5},
            {p::kHeadClearance, Num(c_.m_strCD) * 0.5}, {p::kT1, Num(d_.t1)}, {p::kT2, Num(d_.t2)},
            {p::kRetainerReach, retainer}, {p::kHoleClearance, Num(c_.m_strAD) * 0.5}, {p::kFittedLength, Num(d_.ll)}};
  }
  return rows;
}

// A sleeve's core pin reaches from ADTM2 to the point, less T3, plus L1.
std::vector<Row> Build::CorePinRows(double h) const {
  namespace p = ejector_templates::core_pin;
  double code = 0.0;
  std::vector<Row> rows;
  if (AntiRotationCode(d_.antiRotation, &code)) rows.push_back({p::kAntiRotation, code});
  rows.insert(rows.end(), {{p::kDiameter, Num(c_.m_strSmallL)},
                           {p::kLength, Num(d_.bpHeight) + h + Num(d_.l1) - Num(c_.m_strB)},
                           {p::kHeadHeight, Num(c_.m_strPinCatValue3)}, {p::kHeadDiameter, Num(c_.m_strPinCatValue2)},
                           {p::kHeadRadius, Num(c_.m_strPinCatValue4)}, {p::kShankClearance, Num(c_.m_strBD) * 0.5},
                           {p::kHeadClearance, Num(c_.m_strCD) * 0.5}, {p::kAngle, Num(d_.angle)},
                           {p::kT3, Num(c_.m_strB)}, {p::kPlateReach, Num(d_.bpHeight) - Num(d_.epHeight) + 5.0}});
  return rows;
}

void SetRows(ProMdl model, const std::vector<Row>& rows) {
  ProDimension* dims = nullptr;
  CollectDimensions(model, &dims);
  for (const Row& r : rows) SetDimValueBySymbol(dims, r.symbol, r.value);  // a symbol it lacks is skipped
  ProSolidRegenerate(model, 0);
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
}

// The parameters and dimensions of a part: the supplier, its size, its dimensions (then
// regenerated), its order number and the part's last value.
void Build::Fill(ProMdl model, const CString& size, const std::vector<Row>& rows, const CString& order,
                 const char* last, const CString& lastValue) {
  ProModelitem item;
  ProMdlToModelitem(model, &item);
  SetParamValue("SUPPLIER", SupplierBaseName(c_.m_strSupplier), &item);
  SetParamValue("SUPPLIER_STD", c_.m_strSupplier, &item);
  SetParamValue("SPECIFICATION", size, &item);
  SetRows(model, rows);
  SetParamValue("ORD_NUMBER", order, &item);
  SetParamValue(last, lastValue, &item);
}

bool Build::Prepare(double h) {
  // A part named at the previous point has left the template's name free: this retrieval
  // gives a fresh copy.
  if ((!part_ && ProMdlRetrieve(template_, PRO_MDL_PART, &part_) != PRO_TK_NO_ERROR) ||
      (sleeve_ && !pin_ && ProMdlRetrieve(pin_template_, PRO_MDL_PART, &pin_) != PRO_TK_NO_ERROR)) {
    Drop();
    AfxMessageBox(kNoTemplateMessage, MB_OK);
    return false;
  }
  Fill(part_, d_.sizeName, PartRows(h), d_.orderNo, "CLEARANCE_EP", d_.epClearance);
  if (sleeve_) Fill(pin_, c_.m_strSmallL, CorePinRows(h), d_.pinOrderNo, "EX_LENGTH", c_.m_strA);
  prepared_ = true;
  return true;
}

int Build::Place(ProSelection point) {
  const double t1 = Num(d_.t1);
  const CString& type = c_.m_strEjectorType;
  if (type == kRoundEJP) return PlaceUdfEjectorPin(assembly_, adtm1_.get(), front_.get(), point, t1);
  if (type == kShoulderEJP) return PlaceUdfEjectorPinShoulder(assembly_, adtm1_.get(), front_.get(), point, t1);
  if (type == kFlatEJP) return PlaceUdfEjectorPinFlat(assembly_, adtm1_.get(), front_.get(), point, t1);
  return PlaceUdfEjectorSleeve(assembly_, adtm1_.get(), front_.get(), point, adtm2_.get(), t1, Num(c_.m_strB));
}

// The quilt that cuts for the ejector the placer made: a pin's "CUT_QUILT" in the pin's
// component, a sleeve's quilt in the group's feature itself.
bool Build::CuttingQuilt(int featureId, ProSelection* quilt) {
  ProFeature feature;
  if (ProFeatureInit(assembly_, featureId, &feature) != PRO_TK_NO_ERROR) return false;
  ProGeomitem* quilts = nullptr;
  ProAsmcomppath path = own_;
  if (sleeve_) {
    if (CollectFeatureQuilts(&feature, &quilts) != PRO_TK_NO_ERROR) return false;
  } else {
    ProMdl model = nullptr;
    if (ProAsmcompMdlGet(&feature, &model) != PRO_TK_NO_ERROR ||
        FindFeatureQuilts(model, "CUT_QUILT", &quilts) != PRO_TK_NO_ERROR)
      return false;
    ProIdTable ids{featureId};
    ProAsmcomppathInit(assembly_, ids, 1, &path);
  }
  int count = 0;
  ProArraySizeGet(quilts, &count);
  const bool found = count > 0 && ProSelectionAlloc(&path, &quilts[0], quilt) == PRO_TK_NO_ERROR;
  ProArrayFree(reinterpret_cast<ProArray*>(&quilts));
  return found;
}

// Finds every component the quilt crosses and cuts them with it in one assembly cut.
bool Build::Cut(ProSelection quilt) {
  InterferenceVisitData search;
  std::memset(&search, 0, sizeof search);
  search.path = own_;
  ProSelectionCopy(quilt, &search.quilt);
  ProAsmcomppath quiltPath;
  if (ProSelectionAsmcomppathGet(quilt, &quiltPath) == PRO_TK_NO_ERROR)
    ProAsmcomppathMdlGet(&quiltPath, &search.quiltOwner);
  ProArrayAlloc(0, sizeof(ProSelection), 1, reinterpret_cast<ProArray*>(&search.found));
  const ProError visited = ProSolidFeatVisit(assembly_, CollectInterferingComponents, nullptr, &search);

  ProAsmcomppath* paths = nullptr;
  ProArrayAlloc(0, sizeof(ProAsmcomppath), 1, reinterpret_cast<ProArray*>(&paths));
  int count = 0;
  ProArraySizeGet(search.found, &count);
  for (int i = 0; visited == PRO_TK_NO_ERROR && i < count; ++i) {
    ProAsmcomppath path;
    ProMdl model = nullptr;
    if (ProSelectionAsmcomppathGet(search.found[i], &path) != PRO_TK_NO_ERROR || path.table_num < 1 ||
        NeverCut(path.comp_id_table[0]))
      continue;
    // A cut acts on parts (the search enters the sub-assemblies too), and the ejector's own
    // parts stand inside its quilt: they are never cut by it.
    if (ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR || ModelTypeOf(model) != PRO_MDL_PART ||
        model == part_ || model == pin_)
      continue;
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&paths), PRO_VALUE_UNUSED, 1, &path);
  }
  if (visited == PRO_TK_NO_ERROR) PlaceUdfAsmQuiltCut(assembly_, quilt, paths);
  ProArrayFree(reinterpret_cast<ProArray*>(&paths));
  FreeSelectionArray(&search.found);
  ProSelectionFree(&search.quilt);
  return visited == PRO_TK_NO_ERROR;
}

bool Build::PlaceAt(const EjectorPoint& point) {
  const double h = d_.sameModel ? d_.pointHeight : point.height;
  Owned selection;
  ProAsmcomppath path = point.path;
  ProGeomitem item = point.point;
  if (ProSelectionAlloc(point.path.table_num > 0 ? &path : nullptr, &item, selection.out()) != PRO_TK_NO_ERROR) {
    ++outcome.skipped;
    ShowMessage(kPointSkippedMessage);
    return true;
  }
  if (!(d_.sameModel && prepared_) && !Prepare(h)) return false;
  const int id = Place(selection.get());
  if (id <= 0) {  // a refusal is never a feature id
    ++outcome.skipped;
    ShowMessage(kPointSkippedMessage);
    return true;
  }
  placed_ = true;
  ++outcome.placed;
  Owned quilt;
  if (CuttingQuilt(id, quilt.out()) && !Cut(quilt.get())) {
    Finish();
    return false;
  }
  if (!d_.sameModel) Name();
  return true;
}

// Names the part (and a sleeve's core pin) with the first free number; a name that cannot
// be formed under the prefix (too long for the host) falls back to the kind's word without
// it, and that to "ejector": a placed part never keeps its template's name.
void Build::Name() {
  auto name = [this](const CString& base, ProMdl model, ProName out) {
    if (names_.Rename(base, model, out) == PRO_TK_NO_ERROR) return;
    ShowMessage(kRenameFailedMessage);
    if (names_.Rename(base.Mid(ProjectSettings.PartPrefix.GetLength() + 1), model, out) == PRO_TK_NO_ERROR) return;
    names_.Rename("ejector", model, out);  // never left under the template's name
  };
  ProName partName, pinName;
  name(BaseName(), part_, partName);
  if (sleeve_) {
    name(CorePinBaseName(), pin_, pinName);
    ProModelitem item;
    ProMdlToModelitem(part_, &item);
    SetParamValue("SLPIN_NAME", FromWide(pinName).c_str(), &item);
  }
  outcome.parts.push_back(FromWide(partName));
  if (sleeve_) outcome.parts.push_back(FromWide(pinName));
  part_ = pin_ = nullptr;
  prepared_ = placed_ = false;
}

// Lets go of a prepared part that no component uses: it leaves the session, so that its
// template's name is free and clean for the next build.
void Build::Drop() {
  for (ProMdl* model : {&part_, &pin_})
    if (*model && ProMdlErase(*model) == PRO_TK_NO_ERROR) *model = nullptr;
  prepared_ = false;
}

void Build::Finish() {
  if (placed_) Name();
  Drop();
}

}  // namespace

CString EjectorTemplate(const CString& type) {
  if (type == kRoundEJP) return ejector_templates::round_pin::kFile;
  if (type == kShoulderEJP) return ejector_templates::shoulder_pin::kFile;
  if (type == kFlatEJP) return ejector_templates::flat_pin::kFile;
  if (type == kSleeve) return ejector_templates::sleeve::kFile;
  return CString();
}

EjectorBuildOutcome BuildEjectors(ProMdl assembly, const EjectorCatalogueValues& catalogue,
                                  const EjectorDesign& design, const std::vector<EjectorPick>& picks) {
  Build build(assembly, catalogue, design);
  if (!IsEjectorType(catalogue.m_strEjectorType) || !build.Check()) {
    build.outcome.refused = true;
    return build.outcome;
  }
  build.WriteAssemblyParameters();
  bool going = true;
  for (const EjectorPick& pick : picks)
    for (const EjectorPoint& point : pick.points)
      if (going) going = build.PlaceAt(point);
  if (going) build.Finish();
  build.outcome.ended_early = !going;
  RepaintCurrentWindow();
  ProTreetoolRefresh(assembly);
  return build.outcome;
}
