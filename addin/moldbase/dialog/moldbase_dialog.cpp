#include "moldbase/dialog/moldbase_dialog.h"

#include "common/catalogue_text.h"
#include "common/dialog_handlers.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/builder/moldbase_opening.h"
#include "moldbase/dialog/load_mb_data_dialog.h"
#include "moldbase/dialog/preview_model.h"
#include "moldbase/dialog/preview_views.h"
#include "moldbase/dialog/subdialog_buttons.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/component_refresh.h"
#include "moldbase/record/derived_values.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "moldbase/record/standard_lengths.h"

namespace {

constexpr int kGateTypeCombo = 2012;
constexpr int kPlateSupplierCombo = 2013;
constexpr int kGuideSupplierCombo = 2014;
constexpr int kWidthCombo = 2015;
constexpr int kLengthCombo = 2016;
constexpr int kTypeList = 2017;
constexpr int kPreviewFrame = 3062;
constexpr int kTypeImageSize = 64;

const char* const kNoModelNameFileMessage = "没找到模型名称配置文件";
const char* const kDefineProjectMessage = "请定义新项目";
const char* const kSupplierList = "moldbase_supplier.txt";
const char* const kPinPointSupplierList = "moldbase_supplier1.txt";

MoldBaseRecordType& R() { return MoldBaseRecord; }

// The supplier list of the guide components: the pin-point gates have a list of their own.
CString GuideSupplierList(const CString& gateType) {
  return AddInRootFolder + kMoldBaseCatalogueFolder + (IsPinPointGate(gateType) ? kPinPointSupplierList : kSupplierList);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgMoldbase, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(IDOK, &CDlgMoldbase::OnOK)
  ON_BN_CLICKED(IDCANCEL, &CDlgMoldbase::OnCancel)
  ON_CBN_SELCHANGE(kGateTypeCombo, &CDlgMoldbase::OnSelchangeGateType)
  ON_CBN_SELCHANGE(kPlateSupplierCombo, &CDlgMoldbase::OnSelchangePlateSupplier)
  ON_CBN_SELCHANGE(kGuideSupplierCombo, &CDlgMoldbase::OnSelchangeGuideSupplier)
  ON_CBN_SELCHANGE(kWidthCombo, &CDlgMoldbase::OnSelchangeWidth)
  ON_CBN_SELCHANGE(kLengthCombo, &CDlgMoldbase::OnSelchangeLength)
  ON_WM_PAINT()
  ON_BN_CLICKED(2037, &CDlgMoldbase::OnBnClickedLoadMoldBase)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstSubDialogButton, kLastSubDialogButton, &CDlgMoldbase::OnBnClickedSubDialog)
  ON_WM_LBUTTONDOWN()
  ON_WM_RBUTTONDOWN()
  ON_NOTIFY(NM_CLICK, kTypeList, &CDlgMoldbase::OnClickTypeList)
  ON_CBN_KILLFOCUS(kWidthCombo, &CDlgMoldbase::OnKillfocusWidth)
  ON_CBN_KILLFOCUS(kLengthCombo, &CDlgMoldbase::OnKillfocusLength)
END_MESSAGE_MAP()

CDlgMoldbase::CDlgMoldbase(CWnd* parent) : CDialog(IDD, parent) {}

CDlgMoldbase::~CDlgMoldbase() = default;

void CDlgMoldbase::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_CBString(pDX, kGateTypeCombo, m_strGateType);
  DDX_Control(pDX, kGateTypeCombo, m_cmbGateType);
  DDX_CBString(pDX, kPlateSupplierCombo, m_strPlateSupplier);
  DDX_Control(pDX, kPlateSupplierCombo, m_cmbPlateSupplier);
  DDX_CBString(pDX, kGuideSupplierCombo, m_strGuideSupplier);
  DDX_Control(pDX, kGuideSupplierCombo, m_cmbGuideSupplier);
  DDX_CBString(pDX, kWidthCombo, m_strWidth);
  DDX_Control(pDX, kWidthCombo, m_cmbWidth);
  DDX_CBString(pDX, kLengthCombo, m_strLength);
  DDX_Control(pDX, kLengthCombo, m_cmbLength);
  DDX_Control(pDX, kTypeList, m_listType);
  DDX_Text(pDX, 2018, m_strTotalWeight);
  DDX_Text(pDX, 2019, m_strCavityWeight);
  DDX_Text(pDX, 2020, m_strCoreWeight);
  DDX_Text(pDX, 2021, m_strTotalCentroid);
  DDX_Text(pDX, 2022, m_strCavityCentroid);
  DDX_Text(pDX, 2023, m_strCoreCentroid);
  CCustomButton* const buttons[] = {&m_btnPlateList,       &m_btnGuidePinBush,     &m_btnEgp,
                                    &m_btnReturnPin,       &m_btnCavitySideScrew,  &m_btnCoreSideScrew,
                                    &m_btnEjectorPlateScrew, &m_btnSpaceBlockScrew, &m_btnSupportPin,
                                    &m_btnShoulderBolt,    &m_btnCavityPocket,     &m_btnInjectionMachine,
                                    &m_btnSaveMoldBase,    &m_btnLoadMoldBase};
  int id = 2024;
  for (CCustomButton* button : buttons) DDX_Control(pDX, id++, *button);
  DDX_Control(pDX, kPreviewFrame, m_stcPreviewFrame);
}

