/*
 * Chooses an injection machine, checks the mold base against it and passes its figures to the
 * machine's CAD model. Picking a maker folder fills the machine tree; picking a machine reads its
 * file into the shared machine record and the nine value edits, then compares them with the height
 * and width of the mold base. OK copies names, offsets and edited values into the records and, if
 * asked, sets the model's dimensions from them. The mounting direction is held twice, as text in
 * the mold base record and as a number in a global, and the two are set together.
 */
#include "moldbase/accessories/injector_machine_dialog.h"

#include <cmath>
#include <string>

#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "moldbase/accessories/injector_machine_symbols.h"
#include "moldbase/accessories/save_injector_data_dialog.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/record_numbers.h"

// 0 is vertical and 1 horizontal; it selects the tie bar spacing used by the fit check. Each
// opening of the dialog sets it again from INJECTORMLOC.
int InjectorMountingMode = 0;

const char* const kMoldTooHighMessage = "模架的总厚度大于注塑机的最大模厚！请重选注塑机型号或修改相关设计参数。";
const char* const kMoldTooLowMessage = "模架的总厚度小于注塑机的最小模厚！请重选注塑机型号或修改相关设计参数。";
const char* const kTieBarMessage = "模架已经与注塑机Tie Bars干涉！请重选注塑机型号或修改相关设计参数。";

namespace {

MoldBaseRecordType& R() { return MoldBaseRecord; }
bool On(const CString& text) { return text == "YES"; }

// The file mask and maker names are appended directly, so the folder constant has to end with a
// separator.
CString MachineFolder() { return AddInRootFolder + kInjectionMachineFolder; }

// A name of a maker or machine edit: empty, or one path component.
bool Acceptable(const CString& name) { return name.IsEmpty() || IsSafeName(name); }

// A machine file's real name without its ".txt".
CString FileTitle(const CString& file) {
  // Only a copy of the ending is put in lower case, so "Abc.TXT" becomes "Abc" with its own
  // spelling kept. Names without that ending come back whole.
  CString title = file;
  if (title.GetLength() >= 4) {
    CString end = title.Right(4);
    end.MakeLower();
    if (end == ".txt") title = title.Left(title.GetLength() - 4);
  }
  return title;
}

}  // namespace

double MoldBaseStackHeight() {
  const MoldBaseRecordType& r = R();
  // The two pin-point types count this plate only when RSP_OPEN is exactly "NO"; any other text,
  // even an empty one, leaves it out. "大水口" has none in the sum, and the remaining types always
  // include it.
  double runner = 0.0;
  if (r.MBTYPE == "细水口" || r.MBTYPE == "简化型细水口")
    runner = r.RSP_OPEN == "NO" ? RecordNumber(r.THICKNESS_RSP) : 0.0;
  else if (r.MBTYPE != "大水口")
    runner = RecordNumber(r.THICKNESS_RSP);
  // Between A and B lies either the stripper plate or the clearance, never both; the simplified
  // type uses the clearance even with STR_PLT set.
  const double between =
      On(r.STR_PLT) && r.MBTYPE != "简化型细水口" ? RecordNumber(r.THICKNESS_STR) : RecordNumber(r.CLEARANCE);
  const double support = On(r.SUPPORT_PLT) ? RecordNumber(r.THICKNESS_SP) : 0.0;
  const double blocks = On(r.SPACEBLOCK) ? RecordNumber(r.THICKNESS_SB) : 0.0;
  // For "大水口" without a support plate: 30 + 60 + clearance 1 + 50 + space block 80 + 25 = 246.
  return RecordNumber(r.THICKNESS_TP) + runner + RecordNumber(r.THICKNESS_A) + between + RecordNumber(r.THICKNESS_B) +
         support + blocks + RecordNumber(r.THICKNESS_BP);
}

