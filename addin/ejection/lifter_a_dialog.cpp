/*
 * Turns the entries of a lifter standing in a T-block into the dimension and parameter values of
 * its parts and assembly, and reads such a design back into the same entries. The shared state is
 * text: DoDataExchange moves it between controls and string members, many inherited from
 * CLifterDialog, and the calculations parse it with Num when they run. ReadDesign and PlanBuild
 * are two directions of one mapping, so a change to a dimension in one has to be matched in the
 * other. The free functions hold the screw and slot arithmetic and use no dialog state.
 */
#include "ejection/lifter_a_dialog.h"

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

// Control ids shared by the data exchange and the message map. They must match the dialog
// resource, because MFC raises an exception when an exchange names a control the dialog does not
// have.
enum : int {
  kT = 2844, kB = 2845, kAlpha = 2846, kBeta = 2847, kT1 = 2848, kT2 = 2849, kL = 2850, kW = 2851, kH = 2852,
  kE = 2853, kDelta = 2854, kK = 2856, kL1 = 2857, kW1 = 2858, kH1 = 2859, kA = 2860, kM = 2861, kC1 = 2862,
  kC2 = 2863, kC3 = 2864, kC4 = 2865, kLifterNo = 2866, kIntegral = 2867, kLifterStroke = 2868,
  kEjectStroke = 2869, kPreview = 3055, kAssemble = 3008, kCut = 3009, kFromModel = 3202,
};


}  // namespace

const LifterType CDlgLifterA::kType = {"lifter_a", "component_model\\lifter\\lifter_type_A\\", "lifter_a.asm", 28,
                                       lifter_templates::assembly_a::kK,
                                       kCut,       2284,  "ADTM3",  "ADTM4", true};

// The limits lie between whole sizes, so M 6 gets 1.0, M 8 gets 0.9 and M 10 gets 0.7.
double LifterAThreadFactor(double m) { return m <= 6.5 ? 1.0 : (m <= 8.5 ? 0.9 : 0.7); }

// The offset follows the slope of the slot, measured from a different end on each side of the
// upright position. With t2 = 10 and length 40, β = 80 gives 10 + 8·cos 100° = 8.61, and β = 100
// gives 10 + 32·cos 80° = 15.56. At β = 90 the cosine is 0, so both branches meet at t2.
double LifterATBlockD6(double t2, double beta, double length) {
  const double r = (180.0 - beta) * kDegree;
  return 180.0 - beta > 90.0 ? t2 + 8.0 * std::cos(r) : t2 + (length - 8.0) * std::cos(r);
}

bool LifterATBlockScrewFor(const CString& m_text, double plate, LifterATBlockScrew* screw) {
  CStringArray row;
  // The digits test comes first because the text becomes part of a file name below.
  if (!IsDigitsOnly(m_text) || ReadScrewDataRow(m_text, row) != PRO_TK_NO_ERROR) return false;
  // The row starts at column 2, so row[8] and row[9] are columns 10 and 11, and row[1] is column
  // 3.
  const double m = std::atof(m_text), c10 = std::atof(row[8]), c11 = std::atof(row[9]);
  screw->c3 = std::atof(row[1]);
  // M 8 under a 20 plate asks for 20 - 1 + 8·0.9 = 26.2.
  screw->length_text = PickSeriesValue(AddInRootFolder + "component_info\\screw\\" + m_text + "ScrewLSeries.txt",
                                       plate - 1.0 + m * LifterAThreadFactor(m));
  if (screw->length_text.IsEmpty()) return false;
  // If the series answers 26.2 with 30, this is 30 - 20 + 8 + 1 = 19. Since the length is at least
  // the one asked for, the result is at least m·(1 + factor), here 15.2.
  const double past_plate = std::atof(screw->length_text) - plate + m + 1.0;
  screw->d21 = past_plate + c10 + c11;
  screw->d24 = past_plate + c10;
  return true;
}

BEGIN_MESSAGE_MAP(CDlgLifterA, CLifterDialog)
  ON_EN_CHANGE(kAlpha, &CDlgLifterA::OnEnChangeAlpha)
  ON_EN_CHANGE(kBeta, &CDlgLifterA::OnEnChangeBeta)
  ON_BN_CLICKED(kCut, &CDlgLifterA::OnBnClickedCut)
END_MESSAGE_MAP()

CDlgLifterA::CDlgLifterA(CWnd* parent) : CLifterDialog(IDD, kType, parent) {}

CDlgLifterA::~CDlgLifterA() = default;

