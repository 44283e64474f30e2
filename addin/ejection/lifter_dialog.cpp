/*
 * Carries a lifter dialog from its opening to the finished build. OnInitDialog decides between a
 * new lifter and an edit, fills the fields and sets opened_ last; the handlers then keep fields
 * and controls in step, and the OK checks the entries before it hands the assembly to Build. The
 * derived type supplies the design, the derived texts and the list of part jobs through its
 * virtual methods, and Build finds, renames and sets the models from that list.
 * m_strCurLifterIndex names the parts as they are, m_strLifterNo as they shall be, and
 * m_bNewLifter chooses between template and numbered names.
 */
#include "ejection/lifter_dialog.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_values.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "ejection/ejector_dialog_parts.h"
#include "ejection/lifter_common.h"
#include "ejection/lifter_placement.h"
#include "ejection/lifter_symbols.h"
#include "moldbase/record/injector_model_params.h"

const char* const kLifterAnglesMessage = "当前的角度不能计算斜顶行程，请修改角度";
const char* const kLifterScrewSizeMessage = "螺钉数据中没有该规格的螺钉，请选择其它规格M";
const char* const kEditedLifterGoneMessage = "打开对话框时编辑的斜顶组件已不存在或已改变，请重新打开对话框";

namespace {

constexpr int kLifterNoEdit = 2866;
constexpr int kAssembleCheck = 3008;
constexpr int kFromModelButton = 3202;

bool Checked(CButton& button) { return button.GetCheck() == BST_CHECKED; }

}  // namespace

// OnEnChangeAlpha and OnBnClickedCut have no entry in this map, so a derived class has to bind
// them to its own control ids.
BEGIN_MESSAGE_MAP(CLifterDialog, CModelessDialog)
  ON_WM_PAINT()
  ON_WM_CLOSE()
  ON_BN_CLICKED(1, &CLifterDialog::OnBnClickedOk)
  ON_BN_CLICKED(2, &CLifterDialog::OnBnClickedCancel)
  ON_EN_CHANGE(kLifterNoEdit, &CLifterDialog::OnEnChangeLifterNo)
  ON_BN_CLICKED(kAssembleCheck, &CLifterDialog::OnBnClickedAssemble)
  ON_BN_CLICKED(kFromModelButton, &CLifterDialog::OnBnClickedFromModel)
END_MESSAGE_MAP()

CLifterDialog::CLifterDialog(UINT idd, const LifterType& type, CWnd* parent)
    : CModelessDialog(idd, parent), type_(type) {}

CLifterDialog::~CLifterDialog() = default;

CString CLifterDialog::PartName(const CString& base, const CString& number) const {
  // No separator is put before the number, so a base that wants one brings it along: with prefix
  // "P", base "Screw_GB" and number "03" the name is "P_Screw_GB03".
  return ProjectSettings.PartPrefix + "_" + base + number;
}

std::vector<CString> CLifterDialog::LookupNames(const char* template_name, const CString& numbered) const {
  return m_bNewLifter ? std::vector<CString>{template_name} : std::vector<CString>{numbered + ".prt"};
}

ProMdl CLifterDialog::RetrieveDesignPart(const CString& index, const char* template_name, const CString& base,
                                         const char* before_index) const {
  // The lookup does not go below the root folder, so a template part has to be in session already;
  // retrieving the template assembly first brings its components there.
  return RetrieveLifterModel(index.IsEmpty() ? CString(template_name) : PartName(base, before_index + index) + ".prt",
                             PRO_MDL_PART);
}

void CLifterDialog::ReadAssemblyValues(ProMdl assembly) {
  ProModelitem self;
  ProMdlToModelitem(assembly, &self);
  m_strIntegralGuide = GetParamValue("INTEGER_GB", &self);
  double k = 0.0;
  // K keeps its earlier text when the assembly lacks the dimension, while the guide flag above is
  // overwritten in any case.
  if (DimensionBySymbol(assembly, type_.k_symbol, &k)) m_strK.Format("%0.2f", k);
}

void CLifterDialog::ReadDimensions(ProMdl model, std::initializer_list<DimensionField> fields) {
  for (const DimensionField& f : fields) {
    double v = 0.0;
    if (DimensionBySymbol(model, f.symbol, &v)) *f.field = FormatNumber(v - f.minus, 2);
  }
}