std::vector<const char*> InjectorMachineFitWarnings(const CString& maxHeight, const CString& minHeight,
                                                    const CString& tieBarsX, const CString& tieBarsY,
                                                    const CString& offsetX, int mountingMode) {
  std::vector<const char*> warnings;
  const double h = MoldBaseStackHeight();
  // Equality also warns: a mold exactly as high as the machine's maximum or minimum counts as not
  // fitting.
  if (RecordNumber(maxHeight) <= h) warnings.push_back(kMoldTooHighMessage);
  if (RecordNumber(minHeight) >= h) warnings.push_back(kMoldTooLowMessage);
  const MoldBaseRecordType& r = R();
  // The offset moves the mold base off the machine's centre, so one side gains what the other
  // loses. Width 400, clamp widths of 25 and an offset of 10 give 215 on the right and 235 on the
  // left.
  const double right = 0.5 * RecordNumber(r.MBWIDTH) + RecordNumber(r.CLAMPW_X1) - RecordNumber(offsetX);
  const double left = 0.5 * RecordNumber(r.MBWIDTH) + RecordNumber(r.CLAMPW_X2) + RecordNumber(offsetX);
  // Half the spacing plus 5 must cover the longer side. With the sides above, a spacing of 450
  // gives 230, less than 235, and warns once. The mounting mode decides which of the two spacings
  // lies across the width.
  const double free = 0.5 * RecordNumber(mountingMode == 0 ? tieBarsX : tieBarsY) + 5.0;
  if (free < right || free < left) warnings.push_back(kTieBarMessage);
  return warnings;
}

// Pairs each dimension symbol of the machine template with its value; nothing is written to the
// model here.
std::vector<std::pair<const char*, double>> InjectorMachineDimensions(const InjectionMachineRecordType& m,
                                                                      const CString& mounting) {
  namespace t = injector_machine_template::injector_machine;
  const double width = RecordNumber(m.PlateWidth);
  // Some values are derived, since the machine file does not give them. The platen corner is a
  // fifth of the width rounded down to a multiple of 5: 810 gives floor(32.4) = 32, so 160. The
  // tie bar diameter comes from the width left beside the bars: 810 - 560 = 250 gives floor(18.75)
  // = 18, so 90. Any mounting text other than "Vertical" gives 90 degrees.
  std::vector<std::pair<const char*, double>> dims = {
      {t::kEjectorGroupCount, RecordNumber(m.EjectorGroupCount) / 10.0},
      {t::kLargeMachine, RecordNumber(m.ClampTonnage) > 30000.0 ? 0.1 : 0.0},
      {t::kPlatenCorner, 5.0 * std::floor(0.04 * width)},
      {t::kMountingAngle, mounting == "Vertical" ? 0.0 : 90.0},
      {t::kPlatenWidth, width},
      {t::kPlatenHeight, RecordNumber(m.PlateHeight)},
      {t::kMaxMoldHeight, RecordNumber(m.MaxMoldHeight)},
      {t::kTieBarDiameter, 5.0 * std::floor(0.075 * (width - RecordNumber(m.TieBarSpaceH)))},
      {t::kTieBarSpaceH, RecordNumber(m.TieBarSpaceH)},
      {t::kTieBarSpaceV, RecordNumber(m.TieBarSpaceV)},
      {t::kLocatingRingHole, RecordNumber(m.LocationRingHoleDia)},
      {t::kCentreEjectorHole, RecordNumber(m.CenterEjectorHoleDia)},
  };
  for (int g = 2; g <= 10; ++g) {
    // Three symbols per group, starting with group 2: group 2 uses entries 0 to 2 and group 10
    // entries 24 to 26, so the table needs 27 entries in group order.
    const TemplateSymbol* symbols = &t::kEjectorGroups[3 * (g - 2)];
    // The symbol order is fixed by the table, so the values are exchanged instead: for group 3 the
    // second symbol receives V and the third H.
    const bool swapped = g == 3 || g == 9;  // these groups give V before H
    dims.emplace_back(symbols[0], RecordNumber(m.GroupHoleDia[g]));
    dims.emplace_back(symbols[1], RecordNumber(swapped ? m.GroupHoleDistV[g] : m.GroupHoleDistH[g]));
    dims.emplace_back(symbols[2], RecordNumber(swapped ? m.GroupHoleDistH[g] : m.GroupHoleDistV[g]));
  }
  return dims;
}

// Works from the two shared records, which must be filled first. True means the model was found,
// not that the regeneration succeeded.
bool RegenerateInjectorMachineModel() {
  const CString name = ProjectSettings.PartPrefix + "_injector_machine.prt";
  ProMdl model = nullptr;
  const std::wstring wide = ToWide(name.str());
  // ProMdlInit finds a model already in the Creo session; it does not load one from disk, so
  // without the machine part in session nothing happens.
  if (ProMdlInit(wide.c_str(), PRO_MDL_PART, &model) != PRO_TK_NO_ERROR) return false;
  ProDimension* dims = nullptr;
  if (CollectDimensions(static_cast<ProSolid>(model), &dims) == PRO_TK_NO_ERROR) {
    for (const auto& [symbol, value] : InjectorMachineDimensions(InjectionMachineRecord, R().INJECTORMLOC))
      SetDimValueBySymbol(dims, symbol, value);
    // The dimension array is a ProArray handed over to this function, which has to free it once
    // the values are set.
    ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  }
  ProSolidRegenerate(static_cast<ProSolid>(model), 0);
  return true;
}

