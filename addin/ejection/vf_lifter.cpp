/*
 * Runs the dialog for a lifter set described by a VectorFormSeries table, both for a new lifter
 * and for redefining the current one. OnInitDialog picks the mode, opens the assembly and key part
 * and fills the fields; choosing a size in the tree loads that size's data file into the slots.
 * OnOK checks the entries, CheckBeforeBuild collects the screw data, and Build checks all models
 * before it renames the first one and writes dimensions and parameters. The table's value
 * functions see the dialog through a VfContext. The handles and opened_ are set only when opening
 * ran to its end, and OnOK refuses to go on without them.
 */
#include "ejection/vf_lifter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/record_file.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "common/wide_text.h"
#include "ejection/ejector_dialog_parts.h"
#include "ejection/lifter_common.h"
#include "ejection/vf_rows.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/injector_model_params.h"

const char* const kVfAlphaMessage = "角度α不可大于30°";
const char* const kVfBetaMessage = "角度β的取值范围在60°~ 120°之间";
const char* const kVfSizeRangeMessage = "您选择的型号的方铁厚度适用范围超出了目前模架方铁的厚度值!请重新选择型号";
const char* const kVfFLimitMessage = "F的最大值不能超过";
const char* const kVfChooseSizeMessage = "请选择斜顶的型号";
const char* const kVfShortDataMessage = "所选型号的数据文件不完整，斜顶未生成：";
const char* const kVfScrewSizeMessage = "螺钉数据中没有该规格的螺钉，斜顶未生成：M";
const char* const kVfDimensionsMessage = "模板模型缺少要设置的尺寸，斜顶未生成：";
const char* const kVfBackupFailedMessage = "斜顶组件未能保存到工作目录";
const char* const kVfRedefinedGoneMessage = "打开对话框时编辑的斜顶组件已不存在或已改变，请重新打开对话框";

namespace {

// Width of the value at the start of each record; the reading and the completeness test must use
// the same width.
constexpr int kSlotValueBytes = 20;
// The factor of the STROKE parameter, shorter than kDegree as the system has always written it.
constexpr double kStrokeDegree = 0.0174532925;


}  // namespace

using vf_rows::kAlpha;
using vf_rows::kBeta;
using vf_rows::kCancelButton;
using vf_rows::kLifterNo;
using vf_rows::kOkButton;
using vf_rows::kTree;

// Slot numbers start at 1 as in the data file; slot 0 and numbers past the set's last slot give 0
// instead of reading outside the vector.
double VfContext::Slot(int k) const {
  if (k < 1 || static_cast<size_t>(k) >= dialog->m_strVfSlot.size()) return 0.0;
  return Num(dialog->m_strVfSlot[static_cast<size_t>(k)]);
}
// Columns are counted from 2, so C(2) is element 0 of the row and C(5) element 3. Without a row,
// or past its end, the result is 0. A line below 2 wraps to a huge index, which the line >= 2 test
// keeps from being used.
double VfContext::C(int line) const {
  const size_t at = static_cast<size_t>(line - 2);
  return row && line >= 2 && at < row->size() ? (*row)[at] : 0.0;
}
double VfContext::Field(CString CVectorFormDialog::*member) const { return Num(dialog->*member); }

// Largest F for the angles, where theta is how far α + 90 exceeds β. With α 10 and β 100 theta is
// 0 and the limit is slot3 itself; with α 10, β 90, slot3 20 and g 5 it is 20 / cos 10° + 5 · tan
// 10°, about 21.19.
double VfFLimit(double slot3, double g, double alpha, double beta) {
  const double theta = (alpha + 90.0 - beta) * kDegree;
  return slot3 / std::cos(theta) + g * std::tan(theta);
}

// Multiple of M added to J when the screw length is chosen: M6 adds 2 · 6 = 12, M8 1.75 · 8 = 14,
// M10 1.6 · 10 = 16.
double VfScrewFactor(double m) { return m <= 6.5 ? 2.0 : (m <= 8.5 ? 1.75 : 1.6); }

// ---------------------------------------------------------------------------------------
// The dialog.

