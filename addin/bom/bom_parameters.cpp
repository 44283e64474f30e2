/*
 * Holds the BOM rules as free functions that keep no state of their own between calls: the order
 * in which parameters are created, read and written, the measuring of a part, and the texts made
 * from sizes and mass. Names and values are paired by position, so an order list and the array
 * beside its loop belong together. A size text starts at ComputeOutlineExtents, may pass an
 * allowance rule for each extent, and ends as three numbers joined by "x". Transforms work on row
 * vectors: a point multiplies the matrix from the left.
 */
#include "bom/bom_parameters.h"

#include <cmath>
#include <cstdlib>

#include "common/parameter_file.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "moldbase/record/injector_model_params.h"
#include "win32/encoding.h"

const char* const kBomPartNameList = "component_info\\BOM_Setup\\PartName_Ch_En.txt";
const char* const kBomErpCodeList = "component_info\\BOM_Setup\\erp_code.txt";
const char* const kBomSupplierList = "component_info\\BOM_Setup\\Supplier.txt";
const char* const kBomMaterialList = "component_info\\BOM_Setup\\Material.txt";
const char* const kBomCommentList = "component_info\\BOM_Setup\\Comment.txt";

namespace {

ProModelitem ItemOf(ProMdl part) {
  // Defined contents first, so that a failed conversion does not hand uninitialised memory to the
  // parameter calls.
  ProModelitem item{PRO_TYPE_UNUSED, 0, nullptr};
  ProMdlToModelitem(part, &item);
  return item;
}

}  // namespace

// The two opening orders hold the same 15 names and differ in the place of DRW: before ERP_NO for
// the setup dialog, after ROUGH_MAT for the part dialog.
std::vector<const char*> BomCreationOrder(BomCreation moment) {
  switch (moment) {
    case BomCreation::SetupOpening:
      return {"MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN", "ORD_NUMBER", "MATERIAL", "COMMENT", "BUY",
              "STORE",   "SUPPLIER",   "DRW",       "ERP_NO",  "ROUGH_MAT",  "YL1",      "YL2"};
    case BomCreation::PartOpening:
      return {"MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN",   "ORD_NUMBER", "MATERIAL", "COMMENT", "BUY",
              "STORE",   "SUPPLIER",   "ERP_NO",    "ROUGH_MAT", "DRW",        "YL1",      "YL2"};
    case BomCreation::PartPicked:
      return {"PART_NAME", "NAME_EN", "ORD_NUMBER", "MATERIAL",  "COMMENT", "BUY", "STORE",
              "SUPPLIER",  "DRW",     "ERP_NO",     "ROUGH_MAT", "YL1",     "YL2"};
  }
  return {};
}

const std::vector<const char*>& BomWriteOrder() {
  // Entry i is written from texts[i] in WriteBomParameters; a name added or moved here needs the
  // same change there.
  static const std::vector<const char*> kOrder = {"MOLD_NO", "MODELED_BY", "PART_NAME", "NAME_EN", "ORD_NUMBER",
                                                  "MATERIAL", "COMMENT",   "BUY",       "STORE",   "SUPPLIER",
                                                  "DRW",      "ERP_NO",    "YL1",       "YL2",     "ROUGH_MAT"};
  return kOrder;
}

const std::vector<const char*>& BomReadOrder() {
  // Entry i is read into members[i] in ReadBomValues. MOLD_NO, MODELED_BY and ROUGH_MAT are absent
  // because each write works them out anew.
  static const std::vector<const char*> kOrder = {"BUY",      "MATERIAL",   "PART_NAME", "NAME_EN",
                                                  "COMMENT",  "DRW",        "STORE",     "SUPPLIER",
                                                  "ORD_NUMBER", "ERP_NO",   "YL1",       "YL2"};
  return kOrder;
}

void EnsureBomParameters(ProMdl part, BomCreation moment) {
  ProModelitem item = ItemOf(part);
  for (const char* name : BomCreationOrder(moment)) EnsureStringParam(name, &item);
}

BomValues ReadBomValues(ProMdl part) {
  ProModelitem item = ItemOf(part);
  BomValues v;
  // Same sequence as BomReadOrder: entry 8, for instance, is ORD_NUMBER and goes into size.
  CString* members[] = {&v.buy,    &v.material, &v.partName, &v.nameEn,  &v.comment, &v.drw,
                        &v.store,  &v.supplier, &v.size,     &v.erpCode, &v.yl1,     &v.yl2};
  const auto& names = BomReadOrder();
  for (size_t i = 0; i < names.size(); ++i) *members[i] = GetParamValue(names[i], &item);
  return v;
}