void CLifterDialog::ReadGuideBlock(ProMdl guide) {
  namespace g = lifter_templates::guide_block_1;
  ReadDimensions(guide, {{g::kH1, &m_strH1},
                         {g::kL1, &m_strL1},
                         {g::kW1, &m_strW1},
                         {g::kC1, &m_strC1},
                         {g::kC2, &m_strC2},
                         {g::kC3, &m_strC3},
                         {g::kC4, &m_strC4}});
}

void CLifterDialog::PlanGuideBlocks(double gb1_angle, std::vector<LifterPartJob>* jobs) const {
  const double h1 = std::atof(m_strH1), w1 = std::atof(m_strW1), c1 = std::atof(m_strC1), c2 = std::atof(m_strC2);
  // Only the exact text "YES" means a one-piece guide; any other value, the empty one included,
  // plans two pieces with a split of 0.1.
  const bool integral = m_strIntegralGuide == "YES";
  namespace g1 = lifter_templates::guide_block_1;
  namespace g2 = lifter_templates::guide_block_2;
  const CString& n = m_strLifterNo;
  const CString& i = m_strCurLifterIndex;
  // The part is looked up under the current index and renamed to the entered number: when lifter
  // 01 becomes 02, the part ending in "1_01" takes the name ending in "1_02".
  jobs->push_back({LookupNames("Lifter_GB_1.prt", PartName(m_strGuideModelName, "1_" + i)),
                   PartName(m_strGuideModelName, "1_" + n),
                   {{g1::kH1, h1}, {g1::kL1, std::atof(m_strL1)}, {g1::kW1, w1}, {g1::kC1, c1}, {g1::kC2, c2},
                    {g1::kC3, std::atof(m_strC3)}, {g1::kC4, std::atof(m_strC4)}, {g1::kIncline, gb1_angle},
                    {g1::kT, std::atof(m_strT)}, {g1::kB, std::atof(m_strB)}, {g1::kSplit, integral ? 0.0 : 0.1}},
                   {}});
  // The second guide block takes the lifter's number even when the guide is one piece, so
  // that no lifter keeps a model under its template name; its values follow only a guide
  // of two pieces.
  LifterPartJob gb2{LookupNames("Lifter_GB_2.prt", PartName(m_strGuideModelName, "2_" + i)),
                    PartName(m_strGuideModelName, "2_" + n), {}, {}};
  // The second block always leans by alpha, while the first takes the angle the caller passes in.
  if (!integral)
    gb2.dims = {{g2::kH1, h1}, {g2::kW1, w1}, {g2::kIncline, std::atof(m_strAlpha)}, {g2::kC1, c1}, {g2::kC2, c2}};
  jobs->push_back(gb2);
}

LifterPartJob CLifterDialog::PlanGuideScrew() const {
  const double h1 = std::atof(m_strH1);
  LifterPartJob screw{LookupNames("Screw_GB.prt", PartName("Screw_GB", m_strCurLifterIndex)),
                      PartName("Screw_GB", m_strLifterNo), {}, {}};
  // A guide of H1 20 keeps the screw's template length.
  if (h1 != 20.0 && (m_bNewLifter || m_strLifterNo != m_strCurLifterIndex)) {
    CString ll;
    // The length is a text without decimals: H1 25 gives "28", and H1 27.6 gives 30.6, written as
    // "31".
    ll.Format("%0.0f", h1 + 3.0);
    screw.params = {{"LL", ll}};
  }
  return screw;
}

BOOL CLifterDialog::Refuse() {
  // The window is gone after this call, so a caller has to return at once with the FALSE it gets.
  m_bmpPreview.DeleteObject();
  DestroyWindow();
  return FALSE;
}

