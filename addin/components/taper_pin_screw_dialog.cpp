/*
 * Lets the designer choose one standard screw length per side and enter two head depths, working
 * on the shared InterlockValues record. Opening reads the base lengths, diameter and stored screw
 * lengths from the record and sets both depths to "0". Each list pick goes through Pick, which
 * stores the length and tests it with TaperPinScrewWarning; each depth edit recomputes the shown
 * length. Only OnOK writes lengths and depths back, and the TaperPinScrewsChosen flag it sets, or
 * OnCancel clears, is what the opener reads after DoModal.
 */
#include "components/taper_pin_screw_dialog.h"

#include <cstdlib>

#include "common/dialog_handlers.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "components/interlock_values.h"
#include "win32/file_system.h"

const char* const kScrewTooLongMessage = "你选择的螺丝长度太长将与定位柱相干涉，请确认";
const char* const kScrewTooShortMessage = "你选择的螺丝长度太短，请确认";
const char* const kChooseScrewLengthMessage = "请选择螺丝的长度";

namespace {

constexpr int kFixedSideDepth = 2979, kMovingSideDepth = 2980;
constexpr int kFixedSideList = 2982, kMovingSideList = 2238;
constexpr int kFixedSideScrew = 2984, kMovingSideScrew = 2985;
constexpr UINT kPreviewBitmap = 2315;

// Both texts go through atof, so a blank depth counts as 0. The result has one decimal: "50" less
// "12.5" gives "37.5 mm", and "50" less "12" gives "38.0 mm".
CString LessDepth(const CString& base, const CString& depth) {
  CString text;
  text.Format("%0.1f", std::atof(base) - std::atof(depth));
  return text + " mm";
}

// A picked length and its warning, if any.
void Pick(CListBox& list, CString* length, const CString& base, const CString& reach, const CString& depth) {
  const int picked = list.GetCurSel();
  // GetCurSel returns a negative value without a selection; the length picked before then stays.
  if (picked < 0) return;
  list.GetText(picked, *length);
  // The warning only informs: the length is already stored and OK accepts it.
  if (const char* warning = TaperPinScrewWarning(*length, base, reach, depth)) AfxMessageBox(warning, MB_OK);
}

}  // namespace

const char* TaperPinScrewWarning(const CString& length, const CString& base, const CString& reach,
                                 const CString& depth) {
  const double l = std::atof(length), b = std::atof(base), r = std::atof(reach), d = std::atof(depth);
  // With base 50, reach 20 and depth 10, lengths from 40 to 60 pass, 65 is too long and 35 too
  // short. A blank reach reads as 0, which narrows the range to exactly base - depth.
  if (b + r - d < l) return kScrewTooLongMessage;
  if (b - d > l) return kScrewTooShortMessage;
  return nullptr;
}

BEGIN_MESSAGE_MAP(CDlgTaperPinScrew, CDialog)
  ON_WM_PAINT()
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_LBN_SELCHANGE(kFixedSideList, &CDlgTaperPinScrew::OnSelchangeFixedSideList)
  ON_LBN_SELCHANGE(kMovingSideList, &CDlgTaperPinScrew::OnSelchangeMovingSideList)
  ON_EN_CHANGE(kFixedSideDepth, &CDlgTaperPinScrew::OnEnChangeFixedSideDepth)
  ON_EN_CHANGE(kMovingSideDepth, &CDlgTaperPinScrew::OnEnChangeMovingSideDepth)
END_MESSAGE_MAP()

CDlgTaperPinScrew::CDlgTaperPinScrew(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgTaperPinScrew::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kFixedSideList, m_listFixedSide);
  DDX_Control(pDX, kMovingSideList, m_listMovingSide);
  DDX_Control(pDX, 3056, m_stcPreview);
  DDX_Text(pDX, kFixedSideDepth, m_strFixedSideDepth);
  DDX_Text(pDX, kMovingSideDepth, m_strMovingSideDepth);
  DDX_Text(pDX, 2542, m_strFixedSideLength);
  DDX_Text(pDX, 2544, m_strMovingSideLength);
  DDX_Text(pDX, 2981, m_strScrewDiameter);
  DDX_Text(pDX, kFixedSideScrew, m_strFixedSideScrewLength);
  DDX_Text(pDX, kMovingSideScrew, m_strMovingSideScrewLength);
}