// The comparison is case-sensitive: a part with "NO" stays in the list.
bool IsLeftOutOfBom(const CString& buy) { return buy == "no" || buy == "mb"; }

std::vector<std::string> WriteBomParameters(ProMdl part, const BomValues& values, const CString& project,
                                            const CString& designer, const char* mark_letter) {
  // Comes before the values, so that a BOM parameter the settings file may also set ends up with
  // the value given here.
  ApplyParameterFile(part);
  ProModelitem item = ItemOf(part);
  const CString mark = RoughMaterialMark(values.yl1, mark_letter);
  // Same sequence as BomWriteOrder, with the derived mark last for ROUGH_MAT. The array holds
  // addresses, so mark has to live until the loop is done.
  const CString* texts[] = {&project,       &designer,    &values.partName, &values.nameEn, &values.size,
                            &values.material, &values.comment, &values.buy, &values.store,  &values.supplier,
                            &values.drw,    &values.erpCode, &values.yl1,   &values.yl2,    &mark};
  std::vector<std::string> not_written;
  const auto& names = BomWriteOrder();
  for (size_t i = 0; i < names.size(); ++i)
    if (SetParamValue(names[i], *texts[i], &item) != PRO_TK_NO_ERROR) not_written.push_back(names[i]);
  return not_written;
}

CString RoughMaterialMark(const CString& yl1, const char* letter) {
  // atof takes a leading number and gives 0 for a text without one: "0.05" and "2mm" give the
  // letter, "0.04" and "abc" the blank.
  return std::atof(yl1) >= 0.05 ? CString(letter) : CString(" ");
}

void ReadBomProjectAndDesigner(CString* project, CString* designer) {
  // Both are emptied first, so each early return below leaves empty texts and not those of an
  // earlier call.
  project->Empty();
  designer->Empty();
  if (ProjectSettings.PartPrefix.IsEmpty()) return;
  ProMdl injector = nullptr;
  if (RetrieveInjectorModel(&injector) != PRO_TK_NO_ERROR) return;
  *project = ReadInjectorLayoutParam(injector, "PROJECT");
  *designer = ReadInjectorLayoutParam(injector, "DESIGNER");
}

bool ComputeOutlineExtents(ProSolid part, const ProMatrix transform, OutlineExtents* extents) {
  ProSolidOutlExclTypes excludes[] = {PRO_OUTL_EXC_DATUM_POINT, PRO_OUTL_EXC_DATUM_CSYS, PRO_OUTL_EXC_DATUM_AXES,
                                      PRO_OUTL_EXC_FACETS,      PRO_OUTL_EXC_ALL_CRVS,   PRO_OUTL_EXC_NOT_DISPLAYED};
  // The host's function takes a matrix that is not const, so it gets a copy.
  ProMatrix matrix;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrix[r][c] = transform[r][c];
  ProPoint3d outline[2];
  // The 6 is the number of entries in excludes and has to change with them. The outline comes back
  // as two opposite corners, the lower one first, so the differences are the extents.
  if (ProSolidOutlineCompute(part, matrix, excludes, 6, outline) != PRO_TK_NO_ERROR) return false;
  *extents = {outline[1][0] - outline[0][0], outline[1][1] - outline[0][1], outline[1][2] - outline[0][2]};
  return true;
}

int MatrixFromAxes(const double* x_axis, const double* y_axis, const double* z_axis, const double* origin,
                   ProMatrix matrix) {
  const double* rows[4] = {x_axis, y_axis, z_axis, origin};
  for (int r = 0; r < 4; ++r) {
    // A null axis or origin leaves columns 0 to 2 of its row alone; column 3 is set in any case.
    if (rows[r])
      for (int c = 0; c < 3; ++c) matrix[r][c] = rows[r][c];
    matrix[r][3] = r == 3 ? 1.0 : 0.0;
  }
  return 0;
}

int InvertTransform(const ProMatrix* transform, ProMatrix inverse) {
  if (!transform) {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) inverse[r][c] = r == c ? 1.0 : 0.0;
    return 1;
  }
  const ProMatrix& m = *transform;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (!std::isfinite(m[r][c])) return 0;
  // The squared length of row 0 stands for all three axis rows, which is why they must share one
  // length.
  const double s = m[0][0] * m[0][0] + m[0][1] * m[0][1] + m[0][2] * m[0][2];
  // The limit applies to the squared length, so axes shorter than 1e-9 are refused before the
  // divisions below.
  if (s < 1e-18) return 0;
  // Built in a local matrix and copied at the end, so the caller may pass the same matrix as
  // source and result.
  ProMatrix r;
  for (int i = 0; i < 3; ++i) {
    // For orthogonal rows of squared length s, the matrix times its transpose is s times the
    // identity; the transpose divided by s is therefore the inverse.
    for (int j = 0; j < 3; ++j) r[i][j] = m[j][i] / s;
    r[i][3] = 0.0;
  }
  // Moves the origin to zero. With an x axis of (2, 0, 0) and an origin at x = 10, s is 4, the
  // factor 2 / 4 = 0.5 and the shift -(2 * 10) / 4 = -5: a model point at x = 12 becomes 12 * 0.5
  // - 5 = 1.
  for (int j = 0; j < 3; ++j) r[3][j] = -(m[j][0] * m[3][0] + m[j][1] * m[3][1] + m[j][2] * m[3][2]) / s;
  r[3][3] = 1.0;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) inverse[i][j] = r[i][j];
  return 1;
}