// ---- start-up ----

BOOL CDlgMoldbase::Refuse() {
  EndDialog(IDCANCEL);
  return FALSE;
}

BOOL CDlgMoldbase::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  DiscardComponentLocations();  // a snapshot of an earlier opening is never read back
  StartMoldBaseDialogState();
  m_nSelectedRegion = -1;

  if (!ReadModelNameTable()) {
    AfxMessageBox(kNoModelNameFileMessage);
    return Refuse();
  }
  ReadConfigOptions();
  if (!ReadMoldBaseOfProject()) return Refuse();
  m_bHasTopPlate = HasTopClampPlate(R().MOLDBASETYPE);
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    AfxMessageBox(kDefineProjectMessage);
    return Refuse();
  }
  m_bPrefixChanged = IsPrefixChanged();

  m_strGateType = R().MBTYPE;
  m_strPlateSupplier = R().MBSUPPLIER;
  m_strGuideSupplier = R().GPSUPPLIER;
  m_strWidth = R().MBWIDTH;
  m_strLength = R().MBLENGTH;
  CaptureMoldBaseStartValues();
  EnableButtonsForGate();

  LoadPartingTemplateOfNewProject();
  ReadPocketFromWorkpiece();
  ComputeWeightAndCentroid();
  ReadEyeboltCounts(m_strLength);

  LoadTypeImages();
  FillMoldBaseTypeList();
  FillComboWithSeries(&m_cmbPlateSupplier, AddInRootFolder + kMoldBaseCatalogueFolder + kSupplierList);
  FillComboWithSeries(&m_cmbGuideSupplier, GuideSupplierList(m_strGateType));
  FillWidthCombo();
  FillLengthCombo();
  LoadComponentCatalogueData(m_strGuideSupplier);
  ComputeStandardWidth(R().GPSUPPLIER, m_strGateType, RecordNumber(m_strWidth));
  ComputeStandardLength(R().GPSUPPLIER, m_strGateType, RecordNumber(m_strLength));

  SetPreviewScale();
  m_stcPreviewFrame.ShowWindow(SW_HIDE);
  bitmaps_.Apply(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgMoldbase::LoadTypeImages() {
  m_imageList.DeleteImageList();
  m_imageList.Create(kTypeImageSize, kTypeImageSize, ILC_COLOR24 | ILC_MASK, 1, 0);
  for (const MoldBaseTypeRow& row : MoldBaseTypeTable()) m_imageList.Add(AfxGetApp()->LoadIcon(row.icon));
  m_listType.SetImageList(&m_imageList, LVSIL_NORMAL);
}

void CDlgMoldbase::SetPreviewScale() {
  CRect frame, dialog;
  m_stcPreviewFrame.GetWindowRect(&frame);
  GetWindowRect(&dialog);
  SetPreviewGeometry(frame.Width(), frame.Height(), dialog.Width(), dialog.Height());
}

void CDlgMoldbase::EnableButtonsForGate() {
  if (IsPinPointGate(m_strGateType)) {
    m_btnSupportPin.EnableWindow(TRUE);
    m_btnShoulderBolt.EnableWindow(R().RSP_OPEN == "NO" || m_strGateType == kSimplifiedPinPointGate);
    m_btnCavitySideScrew.EnableWindow(FALSE);
  } else {
    m_btnSupportPin.EnableWindow(FALSE);
    m_btnShoulderBolt.EnableWindow(FALSE);
    m_btnCavitySideScrew.EnableWindow(m_bHasTopPlate);
  }
  m_btnGuidePinBush.EnableWindow(m_strGateType != kSimplifiedPinPointGate);
}

// ---- lists ----

int CDlgMoldbase::FillMoldBaseTypeList() {
  m_listType.DeleteAllItems();
  int index = 0;
  for (const MoldBaseTypeRow* row : MoldBaseTypesShown(m_strGateType, R().GPSUPPLIER)) {
    const int item = m_listType.InsertItem(index++, row->Label(), row->image);
    m_listType.SetItemData(item, static_cast<DWORD_PTR_T>(row->key));
  }
  return 0;
}

int CDlgMoldbase::FillWidthCombo() {
  FillComboWithSeries(&m_cmbWidth, WidthSeriesPath(m_strPlateSupplier, m_strGateType));
  return 0;
}

int CDlgMoldbase::FillLengthCombo() {
  FillComboWithSeries(&m_cmbLength, LengthSeriesPath(m_strPlateSupplier, m_strGateType, m_strWidth));
  return 0;
}

// ---- derived values ----

int CDlgMoldbase::ComputeDerivedHeights() {
  ::ComputeDerivedHeights(m_strGateType);
  return 0;
}

int CDlgMoldbase::ComputeWeightAndCentroid() {
  const WeightTexts texts = ComputeWeightsAndCentroids(m_strGateType, m_strWidth, m_strLength, m_bHasTopPlate);
  m_strTotalWeight = texts.totalWeight;
  m_strCavityWeight = texts.cavityWeight;
  m_strCoreWeight = texts.coreWeight;
  m_strTotalCentroid = texts.totalCentroid;
  m_strCavityCentroid = texts.cavityCentroid;
  m_strCoreCentroid = texts.coreCentroid;
  return 0;
}

// ---- paint ----

// A minimised dialog only erases its icon's background. Otherwise the caption logo, then the
// preview in the area of the hidden frame 3062: a white box with a black border over the last
// picture, the divider between the section and the plan, the layout of the record, the
// texts, the section and the plan. Nothing is kept but the layout members.
void CDlgMoldbase::OnPaint() {
  if (IsIconic()) {
    PaintCaptionLogo(this);
    return;
  }
  DrawCaptionLogo(this);
  {
    const MoldBaseDialogStateType& s = MoldBaseDialogState;
    CClientDC dc(this);
    dc.Rectangle(s.PreviewOffsetX, s.PreviewOffsetY, s.PreviewOffsetX + s.PreviewScaleX,
                 s.PreviewOffsetY + s.PreviewScaleY);
    CGdiObject* previousPen = dc.SelectStockObject(BLACK_PEN);
    DrawLine(&dc, MapPreviewX(375), s.PreviewOffsetY, MapPreviewX(375), s.PreviewOffsetY + s.PreviewScaleY);
    static_cast<PreviewLayout&>(*this) = ComputePreviewLayout(m_bHasTopPlate);

    CFont font;
    font.CreateFont(10, 6, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "宋体");
    dc.SetBkMode(TRANSPARENT);
    CFont* previousFont = dc.SelectObject(&font);
    DrawPreviewTexts(&dc, *this, m_bHasTopPlate);
    CPen centreLine(PS_DASHDOT, 1, RGB(255, 0, 0));
    if (SectionShown()) DrawPreviewSection(&dc, *this, m_bHasTopPlate, &centreLine);
    if (PlanShown()) DrawPreviewPlan(&dc, *this, m_bHasTopPlate, &centreLine);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousFont);
  }
  Default();
}