BEGIN_MESSAGE_MAP(CVectorFormDialog, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(kOkButton, &CVectorFormDialog::OnOK)
  ON_NOTIFY(TVN_SELCHANGED, kTree, &CVectorFormDialog::OnTvnSelchangedSizeTree)
  ON_EN_CHANGE(kAlpha, &CVectorFormDialog::OnEnChangeAlpha)
  ON_EN_CHANGE(kBeta, &CVectorFormDialog::OnEnChangeBeta)
  ON_EN_CHANGE(kLifterNo, &CVectorFormDialog::OnEnChangeLifterNumber)
  ON_WM_PAINT()
  ON_BN_CLICKED(kCancelButton, &CVectorFormDialog::OnBnClickedCancel)
END_MESSAGE_MAP()

CVectorFormDialog::CVectorFormDialog(UINT idd, const VectorFormSeries& series, CWnd* parent)
    : CDialog(idd, parent), m_strVfSlot(static_cast<size_t>(series.last_slot) + 1), series_(series) {}

CVectorFormDialog::~CVectorFormDialog() = default;

// The text fields come from the set's table, the fixed controls are attached below.
// UpdateData(TRUE) therefore overwrites every bound member, so a handler must call it before it
// changes one and UpdateData(FALSE) afterwards.
void CVectorFormDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (const VfBinding& b : series_.bindings) {
    if (b.combo)
      DDX_CBString(pDX, b.control, this->*b.member);
    else
      DDX_Text(pDX, b.control, this->*b.member);
  }
  DDX_Control(pDX, kTree, m_treeSize);
  DDX_Control(pDX, kAlpha, m_editAlpha);
  DDX_Control(pDX, kBeta, m_editBeta);
  DDX_Control(pDX, kLifterNo, m_editLifterNo);
  DDX_Control(pDX, series_.preview_frame, m_staticPreview);
}

// Joins prefix, stem and number without an extension; callers that retrieve the part add ".prt". A
// model without its own stem takes the configured name: prefix "P1", name "LF" and number "3" give
// "P1_LF_3".
CString CVectorFormDialog::BuiltName(const VfModel& model, const CString& number) const {
  const CString stem = model.stem ? CString(model.stem) : "_" + m_strLifterModelName + "_";
  return ProjectSettings.PartPrefix + stem + number;
}

// Ends the dialog from inside OnInitDialog; the FALSE lets a failed step leave with a single
// return.
BOOL CVectorFormDialog::Stop() {
  EndDialog(IDOK);
  return FALSE;
}

