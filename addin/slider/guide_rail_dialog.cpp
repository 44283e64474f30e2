/*
 * Edits one guide rail of the slider, left or right, on copies of the accessory record's values.
 * The opening copies the side's values into the members, a selected section refills the length
 * tree, and a selected length loads its spec file over the members. Only OK copies them back, so
 * Cancel leaves the record as it was. SideOf and MembersOf list the same 27 values in the same
 * order, which lets both copies run as a plain loop. The members hold the type as its shown text,
 * the record as "H" or "T".
 */
#include "slider/guide_rail_dialog.h"

#include <array>

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/project_settings.h"
#include "slider/slider_record.h"
#include "slider/spec_file.h"
#include "win32/file_system.h"

namespace {
constexpr int kSectionTree = 2553;
constexpr int kLengthTree = 2711;
constexpr int kTypeCombo = 2716;
constexpr int kSaveButton = 2741;
constexpr short kItemHeight = 18;
const char* const kStraight = "直身";
const char* const kTFoot = "T脚";

CString RailFolder() { return AddInRootFolder + kSliderCatalogueFolder + "guide_rail"; }

// The record's values of one side, in the order of the dialog's members (the length third,
// the type fourth).
using RailRecord = std::array<CString*, 27>;
constexpr size_t kLengthAt = 2, kTypeAt = 3;

// Returns pointers into the global record, so writing through them changes the record itself. A
// place must mean the same in all the lists: index 11 is SCREWL_GRL, SCREWL_GRR and, in MembersOf,
// m_strL1. A swap in one list would still compile but store values in the wrong field.
RailRecord SideOf(bool left) {
  SliderAccessoryValues& a = SliderAccessoryRecord;
  if (left)
    return {{&a.GRL_W,  &a.GRL_H,  &a.GRL_L,  &a.GRL_TYPE, &a.GRLBIKONGQ, &a.GRLBIKONGH,   &a.GRL_R1,
            &a.GRL_R2, &a.GRL_K,  &a.GRL_N,  &a.GRL_M,    &a.SCREWL_GRL, &a.GRL_A1,       &a.GRL_A2,
            &a.GRL_A3, &a.GRL_B1, &a.GRL_B2, &a.GRL_B3,   &a.GRL_DOWELPIN, &a.GRL_D,      &a.GRL_L2,
            &a.GRL_E1, &a.GRL_E2, &a.GRL_F1, &a.GRL_F2,   &a.GRL_DRW,    &a.GRL_H1}};
  return {{&a.GRR_W,  &a.GRR_H,  &a.GRR_L,  &a.GRR_TYPE, &a.GRRBIKONGQ, &a.GRRBIKONGH, &a.GRR_R1,
          &a.GRR_R2, &a.GRR_K,  &a.GRR_N,  &a.GRR_M,    &a.SCREWL_GRR, &a.GRR_A1,     &a.GRR_A2,
          &a.GRR_A3, &a.GRR_B1, &a.GRR_B2, &a.GRR_B3,   &a.GRRDOWELPIN, &a.GRR_D,     &a.GRR_L2,
          &a.GRR_E1, &a.GRR_E2, &a.GRR_F1, &a.GRR_F2,   &a.GRR_DRW,    &a.GRR_H1}};
}

// The dialog's values in the same order.
RailRecord MembersOf(CDlgGuideRail* d) {
  return {{&d->m_strW,  &d->m_strH,  &d->m_strL,  &d->m_strType, &d->m_strFront, &d->m_strBack, &d->m_strR1,
           &d->m_strR2, &d->m_strK,  &d->m_strN,  &d->m_strM,    &d->m_strL1,    &d->m_strA1,   &d->m_strA2,
           &d->m_strA3, &d->m_strB1, &d->m_strB2, &d->m_strB3,   &d->m_strDowel, &d->m_strD,    &d->m_strL2,
           &d->m_strE1, &d->m_strE2, &d->m_strF1, &d->m_strF2,   &d->m_strDrawing, &d->m_strH1}};
}

}  // namespace

// Any text other than "直身", an empty one included, gets the "T脚" picture.
UINT RailPreviewBitmap(bool left, const CString& shown_type) {
  const bool straight = shown_type == kStraight;
  return left ? (straight ? 2248 : 2249) : (straight ? 2250 : 2251);
}

const char* RailCaption(bool left) { return left ? "左压条设计参数" : "右压条设计参数"; }

BEGIN_MESSAGE_MAP(CDlgGuideRail, CDialog)
  ON_WM_PAINT()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_NOTIFY(TVN_SELCHANGED, kSectionTree, &CDlgGuideRail::OnTvnSelchangedSectionTree)
  ON_NOTIFY(TVN_SELCHANGED, kLengthTree, &CDlgGuideRail::OnTvnSelchangedLengthTree)
  ON_CBN_SELCHANGE(kTypeCombo, &CDlgGuideRail::OnCbnSelchangeRailType)
  ON_BN_CLICKED(kSaveButton, &CDlgGuideRail::OnBnClickedSaveSpec)