void CDlgMoldbase::Redraw() {
  OnPaint();
  UpdateData(FALSE);
}

// ---- choices ----

namespace {

// The text of the entry now selected in a combo (not the text of its edit part); false
// when none is selected.
bool SelectedText(const CComboBox& combo, CString* text) {
  const int index = combo.GetCurSel();
  if (index < 0) return false;
  combo.GetLBText(index, *text);
  return true;
}

// The position (from 1) of the last entry of the combo equal to the text, 0 for none.
int LastPositionOf(const CComboBox& combo, const CString& text) {
  int position = 0;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString entry;
    combo.GetLBText(i, entry);
    if (entry == text) position = i + 1;
  }
  return position;
}

// The standard lengths that follow a new size, in their order.
void ComputeLengthsOfSize(bool withReturnPinScrew) {
  ComputeGuidePinStep();
  ComputeEgpLength();
  ComputeCoreScrewLength();
  ComputeCavityScrewLength();
  ComputeSpaceBlockScrewLength();
  ComputeEjectorPlateScrewLength();
  if (withReturnPinScrew) ComputeReturnPinScrewLength();
  ComputeCoreCenterSleeveLength();
  ComputeCavityCenterSleeveLength();
}

// The core-plate screw rows, the cavity screw length, the cavity-plate screw rows.
void SetPlateScrewsWithCavityLength() {
  SetCoreScrewColumns();
  SetCoreScrewFirstRows();
  MirrorCoreScrewRows();
  ComputeCavityScrewLength();
  SetCavityScrewColumns();
  SetCavityScrewRows();
}

}  // namespace

