/*
 * Turns the entries of a lifter screwed to a slide block into part and assembly values, reads such
 * a design back, and keeps the shown stroke and clearances current while the designer types. An
 * edit runs through a handler that pulls the controls into the string members, recomputes only the
 * results that depend on that entry, and pushes the text back. The screw columns are shared state:
 * ReadScrewData loads them for one size, and both UpdateP and PlanBuild rely on them matching M.
 * PlanBuild therefore loads them again before it computes the screw length and lists the part
 * jobs.
 */
#include "ejection/lifter_b_dialog.h"

#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "ejection/lifter_common.h"
#include "ejection/lifter_placement.h"
#include "ejection/lifter_symbols.h"

namespace {

// These ids belong to this dialog's own resource. Several fields have other numbers than in the
// type A dialog, so the two lists cannot be exchanged.
enum : int {
  kT = 2399, kB = 2430, kAlpha = 2871, kG = 2872, kJ = 2873, kK = 2535, kL = 2419, kH = 2427, kW = 2791, kE = 2403,
  kF = 2432, kM = 2407, kL1 = 2881, kH1 = 2431, kW1 = 2883, kC1 = 2884, kC2 = 2885, kC3 = 2886, kC4 = 2887,
  kIntegral = 2867, kLifterNo = 2866, kEjectStroke = 2892, kLifterStroke = 2868, kP = 2890, kQ = 2891,
  kPreview = 3056, kAssemble = 3008, kCut = 3200, kFromModel = 3202,
};


// A cosine this small stands for 0: α of 90 degrees.
bool CosineUsable(double a) { return std::fabs(std::cos(a)) > 1e-9; }

// A value that cannot be computed shows as a dash, for example "P=- mm", instead of a number left
// from earlier entries.
CString Clearance(const char* label, double value, bool finite) {
  CString text;
  if (finite)
    text.Format("%s%0.1f mm", label, value);
  else
    text.Format("%s- mm", label);
  return text;
}

}  // namespace

const LifterType CDlgLifterB::kType = {"lifter_b", "component_model\\lifter\\lifter_type_B\\", "lifter_b.asm", 29,
                                       lifter_templates::assembly_b::kK,
                                       kCut,       2285,  "ADTM5",  "ADTM6", false};

// A stroke of 50 at α = 10 gives 50·0.1763 = 8.8. The sign of α carries over to the result.
bool LifterBStroke(double stroke, double alpha, double* value) {
  const double a = alpha * kDegree;
  // The cosine is tested because the tangent would not reveal the problem: in floating point, tan
  // 90° is a huge but finite number that isfinite accepts. On this path the output keeps the
  // caller's value.
  if (!CosineUsable(a)) return false;
  *value = stroke * std::tan(a);
  return std::isfinite(*value);
}

bool LifterBClearances(double alpha, double g, double j, double t, double h, double l, double x, double* p, double* q) {
  const double a = alpha * kDegree;
  if (!CosineUsable(a)) return false;
  *p = g + j * std::sin(a) + (t - x) / (2.0 * std::cos(a)) - h * std::tan(a);
  *q = l - g - j * std::sin(a) - t / std::cos(a);
  return std::isfinite(*p) && std::isfinite(*q);
}

// Each step is type A's factor plus 1, because here it gives the full engagement measured from the
// end of x.
double LifterBThreadFactor(double m) { return m <= 6.5 ? 2.0 : (m <= 8.5 ? 1.9 : 1.7); }

// Each entry that P or Q depends on has a handler. M reacts only to a choice from its list, not to
// typing, which is why PlanBuild reads the screw data again.
BEGIN_MESSAGE_MAP(CDlgLifterB, CLifterDialog)
  ON_EN_CHANGE(kAlpha, &CDlgLifterB::OnEnChangeAlpha)
  ON_EN_CHANGE(kL, &CDlgLifterB::OnEnChangeL)
  ON_EN_CHANGE(kH, &CDlgLifterB::OnEnChangeH)
  ON_EN_CHANGE(kB, &CDlgLifterB::OnEnChangeB)
  ON_EN_CHANGE(kT, &CDlgLifterB::OnEnChangeT)
  ON_EN_CHANGE(kG, &CDlgLifterB::OnEnChangeG)
  ON_EN_CHANGE(kJ, &CDlgLifterB::OnEnChangeJ)
  ON_CBN_SELCHANGE(kM, &CDlgLifterB::OnCbnSelchangeM)
  ON_BN_CLICKED(kCut, &CDlgLifterB::OnBnClickedCut)
END_MESSAGE_MAP()

CDlgLifterB::CDlgLifterB(CWnd* parent) : CLifterDialog(IDD, kType, parent) {}

CDlgLifterB::~CDlgLifterB() = default;