END_MESSAGE_MAP()

CDlgGuideRail::CDlgGuideRail(CWnd* parent) : CDialog(IDD, parent) {}

// The side is read from SliderDesign at each call and not kept from the opening, so it must not
// change while the dialog is open; otherwise OK would write to the other side.
bool CDlgGuideRail::Left() const { return SliderDesign.GuideRailSide == 1; }

void CDlgGuideRail::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kSectionTree, m_treeSections);
  DDX_Control(pDX, kLengthTree, m_treeLengths);
  DDX_Control(pDX, 2436, m_stcPreview);
  DDX_Control(pDX, kTypeCombo, m_comboType);
  DDX_Control(pDX, kSaveButton, m_btnSave);
  DDX_Text(pDX, 2554, m_strSection);
  DDX_Text(pDX, 2712, m_strLength);
  const std::pair<int, CString*> edits[] = {
      {2713, &m_strW},  {2714, &m_strH},  {2715, &m_strL},  {2719, &m_strR1}, {2720, &m_strR2}, {2721, &m_strK},
      {2725, &m_strA1}, {2729, &m_strA2}, {2727, &m_strA3}, {2726, &m_strB1}, {2730, &m_strB2}, {2731, &m_strB3},
      {2735, &m_strE1}, {2736, &m_strE2}, {2737, &m_strF1}, {2738, &m_strF2}, {2740, &m_strH1}};
  for (const auto& e : edits) DDX_Text(pDX, e.first, *e.second);
  const std::pair<int, CString*> combos[] = {{kTypeCombo, &m_strType}, {2717, &m_strFront}, {2718, &m_strBack},
                                             {2722, &m_strN},          {2723, &m_strM},     {2724, &m_strL1},
                                             {2732, &m_strDowel},      {2733, &m_strD},     {2734, &m_strL2},
                                             {2739, &m_strDrawing}};
  for (const auto& c : combos) DDX_CBString(pDX, c.first, *c.second);
}

void CDlgGuideRail::FillSections() {
  // Emptying and filling a tree can raise TVN_SELCHANGED; the flag makes both selection handlers
  // return at once, so the members are not overwritten halfway.
  filling_ = true;
  m_treeSections.DeleteAllItems();
  FillTreeWithFolders(&m_treeSections, RailFolder() + "\\*.*", nullptr);
  filling_ = false;
}

void CDlgGuideRail::FillLengths() {
  filling_ = true;
  m_treeLengths.DeleteAllItems();
  // The folder name can come from the record's or the typed width and height, not only from the
  // tree, so it is checked before it joins a path; a refused name leaves the tree empty.
  if (win32::IsSafePathComponent(section_folder_.str()))
    FillTreeWithCatalogueFiles(&m_treeLengths, RailFolder() + "\\" + section_folder_, nullptr);
  filling_ = false;
}

void CDlgGuideRail::LoadPreview() {
  // The old bitmap goes first because a CBitmap that still holds a handle must not load another.
  // m_strType must already hold the shown text, not "H" or "T".
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(RailPreviewBitmap(Left(), m_strType));
}

BOOL CDlgGuideRail::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  const RailRecord r = SideOf(Left());
  const RailRecord members = MembersOf(this);
  for (size_t i = 0; i < members.size(); ++i) *members[i] = *r[i];
  // The loop has copied the record's code into m_strType; here it becomes the shown text. "H"
  // gives "直身", any other value "T脚".
  m_strType = *r[kTypeAt] == "H" ? kStraight : kTFoot;
  m_strLength = *r[kLengthAt];
  m_strSection = m_strW + m_strH;
  section_folder_ = m_strSection;
  m_treeSections.SetItemHeight(kItemHeight);
  FillSections();
  m_treeLengths.SetItemHeight(kItemHeight);
  FillLengths();
  LoadPreview();
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgGuideRail::OnTvnSelchangedSectionTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  UpdateData(TRUE);
  const HTREEITEM item = m_treeSections.GetSelectedItem();
  if (!item) return;
  m_strSection = m_treeSections.GetItemText(item);
  section_folder_ = RealItemName(&m_treeSections, item);
  FillLengths();
  UpdateData(FALSE);
}

void CDlgGuideRail::OnTvnSelchangedLengthTree(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  *pResult = 0;
  if (filling_) return;
  // Typed values are read first because the spec file leaves some members alone, such as
  // m_strFront, m_strBack and m_strB3, and the UpdateData(FALSE) at the end would otherwise put
  // older values back.
  UpdateData(TRUE);
  const HTREEITEM item = m_treeLengths.GetSelectedItem();
  if (!item) return;
  m_strLength = m_treeLengths.GetItemText(item);
  if (ReadSpecText(ReadFileAll(RailFolder() + "\\" + section_folder_ + "\\" + RealItemName(&m_treeLengths, item)))) {
    LoadPreview();
    DrawBitmapStretched(&m_stcPreview, m_bmpPreview);
  }
  UpdateData(FALSE);
}