// The gate type filters the size and type lists, sets the gate's plate options and buttons
// and its top clamp plate, and places the guide pins, support pins and plate screws anew for
// the standard size in use. No type is chosen afterwards.
void CDlgMoldbase::OnSelchangeGateType() {
  UpdateData(TRUE);
  if (!SelectedText(m_cmbGateType, &m_strGateType)) return;
  MoldBaseRecordType& r = R();
  r.MBTYPE = m_strGateType;
  FillWidthCombo();
  FillLengthCombo();
  FillMoldBaseTypeList();
  if (m_strGateType == kSimplifiedPinPointGate) {
    r.STR_PLT = "NO";
    r.CLEARANCE = "0";
  } else {
    r.CLEARANCE = "1";
  }
  EnableButtonsForGate();
  if (m_strGateType != kHotRunnerGate) r.CAV_ADDITION_PLT2 = "NO";
  const CString defaults = ReadPlateDefaults(r.MBSUPPLIER);
  const bool largeOrHot = r.MBTYPE == kLargeGate || r.MBTYPE == kHotRunnerGate;
  if (!defaults.IsEmpty()) r.THICKNESS_TP = GetItem(defaults, largeOrHot ? 5 : 6, 1);
  if (m_strGateType == kHotRunnerGate && RecordNumber(r.THICKNESS_RSP) < 68.0)
    r.THICKNESS_RSP = "70";
  else
    r.THICKNESS_RSP = MoldBaseDialogState.StartRunnerStripperThickness;
  FillComboWithSeries(&m_cmbGuideSupplier, GuideSupplierList(m_strGateType));

  // Without a component parameter file the positions stay as they are, as for a size.
  const ComponentParams params = ComponentParams::Read(m_strGuideSupplier, m_strGateType);
  const RefreshSizes sizes = SizesOf(m_strWidth, m_strLength);
  EdgeDistances edges;
  if (!params.Empty()) edges = StoreComponentParams(params, ParamLines::GateChange, m_strGateType, sizes);
  LoadGuidePinData(m_strGuideSupplier);
  if (!params.Empty()) PlaceGuidePins(edges, sizes, true, true);
  ComputeGuideBushLength();
  ComputeGuidePinStep();
  LoadSupportPinData(m_strGuideSupplier);
  if (!params.Empty() && IsPinPointGate(m_strGateType)) PlaceSupportPins(edges, sizes, true, true);
  ComputeSupportPinBushLengths(m_strGateType == kPinPointGate);
  SetPlateScrewsWithCavityLength();
  SetSpaceBlockScrews();

  r.MOLDBASETYPE.Empty();
  m_bHasTopPlate = true;
  Redraw();
}

// The plate supplier's size lists; the sizes shown stay as they were.
void CDlgMoldbase::OnSelchangePlateSupplier() {
  UpdateData(TRUE);
  if (!SelectedText(m_cmbPlateSupplier, &m_strPlateSupplier)) return;
  R().MBSUPPLIER = m_strPlateSupplier;
  FillWidthCombo();
  FillLengthCombo();
  UpdateData(FALSE);
}