namespace {

CString JoinSizes(const CString (&parts)[3]) { return parts[0] + "x" + parts[1] + "x" + parts[2]; }

CString Printf(const char* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

// A rough-stock size: to whole millimetres, a fraction above 0.45 counting as the next one.
CString RoughStock(double v) {
  const double f = v - std::floor(v);
  // 101.4 has the fraction 0.4 and gives "101"; 101.46 gives floor(102.02), "102".
  return Printf("%0.0f", f > 0.45 ? std::floor(v + 0.56) : std::floor(v));
}

// A heat-treatment size: a whole number when it is within 0.05 of one, else rounded up to
// the next tenth unless it is within 0.005 above one.
CString HeatTreat(double v) {
  const double f = v - std::floor(v);
  if (f < 0.05) return Printf("%0.0f", v);
  // 102.96 becomes 103.01 and prints as "103".
  if (f >= 0.95) return Printf("%0.0f", v + 0.05);
  // g is the fraction counted in tenths, so its limit of 0.05 means 0.005 in v: 102.304 has g =
  // 0.04 and prints "102.3", while 102.33 has g = 0.3, becomes 102.38 and prints "102.4".
  const double g = 10 * v - std::floor(10 * v);
  return Printf("%0.1f", g < 0.05 ? v : v + 0.05);
}

bool AllowanceSizes(const OutlineExtents& e, const CString& allowance, CString (*rule)(double), CString* text) {
  const double a = std::atof(allowance);
  // Written as a negation so that a NaN read by atof is refused too; text then stays as it was.
  if (!(a > 0)) return false;
  // The allowance counts on both sides of the part: an extent of 100 with 1.25 makes 102.5, which
  // the rough-stock rule turns into "103" and the heat-treatment rule into "102.5".
  const CString parts[3] = {rule(e.x + 2 * a), rule(e.y + 2 * a), rule(e.z + 2 * a)};
  *text = JoinSizes(parts);
  return true;
}

}  // namespace

CString OutlineSizeText(const OutlineExtents& e) {
  const CString parts[3] = {FormatNumber(e.x, 2), FormatNumber(e.y, 2), FormatNumber(e.z, 2)};
  return JoinSizes(parts);
}

bool RoughStockSizeText(const OutlineExtents& extents, const CString& allowance, CString* text) {
  return AllowanceSizes(extents, allowance, RoughStock, text);
}

bool HeatTreatSizeText(const OutlineExtents& extents, const CString& allowance, CString* text) {
  return AllowanceSizes(extents, allowance, HeatTreat, text);
}

CString BomWeightText(ProSolid part, const char* unit) {
  ProMassProperty mass;
  if (ProSolidMassPropertyGet(part, nullptr, &mass) != PRO_TK_NO_ERROR) return CString("-");
  // A plate of 100 x 100 x 10 mm at density 1.0 reports 100000, and 100000 * 7.85 / 1000000 is
  // 0.785 kg. With another density the host's mass is used unchanged.
  const double weight = mass.density == 1.0 ? mass.mass * 7.85 / 1000000 : mass.mass;
  return Printf(" %0.3f", weight) + unit;
}

void DDV_BomValue(CDataExchange* pDX, const CString& value) {
  // Checked only on the way from the control to the member; a longer text already in a member is
  // still shown.
  if (!pDX->m_bSaveAndValidate) return;
  // Counted in wide characters and not in UTF-8 bytes: 80 Chinese characters take 240 bytes and
  // still pass.
  if (win32::Utf8ToWide(value.str()).size() <= static_cast<size_t>(kMaxBomValueChars)) return;
  CString message;
  message.Format("请输入不超过 %d 个字符。", kMaxBomValueChars);
  AfxMessageBox(message, MB_ICONEXCLAMATION);
  // Fail throws, so the rest of DoDataExchange is skipped and UpdateData returns FALSE.
  pDX->Fail();
}
