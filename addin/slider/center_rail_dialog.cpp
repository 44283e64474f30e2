/*
 * Runs the dialog that places center rails under a slider assembly. The opening reads the rail's
 * name, finds the three references the placement needs and keeps them in members; if one is
 * missing, the message names it and the rest of the opening is skipped. A tree selection stores
 * the spec, and OK puts spec, corners, screw, points and references into one order for
 * PlaceCenterRails. The references are freed when the window goes, so they are still valid during
 * that call.
 */
#include "slider/center_rail_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "ejection/lifter_common.h"
#include "placement/assembly.h"
#include "slider/accessory_spec.h"

namespace {
enum : int {
  kSpecTree = 2837,
  kSpecEdit = 2838,
  kPointList = 2839,
  kFrontCornerCombo = 2796,
  kBackCornerCombo = 2797,
};
constexpr int kSpecLines = 14;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgCenterRail, CAccessoryPlacerDialog)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDOK, &CDlgCenterRail::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgCenterRail::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgCenterRail::OnTvnSelchangedSpecTree)
END_MESSAGE_MAP()

CDlgCenterRail::CDlgCenterRail(CWnd* parent) : CAccessoryPlacerDialog(IDD, parent) {}

CDlgCenterRail::~CDlgCenterRail() { FreeReferences(); }

void CDlgCenterRail::DoDataExchange(CDataExchange* pDX) {
  CAccessoryPlacerDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpecEdit, m_SpecName);
  DDX_CBString(pDX, kFrontCornerCombo, m_FrontCorner);
  DDX_CBString(pDX, kBackCornerCombo, m_BackCorner);
  DDX_Control(pDX, kSpecTree, m_SpecTree);
  DDX_Control(pDX, kPointList, m_PointList);
}

// Runs at the opening, in OnDestroy and in the destructor, so a reference that was never made has
// to be passed over.
void CDlgCenterRail::FreeReferences() {
  for (ProSelection* s : {&front_, &side_, &bottom_})
    if (*s) ProSelectionFree(s);
}

BOOL CDlgCenterRail::OnInitDialog() {
  CAccessoryPlacerDialog::OnInitDialog();
  UpdateData(TRUE);
  FreeReferences();
  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return FALSE;  // said; the window stays, empty
  m_RailName = GetItem(names, 21, 1);
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) return CloseRefusedOpening();
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(slider);  // an empty prefix is not refused

  ProAsmcomppath own;
  ProMdl body = nullptr;
  InitEmptyCompPath(slider, &own);
  side_ = NamedSurfaceSelection(slider, "SIDE", &own);
  front_ = NamedSurfaceSelection(slider, "ADTM2", &own);
  // The checks form a chain that keeps the first failure: SIDE, ADTM2, component 48, BOTTOM.
  // BOTTOM comes last because it is looked up in the body and path that ComponentPathTo fills in.
  const char* missing = !side_ ? "SIDE" : !front_ ? "ADTM2" : nullptr;
  if (!missing && !ComponentPathTo(slider, {kSliderBodyComponentId}, &body_path_, &body)) missing = "48";
  if (!missing && !(bottom_ = NamedSurfaceSelection(body, "BOTTOM", &body_path_))) missing = "BOTTOM";
  if (missing) {
    ShowMessageStr(CString(kMissingReferenceMessage) + missing);
    return FALSE;  // the window stays, empty
  }

  m_SpecName.Empty();
  m_FrontCorner = m_BackCorner = kSharpCorner;
  // It stays where its template puts it.
  return FinishOpening(kCenterRailFolder, {"横向坐标", 60}, {"纵向坐标", 60}, false, false);
}

void CDlgCenterRail::OnDestroy() {
  FreeReferences();
  CAccessoryPlacerDialog::OnDestroy();
}

void CDlgCenterRail::OnTvnSelchangedSpecTree(NMHDR* /*notify*/, LRESULT* result) {
  *result = 0;
  // The controls are read first so that corners chosen before the click survive the
  // UpdateData(FALSE) below.
  UpdateData(TRUE);
  std::vector<CString> spec;
  if (TakeSelectedSpec({kCenterRailFolder, kSpecLines, 0, 7}, &spec)) m_Spec = spec;
  UpdateData(FALSE);
}

void CDlgCenterRail::OnBnClickedOk() {
  UpdateData(TRUE);
  // With no spec chosen, OK acts as Cancel.
  if (m_SpecName.IsEmpty()) {
    OnBnClickedCancel();
    return;
  }
  if (!ScrewReady(AccessoryScrewKind::Cap)) return;
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) return;
  CenterRailOrder order;
  order.prefix = ProjectSettings.PartPrefix;
  order.rail_name = m_RailName;
  order.front_corner = m_FrontCorner;
  order.back_corner = m_BackCorner;
  order.spec = m_Spec;
  order.screw = ScrewOf(AccessoryScrewKind::Cap);
  order.rows = ReadPointRows(&m_PointList);
  // The order takes the dialog's own selection handles, not copies; freeing them stays with the
  // dialog.
  order.front = front_;
  order.side = side_;
  order.bottom = bottom_;
  order.body_path = body_path_;
  m_LastResult = PlaceCenterRails(slider, order);
  FinishPlacement(m_LastResult.keep_open);
}