// The fields travel as plain text, so no number is checked here. The DDX_Control lines attach the
// member objects to their windows on the first exchange, and those members cannot be used before
// it.
void CDlgLifterA::DoDataExchange(CDataExchange* pDX) {
  CLifterDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kT, m_strT);
  DDX_Text(pDX, kB, m_strB);
  DDX_Text(pDX, kAlpha, m_strAlpha);
  DDX_Text(pDX, kBeta, m_strBeta);
  DDX_Text(pDX, kT1, m_strT1);
  DDX_Text(pDX, kT2, m_strT2);
  DDX_Text(pDX, kL, m_strL);
  DDX_Text(pDX, kW, m_strW);
  DDX_Text(pDX, kH, m_strH);
  DDX_Text(pDX, kE, m_strE);
  DDX_Text(pDX, kDelta, m_strDelta);
  DDX_Text(pDX, kK, m_strK);
  DDX_Text(pDX, kL1, m_strL1);
  DDX_Text(pDX, kW1, m_strW1);
  DDX_Text(pDX, kH1, m_strH1);
  DDX_Text(pDX, kA, m_strA);
  DDX_CBString(pDX, kM, m_strM);
  DDX_Text(pDX, kC1, m_strC1);
  DDX_Text(pDX, kC2, m_strC2);
  DDX_Text(pDX, kC3, m_strC3);
  DDX_Text(pDX, kC4, m_strC4);
  DDX_Text(pDX, kLifterNo, m_strLifterNo);
  DDX_CBString(pDX, kIntegral, m_strIntegralGuide);
  DDX_Text(pDX, kEjectStroke, m_strEjectStrokeText);
  DDX_Text(pDX, kLifterStroke, m_strLifterStrokeText);
  DDX_Control(pDX, kAlpha, m_editAlpha);
  DDX_Control(pDX, kBeta, m_editBeta);
  DDX_Control(pDX, kLifterNo, m_editLifterNo);
  DDX_Control(pDX, kPreview, m_staticPreview);
  DDX_Control(pDX, kAssemble, m_btnAssemble);
  DDX_Control(pDX, kCut, m_btnCut);
  DDX_Control(pDX, kFromModel, m_btnFromModel);
}

// Each part is looked for only when the one before it was found, so a non-null screw proves that
// the whole set is there. No dimension is read into the entries before that.
bool CDlgLifterA::ReadDesign(ProMdl assembly, const CString& index) {
  ProMdl body = RetrieveDesignPart(index, "lifter_a.prt", m_strLifterModelName, "_");
  ProMdl tblock = body ? RetrieveDesignPart(index, "Lifter_T_Block.prt", m_strTBlockModelName, "_") : nullptr;
  ProMdl guide = tblock ? RetrieveDesignPart(index, "Lifter_GB_1.prt", m_strGuideModelName, "1_") : nullptr;
  ProMdl screw = guide ? RetrieveDesignPart(index, "Screw_TB.prt", "Screw_TB", "") : nullptr;
  if (!screw) {
    ShowMessage(kNoModelFileMessage);
    return false;
  }
  namespace lt = lifter_templates;
  ReadAssemblyValues(assembly);
  // The 0.5 beside T2 is the counterpart of the t2 + 0.5 that PlanBuild writes; the two have to
  // change together.
  ReadDimensions(body, {{lt::body::kIncline, &m_strAlpha},
                        {lt::body::kB, &m_strB},
                        {lt::body::kT, &m_strT},
                        {lt::body_a::kBeta, &m_strBeta},
                        {lt::body_a::kT1, &m_strT1},
                        {lt::body_a::kT2, &m_strT2, 0.5},
                        {lt::body_a::kE, &m_strE}});
  ReadDimensions(tblock, {{lt::t_block::kL, &m_strL}, {lt::t_block::kH, &m_strH}, {lt::t_block::kW, &m_strW}});
  double e = 0.0, d8 = 0.0;
  // δ is not stored in the model. It is recovered from the slot depth, which PlanBuild writes as e
  // - δ: an e of 10 and a depth of 9.5 give 0.5. If either dimension is absent, the entry keeps
  // its text.
  if (DimensionBySymbol(body, lt::body_a::kE, &e) && DimensionBySymbol(tblock, lt::t_block::kSlotDepth, &d8))
    m_strDelta = FormatNumber(e - d8, 2);
  ReadDimensions(tblock, {{lt::t_block::kA, &m_strA}});
  ReadGuideBlock(guide);
  double m = 0.0;
  // Formatted without decimals, so that 8.0 becomes "8" and passes the digits test in
  // LifterATBlockScrewFor.
  if (DimensionBySymbol(screw, lt::t_block_screw::kSize, &m)) m_strM.Format("%0.0f", m);
  return true;
}

