/*
 * Lets the user choose a latch size, stroke and bar lengths in a modal dialog and hands them to
 * BuildLatch. OnInitDialog settles the assembly to work on and reads its parameters and spec; a
 * selection in the tree brings another spec into force and refreshes the texts that depend on it.
 * The type and spec of the opening are kept apart from those in force, because the tree handler
 * falls back to the opened type and BuildLatch receives both specs.
 */
#include "components/hasco_latch_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/wide_text.h"

ProMdl LatchAssembly = nullptr;

namespace {

enum : int {
  kSpecTree = 2893,
  kSpecName = 2041,
  kStroke = 2682,
  kL1 = 2881,
  kL2 = 2951,
  kStrokeMin = 2952,
  kStrokeMax = 2953,
  kL1Max = 2954,
  kL2Max = 2955,
  kForce = 2590,
  kPictureFrame = 2436,
};

constexpr UINT kLatchPicture = 2300;
constexpr const char* kSpecTaken = "该规格的定距开模机构在当前目录中已存在，请选择另外的规格";

// Whether the host finds the latch assembly a latch of this size is named (in session, or
// saved in the working folder).
bool LatchExists(const LatchSpec& spec) {
  const CString built = LatchAssemblyName(spec);
  ProPath name;
  ProMdl found = nullptr;
  // Each test guards the next: the name is checked and converted before the host is asked for it.
  // A name that fails either step counts as not existing.
  return IsModelName(built) && ToWideBuffer((built + ".asm").str(), name, PRO_PATH_SIZE) &&
         ProMdlRetrieve(name, PRO_MDL_ASSEMBLY, &found) == PRO_TK_NO_ERROR;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHASCOLatch, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(1, &CDlgHASCOLatch::OnBnClickedOk)
  ON_BN_CLICKED(2, &CDlgHASCOLatch::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgHASCOLatch::OnSelchangedSpecTree)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgHASCOLatch::CDlgHASCOLatch(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgHASCOLatch::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpecName, m_specName);
  DDX_Text(pDX, kStroke, m_stroke);
  DDX_Text(pDX, kL1, m_l1);
  DDX_Text(pDX, kL2, m_l2);
  DDX_Text(pDX, kStrokeMin, m_strokeMinText);
  DDX_Text(pDX, kStrokeMax, m_strokeMaxText);
  DDX_Text(pDX, kL1Max, m_l1MaxText);
  DDX_Text(pDX, kL2Max, m_l2MaxText);
  DDX_Text(pDX, kForce, m_forceText);
  DDX_Control(pDX, kSpecTree, m_specTree);
  DDX_Control(pDX, kPictureFrame, m_pictureFrame);
}

BOOL CDlgHASCOLatch::Stop() {
  // Ending the dialog while it is still being initialised closes it before it is shown; the FALSE
  // is what OnInitDialog passes on.
  EndDialog(IDCANCEL);
  return FALSE;
}

int CDlgHASCOLatch::ReadLatchSpecData() {
  ReadLatchSpec(m_specName, &m_spec);
  return 0;
}

// Has to run after each change of m_spec and before UpdateData(FALSE), or the dialog shows the
// limits of the former size.
void CDlgHASCOLatch::FormInformationLines() {
  m_forceText = "扣力F=" + m_spec.Line(34) + " N";
  m_l1MaxText = "L1最大值: " + m_spec.Line(13) + " mm";
  m_l2MaxText = "L2最大值: " + m_spec.Line(28) + " mm";
  m_strokeMaxText = "行程最大值: " + m_spec.Line(33) + " mm";
  m_strokeMinText = "行程最小值: " + m_spec.Line(32) + " mm";
}

BOOL CDlgHASCOLatch::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl current = nullptr;
  // Stays 1 when there is no current model or it is no assembly, so only a latch assembly is
  // edited in place.
  m_isNew = 1;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY)
    m_isNew = ModelRole(current) == "Latch_Locking" ? 0 : 1;
  if (!KnowPartPrefix(current)) return Stop();
  if (m_isNew) {
    ProPath path;
    ProMdl assembly = nullptr;
    if (MakeRootPath(path, kLatchTemplate) != 0 || ProMdlRetrieve(path, PRO_MDL_ASSEMBLY, &assembly) != PRO_TK_NO_ERROR) {
      ShowMessage(kNoModelFileMessage);
      return Stop();
    }
    LatchAssembly = assembly;
  } else {
    LatchAssembly = current;
  }
  ProModelitem self;
  ProMdlToModelitem(LatchAssembly, &self);
  // The lengths and the stroke come from the assembly's parameters and not from the spec, so an
  // edit opens with the values the latch has.
  m_l1 = GetParamValue("LATCH_L1", &self);
  m_l2 = GetParamValue("LATCH_L2", &self);
  m_stroke = GetParamValue("STROKE", &self);
  m_specName = m_openedType = GetParamValue("TYPE", &self);
  ReadLatchSpecData();
  // Copied before the tree can change m_spec; from here on the opened spec stays as it is.
  m_openedSpec = m_spec;

  m_specTree.SetItemHeight(18);
  FillTreeWithCatalogueFiles(&m_specTree, AddInRootFolder + "component_info\\latch_locking", TVI_ROOT);
  FormInformationLines();
  // A CBitmap holds one handle at a time, so a former picture is released before the next is
  // loaded.
  m_picture.DeleteObject();
  m_picture.LoadBitmap(kLatchPicture);
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgHASCOLatch::OnSelchangedSpecTree(NMHDR*, LRESULT* result) {
  *result = 0;
  const HTREEITEM item = m_specTree.GetSelectedItem();
  if (!item) return;
  UpdateData(TRUE);
  // Set after UpdateData(TRUE), which would otherwise overwrite it with the text of the name
  // field.
  m_specName = m_specTree.GetItemText(item);
  ReadLatchSpecData();
  // A size whose latch assembly the project has already falls back to the size the dialog
  // opened with.
  if (LatchExists(m_spec)) {
    AfxMessageBox(kSpecTaken, MB_OK);
    m_specName = m_openedType;
    ReadLatchSpecData();
  } else {
    ShowMessage("目前的编号可以使用");
  }
  // Both lengths start at the largest the spec allows, also after falling back to the opened size.
  // The stroke keeps what the user entered.
  m_l1 = m_spec.Line(13);
  m_l2 = m_spec.Line(28);
  FormInformationLines();
  UpdateData(FALSE);
}

void CDlgHASCOLatch::OnPaint() { PaintWithPreview(this, &m_pictureFrame, &m_picture); }

void CDlgHASCOLatch::OnBnClickedOk() {
  UpdateData(TRUE);
  LatchBuildInput in;
  in.is_new = m_isNew != 0;
  in.spec_name = m_specName;
  in.opened_type = m_openedType;
  in.stroke = m_stroke;
  in.l1 = m_l1;
  in.l2 = m_l2;
  in.spec = m_spec;
  in.opened_spec = m_openedSpec;
  // In new mode this is the template itself, in edit mode the assembly that was current at the
  // opening.
  in.assembly = LatchAssembly;
  if (BuildLatch(in) == LatchOutcome::Refused) return;  // said why; the dialog stays with its values
  m_picture.DeleteObject();
  // CDialog::OnOK reads the controls once more, so they are brought in line with the members
  // first.
  UpdateData(FALSE);
  CDialog::OnOK();
}

void CDlgHASCOLatch::OnBnClickedCancel() {
  m_picture.DeleteObject();
  CDialog::OnCancel();
}