// Each early return leaves opened_ false and both handles null, so OK cannot build from a
// half-filled dialog.
BOOL CVectorFormDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  opened_ = false;
  assembly_ = key_ = nullptr;
  if (series_.model_names) {
    const CString names = ReadModelNameConfig();
    if (names.IsEmpty()) return FALSE;  // said so; the dialog stays, empty
    m_strLifterModelName = GetItem(names, 26, 1);
  }

  ProMdl current = nullptr;
  m_bNewLifter = 1;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY) {
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
    m_strCurLifterIndex = LifterIndexOf(current);
    // Redefining needs both a lifter index other than "0" and this set's description; a lifter of
    // another set open in the window starts a new one here.
    if (m_strCurLifterIndex != "0" && ModelRole(current) == series_.description) m_bNewLifter = 0;
  }
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kNoPrefixMessage);
    return Stop();
  }
  ProMdl assembly = current;
  if (m_bNewLifter) {
    assembly = RetrieveLifterModel(series_.template_assembly, PRO_MDL_ASSEMBLY, true);
    if (!assembly) {
      ShowMessage(kNoModelFileMessage);
      return Stop();
    }
    m_strLifterNo = ProposeLifterNumber();
    ShowMessage(kNumberedMessage);
  } else {
    m_strLifterNo = m_strCurLifterIndex;
  }
  // Kept apart from the editable number, because the built parts can only be found under the old
  // one until Build renames them.
  m_strOldLifterNo = m_strLifterNo;
  ProModelitem self;
  ProMdlToModelitem(assembly, &self);
  m_strEjectorStroke = GetParamValue("EJECTOR_STROKE", &self);
  m_strSize = GetParamValue("TYPE", &self);
  std::vector<double> values;
  // Shares the values vector with the calls below, so ReadDimensions must refill it before each
  // use. Positions count from 0 in the dimension list, and the old copy is taken from the
  // formatted text.
  auto read = [&values, this](const std::vector<VfRead>& reads) {
    for (const VfRead& r : reads) {
      if (static_cast<size_t>(r.position) >= values.size()) continue;  // a template without it keeps the field
      this->*r.field = FormatNumber(values[static_cast<size_t>(r.position)], 2);
      if (r.old) this->*r.old = this->*r.field;
    }
  };
  if (ReadDimensions(assembly, &values)) read(series_.assembly_reads);

  const VfModel& key_model = series_.models.front();
  // A new lifter opens the template part, a redefined one the part built under its old number.
  ProMdl key = RetrieveLifterModel(m_bNewLifter ? CString(key_model.template_name)
                                                : BuiltName(key_model, m_strOldLifterNo) + ".prt",
                                   PRO_MDL_PART);
  if (!key) {
    ShowMessage(kNoModelFileMessage);
    return Stop();
  }
  if (ReadDimensions(key, &values)) read(series_.key_reads);
  if (series_.screw_template) {
    ProMdl screw = RetrieveLifterModel(m_bNewLifter ? CString(series_.screw_template)
                                                    : ProjectSettings.PartPrefix + series_.screw_stem + m_strOldLifterNo + ".prt",
                                       PRO_MDL_PART);
    // M is the third dimension of the screw. A missing screw does not stop the opening; M then
    // keeps the text it had.
    if (screw && ReadDimensions(screw, &values) && values.size() > 2) m_strM = FormatNumber(values[2], 2);
  }

  m_treeSize.SetItemHeight(18);
  FillTreeWithFolders(&m_treeSize, AddInRootFolder + series_.catalogue + "\\*.*", TVI_ROOT);

  // Starting values for the stack; they must be set before ReadInjectorValues receives the
  // pointers, so that a row it leaves alone still has a number.
  m_strHSB = "101";
  m_strHEP = "161";
  m_strHBP = "221";
  m_strPocketDepthB = "30";
  m_strThicknessSB = "90";
  m_strThicknessBP = "30";
  std::vector<std::pair<const char*, CString*>> rows = {{"H_SB", &m_strHSB},
                                                        {"H_EP", &m_strHEP},
                                                        {"H_BP", &m_strHBP},
                                                        {"THICKNESS_SB", &m_strThicknessSB},
                                                        {"THICKNESS_BP", &m_strThicknessBP}};
  if (series_.pocket_depth) rows.push_back({"POCKETDPB", &m_strPocketDepthB});
  ReadInjectorValues(rows);
  m_strSbThicknessText = m_strThicknessSB + " mm";
  // Cleared first because ReadVectorFormData leaves the slots alone when it fails. A TYPE with no
  // data file then shows an empty range, and OK asks for a size.
  ClearSlots();
  ReadVectorFormData(m_strSize);
  UpdateRangeText();
  // Comes after the assembly's own EJECTOR_STROKE was read and before UpdateTravel, which computes
  // the travel from this field.
  ReadCoreEjectorStroke(&m_strEjectorStroke);
  UpdateTravel();

  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(series_.preview_bitmap);
  buttons_.Apply(this);
  UpdateData(FALSE);
  // Stored together at the very end: opened_ tells OnOK that both handles are set.
  assembly_ = assembly;
  key_ = key;
  opened_ = true;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The data file and the size tree.

void CVectorFormDialog::ClearSlots() {
  // Emptying slots_of_ as well matters: CheckBeforeBuild compares it with the chosen size, so
  // cleared slots can never pass as that size's data.
  for (CString& slot : m_strVfSlot) slot.Empty();
  slots_of_.Empty();
  slots_complete_ = false;
}