bool CDlgGuideRail::ReadSpecText(const CString& text) {
  CString type;
  if (!::ReadSpecText(text, {{1, &m_strW},   {2, &m_strH},   {3, &m_strL},   {4, &m_strN},   {5, &m_strM},
                             {6, &m_strL1},  {7, &m_strA1},  {7, &m_strA2},  {7, &m_strA3},  {7, &m_strE1},
                             {7, &m_strE2},  {8, &m_strB1},  {8, &m_strB2},  {9, &m_strF1},  {9, &m_strF2},
                             {10, &m_strD},  {11, &m_strL2}, {12, &m_strR1}, {13, &m_strR2}, {14, &m_strK},
                             {15, &type},    {16, &m_strH1}}))
    return false;
  m_strType = type == "H" ? kStraight : kTFoot;
  return true;
}

void CDlgGuideRail::OnCbnSelchangeRailType() {
  UpdateData(TRUE);
  const int chosen = m_comboType.GetCurSel();
  m_bmpPreview.DeleteObject();
  // The row's text is taken from the list because the box's own text may not have changed yet
  // during this notification. With no row chosen the preview stays empty.
  if (chosen >= 0) {
    m_comboType.GetLBText(chosen, m_strType);
    LoadPreview();
  }
  DrawBitmapStretched(&m_stcPreview, m_bmpPreview);
  UpdateData(FALSE);
}

void CDlgGuideRail::OnOK() {
  UpdateData(TRUE);
  const RailRecord r = SideOf(Left());
  const RailRecord members = MembersOf(this);
  // The loop also stores the shown type text; the assignment after it replaces that with "H" or
  // "T", so it must stay behind the loop.
  for (size_t i = 0; i < members.size(); ++i) *r[i] = *members[i];
  *r[kTypeAt] = m_strType == kStraight ? "H" : "T";
  m_bmpPreview.DeleteObject();
  EndDialog(IDOK);
}

void CDlgGuideRail::OnCancel() {
  m_bmpPreview.DeleteObject();
  EndDialog(IDCANCEL);
}

bool CDlgGuideRail::WriteSpecFile(const CString& path) {
  return ::WriteSpecFile(path, {{m_strW, "Width of the Guide Rail"},
                                {m_strH, "Thickness of the Guide Rail"},
                                {m_strL, "Length of the Guide Rail"},
                                {m_strN, "Number of the Screw"},
                                {m_strM, "Diamater of the Screw"},
                                {m_strL1, "the Length of the Screw"},
                                {m_strA1, "location X of the Screw and Dowel Pin"},
                                {m_strB1, "the location Y of the Screw"},
                                {m_strF1, "the location Y of the Dowel Pin"},
                                {m_strD, "Diamater of the Dowel Pin"},
                                {m_strL2, "the Length of the Dowel Pin"},
                                {m_strR1, "Dimension R1"},
                                {m_strR2, "Dimension R2"},
                                {m_strK, "Dimension K"},
                                {m_strType == kStraight ? "H" : "T", "Type of the Guide Rail"},
                                {m_strH1, "Dimension H1"}});
}

// W, H and L name the section folder and the length file: each must be a whole number
// written in digits, so that the catalogue is all the save can write into.
void CDlgGuideRail::OnBnClickedSaveSpec() {
  UpdateData(TRUE);
  if (m_strW.IsEmpty() || m_strH.IsEmpty() || m_strL.IsEmpty()) return;
  // Width 20, height 12 and length 100 pass and lead to "2012\100.txt" under the rail folder; one
  // failing value stops the save before a folder or file is made.
  for (const CString* size : {&m_strW, &m_strH, &m_strL}) {
    if (!IsWholeNumberName(*size)) {
      AfxMessageBox(kNotWholeNumberMessage, MB_OK);
      return;
    }
  }
  const CString section = RailFolder() + "\\" + m_strW + m_strH;
  win32::CreateFolder(section.str());  // an existing folder is fine
  WriteSpecFile(section + "\\" + m_strL + ".txt");
  FillSections();
  // FillLengths lists the folder named here, so the name must change to the saved section before
  // that call.
  section_folder_ = m_strW + m_strH;
  FillLengths();
  m_strSection = m_strW + m_strH;
  UpdateData(FALSE);
}

void CDlgGuideRail::OnPaint() {
  if (IsIconic()) {
    PaintCaptionLogo(this);
    return;
  }
  DrawCaptionLogo(this);
  DrawBitmapStretched(&m_stcPreview, m_bmpPreview);
  if (CDC* window = GetWindowDC()) {
    CFont font;
    font.CreateFont(20, 10, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
    CFont* previous = window->SelectObject(&font);
    window->SetTextColor(RGB(255, 255, 255));
    window->SetBkMode(TRANSPARENT);
    window->TextOut(38, 8, CString(RailCaption(Left())));
    // The old font goes back before the local CFont is destroyed, since GDI cannot properly delete
    // an object still selected into a DC.
    window->SelectObject(previous);
    ReleaseDC(window);
  }
  // Default processing validates the window; without it Windows would keep sending WM_PAINT.
  Default();
}
