/*
 * Runs the dialog that places wear plates on the current slider assembly. The opening clears the
 * old texts, reads the plate name and the slider's index, sets the defaults and lets the base
 * dialog finish with the catalogue tree and the point list. The base also supplies the handlers
 * for specs, screws and points. OK gathers the fields into a WearPlateOrder for PlaceWearPlates,
 * whose result decides whether the dialog stays open and whether the spec's extra lines are kept.
 */
#include "slider/add_wear_plate_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "ejection/lifter_common.h"

namespace {
enum : int {
  kSpecTree = 2800,
  kSpecEdit = 2801,
  kWidthEdit = 2791,
  kLengthEdit = 2419,
  kR1Combo = 2793,
  kR2Combo = 2794,
  kDirectionCombo = 2795,
  kCorner1Combo = 2796,
  kPointList = 2805,
  kThicknessEdit = 2399,
  kScrewDiaCombo = 3032,
  kCapScrewRadio = 3027,
  kFlatScrewRadio = 3028,
  kPreviewFrame = 3053,
};
constexpr UINT kPreviewBitmap = 2272;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgAddWearPlt, CPlatePlacerDialog)
  ON_WM_PAINT()
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDOK, &CDlgAddWearPlt::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CDlgAddWearPlt::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgAddWearPlt::OnTvnSelchangedSpecTree)
  ON_BN_CLICKED(kCapScrewRadio, &CDlgAddWearPlt::OnBnClickedCapScrew)
  ON_BN_CLICKED(kFlatScrewRadio, &CDlgAddWearPlt::OnBnClickedFlatScrew)
  ON_CBN_SELCHANGE(kScrewDiaCombo, &CDlgAddWearPlt::OnCbnSelchangeScrewDia)
  ON_EN_CHANGE(kThicknessEdit, &CDlgAddWearPlt::OnEnChangeThickness)
  ON_BN_CLICKED(kAddPointsButton, &CDlgAddWearPlt::OnBnClickedAdd)
  ON_BN_CLICKED(kRemovePointButton, &CDlgAddWearPlt::OnBnClickedRemove)
END_MESSAGE_MAP()

CDlgAddWearPlt::CDlgAddWearPlt(CWnd* parent) : CPlatePlacerDialog(IDD, parent, kWearPlateFolder) {}

void CDlgAddWearPlt::DoDataExchange(CDataExchange* pDX) {
  CPlatePlacerDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSpecEdit, m_SpecName);
  DDX_CBString(pDX, kR1Combo, m_R1);
  DDX_CBString(pDX, kR2Combo, m_R2);
  DDX_CBString(pDX, kDirectionCombo, m_Direction);
  // The four corner combos must keep consecutive ids, 2796 to 2799, in the order of m_CornerStyle;
  // renumbering one would bind a corner to another control.
  for (int i = 0; i < 4; ++i) DDX_CBString(pDX, kCorner1Combo + i, m_CornerStyle[i]);
  DDX_Control(pDX, kSpecTree, m_SpecTree);
  DDX_Control(pDX, kPointList, m_PointList);
  DDX_Text(pDX, kWidthEdit, m_Width);
  DDX_Text(pDX, kLengthEdit, m_Length);
  DDX_Text(pDX, kThicknessEdit, m_Thickness);
  DDX_Control(pDX, kScrewDiaCombo, m_ScrewDiaCombo);
  DDX_CBString(pDX, kScrewDiaCombo, m_ScrewDia);
  DDX_Control(pDX, kThicknessEdit, m_ThicknessEdit);
  DDX_Control(pDX, kPreviewFrame, m_Preview);
}

BOOL CDlgAddWearPlt::OnInitDialog() {
  // Every opening starts with the texts of the controls empty; the screw length and values
  // stay until a spec is chosen or a screw handler runs.
  for (CString* text : {&m_SpecName, &m_Width, &m_Length, &m_Thickness, &m_ScrewDia, &m_R1, &m_R2, &m_Direction})
    text->Empty();
  for (CString& corner : m_CornerStyle) corner.Empty();
  // MFC's first transfer in a dialog's opening writes the members into the controls, so the
  // clearing above has to come before it; otherwise the texts of an earlier opening would show
  // again.
  CPlatePlacerDialog::OnInitDialog();
  UpdateData(TRUE);
  const CString names = ReadModelNameConfig();
  if (names.IsEmpty()) return FALSE;  // said; the window stays, empty: only Cancel is of use
  m_PlateName = GetItem(names, 22, 1);
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) return CloseRefusedOpening();
  ProModelitem item;
  // Parameters are looked up on a model item, so the assembly handle is converted first.
  ProMdlToModelitem(slider, &item);
  m_SliderIndex = GetParamValue("SL_INDEX", &item);
  if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(slider);  // an empty prefix is not refused

  m_UseCapScrew = true;
  ShowScrewKind();
  // The defaults are set before FinishOpening. Width, length and thickness stay empty until a spec
  // is chosen or they are typed in.
  for (CString& corner : m_CornerStyle) corner = kSharpCorner;
  m_Direction = kLengthwise;
  m_R1 = m_R2 = "6";
  m_SpecName.Empty();
  if (!FinishOpening(kWearPlateFolder, {"X坐标值", 58}, {"Y坐标值", 58}, true, true)) return FALSE;
  // A CBitmap can hold one handle at a time, so one left from an earlier opening is released
  // before LoadBitmap attaches the new one.
  m_PreviewBitmap.DeleteObject();
  m_PreviewBitmap.LoadBitmap(kPreviewBitmap);
  return TRUE;
}

void CDlgAddWearPlt::OnPaint() { PaintWithPreview(this, &m_Preview, &m_PreviewBitmap); }

void CDlgAddWearPlt::OnDestroy() {
  m_PreviewBitmap.DeleteObject();
  CPlatePlacerDialog::OnDestroy();
}

// The spec, the screw and the slider are checked in turn; when one is lacking, the handler returns
// before any order is built.
void CDlgAddWearPlt::OnBnClickedOk() {
  UpdateData(TRUE);
  if (m_SpecName.IsEmpty()) return;
  if (!ScrewReady(Kind())) return;
  ProMdl slider = nullptr;
  if (!GetCurrentSliderAssembly(&slider)) return;
  WearPlateOrder order;
  order.prefix = ProjectSettings.PartPrefix;
  order.plate_name = m_PlateName;
  order.slider_index = m_SliderIndex;
  order.width = m_Width;
  order.length = m_Length;
  order.thickness = m_Thickness;
  order.r1 = m_R1;
  order.r2 = m_R2;
  order.direction = m_Direction;
  for (int i = 0; i < 4; ++i) order.corners[i] = m_CornerStyle[i];
  order.line4 = m_SpecLine4;
  order.line5 = m_SpecLine5;
  order.line6 = m_SpecLine6;
  order.screw = ScrewOf(Kind());
  order.rows = ReadPointRows(&m_PointList);
  m_LastResult = PlaceWearPlates(slider, order);
  if (!m_LastResult.keep_open && !m_LastResult.stopped) m_SpecLine4.Empty(), m_SpecLine5.Empty(), m_SpecLine6.Empty();
  FinishPlacement(m_LastResult.keep_open);
}