// False means nothing was changed and the slots still belong to slots_of_. True only means the
// file could be read; whether it reaches the last slot is kept separately in slots_complete_, so a
// short file can still show its range but is refused at OK.
bool CVectorFormDialog::ReadVectorFormData(const CString& size) {
  // The size names a folder of the catalogue, nothing else.
  if (size.IsEmpty() || !IsSafeName(size)) return false;
  FixedWidthRecords file;
  if (!file.Read(AddInRootFolder + series_.catalogue + "\\" + size + "\\VectorFormData.txt")) return false;
  for (int k = 1; k <= series_.last_slot; ++k) {
    const CString value = file.Field(k, 0, kSlotValueBytes);
    // The set's phi slot goes to its own field instead of the slot vector. A phi_slot of 0 never
    // matches, since the loop starts at 1.
    if (k == series_.phi_slot)
      m_strPhiD = value;
    else
      m_strVfSlot[static_cast<size_t>(k)] = value;
  }
  slots_of_ = size;
  slots_complete_ = file.Holds(series_.last_slot, 0, kSlotValueBytes);
  return true;
}

void CVectorFormDialog::UpdateRangeText() {
  // Two neighbouring slots hold the bounds: 70 and 100 read as "70-100 mm".
  const size_t low = static_cast<size_t>(series_.range_slot);
  m_strSbRangeText = m_strVfSlot[low] + "-" + m_strVfSlot[low + 1] + " mm";
}

// Takes the new size over first and shows its range, then goes back to the previous size if the
// mold base's space blocks do not fit that range.
void CVectorFormDialog::OnTvnSelchangedSizeTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  // Brings in what was typed so far; the UpdateData(FALSE) below would otherwise put old texts
  // back over it.
  UpdateData(TRUE);
  const CString previous_size = m_strSize, previous_range = m_strSbRangeText;
  const HTREEITEM item = m_treeSize.GetSelectedItem();
  if (!item) return;
  m_strSize = RealItemName(&m_treeSize, item);  // the folder's own name, "_" and all
  ReadVectorFormData(m_strSize);
  UpdateRangeText();
  UpdateData(FALSE);
  const size_t low = static_cast<size_t>(series_.range_slot);
  const double thickness = Num(m_strThicknessSB);
  // Both bounds count as fitting: a thickness of 90 suits 70-100 and 90-120 but not 100-130. If
  // the file could not be read, the slots compared here are still the earlier ones; slots_of_ then
  // differs from m_strSize and OK refuses the size.
  if (Num(m_strVfSlot[low]) <= thickness && Num(m_strVfSlot[low + 1]) >= thickness) return;
  AfxMessageBox(kVfSizeRangeMessage, MB_OK);
  // Size, slots and range text have to go back together, as Build takes the size name from one and
  // the dimensions from another.
  m_strSize = previous_size;
  // The slots are those of the previous size again, or none when there is none to read.
  if (!ReadVectorFormData(previous_size)) ClearSlots();
  m_strSbRangeText = previous_range;
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Entries.

void CVectorFormDialog::UpdateTravel() {
  double travel = 0.0;
  // The travel depends on the ejector stroke and both angles. The finite flag is passed on, so
  // that LifterStrokeText knows when there is no finite number to print.
  const bool finite = LifterStroke(Num(m_strEjectorStroke), Num(m_strAlpha), Num(m_strBeta), &travel);
  m_strLifterStrokeText = LifterStrokeText(travel, finite);
}

void CVectorFormDialog::OnEnChangeAlpha() {
  UpdateData(TRUE);
  UpdateTravel();
  UpdateData(FALSE);
}

// β enters the same travel calculation as α, so one handler serves both fields.
void CVectorFormDialog::OnEnChangeBeta() { OnEnChangeAlpha(); }

void CVectorFormDialog::OnEnChangeLifterNumber() {
  UpdateData(TRUE);
  // The check gets the field by pointer, and the UpdateData(FALSE) after it shows whatever text it
  // leaves there. The old number goes along for comparison.
  CheckTypedLifterNumber(&m_strLifterNo, m_strOldLifterNo);
  UpdateData(FALSE);
}

void CVectorFormDialog::OnPaint() { PaintWithPreview(this, &m_staticPreview, &m_bmpPreview); }

