/*
 * Edits the angular pin holder's values in the shared slider record and saves them as catalogue
 * specs. The opening copies SliderAccessoryRecord into the dialog's strings, and OK copies them
 * back. AGPH_TYPE and AGPH_TYP take another path: choosing a spec writes them straight into the
 * record, where the preview and the saving read them, so Cancel has to restore the copies taken at
 * the opening. The catalogue folder follows from SliderDesign.AngularPinDiameter, for listing,
 * reading and saving alike.
 */
#include "slider/agp_holder_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "slider/slider_record.h"
#include "slider/spec_file.h"
#include "win32/file_system.h"

const char* const kHolderTypeMessage = "斜边座的类型只能是A、B、C或D，规格没有保存。";

namespace {
constexpr int kSpecTree = 2766;
constexpr int kSaveButton = 2355;
constexpr short kItemHeight = 18;
}  // namespace

// The result 0 doubles as the answer "not a holder type": the opening uses it to leave the spec
// name empty, and the saving uses it to refuse.
UINT HolderPreviewBitmap(const CString& type) {
  if (type == "A") return 2266;
  if (type == "B") return 2267;
  if (type == "C") return 2268;
  if (type == "D") return 2269;
  return 0;
}

CString HolderCatalogueFolder(const CString& diameter) {
  // The diameter becomes a folder name, so text that cannot be a single path component gives an
  // empty result. Callers test for that: the opening then leaves the tree unfilled, and the saving
  // shows a message. A diameter of 12 gives a path ending in "angular_pin_holder\12".
  if (!win32::IsSafePathComponent(diameter.str())) return CString();
  return AddInRootFolder + kSliderCatalogueFolder + "angular_pin_holder\\" + diameter;
}

BEGIN_MESSAGE_MAP(CDlgAGPHolder, CDialog)
  ON_WM_PAINT()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgAGPHolder::OnTvnSelchangedSpecTree)
  ON_BN_CLICKED(kSaveButton, &CDlgAGPHolder::OnBnClickedSaveSpec)
END_MESSAGE_MAP()

CDlgAGPHolder::CDlgAGPHolder(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgAGPHolder::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kSpecTree, m_treeSpecs);
  DDX_Control(pDX, 2436, m_stcPreview);
  DDX_Control(pDX, kSaveButton, m_btnSave);
  DDX_Text(pDX, 2041, m_strSpecName);
  // The control ids do not follow the order of the fields (2771 is H, while 2769 is H1), so each
  // pair is spelled out instead of being counted up from a first id.
  const std::pair<int, CString*> edits[] = {
      {2767, &m_strL},  {2768, &m_strW},  {2771, &m_strH},  {2769, &m_strH1}, {2770, &m_strE},  {2772, &m_strF},
      {2775, &m_strA1}, {2776, &m_strA2}, {2777, &m_strA3}, {2778, &m_strA4}, {2779, &m_strB1}, {2780, &m_strB2},
      {2781, &m_strB3}, {2782, &m_strB4}, {2783, &m_strAng1}, {2784, &m_strAng2}, {2785, &m_strC1},
      {2786, &m_strC2}, {2787, &m_strC3}, {2788, &m_strC4}};
  for (const auto& e : edits) DDX_Text(pDX, e.first, *e.second);
  DDX_CBString(pDX, 2773, m_strN);
  DDX_CBString(pDX, 2774, m_strM);
}

void CDlgAGPHolder::LoadPreview(const CString& type) {
  // The former picture goes first, so a type without a bitmap leaves the preview empty instead of
  // showing the last type's.
  m_bmpPreview.DeleteObject();
  if (UINT id = HolderPreviewBitmap(type)) m_bmpPreview.LoadBitmap(id);
}

BOOL CDlgAGPHolder::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_treeSpecs.SetItemHeight(kItemHeight);
  const CString folder = HolderCatalogueFolder(SliderDesign.AngularPinDiameter);
  if (!folder.IsEmpty()) FillTreeWithCatalogueFiles(&m_treeSpecs, folder, nullptr);
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  m_strL = a.AGPH_L, m_strW = a.AGPH_W, m_strH1 = a.AGPH_H1, m_strH = a.AGPH_H, m_strE = a.AGPH_E, m_strF = a.AGPH_F;
  m_strN = a.AGPH_N, m_strM = a.AGPH_M;
  m_strA1 = a.AGPH_A1, m_strB1 = a.AGPH_B1, m_strA2 = a.AGPH_A2, m_strB2 = a.AGPH_B2;
  m_strA3 = a.AGPH_A3, m_strB3 = a.AGPH_B3, m_strA4 = a.AGPH_A4, m_strB4 = a.AGPH_B4;
  m_strC1 = a.AGPH_C1, m_strC2 = a.AGPH_C2, m_strC3 = a.AGPH_C3, m_strC4 = a.AGPH_C4;
  m_strAng1 = a.AGPH_ANG1, m_strAng2 = a.AGPH_ANG2;
  // Kept for OnCancel, because choosing a spec overwrites both fields in the record while the
  // dialog is still open.
  m_strTypeAtOpen = a.AGPH_TYPE;
  m_strTypAtOpen = a.AGPH_TYP;
  LoadPreview(a.AGPH_TYPE);
  // The same form as the file name used for saving: type A shows "Type_A", and a type without a
  // preview shows nothing.
  m_strSpecName = HolderPreviewBitmap(a.AGPH_TYPE) ? "Type_" + a.AGPH_TYPE : CString();
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgAGPHolder::OnTvnSelchangedSpecTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  // Takes in what has been typed, so that fields a spec does not set, such as the two angles,
  // survive the UpdateData(FALSE) at the end.
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSpecs.GetSelectedItem();
  if (!item) return;
  m_strSpecName = m_treeSpecs.GetItemText(item);
  // Dropped before the file is read: if the reading fails, no picture of the former type stays
  // beside the new name.
  m_bmpPreview.DeleteObject();
  if (ReadSpecText(ReadFileAll(HolderCatalogueFolder(SliderDesign.AngularPinDiameter) + "\\" +
                               RealItemName(&m_treeSpecs, item)))) {
    LoadPreview(SliderAccessoryRecord.AGPH_TYPE);
    // Drawn at once instead of waiting for the next paint message.
    DrawBitmapStretched(&m_stcPreview, m_bmpPreview);
  }
  UpdateData(FALSE);
}