BOOL CLifterDialog::OnInitDialog() {
  CModelessDialog::OnInitDialog();
  UpdateData(TRUE);  // the fields take what the fresh controls show
  // Both are reset before the first possible return. The object outlives its window, and a value
  // from an earlier opening would otherwise let the OK work on a lifter this opening never read.
  opened_ = false;
  edited_ = nullptr;

  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return FALSE;  // said so; the window stays, empty
  m_strLifterModelName = GetItem(names, 26, 1);
  m_strGuideModelName = GetItem(names, 27, 1);
  BlockModelName() = GetItem(names, type_.block_line, 1);

  ProMdl current = nullptr;
  m_bNewLifter = true;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY) {
    // The prefix has to be known before the number is proposed, because the free number is sought
    // among names that begin with it.
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
    m_strCurLifterIndex = LifterIndexOf(current);
    // A current lifter of the other type does not count as an edit: its role differs from
    // type_.description, so the dialog opens for a new lifter.
    m_bNewLifter = !(m_strCurLifterIndex != "0" && ModelRole(current) == type_.description);
  }
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kNoPrefixMessage);
    return Refuse();
  }

  ProMdl assembly = m_bNewLifter ? RetrieveLifterModel(CString(type_.folder) + type_.assembly, PRO_MDL_ASSEMBLY, true)
                                 : current;
  if (!assembly) {
    ShowMessage(kNoModelFileMessage);
    return Refuse();
  }
  ProModelitem self;
  ProMdlToModelitem(assembly, &self);
  m_strIntegralGuide = GetParamValue("INTEGER_GB", &self);
  if (m_bNewLifter) {
    m_strLifterNo = ProposeLifterNumber();
    ShowMessage(kNumberedMessage);
  } else {
    m_strLifterNo = m_strCurLifterIndex;
  }
  m_strOldLifterNo = m_strLifterNo;
  m_strEjectorStroke = GetParamValue("EJECTOR_STROKE", &self);
  // An empty index makes ReadDesign take the template parts, which the assembly retrieved above
  // has brought into session.
  if (!ReadDesign(assembly, m_bNewLifter ? CString() : m_strCurLifterIndex)) return Refuse();
  // The second guide block of the template folder, for a build that looks it up by name.
  RetrieveLifterModel(CString(type_.folder) + "Lifter_GB_2.prt", PRO_MDL_PART, true);

  // The defaults go in first because ReadInjectorValues receives pointers to these same fields and
  // may replace them.
  m_strHEP = "161";
  m_strHSB = "101";
  m_strThicknessERP = "20";
  m_strThicknessEP = "25";
  m_strPocketDepthB = "30";
  m_strEjPlate = "YES";  // a mold base without an injector model is taken to have ejector plates
  ReadInjectorValues({{"EJPLATE", &m_strEjPlate},
                      {"H_SB", &m_strHSB},
                      {"H_EP", &m_strHEP},
                      {"THICKNESS_ERP", &m_strThicknessERP},
                      {"THICKNESS_EP", &m_strThicknessEP},
                      {"POCKETDPB", &m_strPocketDepthB}});
  if (m_strEjPlate == "NO") {
    AfxMessageBox(kNoEjectorPlatesMessage, MB_OK);
    return Refuse();
  }
  // Plate ids of an earlier opening must not reach this build. They are read again when the cut
  // box is ticked, and the placement cuts no plate whose id is still 0.
  m_nErpId = m_nEpId = m_nSupportPltId = 0;
  // This stroke replaces the EJECTOR_STROKE read from the lifter above; if the "_core_else"
  // assembly is not in session, the lifter's own value stays. It has to be settled before the
  // texts below are made from it.
  ReadCoreEjectorStroke(&m_strEjectorStroke);
  m_strEjectStrokeText = "顶出行程: " + m_strEjectorStroke + " mm";
  UpdateDerived();

  // The bitmap object must be free of its old handle before LoadBitmap attaches a new one.
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(type_.preview_bitmap);
  m_btnAssemble.SetCheck(BST_UNCHECKED);
  m_btnCut.SetCheck(BST_UNCHECKED);
  m_btnCut.EnableWindow(FALSE);
  buttons_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  // The handle is kept only for an edit; a new lifter's template is retrieved again at the OK.
  edited_ = m_bNewLifter ? nullptr : assembly;
  opened_ = true;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// Entries.

void CLifterDialog::OnEnChangeAlpha() {
  UpdateData(TRUE);
  UpdateDerived();
  UpdateData(FALSE);
}

void CLifterDialog::OnEnChangeLifterNo() {
  UpdateData(TRUE);
  // A refused entry goes back to the number set at the opening, not to the last one that was free:
  // opened with 03, then 04 typed, then a taken 01, the field shows 03 again.
  CheckTypedLifterNumber(&m_strLifterNo, m_strOldLifterNo);
  UpdateData(FALSE);
}