BOOL CDlgTaperPinScrew::OnInitDialog() {
  // The base call runs DoDataExchange, which attaches the list and preview members to their
  // controls; the lists cannot be filled before it.
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  InterlockValuesRecord& v = InterlockValues;
  // The depths restart at "0" in the dialog and in the record alike, so the full base lengths
  // shown below agree with both.
  m_strFixedSideDepth = m_strMovingSideDepth = "0";
  v.TaperPinFixedSideDepth = v.TaperPinMovingSideDepth = "0";
  m_strFixedSideLength = v.TaperPinFixedSideLength + " mm";
  m_strMovingSideLength = v.TaperPinMovingSideLength + " mm";
  m_strScrewDiameter = "螺丝直径: M" + v.InterlockScrewDiameter;
  // Lengths already in the record are offered again, so OK can be pressed without a new pick when
  // both are there.
  m_strMovingSideScrewLength = v.TaperPinMovingScrewLength;
  m_strFixedSideScrewLength = v.TaperPinFixedScrewLength;
  const CString series = v.InterlockScrewDiameter + "ScrewLSeries.txt";
  m_listFixedSide.ResetContent();
  m_listMovingSide.ResetContent();
  if (win32::IsSafePathComponent(series.str())) {  // a diameter of a size file names no other file
    FillListWithSeries(&m_listFixedSide, AddInRootFolder + "component_info\\screw\\" + series);
    FillListWithSeries(&m_listMovingSide, AddInRootFolder + "component_info\\screw\\" + series);
  }
  // A CBitmap must let go of its old handle before LoadBitmap attaches a new one.
  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(kPreviewBitmap);
  buttons_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgTaperPinScrew::OnSelchangeFixedSideList() {
  // Takes the typed depth first: the pick is tested against it, and the closing UpdateData(FALSE)
  // would otherwise write an older text over the edit.
  UpdateData(TRUE);
  const InterlockValuesRecord& v = InterlockValues;
  Pick(m_listFixedSide, &m_strFixedSideScrewLength, v.TaperPinFixedSideLength, v.TaperPinFixedSideReach,
       m_strFixedSideDepth);
  UpdateData(FALSE);
}

void CDlgTaperPinScrew::OnSelchangeMovingSideList() {
  UpdateData(TRUE);
  const InterlockValuesRecord& v = InterlockValues;
  Pick(m_listMovingSide, &m_strMovingSideScrewLength, v.TaperPinMovingSideLength, v.TaperPinMovingSideReach,
       m_strMovingSideDepth);
  UpdateData(FALSE);
}

void CDlgTaperPinScrew::OnEnChangeFixedSideDepth() {
  UpdateData(TRUE);
  // Subtracts from the record's base length, not from the text shown, so successive edits do not
  // add up: base 50 shows 45.0 mm at depth 5, then 40.0 mm at depth 10.
  m_strFixedSideLength = LessDepth(InterlockValues.TaperPinFixedSideLength, m_strFixedSideDepth);
  UpdateData(FALSE);
}

void CDlgTaperPinScrew::OnEnChangeMovingSideDepth() {
  UpdateData(TRUE);
  m_strMovingSideLength = LessDepth(InterlockValues.TaperPinMovingSideLength, m_strMovingSideDepth);
  UpdateData(FALSE);
}

void CDlgTaperPinScrew::OnOK() {
  UpdateData(TRUE);
  // Both sides need a length; until then the dialog stays open and the record is untouched.
  if (m_strMovingSideScrewLength.IsEmpty() || m_strFixedSideScrewLength.IsEmpty()) {
    AfxMessageBox(kChooseScrewLengthMessage, MB_OK);
    return;
  }
  InterlockValuesRecord& v = InterlockValues;
  v.TaperPinMovingScrewLength = m_strMovingSideScrewLength;
  v.TaperPinFixedScrewLength = m_strFixedSideScrewLength;
  v.TaperPinFixedSideDepth = m_strFixedSideDepth;
  v.TaperPinMovingSideDepth = m_strMovingSideDepth;
  v.TaperPinScrewsChosen = true;
  m_bmpPreview.DeleteObject();
  EndDialog(IDOK);
}

void CDlgTaperPinScrew::OnCancel() {
  m_bmpPreview.DeleteObject();
  // Clears the flag explicitly, so that a true left by an earlier OK is not taken for this
  // opening's answer. Screw lengths stored earlier stay in the record.
  InterlockValues.TaperPinScrewsChosen = false;
  EndDialog(IDCANCEL);
}

void CDlgTaperPinScrew::OnPaint() { PaintWithPreview(this, &m_stcPreview, &m_bmpPreview); }