void CVectorFormDialog::OnBnClickedCancel() {
  // The preview bitmap is released on both ways out, here and at the end of Build.
  m_bmpPreview.DeleteObject();
  OnCancel();
}

// ---------------------------------------------------------------------------------------
// OK.

bool CVectorFormDialog::Refuse(const char* message, CString* field, const CString* old) {
  AfxMessageBox(message, MB_OK);
  // old is read only when a field is given, so the two must be passed together; with the message
  // alone nothing is put back.
  if (field) {
    *field = *old;
    UpdateData(FALSE);
  }
  return false;
}

// The handle dates from the opening, and the model may have been erased or changed since. The
// order of the tests matters: the type is asked first, and role and index are read only from a
// model that is still an assembly.
bool CVectorFormDialog::RedefinedStillThere() const {
  ProMdlType type = PRO_MDL_UNUSED;
  return assembly_ && ProMdlTypeGet(assembly_, &type) == PRO_TK_NO_ERROR && type == PRO_MDL_ASSEMBLY &&
         ModelRole(assembly_) == series_.description && LifterIndexOf(assembly_) == m_strOldLifterNo;
}

// The key of a screw row: -1 for the field M, else the slot.
static int RowKey(const VfScrewRow& row) { return row.kind == VfScrewRow::FieldM ? -1 : row.slot; }

// Gathers what Build needs from the data files while nothing has been changed yet, so a refusal
// leaves the models as they were. Fills rows by RowKey, and screw_length only for a set with the F
// limit; otherwise it stays at the caller's 0.
bool CVectorFormDialog::CheckBeforeBuild(std::map<int, std::vector<double>>* rows, double* screw_length) {
  // A size name alone is not enough; the slots must have been read for that same size.
  if (m_strSize.IsEmpty() || slots_of_ != m_strSize) return Refuse(kVfChooseSizeMessage);
  if (!slots_complete_) {
    AfxMessageBox(CString(kVfShortDataMessage) + AddInRootFolder + series_.catalogue + "\\" + m_strSize +
                      "\\VectorFormData.txt",
                  MB_OK);
    return false;
  }
  // Every screw row the set needs, before anything is renamed.
  for (const VfModel& model : series_.models) {
    // Models that use the same screw share one row, which is looked up only once.
    if (model.screw_row.kind == VfScrewRow::None || rows->count(RowKey(model.screw_row))) continue;
    const CString size =
        model.screw_row.kind == VfScrewRow::FieldM ? m_strM : m_strVfSlot[static_cast<size_t>(model.screw_row.slot)];
    CStringArray row;
    // The digits test comes first, so an empty or non-numeric size never reaches the lookup.
    if (!IsDigitsOnly(size) || ReadScrewDataRow(size, row) != PRO_TK_NO_ERROR) {
      AfxMessageBox(CString(kVfScrewSizeMessage) + size, MB_OK);
      return false;
    }
    // The entry is created only after a successful lookup. The columns keep their order, because
    // VfContext::C finds them by position.
    std::vector<double>& values = (*rows)[RowKey(model.screw_row)];
    for (int i = 0; i < row.GetSize(); ++i) values.push_back(Num(row[i]));
  }
  // SS: the lifter screw's standard length for the length J + factor M.
  if (series_.f_limit) {
    const double m = Num(m_strM);
    // Looks up a standard length for J plus the factor times M: J 30 with M8 asks for 30 + 1.75 ·
    // 8 = 44.
    const CString length = PickSeriesValue(AddInRootFolder + "component_info\\screw\\" + m_strM + "ScrewLSeries.txt",
                                           Num(m_strJ) + VfScrewFactor(m) * m);
    if (length.IsEmpty()) {
      AfxMessageBox(CString(kVfScrewSizeMessage) + m_strM, MB_OK);
      return false;
    }
    *screw_length = Num(length);
  }
  // A new lifter works on the template opened by this dialog; only a redefined one needs its model
  // confirmed.
  if (!m_bNewLifter && !RedefinedStillThere()) {
    AfxMessageBox(kVfRedefinedGoneMessage, MB_OK);
    return false;
  }
  return true;
}