void CDlgLifterB::DoDataExchange(CDataExchange* pDX) {
  CLifterDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kT, m_strT);
  DDX_Text(pDX, kB, m_strB);
  DDX_Text(pDX, kAlpha, m_strAlpha);
  DDX_Text(pDX, kG, m_strG);
  DDX_Text(pDX, kJ, m_strJ);
  DDX_Text(pDX, kK, m_strK);
  DDX_Text(pDX, kL, m_strL);
  DDX_Text(pDX, kH, m_strH);
  DDX_Text(pDX, kW, m_strW);
  DDX_Text(pDX, kE, m_strE);
  DDX_Text(pDX, kF, m_strF);
  DDX_CBString(pDX, kM, m_strM);
  DDX_Text(pDX, kL1, m_strL1);
  DDX_Text(pDX, kH1, m_strH1);
  DDX_Text(pDX, kW1, m_strW1);
  DDX_Text(pDX, kC1, m_strC1);
  DDX_Text(pDX, kC2, m_strC2);
  DDX_Text(pDX, kC3, m_strC3);
  DDX_Text(pDX, kC4, m_strC4);
  DDX_CBString(pDX, kIntegral, m_strIntegralGuide);
  DDX_Text(pDX, kLifterNo, m_strLifterNo);
  DDX_Text(pDX, kEjectStroke, m_strEjectStrokeText);
  DDX_Text(pDX, kLifterStroke, m_strLifterStrokeText);
  DDX_Text(pDX, kP, m_strPText);
  DDX_Text(pDX, kQ, m_strQText);
  DDX_Control(pDX, kAlpha, m_editAlpha);
  DDX_Control(pDX, kLifterNo, m_editLifterNo);
  DDX_Control(pDX, kT, m_editT);
  DDX_Control(pDX, kB, m_editB);
  DDX_Control(pDX, kG, m_editG);
  DDX_Control(pDX, kJ, m_editJ);
  DDX_Control(pDX, kL, m_editL);
  DDX_Control(pDX, kH, m_editH);
  // The combo box needs a control member besides its text, because OnCbnSelchangeM reads the
  // chosen list item directly.
  DDX_Control(pDX, kM, m_comboM);
  DDX_Control(pDX, kPreview, m_staticPreview);
  DDX_Control(pDX, kAssemble, m_btnAssemble);
  DDX_Control(pDX, kCut, m_btnCut);
  DDX_Control(pDX, kFromModel, m_btnFromModel);
}

// The nine columns are replaced together and only after a successful read, so they belong to a
// single size.
bool CDlgLifterB::ReadScrewData(CString size) {
  CStringArray row;
  if (ReadScrewDataRow(size, row) != PRO_TK_NO_ERROR) {
    AfxMessageBox(kImproperArgumentMessage, MB_OK | MB_ICONSTOP);
    return false;
  }
  CString* columns[] = {&m_strScrewCol3, &m_strScrewCol4, &m_strScrewCol5,  &m_strScrewCol6, &m_strScrewCol7,
                        &m_strScrewCol8, &m_strScrewCol9, &m_strScrewCol10, &m_strScrewCol11};
  // The entry at index 0 is skipped: row[1] is column 3 and row[9] is column 11. The row must
  // therefore hold at least ten entries.
  for (int i = 0; i < 9; ++i) *columns[i] = row[i + 1];
  return true;
}

// The parts are fetched in a chain in which a missing one stops the rest, so testing the screw
// alone covers body, slide block and guide block.
bool CDlgLifterB::ReadDesign(ProMdl assembly, const CString& index) {
  ProMdl body = RetrieveDesignPart(index, "lifter_b.prt", m_strLifterModelName, "_");
  ProMdl slide = body ? RetrieveDesignPart(index, "lifter_sl_block.prt", m_strSlideBlockModelName, "_") : nullptr;
  ProMdl guide = slide ? RetrieveDesignPart(index, "Lifter_GB_1.prt", m_strGuideModelName, "1_") : nullptr;
  // No dimension is read from this second guide block, and the result of the call does not decide
  // whether the design can be read.
  if (guide) RetrieveLifterModel(CString(kType.folder) + "Lifter_GB_2.prt", PRO_MDL_PART, true);
  ProMdl screw = guide ? RetrieveDesignPart(index, "Screw_SLB.prt", "Screw_SLB", "") : nullptr;
  if (!screw) {
    ShowMessage(kNoModelFileMessage);
    return false;
  }
  namespace lt = lifter_templates;
  namespace sb = lifter_templates::slide_block;
  double m = 0.0;
  // M's present text serves when the screw model has no size dimension.
  CString size = m_strM;
  if (DimensionBySymbol(screw, lt::slide_block_screw::kSize, &m)) size.Format("%0.0f", m);
  // The screw data is loaded before M and the dimensions are taken over, since P needs column 8 of
  // the same size.
  if (!ReadScrewData(size)) return false;  // said so; no field changes
  m_strM = size;
  ReadAssemblyValues(assembly);
  ReadDimensions(body, {{lt::body::kIncline, &m_strAlpha}, {lt::body::kB, &m_strB}, {lt::body::kT, &m_strT}});
  ReadDimensions(slide, {{sb::kL, &m_strL},
                         {sb::kH, &m_strH},
                         {sb::kW, &m_strW},
                         {sb::kF, &m_strF},
                         {sb::kE, &m_strE},
                         {sb::kG, &m_strG},
                         {sb::kJ, &m_strJ}});
  ReadGuideBlock(guide);
  return true;
}