void CLifterDialog::OnBnClickedAssemble() {
  if (Checked(m_btnAssemble)) {
    ProMdl current = nullptr;
    // The tick is accepted only while the core assembly is current, since the lifter is placed
    // into the current model.
    if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && IsCoreAssembly(current)) {
      m_btnCut.EnableWindow(TRUE);
    } else {
      m_btnAssemble.SetCheck(BST_UNCHECKED);
      m_btnCut.SetCheck(BST_UNCHECKED);
      AfxMessageBox(kAssembleInCoreMessage, MB_OK);
      m_btnCut.EnableWindow(FALSE);
    }
  } else {
    // A cut is made only as part of a placement, so the cut box cannot stay ticked without the
    // assemble box.
    m_btnCut.SetCheck(BST_UNCHECKED);
    m_btnCut.EnableWindow(FALSE);
  }
  UpdateData(FALSE);
}

void CLifterDialog::OnBnClickedCut() {
  if (Checked(m_btnCut)) {
    if (Checked(m_btnAssemble)) {
      ProMdl current = nullptr;
      // The ids are taken at the moment of the tick and kept for the OK. A failed read writes none
      // of them, so the earlier ids, or the zeros of the opening, stand.
      if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR)
        ReadLifterPlateIds(current, &m_nErpId, &m_nEpId, &m_nSupportPltId);
    } else {
      m_btnCut.SetCheck(BST_UNCHECKED);
    }
  }
  UpdateData(FALSE);
}

void CLifterDialog::OnBnClickedFromModel() {
  ProMdl current = nullptr;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) != PRO_MDL_ASSEMBLY) return;
  ShowMessageStr("请选择现有相同类型的斜顶组装");
  ProMdl lifter = PickComponentModel("prt_or_asm");
  if (!lifter || ModelTypeOf(lifter) != PRO_MDL_ASSEMBLY) return;  // a part of a lifter is not its assembly
  if (ModelRole(lifter) != type_.description) return;
  const CString index = LifterIndexOf(lifter);
  // An empty index must not go on to ReadDesign, which would take it as a request for the template
  // parts and not for those of the picked lifter.
  if (index.IsEmpty()) return;
  // The entries are fetched first, so that writing the fields back below does not undo what was
  // typed into fields the copied design leaves alone.
  UpdateData(TRUE);
  if (!ReadDesign(lifter, index)) return;
  UpdateDerived();
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Painting and closing.

void CLifterDialog::OnPaint() { PaintWithPreview(this, &m_staticPreview, &m_bmpPreview); }

void CLifterDialog::OnBnClickedCancel() { CloseEjectorDialog(this, &m_bmpPreview); }

// Esc and the window's close button take the same way out as the Cancel button, so the preview
// bitmap and the window are handled in one place.
void CLifterDialog::OnCancel() { OnBnClickedCancel(); }

void CLifterDialog::OnClose() { OnBnClickedCancel(); }

// ---------------------------------------------------------------------------------------
// OK.

bool CLifterDialog::EditedStillThere() const {
  ProMdlType type = PRO_MDL_UNUSED;
  // The order matters: the stored handle is first asked for its type, and role and index are read
  // only when it still answers as an assembly. The index is compared with the number found at the
  // opening, not with the one now entered, which may be a new number.
  return edited_ && ProMdlTypeGet(edited_, &type) == PRO_TK_NO_ERROR && type == PRO_MDL_ASSEMBLY &&
         ModelRole(edited_) == type_.description && LifterIndexOf(edited_) == m_strCurLifterIndex;
}