// A standard width: its lengths, its default plate thicknesses in the column of the length
// in use, the derived values, and the whole component data of the standard size.
void CDlgMoldbase::OnSelchangeWidth() {
  UpdateData(TRUE);
  if (!SelectedText(m_cmbWidth, &m_strWidth)) return;
  MoldBaseRecordType& r = R();
  r.MBW = r.MBWIDTH = m_strWidth;
  FillLengthCombo();
  const CString defaults = ReadPlateDefaults(m_strPlateSupplier);
  if (!defaults.IsEmpty())
    if (const int k = LastPositionOf(m_cmbLength, r.MBL); k > 0) ApplyPlateDefaults(defaults, k, m_strGateType);
  ComputeDerivedHeights();
  ComputeWeightAndCentroid();
  ComputeStandardWidth(r.GPSUPPLIER, m_strGateType, RecordNumber(m_strWidth));
  RefreshComponents(true);
  Redraw();
}

// A standard length: as a width, in the column of the chosen length, with the eyebolt
// counts of the length. Also the derived heights, the guide bush length, the guide pin step
// and the fifth and sixth return and ejector guide pins follow, as after a width: the plate
// thicknesses, the guide pin and the ejector plates may all change with the length.
void CDlgMoldbase::OnSelchangeLength() {
  UpdateData(TRUE);
  if (!SelectedText(m_cmbLength, &m_strLength)) return;
  MoldBaseRecordType& r = R();
  r.MBL = r.MBLENGTH = m_strLength;
  MoldBaseDialogState.EyeboltCountA = MoldBaseDialogState.EyeboltCountB =
      EyeboltCountForLength(RecordNumber(m_strLength));
  const CString defaults = ReadPlateDefaults(m_strPlateSupplier);
  if (!defaults.IsEmpty()) ApplyPlateDefaults(defaults, m_cmbLength.GetCurSel() + 1, m_strGateType);
  ComputeDerivedHeights();
  ComputeWeightAndCentroid();
  ComputeStandardLength(r.GPSUPPLIER, m_strGateType, RecordNumber(m_strLength));
  RefreshComponents(false);
  Redraw();
}

// The component data refresh of a size chosen from the lists. Without a component parameter
// file only the standard lengths are recomputed, for the plates as they are now.
void CDlgMoldbase::RefreshComponents(bool width) {
  const ComponentParams params = ComponentParams::Read(m_strGuideSupplier, m_strGateType);
  if (!params.Empty()) {
    const RefreshSizes sizes = SizesOf(m_strWidth, m_strLength);
    const EdgeDistances edges = StoreComponentParams(params, ParamLines::All, m_strGateType, sizes);
    LoadGuidePinData(m_strGuideSupplier);
    PlaceGuidePins(edges, sizes, true, true);
    ComputeGuideBushLength();
    LoadSupportPinData(m_strGuideSupplier);
    if (IsPinPointGate(m_strGateType)) PlaceSupportPins(edges, sizes, true, true);
    ComputeSupportPinBushLengths(m_strGateType == kPinPointGate);
    LoadReturnPinsData(m_strGuideSupplier);
    PlaceReturnPins(edges, sizes, true);
    LoadEgpData();
    PlaceEjectorGuidePins(edges, sizes, true);
    SetAllScrewPatterns();
    // A length changes the return-pin screw only when the file was read.
    if (!width) ComputeReturnPinScrewLength();
    LoadScrewsData();
    SetCenterSleeveDiameters();
    LoadCenterSleevesData();
  }
  ComputeLengthsOfSize(width);
}