// Runs the checks from the cheapest to those that read files, and leaves the dialog open at the
// first refusal so the entry can be corrected.
void CVectorFormDialog::OnOK() {
  UpdateData(TRUE);
  if (!opened_) {
    AfxMessageBox(kNotOpenedMessage, MB_OK);
    return;
  }
  // A new lifter passes an empty old number, since it has none that it may keep.
  if (!CheckLifterNumberAtOk(m_strLifterNo, m_bNewLifter ? CString() : m_strOldLifterNo)) return;
  const double alpha = Num(m_strAlpha), beta = Num(m_strBeta);
  // α must be above 0 and may be exactly 30; a refused value goes back to the one read on opening.
  if (alpha > 30 || alpha <= 0) {
    Refuse(kVfAlphaMessage, &m_strAlpha, &m_strAlphaOld);
    return;
  }
  // Both ends are allowed: 60 and 120 pass.
  if (beta > 120 || beta < 60) {
    Refuse(kVfBetaMessage, &m_strBeta, &m_strBetaOld);
    return;
  }
  if (series_.f_limit) {
    const double limit = VfFLimit(Num(m_strVfSlot[3]), Num(m_strG), alpha, beta);
    // An F equal to the limit passes. The message shows the limit rounded to two decimals, while
    // the comparison uses the full value.
    if (Num(m_strF) > limit) {
      CString message;
      message.Format("%s%0.2fmm", kVfFLimitMessage, limit);
      AfxMessageBox(message, MB_OK);
      m_strF = m_strFOld;
      UpdateData(FALSE);
      return;
    }
  }
  std::map<int, std::vector<double>> rows;
  double screw_length = 0.0;
  if (!CheckBeforeBuild(&rows, &screw_length)) return;
  Build(rows, screw_length);
}

