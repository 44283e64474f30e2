/*
 * Lets the user pick a screw diameter from the list read from the series file and hands it over as
 * text in a global string, which stays empty unless OK is pressed with a choice made.
 */
#include "placement/screw_hole_dialog.h"

#include "common/dialog_handlers.h"
#include "common/modal_dialog.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/series.h"

CString ScrewHoleDiameterChoice;

// Button ids 1 and 2 are IDOK and IDCANCEL, so Esc ends in the Cancel handler too.
BEGIN_MESSAGE_MAP(CDlgScrewHoleDia, CDialog)
  ON_BN_CLICKED(1, &CDlgScrewHoleDia::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgScrewHoleDia::OnBnClickedCancel)
  ON_LBN_SELCHANGE(3026, &CDlgScrewHoleDia::OnLbnSelchangeDiameterList)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
END_MESSAGE_MAP()

CDlgScrewHoleDia::CDlgScrewHoleDia(CWnd* parent) : CDialog(IDD, parent) {}

CDlgScrewHoleDia::~CDlgScrewHoleDia() = default;

void CDlgScrewHoleDia::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, 3026, m_DiameterList);
  DDX_Text(pDX, 2398, m_Diameter);
}

BOOL CDlgScrewHoleDia::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  m_Diameter.Empty();
  ScrewHoleDiameterChoice.Empty();
  FillListWithSeries(&m_DiameterList, AddInRootFolder + kScrewDiameterSeries);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

// GetCurSel gives -1 when no row is selected; the text chosen before then stays.
void CDlgScrewHoleDia::OnLbnSelchangeDiameterList() {
  UpdateData(TRUE);
  int index = m_DiameterList.GetCurSel();
  if (index >= 0) m_DiameterList.GetText(index, m_Diameter);
  UpdateData(FALSE);
}

void CDlgScrewHoleDia::OnBnClickedOk() {
  UpdateData(TRUE);
  // Returning without EndDialog keeps the dialog open, so OK cannot deliver an empty choice.
  if (m_Diameter.IsEmpty()) {
    AfxMessageBox("请选择螺丝孔的直径");
    return;
  }
  ScrewHoleDiameterChoice = m_Diameter;
  EndDialog(IDOK);
}

void CDlgScrewHoleDia::OnBnClickedCancel() {
  ScrewHoleDiameterChoice.Empty();
  EndDialog(IDCANCEL);
}

void RunScrewHoleDiaDialog() { RunModalDialog<CDlgScrewHoleDia>(); }