void CDlgLifterA::UpdateDerived() {
  double stroke = 0.0;
  const bool finite = LifterStroke(Num(m_strEjectorStroke), Num(m_strAlpha), Num(m_strBeta), &stroke);
  m_strLifterStrokeText = LifterStrokeText(stroke, finite);
}

// Works the stroke out again from the current text instead of remembering the last result, so it
// cannot lag behind the entries.
bool CDlgLifterA::DerivedFinite() const {
  double stroke = 0.0;
  return LifterStroke(Num(m_strEjectorStroke), Num(m_strAlpha), Num(m_strBeta), &stroke);
}

// β enters the same stroke as α, so both share the inherited handler.
void CDlgLifterA::OnEnChangeBeta() { OnEnChangeAlpha(); }

// The screw is settled first, so a refused size returns before the output lists are touched. After
// that, each part gets a job that pairs the names under the current index i with the name under
// the entered lifter number n.
bool CDlgLifterA::PlanBuild(bool renumber, std::vector<LifterPartJob>* jobs,
                            std::vector<std::pair<const char*, double>>* assembly_dims,
                            std::vector<std::pair<const char*, CString>>* assembly_params) {
  // The screw size names the length series file: a size of the screw data only. The T-block
  // stands on the ejector plate and its screw holds it there from the plate's lower face: the
  // screw's length, its seat and the T-block's threaded hole follow the ejector plate's
  // thickness.
  const double m = Num(m_strM), tep = Num(m_strThicknessEP);
  LifterATBlockScrew tb_screw;
  if (!LifterATBlockScrewFor(m_strM, tep, &tb_screw)) {
    AfxMessageBox(kLifterScrewSizeMessage, MB_OK);
    return false;
  }
  const double c3 = tb_screw.c3;
  const CString& s_text = tb_screw.length_text;
  const double alpha = Num(m_strAlpha), beta = Num(m_strBeta), t = Num(m_strT), b = Num(m_strB);
  const double t1 = Num(m_strT1), t2 = Num(m_strT2), e = Num(m_strE), l = Num(m_strL);
  const CString& n = m_strLifterNo;
  const CString i = m_strCurLifterIndex;
  (void)renumber;
  namespace lt = lifter_templates;
  namespace tb = lifter_templates::t_block;

  // The body takes the size of α without its sign.
  jobs->push_back({LookupNames("lifter_a.prt", PartName(m_strLifterModelName, "_" + i)), PartName(m_strLifterModelName, "_" + n),
                   {{lt::body::kIncline, std::fabs(alpha)}, {lt::body::kB, b}, {lt::body::kT, t},
                    {lt::body_a::kBeta, beta}, {lt::body_a::kT1, t1}, {lt::body_a::kT2, t2 + 0.5}, {lt::body_a::kE, e}},
                   {}});
  // The block's angle is the supplement of β, the same angle LifterATBlockD6 works with. The drill
  // depth exceeds the thread depth by the screw data's column 11.
  jobs->push_back({LookupNames("Lifter_T_Block.prt", PartName(m_strTBlockModelName, "_" + i)),
                   PartName(m_strTBlockModelName, "_" + n),
                   {{tb::kL, l}, {tb::kH, Num(m_strH)}, {tb::kW, Num(m_strW)}, {tb::kSlotDepth, e - Num(m_strDelta)},
                    {tb::kB, b}, {tb::kT1, t1}, {tb::kT2Offset, LifterATBlockD6(t2, beta, l)},
                    {tb::kAngle, 180.0 - beta}, {tb::kA, Num(m_strA)}, {tb::kC3, c3}, {tb::kScrewSize, m},
                    {tb::kThreadSize, m}, {tb::kDrillDepth, tb_screw.d21}, {tb::kThreadDepth, tb_screw.d24}},
                   {}});
  PlanGuideBlocks(alpha, jobs);
  // No underscore before the index, matching the empty separator ReadDesign uses for this part.
  jobs->push_back({LookupNames("Screw_TB.prt", PartName("Screw_TB", i)), PartName("Screw_TB", n),
                   {{lt::t_block_screw::kSize, m}}, {{"LL", s_text}}});
  jobs->push_back(PlanGuideScrew());

  *assembly_params = {{"LIFTER_INDEX", n}, {"INTEGER_GB", m_strIntegralGuide}, {"EJECTOR_STROKE", m_strEjectorStroke}};
  *assembly_dims = {{lt::assembly_a::kK, std::fabs(Num(m_strK))}};
  // The stack rows are appended, so they have to come after the assignment above, which replaces
  // the list's content.
  for (const auto& row : LifterStackDims(true, {Num(m_strHEP), Num(m_strHSB), Num(m_strPocketDepthB), tep}, m))
    assembly_dims->push_back(row);
  return true;
}