// A selection in the machine tree goes straight to the fit check, which also loads the file; there
// is no separate load handler.
BEGIN_MESSAGE_MAP(CDlgInjectorMachine, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_NOTIFY(TVN_SELCHANGED, kMakerTree, &CDlgInjectorMachine::OnSelchangedMakerTree)
  ON_NOTIFY(TVN_SELCHANGED, kMachineTree, &CDlgInjectorMachine::CheckInjectorMachineFit)
  ON_BN_CLICKED(kVerticalRadio, &CDlgInjectorMachine::OnBnClickedVertical)
  ON_BN_CLICKED(kHorizontalRadio, &CDlgInjectorMachine::OnBnClickedHorizontal)
  ON_BN_CLICKED(kSaveMachineButton, &CDlgInjectorMachine::OnBnClickedSaveData)
END_MESSAGE_MAP()

CDlgInjectorMachine::CDlgInjectorMachine(CWnd* parent) : CDialog(IDD, parent) {}

CDlgInjectorMachine::~CDlgInjectorMachine() = default;

void CDlgInjectorMachine::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kMakerTree, m_treeMaker);
  DDX_Control(pDX, kMachineTree, m_treeMachine);
  DDX_Text(pDX, kMakerEdit, m_strMaker);
  DDX_Text(pDX, kMachineEdit, m_strMachine);
  // Edit k belongs to slot k + 1 of the machine record, so the control ids and the slots must keep
  // the same order.
  for (int k = 0; k < 9; ++k) DDX_Text(pDX, kMachineValueEdit + k, m_strValue[k]);
  DDX_Text(pDX, kOffsetXEdit, m_strOffsetX);
  DDX_Text(pDX, kOffsetYEdit, m_strOffsetY);
  DDX_Control(pDX, kRegenerateCheck, m_chkRegenerate);
  DDX_Control(pDX, kSaveMachineButton, m_btnSave);
}

BOOL CDlgInjectorMachine::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  const MoldBaseRecordType& r = R();
  m_strOffsetX = r.MBOFFSET_X;
  m_strOffsetY = r.MBOFFSET_Y;
  m_strMaker = r.INJECTORMSUPPLIER;
  m_strMachine = r.INJECTORMTYPE;
  m_treeMaker.SetItemHeight(18);
  m_treeMachine.SetItemHeight(18);
  FillTreeWithFolders(&m_treeMaker, MachineFolder() + "*.*", TVI_ROOT);
  // The tree is filled for the recorded maker, and the file is read with the names copied into the
  // members above, so those have to be set first.
  FillMachineTree(r.INJECTORMSUPPLIER);
  ReadInjectorMachineFile();
  // Kept because the save button writes both names, and the radios the location, before OK is
  // pressed.
  makerAtOpening_ = r.INJECTORMSUPPLIER;
  machineAtOpening_ = r.INJECTORMTYPE;
  locationAtOpening_ = r.INJECTORMLOC;
  const bool vertical = r.INJECTORMLOC == "Vertical";
  InjectorMountingMode = vertical ? 0 : 1;
  CheckRadioButton(kHorizontalRadio, kVerticalRadio, vertical ? kVerticalRadio : kHorizontalRadio);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgInjectorMachine::FillMachineTree(const CString& maker) {
  // Emptied before the name is tested, so a maker name that fails the test leaves an empty tree
  // and is never joined to the path.
  m_treeMachine.DeleteAllItems();
  if (IsSafeName(maker)) FillTreeWithCatalogueFiles(&m_treeMachine, MachineFolder() + maker, TVI_ROOT);
}

int CDlgInjectorMachine::ReadInjectorMachineFile() {
  // The leading :: is needed, as the plain name would find this method itself. If reading fails,
  // the edits keep their former values; the result is 0 either way, so callers cannot tell.
  if (::ReadInjectorMachineFile(m_strMaker, m_strMachine, InjectionMachineRecord) != PRO_TK_NO_ERROR) return 0;
  for (int k = 0; k < 9; ++k) m_strValue[k] = InjectionMachineRecord.Slot(k + 1);
  return 0;
}

