/*
 * Runs the dialog that puts balance plates into a core assembly, from the checks at its opening to
 * the placement on OK. The opening refuses a model that is not a core assembly or that has no part
 * prefix, and leaves the rest to the base dialog's FinishOpening. Tree and radio clicks only
 * update members. OK gathers these with the screw and the points into one order for
 * PlaceBalancePlates, whose result tells FinishPlacement whether to keep the dialog open.
 */
#include "slider/balance_plate_dialog.h"

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "ejection/lifter_common.h"
#include "slider/accessory_spec.h"

const char* const kOpenCoreMessage = "请打开动模装配图来进行加平衡板的操作。";

namespace {
enum : int {
  kHorizontalRadio = 2561,
  kVerticalRadio = 2562,
  kSpecTree = 2563,
  kSpecEdit = 2564,
  kPointList = 2565,
};
constexpr int kSpecLines = 9;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgBalancePlt, CAccessoryPlacerDialog)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_BN_CLICKED(IDOK, &CDlgBalancePlt::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgBalancePlt::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgBalancePlt::OnTvnSelchangedSpecTree)
  ON_BN_CLICKED(kHorizontalRadio, &CDlgBalancePlt::OnBnClickedHorizontal)
  ON_BN_CLICKED(kVerticalRadio, &CDlgBalancePlt::OnBnClickedVertical)
  ON_BN_CLICKED(kAddPointsButton, &CDlgBalancePlt::OnBnClickedAdd)
  ON_BN_CLICKED(kRemovePointButton, &CDlgBalancePlt::OnBnClickedRemove)
END_MESSAGE_MAP()

CDlgBalancePlt::CDlgBalancePlt(CWnd* parent) : CAccessoryPlacerDialog(IDD, parent) {}

// The spec name, tree and point list are members of the base class; they are bound here because
// their control ids belong to this dialog.
void CDlgBalancePlt::DoDataExchange(CDataExchange* pDX) {
  CAccessoryPlacerDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpecEdit, m_SpecName);
  DDX_Control(pDX, kSpecTree, m_SpecTree);
  DDX_Control(pDX, kPointList, m_PointList);
}

BOOL CDlgBalancePlt::OnInitDialog() {
  CAccessoryPlacerDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl core = nullptr;
  if (!GetCurrentAssembly(&core)) return CloseRefusedOpening();
  if (ModelRole(core) != "CORE") {
    AfxMessageBox(kOpenCoreMessage);
    return CloseRefusedOpening();
  }
  // The prefix is read from the assembly only when the project settings hold none, so one already
  // set is kept.
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(core);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kNoPrefixMessage);
    return CloseRefusedOpening();
  }
  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return FALSE;  // said; the window stays, empty
  m_PlateName = GetItem(names, 25, 1);
  m_SpecName.Empty();
  CheckRadioButton(kHorizontalRadio, kVerticalRadio, kVerticalRadio);
  // CheckRadioButton sends no click message, so the member is set by hand to agree with the
  // vertical button.
  m_IsHorizontal = 0;
  return FinishOpening(kBalancePlateFolder, {"X坐标值", 60}, {"Y坐标值", 60}, true, true);
}

void CDlgBalancePlt::OnBnClickedHorizontal() { m_IsHorizontal = 1; }

void CDlgBalancePlt::OnBnClickedVertical() { m_IsHorizontal = 0; }

void CDlgBalancePlt::OnTvnSelchangedSpecTree(NMHDR* /*notify*/, LRESULT* result) {
  *result = 0;
  std::vector<CString> spec;
  // Of the 9 lines asked for, the first 7 (indexes 0 to 6) are kept; a selection that gives no
  // spec leaves the earlier m_Spec as it was.
  if (TakeSelectedSpec({kBalancePlateFolder, kSpecLines, 0, 8}, &spec)) m_Spec.assign(spec.begin(), spec.begin() + 7);
  UpdateData(FALSE);
}

void CDlgBalancePlt::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_SpecName.IsEmpty()) return;
  if (!ScrewReady(AccessoryScrewKind::Cap)) return;
  // The assembly is fetched and tested again, not kept from the opening, so the order goes to the
  // model that is current at OK.
  ProMdl core = nullptr;
  if (!GetCurrentAssembly(&core)) return;
  if (ModelRole(core) != "CORE") {
    AfxMessageBox(kOpenCoreMessage);
    return;
  }
  BalancePlateOrder order;
  order.prefix = ProjectSettings.PartPrefix;
  order.plate_name = m_PlateName;
  order.spec_name = m_SpecName;
  order.horizontal = m_IsHorizontal != 0;
  order.spec = m_Spec;
  order.screw = ScrewOf(AccessoryScrewKind::Cap);
  order.rows = ReadPointRows(&m_PointList);
  m_LastResult = PlaceBalancePlates(core, order);
  FinishPlacement(m_LastResult.keep_open);
}
