/*
 * Runs the dialog that places adjustment plates on the current slider assembly. The opening
 * gathers what the placement depends on: the plate name, the part prefix, three reference
 * selections, and the two offsets and the angle that FormatPoint turns into a point's vertical
 * coordinate. OK copies the fields into an AdjustmentPlateOrder and hands it to
 * PlaceAdjustmentPlates. The side combo is different: it changes and regenerates the model as soon
 * as it is used. The selections belong to the dialog, which passes them on in the order and frees
 * them itself.
 */
#include "slider/add_sap_dialog.h"

#include <cmath>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_values.h"
#include "common/picks.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "ejection/lifter_common.h"
#include "placement/assembly.h"
#include "slider/slider_symbols.h"

const char* const kSliderDimensionsMessage = "行位组件的尺寸不全，不能计算调整板的位置";
const char* const kSliderAngleMessage = "行位斜面的角度为0，不能计算调整板的位置";
const char* const kSapSideTakenMessage = "行位上已有调整板，不能换到另一侧：一个行位的调整板都装在同一侧。";

namespace {
enum : int {
  kSpecTree = 2830,
  kSpecEdit = 2801,
  kPointList = 2834,
  kWidthEdit = 2791,
  kLengthEdit = 2419,
  kThicknessEdit = 3036,
  kScrewDiaCombo = 3032,
  kCapScrewRadio = 3027,
  kFlatScrewRadio = 3028,
  kDirectionCombo = 2795,
  kCornerStyleCombo = 2832,
  kCornerRCombo = 2833,
  kSideCombo = 3040,
};
constexpr double kPi = 3.14159265359;

// The value of the model's dimension at the position (from 0) of the list CollectDimensions
// gives; false when the model has no dimension there.
bool DimensionAt(ProMdl model, int position, double* value) {
  ProDimension* dims = nullptr;
  if (CollectDimensions(static_cast<ProSolid>(model), &dims) != PRO_TK_NO_ERROR && !dims) return false;
  int count = 0;
  ProArraySizeGet(dims, &count);
  // Positions count from 0, so position 8 needs a list of at least nine dimensions; the bound is
  // tested before the element is touched.
  const bool there = position < count && ProDimensionValueGet(&dims[position], value) == PRO_TK_NO_ERROR;
  // Freed whether or not the position was there; the value has already been copied out.
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  return there;
}
// Whether the slider assembly holds an adjustment plate assembly already.
bool HoldsAdjustmentPlates(ProMdl slider) {
  for (ProMdl model : CollectVisitedModels(static_cast<ProSolid>(slider), AddSubassembliesRecursive))
    if (ModelRole(model) == "SAP") return true;
  return false;
}
}  // namespace

// Add, Remove, Cancel, the spec tree and the screw controls go to handlers inherited from the base
// dialog; OK, the side combo and the window's destruction are handled by this class.
BEGIN_MESSAGE_MAP(CDlgAddSap, CPlatePlacerDialog)
  ON_SHARED_MESSAGE(WM_PAINT, PaintCaptionLogo)
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDOK, &CDlgAddSap::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgAddSap::OnBnClickedCancel)
  ON_BN_CLICKED(kAddPointsButton, &CDlgAddSap::OnBnClickedAdd)
  ON_BN_CLICKED(kRemovePointButton, &CDlgAddSap::OnBnClickedRemove)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgAddSap::OnTvnSelchangedSpecTree)
  ON_BN_CLICKED(kCapScrewRadio, &CDlgAddSap::OnBnClickedCapScrew)
  ON_BN_CLICKED(kFlatScrewRadio, &CDlgAddSap::OnBnClickedFlatScrew)
  ON_EN_CHANGE(kThicknessEdit, &CDlgAddSap::OnEnChangeThickness)
  ON_CBN_SELCHANGE(kScrewDiaCombo, &CDlgAddSap::OnCbnSelchangeScrewDia)
  ON_CBN_SELCHANGE(kSideCombo, &CDlgAddSap::OnCbnSelchangeSide)
END_MESSAGE_MAP()

