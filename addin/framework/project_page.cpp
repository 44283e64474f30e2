#include "framework/project_page.h"

#include "common/current_model.h"
#include "common/folder_lists.h"
#include "common/project_params.h"
#include "common/project_settings.h"

namespace {
constexpr int kProjectNameEdit = 2000;
constexpr int kPartPrefixEdit = 2001;
constexpr int kDesignerEdit = 2002;
constexpr int kCustomerEdit = 2011;
constexpr int kCustomerList = 3010;
constexpr int kLoadTemplateCheck = 3111;
constexpr int kSingleCavityRadio = 3112;
constexpr int kOneByNRadio = 3113;
constexpr int kCavityCountLabel = 3114;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgProject, CDialog)
  ON_LBN_SELCHANGE(kCustomerList, &CDlgProject::OnLbnSelchangeCustomerList)
  ON_BN_CLICKED(kLoadTemplateCheck, &CDlgProject::OnBnClickedLoadTemplate)
  ON_CONTROL_RANGE(BN_CLICKED, kSingleCavityRadio, kOneByNRadio, &CDlgProject::OnBnClickedCavityLayout)
END_MESSAGE_MAP()

CDlgProject::CDlgProject(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgProject::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kProjectNameEdit, m_strProjectName);
  DDX_Text(pDX, kPartPrefixEdit, m_strPartPrefix);
  DDX_Text(pDX, kDesignerEdit, m_strDesigner);
  DDX_Text(pDX, kCustomerEdit, m_strCustomer);
  DDX_Control(pDX, kCustomerList, m_listCustomer);
  DDX_Control(pDX, kLoadTemplateCheck, m_checkLoadTemplate);
  DDX_Control(pDX, kCavityCountLabel, m_labelCavityCount);
  DDX_Control(pDX, kOneByNRadio, m_radioOneByN);
  DDX_Control(pDX, kSingleCavityRadio, m_radioOneByOne);
}

bool CDlgProject::ReadEditedProject() {
  ProMdl model = nullptr;
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    // Silent: the page stays empty and OK refuses it.
    ProMdl current = nullptr;
    if (ProMdlCurrentGet(&current) != PRO_TK_NO_ERROR || ModelTypeOf(current) != PRO_MDL_ASSEMBLY) return false;
    if (ModelRole(current) == "MoldBase") {
      ReadProjectParams(current);
      return true;
    }
    ReadPartPrefix(current);
    if (ProjectSettings.PartPrefix.IsEmpty()) return false;
  }
  if (RetrieveMoldBaseAssembly(ProjectSettings.PartPrefix, &model) == PRO_TK_NO_ERROR) ReadProjectParams(model);
  return true;
}

BOOL CDlgProject::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  if (!ProjectSettings.IsNewProject && !ReadEditedProject()) {
    // Nothing to edit: the page stays empty, and the dialog's OK refuses it.
    EndDialog(IDOK);
    return FALSE;
  }
  m_strProjectName = ProjectSettings.ProjectName;
  m_strPartPrefix = ProjectSettings.PartPrefix;
  m_strDesigner = ProjectSettings.Designer;
  m_strCustomer = ProjectSettings.Customer;
  FillListWithFolders(&m_listCustomer, AddInRootFolder + "mold_model");

  m_bSingleCavityLayout = ProjectSettings.SingleCavityLayout;
  if (ProjectSettings.IsNewProject) {
    m_checkLoadTemplate.ShowWindow(SW_SHOW);
    m_checkLoadTemplate.SetCheck(ProjectSettings.LoadPartingTemplate ? BST_CHECKED : BST_UNCHECKED);
    ShowLayoutChoice(ProjectSettings.LoadPartingTemplate);
    if (ProjectSettings.LoadPartingTemplate) CheckLayout(m_bSingleCavityLayout);
  } else {
    // An edited project keeps the template it was built from: no choice is offered.
    m_checkLoadTemplate.SetCheck(BST_UNCHECKED);
    m_checkLoadTemplate.ShowWindow(SW_HIDE);
    ShowLayoutChoice(false);
  }
  UpdateData(FALSE);
  return TRUE;
}

// The customer is the folder on disk, not the text the list shows for it.
void CDlgProject::OnLbnSelchangeCustomerList() {
  UpdateData(TRUE);
  const int selected = m_listCustomer.GetCurSel();
  if (selected >= 0) m_strCustomer = RealItemName(&m_listCustomer, selected);
  UpdateData(FALSE);
}

void CDlgProject::OnBnClickedLoadTemplate() {
  if (m_checkLoadTemplate.GetCheck() > 0) {
    ShowLayoutChoice(true);
    m_bSingleCavityLayout = ProjectSettings.SingleCavityLayout;
    CheckLayout(m_bSingleCavityLayout);
  } else {
    ShowLayoutChoice(false);
  }
}

// The layout is the one of the button clicked; clicking the button already checked keeps it.
// Either button toggles the layout, so a click on the button already checked moves the
// check to the other one.
void CDlgProject::OnBnClickedCavityLayout(UINT) {
  m_bSingleCavityLayout = !m_bSingleCavityLayout;
  CheckLayout(m_bSingleCavityLayout);
}

// The cavity count's label goes with its two radio buttons.
void CDlgProject::ShowLayoutChoice(bool show) {
  m_labelCavityCount.ShowWindow(show ? SW_SHOW : SW_HIDE);
  m_radioOneByOne.ShowWindow(show ? SW_SHOW : SW_HIDE);
  m_radioOneByN.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CDlgProject::CheckLayout(bool singleCavity) {
  m_radioOneByOne.SetCheck(singleCavity ? BST_CHECKED : BST_UNCHECKED);
  m_radioOneByN.SetCheck(singleCavity ? BST_UNCHECKED : BST_CHECKED);
}