// A guide supplier: it supplies the ejector guide pins too; its catalogue gives the standard
// size and every component of the mold base anew (a HASCO guide bush is always shouldered).
void CDlgMoldbase::OnSelchangeGuideSupplier() {
  UpdateData(TRUE);
  if (!SelectedText(m_cmbGuideSupplier, &m_strGuideSupplier)) return;
  MoldBaseRecordType& r = R();
  r.GPSUPPLIER = r.EGPSUPPLIER = m_strGuideSupplier;
  if (r.GPSUPPLIER == "HASCO" && r.GBUSHTYPE == "Straight") {
    AfxMessageBox("HASCO标准无直身导套系列。");
    r.GBUSHTYPE = "Shoulder";
  }
  FillMoldBaseTypeList();
  ComputeStandardWidth(r.GPSUPPLIER, m_strGateType, RecordNumber(m_strWidth));
  ComputeStandardLength(r.GPSUPPLIER, m_strGateType, RecordNumber(m_strLength));

  // Without a component parameter file the catalogue data of the supplier is still loaded,
  // but no position moves (as for a size without one).
  const ComponentParams params = ComponentParams::Read(m_strGuideSupplier, m_strGateType);
  const RefreshSizes sizes = SizesOf(m_strWidth, m_strLength);
  EdgeDistances edges;
  if (!params.Empty()) edges = StoreComponentParams(params, ParamLines::All, m_strGateType, sizes);
  LoadGuidePinData(m_strGuideSupplier);
  LoadHotRunnerGuidePinData(m_strGuideSupplier, r.DIA_HRGPIN);
  if (!params.Empty()) PlaceGuidePins(edges, sizes, true, true);
  ComputeGuideBushLength();
  ComputeGuidePinStep();
  ComputeGuidePinLength();
  LoadSupportPinData(m_strGuideSupplier);
  if (!params.Empty() && IsPinPointGate(m_strGateType)) PlaceSupportPins(edges, sizes, true, true);
  ComputeSupportPinBushLengths(m_strGateType == kPinPointGate);
  LoadReturnPinData(m_strGuideSupplier, r.DIA_RP);
  if (!params.Empty()) PlaceReturnPins(edges, sizes, true);
  LoadAdditionalReturnPinData(m_strGuideSupplier, r.DIA_RP2);
  LoadScrewDataOrSay(LoadReturnPinScrewData, ComponentCatalogueData.RPDATA_4);
  LoadScrewDataOrSay(LoadAdditionalReturnPinScrewData, ComponentCatalogueData.RP2DATA_4);
  LoadEgpData();
  if (!params.Empty()) PlaceEjectorGuidePins(edges, sizes, true);
  ComputeEgpLength();
  ComputeCoreScrewLength();
  SetPlateScrewsWithCavityLength();
  ComputeSpaceBlockScrewLength();
  SetSpaceBlockScrews();
  ComputeEjectorPlateScrewLength();
  SetEjectorPlateScrews();
  ComputeReturnPinScrewLength();
  ComputeAdditionalReturnPinScrewLength();
  LoadScrewsData();
  SetCenterSleeveDiameters();
  ComputeCoreCenterSleeveLength();
  ComputeCavityCenterSleeveLength();
  LoadCenterSleevesData();
  Redraw();
}

// A typed width or length: taken as typed (no standard size), the weights, and the pins and
// screws placed anew from the edge distances of the standard size in use. A text whose
// number is not above 0 is replaced by the size the record holds.
void CDlgMoldbase::OnKillfocusWidth() { TakeTypedSize(true); }
void CDlgMoldbase::OnKillfocusLength() { TakeTypedSize(false); }

void CDlgMoldbase::TakeTypedSize(bool width) {
  UpdateData(TRUE);
  MoldBaseRecordType& r = R();
  CString& text = width ? m_strWidth : m_strLength;
  (width ? m_cmbWidth : m_cmbLength).GetWindowText(text);
  CString& stored = width ? r.MBWIDTH : r.MBLENGTH;
  if (!(RecordNumber(text) > 0.0)) {
    text = stored;
    UpdateData(FALSE);
    return;
  }
  stored = text;
  if (!width)
    MoldBaseDialogState.EyeboltCountA = MoldBaseDialogState.EyeboltCountB = EyeboltCountForLength(RecordNumber(text));
  ComputeWeightAndCentroid();
  const ComponentParams params = ComponentParams::Read(m_strGuideSupplier, m_strGateType);
  if (!params.Empty()) {
    const RefreshSizes sizes = SizesOf(m_strWidth, m_strLength);
    const EdgeDistances edges =
        StoreComponentParams(params, width ? ParamLines::TypedWidth : ParamLines::TypedLength, m_strGateType, sizes);
    PlaceGuidePins(edges, sizes, width, !width);
    if (IsPinPointGate(m_strGateType)) PlaceSupportPins(edges, sizes, width, !width);
    PlaceReturnPins(edges, sizes, width);
    PlaceEjectorGuidePins(edges, sizes, width);
    SetCoreScrewColumns();
    SetCoreScrewFirstRows();
    if (width) {
      MirrorCoreScrewRows();
      SetCavityScrewColumns();
    } else {
      if (sizes.vertical) SpaceCoreScrewRows();
      SpaceCavityScrewRows();
    }
    SetSpaceBlockScrews();
    SetEjectorPlateScrews();
  }
  Redraw();
}