void CLifterDialog::OnBnClickedOk() {
  UpdateData(TRUE);
  // A window whose opening stopped early, for instance without the model-name file, still has a
  // working OK button; this test keeps it from building with unread fields.
  if (!opened_) {
    AfxMessageBox(kNotOpenedMessage, MB_OK);
    return;
  }
  // A new lifter passes an empty own number, so no existing assembly is exempt from the check.
  if (!CheckLifterNumberAtOk(m_strLifterNo, m_bNewLifter ? CString() : m_strCurLifterIndex)) return;
  // This comes before any model is touched, so entries without finite derived values leave the
  // session unchanged and the window open.
  if (!DerivedFinite()) {
    AfxMessageBox(kLifterAnglesMessage, MB_OK);
    return;
  }
  const bool assemble = Checked(m_btnAssemble);
  const bool cut = Checked(m_btnCut);
  ProMdl assembly = nullptr;
  if (m_bNewLifter) {
    assembly = RetrieveLifterModel(CString(type_.folder) + type_.assembly, PRO_MDL_ASSEMBLY, true);
    if (!assembly) return;  // the window stays with its values
  } else {
    if (!EditedStillThere()) {
      AfxMessageBox(kEditedLifterGoneMessage, MB_OK);
      return;
    }
    assembly = edited_;
  }
  Build(assembly, assemble, cut);
}

void CLifterDialog::Build(ProMdl assembly, bool assemble, bool cut) {
  // An edit of lifter 03 that keeps 03 renames nothing and only sets values; a new lifter takes
  // new names in every case, away from the template names.
  const bool renumber = m_bNewLifter || m_strLifterNo != m_strCurLifterIndex;
  std::vector<LifterPartJob> jobs;
  std::vector<std::pair<const char*, double>> assembly_dims;
  std::vector<std::pair<const char*, CString>> assembly_params;
  // Nothing has been changed yet when the plan fails, so the designer can correct the entries and
  // press OK again.
  if (!PlanBuild(renumber, &jobs, &assembly_dims, &assembly_params)) return;

  // Every model is found and every new name checked before the first rename.
  std::vector<ProMdl> found(jobs.size(), nullptr);
  LifterRenames renames;
  for (size_t i = 0; i < jobs.size(); ++i) {
    // The names are tried in order and the first model found wins; if none is found the entry
    // stays null, and later steps skip that job.
    for (const CString& name : jobs[i].names)
      if ((found[i] = RetrieveLifterModel(name, PRO_MDL_PART))) break;
    if (found[i] && renumber && !jobs[i].new_name.IsEmpty()) renames.Add(found[i], PRO_MDL_PART, jobs[i].new_name);
  }
  // The assembly joins the same list as its parts, so one check covers the names of the whole
  // lifter.
  if (renumber) renames.Add(assembly, PRO_MDL_ASSEMBLY, LifterAssemblyName(m_strLifterNo));
  if (!renames.Check()) return;
  // A failed rename does not end the build here: the values are still set and shown, and the
  // result is weighed only before saving.
  const bool named = renames.Apply();

  for (size_t i = 0; i < jobs.size(); ++i) {
    if (!found[i]) continue;  // a part the lifter lacks is passed over
    SetDimensionsBySymbol(found[i], jobs[i].dims);
    SetModelParameters(found[i], jobs[i].params);
  }
  SetModelParameters(assembly, assembly_params);
  SetDimensionsBySymbol(assembly, assembly_dims);
  // One regeneration after all part and assembly values are set lets the geometry follow them
  // together; an earlier one would work with a mixture of old and new dimensions.
  ProSolidRegenerate(assembly, 0);
  RepaintCurrentWindow();
  if (!named) return;  // said so; nothing is saved under a template name

  // Only a new lifter is saved and placed here; an edited one keeps its changes in session and its
  // place in the assembly.
  if (m_bNewLifter) {
    // The prefix is written before the save so that the stored file carries it.
    WritePartPrefix(assembly, false);
    ProMdlSave(assembly);
    if (!assemble) {
      OpenInOwnWindow(assembly, PRO_ASSEMBLY);
    } else {
      LifterPlacement how{type_.side_datum, type_.front_datum, type_.cuts_ejector_plate, cut,
                          m_nErpId,         m_nEpId,           m_nSupportPltId};
      // The lifter is already saved at this point, so a failed placement loses nothing and the
      // assembly is opened on its own. Only the placement counts here; the number of cuts made is
      // not looked at.
      if (!AssembleAndCutLifter(assembly, how).assembled) {
        ShowMessage(kNotPlacedMessage);
        OpenInOwnWindow(assembly, PRO_ASSEMBLY);
      }
    }
  }
  UpdateData(FALSE);
  CloseEjectorDialog(this, &m_bmpPreview);
}
