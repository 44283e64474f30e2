/*
 * Edits the locating ring of the sprue system and writes the result back to the models in session.
 * Opening reads the ring part's dimensions and parameters into m_spec and m_series; choosing a
 * series refills the list of specs, and choosing a spec loads its catalogue file into the fields.
 * Saving goes to the catalogue, while model dimensions wait for OK, which sets the ring, then its
 * screw, and regenerates the assemblies last. Handlers that change fields call UpdateData(TRUE)
 * first and UpdateData(FALSE) at the end, since an exchange copies all the fields at once.
 */
#include "components/locating_ring_dialog.h"

#include <cstdlib>

#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "common/wide_text.h"
#include "components/sprue_symbols.h"
#include "win32/file_system.h"

namespace {

enum : int {
  kSeriesTree = 2391,
  kSeries = 2392,
  kSpecTree = 2393,
  kSpecName = 2394,
  kDrawingFrame = 2395,
  kSaveButton = 2396,
  kSketchFrame = 2397,
  kDia = 2398,
  kThickness = 2399,
  kBore = 2400,
  kInner = 2401,
  kT1 = 2402,
  kHornDepth = 2403,
  kOuter = 2404,
  kPitchCircle = 2405,
  kScrews = 2406,
  kScrewSize = 2407,
  kChamfer = 2408,
  kHorn = 2409,
};

// The path is appended to AddInRootFolder without a separator, so that root has to end in one.
// Folders below it are series, and the files in them are specs.
constexpr const char* kCatalogue = "component_info\\locating_ring";

// Rounds to a whole number as text, so 0.1 * 10 reads exactly "1" and a switch can be compared
// with "0" as a string.
CString Whole(double value) {
  CString text;
  text.Format("%0.0f", value);
  return text;
}

// ProMdlInit finds a model already in memory and loads nothing from disk. Null means that the name
// does not fit a ProName or that no such model is in session; callers then skip that model's step.
ProMdl InSession(const CString& name, ProMdlType type) {
  ProName wide;
  ProMdl model = nullptr;
  if (!ToWideBuffer(name.str(), wide, PRO_NAME_SIZE) || ProMdlInit(wide, type, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLocatingRing, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(1, &CDlgLocatingRing::OnBnClickedOk)
  ON_NOTIFY(TVN_SELCHANGED, kSeriesTree, &CDlgLocatingRing::OnTvnSelchangedSeriesTree)
  ON_BN_CLICKED(2, &CDlgLocatingRing::OnBnClickedCancel)
  ON_NOTIFY(TVN_SELCHANGED, kSpecTree, &CDlgLocatingRing::OnTvnSelchangedSpecTree)
  ON_CBN_SELCHANGE(kHorn, &CDlgLocatingRing::OnCbnSelchangeHornHole)
  ON_BN_CLICKED(kSaveButton, &CDlgLocatingRing::OnBnClickedSaveData)
  ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgLocatingRing::CDlgLocatingRing(CWnd* parent) : CDialog(IDD, parent) {}

// The ring type and the three switches have no control here, so an exchange leaves them as the
// ring or a spec file gave them.
void CDlgLocatingRing::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSeries, m_series);
  DDX_Text(pDX, kSpecName, m_specName);
  DDX_Text(pDX, kDia, m_spec.dia);
  DDX_Text(pDX, kThickness, m_spec.thickness);
  DDX_Text(pDX, kBore, m_spec.bore);
  DDX_Text(pDX, kInner, m_spec.inner);
  DDX_Text(pDX, kT1, m_spec.t1);
  DDX_Text(pDX, kHornDepth, m_spec.horn_depth);
  DDX_Text(pDX, kOuter, m_spec.outer);
  DDX_Text(pDX, kPitchCircle, m_spec.pitch_circle);
  DDX_CBString(pDX, kScrews, m_spec.screws);
  DDX_CBString(pDX, kScrewSize, m_spec.screw_size);
  DDX_Text(pDX, kChamfer, m_spec.chamfer);
  DDX_CBString(pDX, kHorn, m_spec.horn);
  DDX_Control(pDX, kDrawingFrame, m_drawingFrame);
  DDX_Control(pDX, kSketchFrame, m_sketchFrame);
  DDX_Control(pDX, kHorn, m_comboHorn);
  DDX_Control(pDX, kSeriesTree, m_treeSeries);
  DDX_Control(pDX, kSpecTree, m_treeSpec);
  DDX_Control(pDX, kSaveButton, m_btnSave);
}

// Lets OnInitDialog give up before the dialog is shown: EndDialog takes effect once that handler
// returns, with the same result as a finished OK.
BOOL CDlgLocatingRing::Stop() {
  EndDialog(IDOK);
  return FALSE;
}

// The old bitmaps have to go first, as a CBitmap holds one handle at a time. A drawing id of 0
// leaves m_drawing empty. The choice depends on m_spec.type, so that must be up to date before the
// call.
void CDlgLocatingRing::LoadPictures(RingPictureEvent event, bool horn) {
  const RingPictures pictures = RingPicturesFor(event, m_spec.type, horn);
  m_drawing.DeleteObject();
  m_sketch.DeleteObject();
  m_drawingId = pictures.drawing;
  m_sketchId = pictures.sketch;
  if (m_drawingId) m_drawing.LoadBitmap(m_drawingId);
  m_sketch.LoadBitmap(m_sketchId);
}

void CDlgLocatingRing::DrawPictures() {
  DrawBitmapStretched(&m_drawingFrame, m_drawing);
  DrawBitmapStretched(&m_sketchFrame, m_sketch);
}

// The series becomes part of a path, so a name that is not a single path component just leaves the
// list empty.
void CDlgLocatingRing::FillSpecTree(const CString& series) {
  EmptyTree(&m_treeSpec);
  if (win32::IsSafePathComponent(series.str()))
    FillTreeWithCatalogueFiles(&m_treeSpec, AddInRootFolder + kCatalogue + "\\" + series, TVI_ROOT);
}

BOOL CDlgLocatingRing::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  ProMdl current = nullptr;
  ProMdlCurrentGet(&current);
  // The prefix has to be known before the next step, since the assembly, the ring and the screw
  // are found by names built from it.
  if (!KnowPartPrefix(current)) return Stop();
  if (!RetrieveModel(ProjectSettings.PartPrefix + "_sprue_sys.asm", PRO_MDL_ASSEMBLY)) {
    ShowMessage(kNoModelFileMessage);
    return Stop();
  }
  if (ProMdl ring = InSession(ProjectSettings.PartPrefix + "_locating_ring", PRO_MDL_PART)) {
    ProDimension* dims = nullptr;
    CollectDimensions(ring, &dims);
    // A symbol the ring lacks leaves its field as it is.
    auto read = [&](const char* symbol, CString* field, auto format) {
      double value = 0;
      if (GetDimValueBySymbol(dims, symbol, &value) == PRO_TK_NO_ERROR) *field = format(value);
    };
    // The ring holds its switches as tenths: 0.1 becomes "1" in m_spec, and OK divides by 10
    // again.
    auto tenths = [](double v) { return Whole(v * 10); };
    auto shown = [](double v) { return FormatNumber(v, 2); };
    namespace t = sprue_templates::locating_ring;
    read(t::kHorn, &m_spec.switch1, tenths);
    m_spec.horn = m_spec.switch1 == "0" ? "NO" : "YES";
    read(t::kSwitch2, &m_spec.switch2, tenths);
    read(t::kSwitch3, &m_spec.switch3, tenths);
    read(t::kDiameter, &m_spec.dia, shown);
    read(t::kBore, &m_spec.bore, shown);
    read(t::kThickness, &m_spec.thickness, shown);
    read(t::kT1, &m_spec.t1, shown);
    read(t::kOuter, &m_spec.outer, shown);
    read(t::kScrewCount, &m_spec.screws, Whole);
    read(t::kScrewSize, &m_spec.screw_size, Whole);
    read(t::kPitchRadius, &m_spec.pitch_circle, [](double v) { return FormatNumber(v * 2, 2); });
    read(t::kHornDepth, &m_spec.horn_depth, shown);
    read(t::kInner, &m_spec.inner, shown);
    read(t::kChamfer, &m_spec.chamfer, shown);
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
    ProModelitem self;
    ProMdlToModelitem(ring, &self);
    m_spec.type = GetParamValue("TYPE", &self);
    m_series = GetParamValue("STANDARD", &self);
  }
  m_specName.Empty();
  LoadPictures(RingPictureEvent::Opening, m_spec.switch1 != "0");
  m_treeSeries.SetItemHeight(18);
  FillTreeWithFolders(&m_treeSeries, AddInRootFolder + kCatalogue + "\\*.*", TVI_ROOT);
  m_treeSpec.SetItemHeight(18);
  FillSpecTree(m_series);
  ok_cancel_.Apply(this);
  PlaceAtRightOfScreen(this);
  UpdateData(FALSE);
  return TRUE;
}

void CDlgLocatingRing::OnTvnSelchangedSeriesTree(NMHDR*, LRESULT* result) {
  *result = 0;
  const HTREEITEM item = m_treeSeries.GetSelectedItem();
  if (!item) return;  // the list emptied: nothing chosen
  // Takes in what was typed so far; without it the closing UpdateData(FALSE) would put the old
  // member values back over the designer's entries.
  UpdateData(TRUE);
  m_series = m_treeSeries.GetItemText(item);
  FillSpecTree(RealItemName(&m_treeSeries, item));
  UpdateData(FALSE);
}

// The folder comes from the series field and the file from the tree, so the field must still name
// the series whose files are listed. The pictures are chosen after the file is read, because it
// may bring another ring type.
void CDlgLocatingRing::OnTvnSelchangedSpecTree(NMHDR*, LRESULT* result) {
  *result = 0;
  const HTREEITEM item = m_treeSpec.GetSelectedItem();
  if (!item) return;
  UpdateData(TRUE);
  m_specName = m_treeSpec.GetItemText(item);
  const CString file = RealItemName(&m_treeSpec, item);
  if (win32::IsSafePathComponent(m_series.str()) && win32::IsSafePathComponent(file.str()))
    ReadRingSpec(AddInRootFolder + kCatalogue + "\\" + m_series + "\\" + file, &m_spec);
  LoadPictures(RingPictureEvent::SpecChosen, m_spec.horn != "NO");
  DrawPictures();
  UpdateData(FALSE);
}

void CDlgLocatingRing::OnCbnSelchangeHornHole() {
  UpdateData(TRUE);
  const int chosen = m_comboHorn.GetCurSel();
  CString horn;
  if (chosen >= 0) m_comboHorn.GetLBText(chosen, horn);
  // The entry decides by its text ("NO" is without a horn hole), whatever place the list gives it.
  LoadPictures(RingPictureEvent::HornChoice, horn != "NO");
  DrawPictures();
  // Set after the exchange at the top, which can still deliver the previous entry while the
  // selection is changing.
  if (chosen >= 0) m_spec.horn = horn;
  UpdateData(FALSE);
}

void CDlgLocatingRing::OnBnClickedSaveData() {
  UpdateData(TRUE);
  // Emptying and refilling the tree can move its selection, and the handler for that overwrites
  // m_series. This copy brings the saved name back before the fields are shown.
  const CString series = m_series;
  if (m_series.IsEmpty() || m_spec.dia.IsEmpty() || m_spec.thickness.IsEmpty()) return;
  if (!SaveRingSpec(m_series, m_spec)) return;  // said why
  EmptyTree(&m_treeSeries);
  FillTreeWithFolders(&m_treeSeries, AddInRootFolder + kCatalogue + "\\*.*", TVI_ROOT);
  FillSpecTree(m_series);
  ShowMessage("当前的规格已保存");
  m_series = series;
  UpdateData(FALSE);
}

// Default() lets the standard handling validate the window; without it Windows would keep sending
// WM_PAINT.
void CDlgLocatingRing::OnPaint() {
  if (IsIconic()) {
    PaintCaptionLogo(this);
    return;
  }
  DrawCaptionLogo(this);
  DrawPictures();
  Default();
}

void CDlgLocatingRing::OnBnClickedOk() {
  UpdateData(TRUE);
  const CString& prefix = ProjectSettings.PartPrefix;
  if (ProMdl ring = InSession(prefix + "_locating_ring", PRO_MDL_PART)) {
    // The horn-hole entry in force decides the switch, by its text.
    const int chosen = m_comboHorn.GetCurSel();
    if (chosen >= 0) {
      CString horn;
      m_comboHorn.GetLBText(chosen, horn);
      m_spec.switch1 = horn == "NO" ? "0" : "1";
    }
    ProDimension* dims = nullptr;
    CollectDimensions(ring, &dims);
    // Empty or non-numeric text gives 0 with atof, so an empty field is written to the ring as 0.
    auto num = [](const CString& text) { return std::atof(text); };
    namespace t = sprue_templates::locating_ring;
    // The inverse of the reading at opening: switch "1" becomes 0.1, and a pitch circle of 90
    // becomes a radius of 45.
    const std::pair<const char*, double> rows[] = {{t::kHorn, num(m_spec.switch1) / 10},
                                                   {t::kSwitch2, num(m_spec.switch2) / 10},
                                                   {t::kSwitch3, num(m_spec.switch3) / 10},
                                                   {t::kDiameter, num(m_spec.dia)},
                                                   {t::kBore, num(m_spec.bore)},
                                                   {t::kThickness, num(m_spec.thickness)},
                                                   {t::kT1, num(m_spec.t1)},
                                                   {t::kScrewSize, num(m_spec.screw_size)},
                                                   {t::kScrewCount, num(m_spec.screws)},
                                                   {t::kPitchRadius, num(m_spec.pitch_circle) * 0.5},
                                                   {t::kHornDepth, num(m_spec.horn_depth)},
                                                   {t::kInner, num(m_spec.inner)},
                                                   {t::kChamfer, num(m_spec.chamfer)},
                                                   {t::kOuter, num(m_spec.outer)}};
    for (const auto& [symbol, value] : rows) SetDimValueBySymbol(dims, symbol, value);
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
    ProModelitem self;
    ProMdlToModelitem(ring, &self);
    // Stored so that the next opening finds the ring type and series again, which the dimensions
    // do not tell.
    SetParamValue("TYPE", m_spec.type, &self);
    SetParamValue("STANDARD", m_series, &self);
  }
  if (ProMdl screw = InSession(prefix + "_screw_loc", PRO_MDL_PART)) {
    ProDimension* dims = nullptr;
    CollectDimensions(screw, &dims);
    SetDimValueBySymbol(dims, sprue_templates::ring_screw::kSize.symbol, std::atof(m_spec.screw_size));
    // A ring type without a rule, or no standard lengths for the size, leaves the length.
    const CString series_file = m_spec.screw_size + "ScrewLSeries.txt";
    // The screw size picks the file of standard lengths, "6" giving "6ScrewLSeries.txt", and the
    // required length then picks the entry in it.
    const std::optional<double> required = RequiredRingScrewLength(m_spec);
    if (required && win32::IsSafePathComponent(series_file.str())) {
      const CString length = PickSeriesValue(AddInRootFolder + "component_info\\screw\\" + series_file, *required);
      if (!length.IsEmpty())
        SetDimValueBySymbol(dims, sprue_templates::ring_screw::kLength.symbol, std::atof(length));
    }
    if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  }
  // Regeneration waits until both ring and screw have their new dimensions. The sprue system is
  // only looked up in session, while the cavity assembly goes through RetrieveModel.
  if (ProMdl sprue = InSession(prefix + "_sprue_sys", PRO_MDL_ASSEMBLY)) ProSolidRegenerate(sprue, 0);
  if (ProMdl cavity = RetrieveModel(prefix + "_cavity.asm", PRO_MDL_ASSEMBLY)) ProSolidRegenerate(cavity, 0);
  RepaintCurrentWindow();
  m_drawing.DeleteObject();
  m_sketch.DeleteObject();
  UpdateData(FALSE);
  EndDialog(IDOK);
}

// No dimension has to be put back, since only OK writes them; just the bitmaps are released.
void CDlgLocatingRing::OnBnClickedCancel() {
  m_drawing.DeleteObject();
  m_sketch.DeleteObject();
  CDialog::OnCancel();
}