// Changes only the string members; the caller has to push them to the controls.
void CDlgLifterB::UpdateDerived() {
  double stroke = 0.0;
  const bool finite = LifterBStroke(Num(m_strEjectorStroke), Num(m_strAlpha), &stroke);
  m_strLifterStrokeText = LifterStrokeText(stroke, finite);
  UpdateP();
  UpdateQ();
}

// Computes both clearances and keeps P. UpdateQ does the reverse, so a handler can refresh one
// text without the other.
void CDlgLifterB::UpdateP() {
  double p = 0.0, q = 0.0;
  const bool finite = LifterBClearances(Num(m_strAlpha), Num(m_strG), Num(m_strJ), Num(m_strT), Num(m_strH), Num(m_strL),
                                        Num(m_strScrewCol8), &p, &q);
  m_strPText = Clearance("P=", p, finite);
}

void CDlgLifterB::UpdateQ() {
  double p = 0.0, q = 0.0;
  const bool finite = LifterBClearances(Num(m_strAlpha), Num(m_strG), Num(m_strJ), Num(m_strT), Num(m_strH), Num(m_strL),
                                        Num(m_strScrewCol8), &p, &q);
  m_strQText = Clearance("Q=", q, finite);
}

// Only the stroke is tested. An α of 90 degrees fails here by the same cosine test that turns P
// and Q into dashes.
bool CDlgLifterB::DerivedFinite() const {
  double stroke = 0.0;
  return LifterBStroke(Num(m_strEjectorStroke), Num(m_strAlpha), &stroke);
}

// T, G and J occur in both formulas, so their handlers share this one. MFC holds back control
// notifications during UpdateData, so writing the fields back does not call the handler again.
void CDlgLifterB::OnEnChangeT() {
  UpdateData(TRUE);
  UpdateP();
  UpdateQ();
  UpdateData(FALSE);
}
void CDlgLifterB::OnEnChangeG() { OnEnChangeT(); }
void CDlgLifterB::OnEnChangeJ() { OnEnChangeT(); }

// H occurs only in P.
void CDlgLifterB::OnEnChangeH() {
  UpdateData(TRUE);
  UpdateP();
  UpdateData(FALSE);
}

// L occurs only in Q.
void CDlgLifterB::OnEnChangeL() {
  UpdateData(TRUE);
  UpdateQ();
  UpdateData(FALSE);
}

// A B of 20 sets W to 22. A W typed by hand is replaced the next time B changes.
void CDlgLifterB::OnEnChangeB() {
  UpdateData(TRUE);
  m_strW = FormatNumber(Num(m_strB) + 2.0, 2);
  UpdateData(FALSE);
}

void CDlgLifterB::OnCbnSelchangeM() {
  UpdateData(TRUE);
  // When this notification arrives, the edit part of a combo box still holds the old text, so the
  // exchange above fetched the previous M. The new one is taken from the list; with no selection
  // the index is -1 and the text stays.
  const int chosen = m_comboM.GetCurSel();
  if (chosen >= 0) m_comboM.GetLBText(chosen, m_strM);
  // Column 8 enters P but not Q, so only P is refreshed, and only when the size has screw data.
  if (ReadScrewData(m_strM)) UpdateP();
  UpdateData(FALSE);
}