CDlgAddSap::CDlgAddSap(CWnd* parent) : CPlatePlacerDialog(IDD, parent, kAdjustmentPlateFolder) {}

CDlgAddSap::~CDlgAddSap() { FreeReferences(); }

void CDlgAddSap::DoDataExchange(CDataExchange* pDX) {
  CPlatePlacerDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpecEdit, m_SpecName);
  DDX_CBString(pDX, kDirectionCombo, m_Direction);
  DDX_CBString(pDX, kCornerStyleCombo, m_CornerStyle);
  DDX_CBString(pDX, kCornerRCombo, m_CornerR);
  DDX_Control(pDX, kSpecTree, m_SpecTree);
  DDX_Control(pDX, kPointList, m_PointList);
  DDX_Control(pDX, kThicknessEdit, m_ThicknessEdit);
  DDX_Text(pDX, kThicknessEdit, m_Thickness);
  DDX_Control(pDX, kScrewDiaCombo, m_ScrewDiaCombo);
  DDX_CBString(pDX, kScrewDiaCombo, m_ScrewDia);
  DDX_Text(pDX, kWidthEdit, m_Width);
  DDX_Text(pDX, kLengthEdit, m_Length);
  DDX_CBString(pDX, kSideCombo, m_PlateOnSlider);
  // Bound as a control as well as a text, because OnCbnSelchangeSide asks the list itself for the
  // chosen entry.
  DDX_Control(pDX, kSideCombo, m_SideCombo);
}

// Called at each opening, when the window is destroyed and from the destructor, so it has to cope
// with references that were never made: null ones are skipped.
void CDlgAddSap::FreeReferences() {
  for (ProSelection* s : {&bottom_, &loc_plane_, &loc_point_})
    if (*s) ProSelectionFree(s);
}

BOOL CDlgAddSap::OnInitDialog() {
  CPlatePlacerDialog::OnInitDialog();
  UpdateData(TRUE);
  FreeReferences();
  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return FALSE;  // said; the window stays, empty
  m_PlateName = GetItem(names, 23, 1);
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) return CloseRefusedOpening();
  // The slider is asked for a prefix only when the project settings hold none. If it has none
  // either, the opening is refused, as the order carries the prefix to the placement.
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(slider);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kNoPrefixMessage);
    return CloseRefusedOpening();
  }

  // The pockets' references: the slider's planes and the body's point.
  ProAsmcomppath own, body_path;
  ProMdl body = nullptr;
  // The datum surfaces lie in the slider assembly itself, so their selections use an empty
  // component path.
  InitEmptyCompPath(slider, &own);
  loc_plane_ = NamedSurfaceSelection(slider, "ADTM4", &own);
  bottom_ = NamedSurfaceSelection(slider, "ADTMSAP", &own);
  // Only the first missing reference is named, and the later lookups are skipped: a slider lacking
  // both ADTM4 and pnt2 reports ADTM4.
  const char* missing = !loc_plane_ ? "ADTM4" : !bottom_ ? "ADTMSAP" : nullptr;
  if (!missing && !ComponentPathTo(slider, {kSliderBodyComponentId}, &body_path, &body)) missing = "48";
  if (!missing) {
    ProModelitem point;
    // The point is looked up in the body model, but its selection carries the body's path, so that
    // it refers to the point as placed in the slider assembly.
    if (ProModelitemByNameInit(body, PRO_POINT, L"pnt2", &point) != PRO_TK_NO_ERROR ||
        ProSelectionAlloc(&body_path, &point, &loc_point_) != PRO_TK_NO_ERROR)
      missing = "pnt2";
  }
  if (missing) {
    ShowMessageStr(CString(kMissingReferenceMessage) + missing);
    return FALSE;  // the window stays, empty
  }

  // B, A and C of the points' vertical coordinate.
  double angle = 0.0;
  if (!DimensionAt(slider, 8, &m_AsmOffset) || !DimensionAt(body, 11, &m_BodyOffset) ||
      !DimensionAt(body, 13, &angle)) {
    AfxMessageBox(kSliderDimensionsMessage, MB_OK);
    return CloseRefusedOpening();
  }
  // The dimension is in degrees and the member in radians: 18 becomes about 0.314.
  m_BodyAngle = angle * kPi / 180;
  // The sine is tested rather than the angle, so 180 degrees is refused like 0. The tolerance is
  // needed because kPi is rounded and the sine of 180 degrees does not come out as exactly 0.
  if (std::fabs(std::sin(m_BodyAngle)) < 1e-9) {
    AfxMessageBox(kSliderAngleMessage, MB_OK);
    return CloseRefusedOpening();
  }

  m_UseCapScrew = true;
  ShowScrewKind();
  m_Thickness.Empty();
  m_Width.Empty();
  m_Length.Empty();
  m_SpecName.Empty();
  m_ScrewDia = "6";
  m_Direction = kLengthwise;
  m_CornerStyle = kSharpCorner;
  m_CornerR = "6";
  m_PlateOnSlider = "YES";
  return FinishOpening(kAdjustmentPlateFolder, {"横向坐标", 65}, {"纵向坐标", 65}, true, true);
}

