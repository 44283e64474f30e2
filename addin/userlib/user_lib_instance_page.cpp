/*
 * Turns three edit fields into rows of the instance grid. Add reads the fields, has each text
 * checked and appends one row; Remove takes out the selected one. The fields keep their texts
 * after Add, so the next instance can be entered by changing only what differs.
 */
#include "userlib/user_lib_instance_page.h"

#include "userlib/definer_lists.h"

namespace {
constexpr int kInstanceGrid = 3086;
constexpr int kNameEdit = 3087;
constexpr int kModelEdit = 3088;
constexpr int kRemoveButton = 3089;
constexpr int kOrderEdit = 3090;
constexpr int kAddButton = 2963;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgLibInstance, CDialog)
  ON_BN_CLICKED(kAddButton, &CDlgLibInstance::OnBnClickedAddRow)
  ON_BN_CLICKED(kRemoveButton, &CDlgLibInstance::OnBnClickedRemoveRow)
END_MESSAGE_MAP()

CDlgLibInstance::CDlgLibInstance(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgLibInstance::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kInstanceGrid, m_gridInstances);
  DDX_Text(pDX, kNameEdit, m_strInstanceName);
  DDX_Text(pDX, kModelEdit, m_strModelName);
  DDX_Text(pDX, kOrderEdit, m_strOrderNumber);
}

BOOL CDlgLibInstance::OnInitDialog() {
  CDialog::OnInitDialog();
  SetUpDefinerList(&m_gridInstances, {{"序号", 50}, {"实例名称", 168}, {"模型名称", 168}, {"订单编号", 168}});
  m_gridInstances.DeleteAllItems();
  // Each field starts with a dash, so one left untouched still gives its cell a text.
  m_strInstanceName = m_strModelName = m_strOrderNumber = "-";
  bitmaps_.Apply(this, kAddButton, kRemoveButton);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgLibInstance::OnBnClickedAddRow() {
  UpdateData(TRUE);
  // All three texts are checked before the row is appended; a single refusal leaves the grid as it
  // was.
  for (const CString* text : {&m_strInstanceName, &m_strModelName, &m_strOrderNumber})
    if (RefuseLibraryText(*text)) return;
  AppendDefinerRow(&m_gridInstances, {m_strInstanceName, m_strModelName, m_strOrderNumber});
  UpdateData(FALSE);
}

void CDlgLibInstance::OnBnClickedRemoveRow() {
  UpdateData(TRUE);
  if (RemoveSelectedDefinerRow(&m_gridInstances)) UpdateData(FALSE);
}