// Line 2, the angular pin's diameter, is the slider's.
bool CDlgAGPHolder::ReadSpecText(const CString& text) {
  SliderAccessoryValues& a = SliderAccessoryRecord;
  return ::ReadSpecText(text, {{1, &a.AGPH_TYPE}, {3, &a.AGPH_TYP}, {4, &m_strL},   {5, &m_strW},   {6, &m_strH},
                               {7, &m_strE},      {8, &m_strF},     {9, &m_strA1},  {9, &m_strA2},  {9, &m_strA3},
                               {9, &m_strA4},     {10, &m_strB1},   {10, &m_strB2}, {11, &m_strB3}, {11, &m_strB4},
                               {12, &m_strN},     {13, &m_strM},    {14, &m_strC1}, {14, &m_strC2}, {14, &m_strC3},
                               {14, &m_strC4},    {15, &m_strH1}});
}

// AGPH_TYPE and AGPH_TYP are not copied here, since a chosen spec has already put them in the
// record.
void CDlgAGPHolder::OnOK() {
  UpdateData(TRUE);
  SliderAccessoryValues& a = SliderAccessoryRecord;
  a.AGPH_L = m_strL, a.AGPH_W = m_strW, a.AGPH_H1 = m_strH1, a.AGPH_H = m_strH, a.AGPH_E = m_strE, a.AGPH_F = m_strF;
  a.AGPH_N = m_strN, a.AGPH_M = m_strM;
  a.AGPH_A1 = m_strA1, a.AGPH_B1 = m_strB1, a.AGPH_A2 = m_strA2, a.AGPH_B2 = m_strB2;
  a.AGPH_A3 = m_strA3, a.AGPH_B3 = m_strB3, a.AGPH_A4 = m_strA4, a.AGPH_B4 = m_strB4;
  a.AGPH_C1 = m_strC1, a.AGPH_C2 = m_strC2, a.AGPH_C3 = m_strC3, a.AGPH_C4 = m_strC4;
  a.AGPH_ANG1 = m_strAng1, a.AGPH_ANG2 = m_strAng2;
  m_bmpPreview.DeleteObject();
  EndDialog(IDOK);
}

void CDlgAGPHolder::OnCancel() {
  // Two fields are enough to undo the dialog: the others reach the record only through OnOK.
  SliderAccessoryRecord.AGPH_TYPE = m_strTypeAtOpen;
  SliderAccessoryRecord.AGPH_TYP = m_strTypAtOpen;
  m_bmpPreview.DeleteObject();
  EndDialog(IDCANCEL);
}

bool CDlgAGPHolder::WriteSpecFile(const CString& path) {
  const SliderAccessoryValues& a = SliderAccessoryRecord;
  return ::WriteSpecFile(path, {{a.AGPH_TYPE, "Angular pin holder type"},
                                {SliderDesign.AngularPinDiameter, "Diameter of the angular pin"},
                                {a.AGPH_TYP, "Whether Add Locking surface"},
                                {m_strL, "Length of the AGP holder"},
                                {m_strW, "Width of the AGP holder"},
                                {m_strH, "Height of the AGP holder"},
                                {m_strE, "Location of the angular pin hole"},
                                {m_strF, "Location of the locking surface"},
                                {m_strA1, "Location X of the screw hole"},
                                {m_strB1, "Location Y of the screw hole"},
                                {m_strB3, "Location Y of the second screw hole"},
                                {m_strN, "Quantity of the screw"},
                                {m_strM, "Diameter of the screw"},
                                {m_strC1, "Size of the Chamfer"},
                                {m_strH1, "Height of the locking section"}});
}

// The specification of the current type: a type that is none of A to D would name a file
// the type list never shows, and is refused.
void CDlgAGPHolder::OnBnClickedSaveSpec() {
  // Fetches the typed values first, because the file is written from the dialog's strings. The
  // record does not receive those sizes until OK.
  UpdateData(TRUE);
  const CString& type = SliderAccessoryRecord.AGPH_TYPE;
  const CString folder = HolderCatalogueFolder(SliderDesign.AngularPinDiameter);
  if (!HolderPreviewBitmap(type)) {
    AfxMessageBox(kHolderTypeMessage, MB_OK | MB_ICONWARNING);
  } else if (folder.IsEmpty()) {
    AfxMessageBox(CString(kSpecNotSavedMessage) + "斜边直径不能用作目录名：" + SliderDesign.AngularPinDiameter,
                  MB_OK | MB_ICONWARNING);
  } else {
    // The name depends on the type alone, within the diameter's folder: saving type A twice for
    // one diameter goes to the same "Type_A.txt".
    WriteSpecFile(folder + "\\Type_" + type + ".txt");
  }
  UpdateData(FALSE);
}

void CDlgAGPHolder::OnPaint() { PaintWithPreview(this, &m_stcPreview, &m_bmpPreview); }