// Works in two passes over the models: the first finds and checks them and collects the renames,
// the second writes the values. The order must stay, since a return in the first pass leaves names
// and dimensions untouched.
void CVectorFormDialog::Build(const std::map<int, std::vector<double>>& rows, double screw_length) {
  // A redefined lifter that keeps its number needs no renames; its parts already carry the right
  // names.
  const bool renumber = m_bNewLifter || m_strLifterNo != m_strOldLifterNo;
  // Every model found, its dimension list long enough and every new name free before the
  // first rename.
  std::vector<ProMdl> found(series_.models.size(), nullptr);
  LifterRenames renames;
  for (size_t i = 0; i < series_.models.size(); ++i) {
    const VfModel& model = series_.models[i];
    // The key part is the handle from the opening. The others are still found under the old number
    // here, because the renames are applied only further down.
    found[i] = model.key ? key_
                         : RetrieveLifterModel(m_bNewLifter ? CString(model.template_name)
                                                            : BuiltName(model, m_strOldLifterNo) + ".prt",
                                               PRO_MDL_PART);
    if (!found[i]) continue;  // a model the set lacks is passed over
    std::vector<double> values;
    int highest = -1;
    // The list must reach the highest position the table writes: a highest position of 5 needs at
    // least six dimensions. A model with no table entries keeps -1, so any length will do.
    for (const VfDimension& d : model.dimensions) highest = std::max(highest, d.position);
    ProName name;
    ProMdlNameGet(found[i], name);
    if (!ReadDimensions(found[i], &values) || static_cast<int>(values.size()) <= highest) {
      AfxMessageBox(CString(kVfDimensionsMessage) + FromWide(name).c_str(), MB_OK);
      return;
    }
    if (renumber) renames.Add(found[i], PRO_MDL_PART, BuiltName(model, m_strLifterNo));
  }
  std::vector<double> assembly_values;
  int highest = -1;
  for (const VfDimension& d : series_.assembly_dimensions) highest = std::max(highest, d.position);
  // The assembly gets the same test as the parts, also ahead of the renames.
  if (!ReadDimensions(assembly_, &assembly_values) || static_cast<int>(assembly_values.size()) <= highest) {
    AfxMessageBox(CString(kVfDimensionsMessage) + series_.description, MB_OK);
    return;
  }
  if (renumber) renames.Add(assembly_, PRO_MDL_ASSEMBLY, LifterAssemblyName(m_strLifterNo));
  if (!renames.Check()) return;
  // The outcome is kept for later: values are written and the assembly regenerated either way, and
  // only then does a failed rename end the build.
  const bool named = renames.Apply();

  VfContext context;
  context.dialog = this;
  context.screw_length = screw_length;
  // Writes by position in the collected list, not by the d-number of the symbol. The value
  // functions read the shared context, so its row must be set before the call. The array belongs
  // to this function and is freed here.
  auto set = [&context](ProMdl model, const std::vector<VfDimension>& dims) {
    ProDimension* list = nullptr;
    // An error is passed over as long as a list was delivered.
    if (CollectDimensions(model, &list) != PRO_TK_NO_ERROR && !list) return;
    int count = 0;
    ProArraySizeGet(list, &count);
    for (const VfDimension& d : dims)
      if (d.position < count) ProDimensionValueSet(&list[d.position], d.value(context));
    ProArrayFree(reinterpret_cast<ProArray*>(&list));
  };
  auto order = [&context](ProMdl model, const VfText& text) {
    ProModelitem item;
    ProMdlToModelitem(model, &item);
    SetParamValue("ORD_NUMBER", text(context), &item);
  };
  for (size_t i = 0; i < series_.models.size(); ++i) {
    const VfModel& model = series_.models[i];
    if (!found[i]) continue;
    auto row = rows.find(RowKey(model.screw_row));
    // The kind is tested as well as the key, because RowKey returns the slot number even for a
    // model without a screw row, and that could match another model's entry.
    context.row = model.screw_row.kind != VfScrewRow::None && row != rows.end() ? &row->second : nullptr;
    if (model.order_number && model.order_number_first) order(found[i], model.order_number);
    set(found[i], model.dimensions);
    if (model.order_number && !model.order_number_first) order(found[i], model.order_number);
  }
  // The assembly belongs to no screw; with the row cleared, C() gives 0 rather than columns left
  // from the last part.
  context.row = nullptr;
  ProModelitem self;
  ProMdlToModelitem(assembly_, &self);
  CString stroke;
  // The stroke parameter uses α only, with one decimal: an ejector stroke of 50 at 10° gives 50 ·
  // tan 10° = 8.816, stored as "8.8".
  stroke.Format("%0.1f", Num(m_strEjectorStroke) * std::tan(Num(m_strAlpha) * kStrokeDegree));
  SetParamValue("LIFTER_INDEX", m_strLifterNo, &self);
  // OnInitDialog reads EJECTOR_STROKE and TYPE back when the lifter is redefined; TYPE must
  // therefore be the exact folder name, from which the slots are loaded again.
  SetParamValue("EJECTOR_STROKE", m_strEjectorStroke, &self);
  SetParamValue("TYPE", m_strSize, &self);
  SetParamValue("STROKE", stroke, &self);
  set(assembly_, series_.assembly_dimensions);
  // Regenerated once, after the parts and the assembly have all their new values.
  ProSolidRegenerate(assembly_, 0);
  if (!named) return;  // said so; nothing is backed up under a template name

  // Only a new lifter gets the prefix, the backup and its own window; a redefined one just has its
  // models changed in the session.
  if (m_bNewLifter) {
    WritePartPrefix(assembly_, false);
    ProMdldata data;
    if (ProMdlDataGet(assembly_, &data) == PRO_TK_NO_ERROR) {
      ToWideBuffer(" ", data.path, PRO_PATH_SIZE);  // the working folder
      // A failed backup is reported but does not stop the rest: the assembly is still opened and
      // the dialog closes.
      if (ProMdlBackup(assembly_, &data) != PRO_TK_NO_ERROR) ShowMessage(kVfBackupFailedMessage);
    } else {
      ShowMessage(kVfBackupFailedMessage);
    }
    OpenInOwnWindow(assembly_, PRO_ASSEMBLY);
  }
  m_bmpPreview.DeleteObject();
  // CDialog::OnOK reads the controls once more before it closes, so they are first brought in line
  // with the members.
  UpdateData(FALSE);
  CDialog::OnOK();
}