bool CDlgLifterB::PlanBuild(bool renumber, std::vector<LifterPartJob>* jobs,
                            std::vector<std::pair<const char*, double>>* assembly_dims,
                            std::vector<std::pair<const char*, CString>>* assembly_params) {
  // The screw values must be those of the size M the designer sees (M may have been typed
  // rather than chosen), and M names the length series file.
  if (!IsDigitsOnly(m_strM)) {
    AfxMessageBox(kLifterScrewSizeMessage, MB_OK);
    return false;
  }
  CStringArray row;
  // This first read only tests the size, so that an unknown one gets the lifter's own message
  // instead of the one ReadScrewData shows.
  if (ReadScrewDataRow(m_strM, row) != PRO_TK_NO_ERROR) {
    AfxMessageBox(kLifterScrewSizeMessage, MB_OK);
    return false;
  }
  ReadScrewData(m_strM);
  const double c3 = Num(m_strScrewCol3), c4 = Num(m_strScrewCol4), c5 = Num(m_strScrewCol5), c6 = Num(m_strScrewCol6),
               c7 = Num(m_strScrewCol7), c8 = Num(m_strScrewCol8), c9 = Num(m_strScrewCol9),
               c10 = Num(m_strScrewCol10), c11 = Num(m_strScrewCol11);
  const double alpha = Num(m_strAlpha), a = alpha * kDegree, t = Num(m_strT), j = Num(m_strJ), m = Num(m_strM);
  // x is the length along the tilted screw that lies in the slide block, rounded down to a whole
  // number; it is not the x of LifterBClearances. With H = 40, α = 10, j = 5, t = 16, c8 = 14 and
  // c9 = 9 it is 40.62 - 5 - 2.65 - 9 = 23.97, hence 23. The division needs an α other than 90
  // degrees.
  const double x = std::floor(Num(m_strH) / std::cos(a) - j - 0.5 * (t + c8) * std::tan(a) - c9);
  // For M 8 and x = 23 the length asked for is 8·1.9 + 23 = 38.2.
  const CString s_text = PickSeriesValue(AddInRootFolder + "component_info\\screw\\" + m_strM + "ScrewLSeries.txt",
                                         m * LifterBThreadFactor(m) + x);
  if (s_text.IsEmpty()) {
    AfxMessageBox(kLifterScrewSizeMessage, MB_OK);
    return false;
  }
  const double s = Num(s_text), b = Num(m_strB);
  const CString& n = m_strLifterNo;
  const CString i = m_strCurLifterIndex;
  (void)renumber;
  namespace lt = lifter_templates;
  namespace sb = lifter_templates::slide_block;
  namespace sc = lifter_templates::slide_block_screw;

  // s - x is the part of the screw that reaches into the body. With s = 40 and x = 23 it is 17, so
  // the thread goes 17 + c10 deep and the drill c11 deeper.
  jobs->push_back({LookupNames("lifter_b.prt", PartName(m_strLifterModelName, "_" + i)), PartName(m_strLifterModelName, "_" + n),
                   {{lt::body::kIncline, std::fabs(alpha)}, {lt::body::kB, b}, {lt::body::kT, t},
                    {lt::body_b::kC3, c3}, {lt::body_b::kDrillDepth, s - x + c10 + c11},
                    {lt::body_b::kThreadDepth, s - x + c10}, {lt::body_b::kScrewSize, m}},
                   {}});
  // The block gets the same x that the body's hole depths were derived from; the two must stay
  // equal for the screw to fit both parts.
  jobs->push_back({LookupNames("lifter_sl_block.prt", PartName(m_strSlideBlockModelName, "_" + i)),
                   PartName(m_strSlideBlockModelName, "_" + n),
                   {{sb::kL, Num(m_strL)}, {sb::kH, Num(m_strH)}, {sb::kW, Num(m_strW)}, {sb::kF, Num(m_strF)},
                    {sb::kE, Num(m_strE)}, {sb::kIncline, std::fabs(alpha)}, {sb::kT, t}, {sb::kG, Num(m_strG)},
                    {sb::kJ, j}, {sb::kScrewHole, c7}, {sb::kCounterbore, c8}, {sb::kX, x}},
                   {}});
  PlanGuideBlocks(std::fabs(alpha), jobs);
  // The order text joins size and length, as in "M8x40".
  jobs->push_back({LookupNames("Screw_SLB.prt", PartName("Screw_SLB", i)), PartName("Screw_SLB", n),
                   {{sc::kSize, m}, {sc::kHeadHeight, c9}, {sc::kLength, s}, {sc::kHeadDiameter, c5}, {sc::kC4, c4},
                    {sc::kC3, c3}, {sc::kC6, c6}},
                   {{"ORD_NUMBER", "M" + m_strM + "x" + s_text}}});
  jobs->push_back(PlanGuideScrew());

  CString stroke;
  // The same formula as LifterBStroke, kept to one decimal: 8.82 is stored as "8.8".
  stroke.Format("%0.1f", Num(m_strEjectorStroke) * std::tan(a));
  *assembly_params = {{"LIFTER_INDEX", n},
                      {"INTEGER_GB", m_strIntegralGuide},
                      {"EJECTOR_STROKE", m_strEjectorStroke},
                      {"STROKE", stroke}};
  *assembly_dims = {{lt::assembly_b::kK, std::fabs(Num(m_strK))}};
  const LifterStack stack{Num(m_strHEP), Num(m_strHSB), Num(m_strPocketDepthB), Num(m_strThicknessEP)};
  // Appended after the assignment of K, which would otherwise wipe these rows. Type A passes its
  // screw size where this call passes 0.
  for (const auto& row : LifterStackDims(false, stack, 0.0)) assembly_dims->push_back(row);
  return true;
}