void CDlgAddSap::OnDestroy() {
  FreeReferences();
  CPlatePlacerDialog::OnDestroy();
}

void CDlgAddSap::OnCbnSelchangeSide() {
  UpdateData(TRUE);
  // The selection-change notice arrives before the combo's edit text is updated, so UpdateData can
  // still deliver the former side; the new one is read from the list by its index.
  const int item = m_SideCombo.GetCurSel();
  if (item >= 0) m_SideCombo.GetLBText(item, m_PlateOnSlider);
  ProMdl model = nullptr;
  if (ProMdlCurrentGet(&model) == PRO_TK_NO_ERROR) {
    // The plate side turns the plane the plates stand on round to the locking block: plates placed before on the
    // other side would turn with it and leave their pockets behind, so a slider keeps its
    // plates on one side.
    const double wanted = m_PlateOnSlider == "YES" ? 0.0 : 180.0;
    double now = wanted;
    // The model is searched for plates only when the side really differs, with 1 degree of
    // tolerance. Choosing "YES" wants 0: if the dimension is 180 and plates exist, the model is
    // left alone and the choice goes back to "NO", since 180 is not below 90. Without plates the
    // dimension is set to 0.
    if (DimensionBySymbol(model, slider_templates::assembly::kPlateSide, &now) && std::fabs(now - wanted) > 1.0 &&
        HoldsAdjustmentPlates(model)) {
      AfxMessageBox(kSapSideTakenMessage, MB_OK | MB_ICONWARNING);
      m_PlateOnSlider = now < 90.0 ? "YES" : "NO";
    } else {
      SetDimensionsBySymbol(model, {{slider_templates::assembly::kPlateSide, wanted}});
      ProSolidRegenerate(static_cast<ProSolid>(model), 0);
    }
  }
  // Shows the side that now holds, which after a refusal is the former one.
  UpdateData(FALSE);
}

// Without a chosen spec, a ready screw or a current slider assembly it returns with the dialog
// open and nothing placed. The slider is fetched again here instead of being kept from the
// opening.
void CDlgAddSap::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_SpecName.IsEmpty()) return;
  if (!ScrewReady(Kind())) return;
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) return;
  AdjustmentPlateOrder order;
  order.prefix = ProjectSettings.PartPrefix;
  order.plate_name = m_PlateName;
  order.width = m_Width;
  order.length = m_Length;
  order.thickness = m_Thickness;
  order.corner_style = m_CornerStyle;
  order.corner_r = m_CornerR;
  order.direction = m_Direction;
  order.plate_on_slider = m_PlateOnSlider;
  order.line4 = m_SpecLine4;
  order.line5 = m_SpecLine5;
  order.line6 = m_SpecLine6;
  order.screw = ScrewOf(Kind());
  // The points come from the rows of the list control, so a row removed there is not placed.
  order.rows = ReadPointRows(&m_PointList);
  order.bottom = bottom_;
  order.loc_plane = loc_plane_;
  order.loc_point = loc_point_;
  order.picked_path = m_PickedPath;
  m_LastResult = PlaceAdjustmentPlates(slider, order);
  FinishPlacement(m_LastResult.keep_open);
}