void CDlgInjectorMachine::OnSelchangedMakerTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeMaker.GetSelectedItem();
  // Without a selected item the maker and the machine tree stay as they are.
  if (!item) return;
  m_strMaker = RealItemName(&m_treeMaker, item);
  // The machine name is left alone until a machine is picked from the new tree.
  FillMachineTree(m_strMaker);
  UpdateData(FALSE);
}

// A machine chosen: its file read, then the three checks, each a warning at most once.
void CDlgInjectorMachine::CheckInjectorMachineFit(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeMachine.GetSelectedItem();
  if (!item) return;
  m_strMachine = FileTitle(RealItemName(&m_treeMachine, item));
  ReadInjectorMachineFile();
  // The check uses the dialog's texts, including an offset typed but not yet accepted. By index, 4
  // and 5 are the largest and smallest mold height, 2 and 3 the tie bar spacings.
  for (const char* warning :
       InjectorMachineFitWarnings(m_strValue[4], m_strValue[5], m_strValue[2], m_strValue[3], m_strOffsetX,
                                  InjectorMountingMode))
    AfxMessageBox(warning, MB_OK);
  // Comes after the message boxes, so the new machine's values appear once the warnings are
  // closed.
  UpdateData(FALSE);
}

void CDlgInjectorMachine::OnBnClickedVertical() {
  UpdateData(TRUE);
  // Number and text change together: the fit check reads the number and the model dimensions read
  // the text. The fit is not checked again until a machine is selected.
  InjectorMountingMode = 0;
  R().INJECTORMLOC = "Vertical";
  CheckRadioButton(kHorizontalRadio, kVerticalRadio, kVerticalRadio);
  UpdateData(FALSE);
}

void CDlgInjectorMachine::OnBnClickedHorizontal() {
  UpdateData(TRUE);
  InjectorMountingMode = 1;
  R().INJECTORMLOC = "Horizontal";
  CheckRadioButton(kHorizontalRadio, kVerticalRadio, kHorizontalRadio);
  UpdateData(FALSE);
}

// Called after UpdateData(TRUE) and before any record field is touched, so a refused name leaves
// the record unchanged and the dialog open. Empty names are accepted.
bool CDlgInjectorMachine::NamesAreSafe() {
  if (Acceptable(m_strMaker) && Acceptable(m_strMachine)) return true;
  AfxMessageBox(kBadMachineNameMessage, MB_OK | MB_ICONWARNING);
  return false;
}

void CDlgInjectorMachine::OnBnClickedSaveData() {
  UpdateData(TRUE);
  if (!NamesAreSafe()) return;
  R().INJECTORMSUPPLIER = m_strMaker;
  R().INJECTORMTYPE = m_strMachine;
  // The save dialog gets no arguments, so the edited values and names are put into the shared
  // records before it opens.
  for (int k = 0; k < 9; ++k) InjectionMachineRecord.Slot(k + 1) = m_strValue[k];
  RunModalDialog<CDlgSaveInjetorMData>();
  ActivateCurrentWindow();
}

void CDlgInjectorMachine::OnOK() {
  UpdateData(TRUE);
  if (!NamesAreSafe()) return;
  MoldBaseRecordType& r = R();
  MoldBaseDialogStateType& s = MoldBaseDialogState;
  // Both flags compare the old offset in the record with the new text, so they must be worked out
  // before the offsets are stored.
  s.OffsetXSideChanged = SideChangedFlag(r.MBOFFSET_X, m_strOffsetX);
  s.OffsetYSideChanged = SideChangedFlag(r.MBOFFSET_Y, m_strOffsetY);
  r.MBOFFSET_X = m_strOffsetX;
  r.MBOFFSET_Y = m_strOffsetY;
  r.INJECTORMSUPPLIER = m_strMaker;
  r.INJECTORMTYPE = m_strMachine;
  for (int k = 0; k < 9; ++k) InjectionMachineRecord.Slot(k + 1) = m_strValue[k];
  // Last, because it reads the machine record filled just above. Its result is not used: the
  // dialog closes even when the model is not in session.
  if (m_chkRegenerate.GetCheck() == BST_CHECKED) RegenerateInjectorMachineModel();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

// Names and location return to their state at opening, whether a radio or the save button changed
// them; the offsets were never written.
void CDlgInjectorMachine::OnCancel() {
  R().INJECTORMSUPPLIER = makerAtOpening_;
  R().INJECTORMTYPE = machineAtOpening_;
  R().INJECTORMLOC = locationAtOpening_;
  CDialog::OnCancel();
}