// A click on the type list applies the type of the item selected last (the list's selection
// mark), also when the click hit no item; before any item was selected it does nothing.
void CDlgMoldbase::OnClickTypeList(NMHDR* /*pNMHDR*/, LRESULT* pResult) {
  const int item = m_listType.GetSelectionMark();
  if (item < 0) return;
  MoldBaseRecordType& r = R();
  const int key = static_cast<int>(m_listType.GetItemData(item));
  const CString supportPlate = r.SUPPORT_PLT, stripperPlate = r.STR_PLT, openSupportPlate = r.OPEN_SP;
  m_bHasTopPlate = true;
  if (const MoldBaseTypeRow* row = FindMoldBaseType(key, m_strGateType)) {
    ApplyMoldBaseType(*row);
    if (!row->topClampPlate) m_bHasTopPlate = false;
  }
  if (r.SUPPORT_PLT != "YES") r.CORE_ADDITION_PLT1 = "NO";
  m_btnCavitySideScrew.EnableWindow(!IsPinPointGate(m_strGateType) && m_bHasTopPlate);
  ComputeWeightAndCentroid();
  const bool supportChanged = r.SUPPORT_PLT != supportPlate || r.OPEN_SP != openSupportPlate;
  if (supportChanged) ComputeCoreScrewLength();
  ComputeCavityScrewLength();
  if (supportChanged) ComputeCoreCenterSleeveLength();
  if (supportChanged || r.STR_PLT != stripperPlate || r.GPINLOCATION != MoldBaseDialogState.StartGuidePinLocation) {
    // The guide pin's fixing length follows the plate it is fixed in: the support plate when
    // it opens, else the B plate (or the A plate).
    ComputeGuidePinStep();
    ComputeGuidePinLength();
  }
  Redraw();
  *pResult = 0;
}

// Loads a saved mold base: the whole record, and what the dialog derives from it when it
// opens (lists, standard size, top clamp plate, buttons, catalogue data). The values at the
// dialog's opening stay: the build compares with them. A file whose gate type is none of the
// four is refused, and nothing changes.
void CDlgMoldbase::OnBnClickedLoadMoldBase() {
  {
    CDlgLoadMBData dialog;
    dialog.DoModal();
  }
  ActivateCurrentWindow();
  if (!MoldBaseLoadPath.IsEmpty()) LoadMoldBase(MoldBaseLoadPath);
  UpdateData(FALSE);
}

void CDlgMoldbase::LoadMoldBase(const CString& path) {
  if (!LoadSavedMoldBase(path)) return;
  m_strGateType = R().MBTYPE;
  m_strPlateSupplier = R().MBSUPPLIER;
  m_strGuideSupplier = R().GPSUPPLIER;
  m_strWidth = R().MBWIDTH;
  m_strLength = R().MBLENGTH;
  m_bHasTopPlate = HasTopClampPlate(R().MOLDBASETYPE);
  FillMoldBaseTypeList();
  FillComboWithSeries(&m_cmbGuideSupplier, GuideSupplierList(m_strGateType));
  FillWidthCombo();
  FillLengthCombo();
  ComputeStandardWidth(R().GPSUPPLIER, m_strGateType, RecordNumber(m_strWidth));
  ComputeStandardLength(R().GPSUPPLIER, m_strGateType, RecordNumber(m_strLength));
  EnableButtonsForGate();
  LoadComponentCatalogueData(R().GPSUPPLIER);
  ComputeWeightAndCentroid();
  OnPaint();
}

// ---- closing ----

void CDlgMoldbase::OnOK() {
  if (!UpdateData(TRUE)) return;
  MoldBaseChoices choices;
  choices.GateType = m_strGateType;
  choices.PlateSupplier = m_strPlateSupplier;
  choices.GuideSupplier = m_strGuideSupplier;
  choices.Width = m_strWidth;
  choices.Length = m_strLength;
  choices.HasTopClampPlate = m_bHasTopPlate;
  const MoldBaseBuildResult result = BuildMoldBase(MakeMoldBaseBuildInput(choices));
  if (result.Outcome != MoldBaseBuildOutcome::Built) {
    EndDialog(IDCANCEL);  // nothing, or not everything, was built
    return;
  }
  DiscardComponentLocations();
  EndDialog(IDOK);
}

void CDlgMoldbase::OnCancel() {
  DiscardComponentLocations();
  CDialog::OnCancel();
}
