/*
 * Holds the list and text handling shared by the screw dialogs. The choosing methods work on the
 * members alone, so a derived handler brackets them with UpdateData(TRUE) and UpdateData(FALSE);
 * Choice() and Measured() supply the derived dialog's part.
 */
#include "cooling/screw_dialog.h"

#include "common/series.h"

namespace {
enum : int { kDepthEdit = 2541, kL1Text = 2542, kL2Text = 2544, kRatioText = 2545, kSpringWasher = 3004 };
}  // namespace

CScrewDialog::CScrewDialog(UINT idd, CWnd* parent, ListIds ids) : CModelessDialog(idd, parent), ids_(ids) {}

void CScrewDialog::DoDataExchange(CDataExchange* pDX) {
  CModelessDialog::DoDataExchange(pDX);
  DDX_Text(pDX, ids_.diameter_edit, m_strDiameter);
  DDX_Text(pDX, ids_.length_edit, m_strLength);
  DDX_Text(pDX, kDepthEdit, m_strDepth);
  DDX_Text(pDX, kL1Text, m_strL1Text);
  DDX_Text(pDX, kL2Text, m_strL2Text);
  DDX_Text(pDX, kRatioText, m_strRatioText);
  DDX_Control(pDX, ids_.diameter_list, m_listDiameter);
  DDX_Control(pDX, ids_.length_list, m_listLength);
  DDX_Control(pDX, kDepthEdit, m_editDepth);
  DDX_Control(pDX, kSpringWasher, m_checkSpringWasher);
}

// Fills list controls, so it may run only after DoDataExchange has attached them.
void CScrewDialog::OpenWithTenMillimetres(ScrewHead head) {
  m_strDiameter = "10";
  m_strDepth = "0";
  m_strL1Text = "l1=    mm";
  m_strL2Text = "l2=    mm";
  m_strRatioText = "长径比";
  m_strLength.Empty();
  m_checkSpringWasher.SetCheck(BST_UNCHECKED);
  FillListWithSeries(&m_listDiameter, ScrewDiameterSeriesFile(head));
  // Uses the diameter set above, so the lengths listed are those of "10".
  FillListWithSeries(&m_listLength, ScrewLengthSeriesFile(head, m_strDiameter));
}

void CScrewDialog::ProposeLength() {
  // Choice() returns a copy; the proposed length is written into it and has to be carried back to
  // the member.
  ScrewChoice choice = Choice();
  ProposeScrewLengthTexts(&choice, m_dL1, &m_strL2Text, &m_strRatioText);
  m_strLength = choice.length;
}

void CScrewDialog::ChooseDiameter() {
  const int chosen = m_listDiameter.GetCurSel();
  // With no selection GetCurSel gives -1 and the diameter stays. It must be updated before
  // Choice() copies it.
  if (chosen >= 0) m_listDiameter.GetText(chosen, m_strDiameter);
  ScrewValues values;
  LoadScrewValues(Choice(), &values);
  FillListWithSeries(&m_listLength, ScrewLengthSeriesFile(Choice().head, m_strDiameter));
  if (Measured()) ProposeLength();
}

void CScrewDialog::ChooseLength() {
  const int chosen = m_listLength.GetCurSel();
  if (chosen >= 0) m_listLength.GetText(chosen, m_strLength);
  if (Measured() && !m_strDiameter.IsEmpty()) EngagedScrewLengthTexts(Choice(), m_dL1, &m_strL2Text, &m_strRatioText);
}
