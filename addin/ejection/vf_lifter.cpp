#include "ejection/vf_lifter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/current_model.h"
#include "common/dialog_handlers.h"
#include "common/dimensions.h"
#include "common/folder_lists.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_params.h"
#include "common/project_settings.h"
#include "common/record_file.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "common/wide_text.h"
#include "ejection/ejector_dialog_parts.h"
#include "ejection/lifter_common.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/injector_model_params.h"

const char* const kVfAlphaMessage = "角度α不可大于30°";
const char* const kVfBetaMessage = "角度β的取值范围在60°~ 120°之间";
const char* const kVfSizeRangeMessage = "您选择的型号的方铁厚度适用范围超出了目前模架方铁的厚度值!请重新选择型号";
const char* const kVfFLimitMessage = "F的最大值不能超过";
const char* const kVfChooseSizeMessage = "请选择斜顶的型号";
const char* const kVfShortDataMessage = "所选型号的数据文件不完整，斜顶未生成：";
const char* const kVfScrewSizeMessage = "螺钉数据中没有该规格的螺钉，斜顶未生成：M";
const char* const kVfDimensionsMessage = "模板模型缺少要设置的尺寸，斜顶未生成：";
const char* const kVfBackupFailedMessage = "斜顶组件未能保存到工作目录";
const char* const kVfRedefinedGoneMessage = "打开对话框时编辑的斜顶组件已不存在或已改变，请重新打开对话框";

namespace {

enum : int {
  kOkButton = 1, kCancelButton = 2, kTree = 2893, kSize = 2041, kT = 2399, kW = 2791, kAlpha = 2896, kBeta = 2897,
  kE = 2403, kF = 2432, kK = 2535, kG = 2872, kJ = 2873, kM = 2915, kPhiD = 2918, kL = 2419, kLifterNo = 2866,
  kTravel = 2902, kThickness = 2903, kRange = 2904,
};
constexpr int kSlotValueBytes = 20;
// The factor of the STROKE parameter, shorter than kDegree as the system has always written it.
constexpr double kStrokeDegree = 0.0174532925;

double Num(const CString& text) { return std::atof(text); }

using D = CVectorFormDialog;

// A slot of the JS numbering, as another series numbers it.
using SlotMap = int (*)(int);
int Same(int k) { return k; }
int SsOfJs(int k) { return k <= 10 ? k : k - 1; }  // the SS layout lacks JS slot 11

VfValue S(SlotMap map, int k) {
  const int slot = map(k);
  return [slot](const VfContext& c) { return c.Slot(slot); };
}
VfValue F(CString D::*field) {
  return [field](const VfContext& c) { return c.Field(field); };
}
VfValue C(int line) {
  return [line](const VfContext& c) { return c.C(line); };
}
double Alpha(const VfContext& c) { return c.Field(&D::m_strAlpha); }
double Mold(const VfContext& c, CString D::*field) { return c.Field(field); }

// The rows the sets share, in the JS numbering of the slots.
std::vector<VfDimension> GuideBush(SlotMap s) {
  return {{0, S(s, 1)}, {1, S(s, 47)}, {2, S(s, 48)}, {3, S(s, 49)}, {5, S(s, 12)}, {7, S(s, 7)}};
}
std::vector<VfDimension> GuideRod(SlotMap s) {
  const int s16 = s(16), s21 = s(21), s35 = s(35), s36 = s(36);
  return {{0, S(s, 1)},
          {1,
           [=](const VfContext& c) {
             return 2 * c.Slot(s16) + (Mold(c, &D::m_strHBP) - Mold(c, &D::m_strHSB) - c.Slot(s35) - c.Slot(s36) +
                                       c.Slot(s21)) /
                                          std::cos(Alpha(c) * kDegree);
           }},
          {2, [=](const VfContext& c) { return 2 * c.Slot(s16); }},
          {3, Alpha},
          {4, S(s, 16)}};
}
std::vector<VfDimension> HolderBushing(SlotMap s) {
  const int s33 = s(33), s35 = s(35), s36 = s(36), s38 = s(38), s39 = s(39), s41 = s(41);
  return {{0, S(s, 34)},
          {1, S(s, 33)},
          {2, S(s, 35)},
          {3, S(s, 32)},
          {4, S(s, 39)},
          {5, S(s, 40)},
          {6, [=](const VfContext& c) { return c.Slot(s41) + (c.Slot(s39) < 5 ? 2 : 3); }},
          {9, S(s, 41)},
          {10, S(s, 39)},
          {12, [=](const VfContext& c) { return 2 * (c.Slot(s33) - c.Slot(s36) - c.Slot(s35)); }},
          {13, S(s, 1)},
          {15, S(s, 37)},
          {17, [=](const VfContext& c) { return c.Slot(s38) * 0.5; }},
          {18, S(s, 42)},
          {19, S(s, 43)},
          {20, S(s, 44)}};
}
std::vector<VfDimension> GuidePlate(SlotMap s) {
  const int s19 = s(19), s22 = s(22);
  return {{0, S(s, 18)}, {1, S(s, 19)}, {2, [=](const VfContext& c) { return c.Slot(s19) * 0.5 - c.Slot(s22); }},
          {3, S(s, 24)}, {4, S(s, 20)}, {5, S(s, 25)}, {6, S(s, 17)}, {7, S(s, 26)}, {8, S(s, 27)}, {9, S(s, 31)},
          {10, S(s, 30)}, {14, S(s, 23)}};
}
std::vector<VfDimension> Pin1(SlotMap s) { return {{0, S(s, 23)}, {1, S(s, 18)}}; }
std::vector<VfDimension> Pin2(SlotMap s) {
  const int s32 = s(32);
  return {{0, S(s, 37)}, {1, [=](const VfContext& c) { return c.Slot(s32) - 0.5; }}};
}
std::vector<VfDimension> Pin3(SlotMap s) {
  const int s5 = s(5), s7 = s(7);
  return {{0, S(s, 12)}, {1, [=](const VfContext& c) { return (c.Slot(s5) - c.Slot(s7)) * 0.5; }}};
}
// A fixing screw of size slot `size` and length slot `length` (its own screw row).
std::vector<VfDimension> FixingScrew(int size, int length) {
  return {{0, C(9)},  {2, [=](const VfContext& c) { return c.Slot(size); }},
          {3, [=](const VfContext& c) { return c.Slot(length); }},
          {4, C(5)},  {5, C(4)}, {6, C(3)}, {11, C(6)}, {14, C(10)}, {15, C(11)}};
}
VfText OrderOfSlots(int size, int length) {
  return [=](const VfContext& c) {
    return "M" + c.dialog->m_strVfSlot[static_cast<size_t>(size)] + "x" + c.dialog->m_strVfSlot[static_cast<size_t>(length)];
  };
}
VfText OrderOfSize() {
  return [](const VfContext& c) { return c.dialog->m_strSize; };
}
VfModel Screw(const char* templ, const char* stem, int size, int length) {
  VfModel m{templ, stem, false, {VfScrewRow::Slot, size}, FixingScrew(size, length), OrderOfSlots(size, length)};
  return m;
}
VfModel Plain(const char* templ, const char* stem, std::vector<VfDimension> dims) {
  return VfModel{templ, stem, false, {}, std::move(dims), nullptr};
}
VfModel GuideBushModel(SlotMap s) {
  VfModel m{"vf_guide_bush.prt", "_VF_GBush_", false, {}, GuideBush(s), OrderOfSize()};
  m.order_number_first = true;
  return m;
}
// The assembly rows of JS and US (SS has F, G and J among them).
std::vector<VfDimension> AssemblyJsUs() {
  return {{0, [](const VfContext& c) { return std::fabs(c.Field(&D::m_strE)); }},
          {1, Alpha},
          {2, F(&D::m_strBeta)},
          {3, [](const VfContext& c) { return Mold(c, &D::m_strHBP) - Mold(c, &D::m_strHEP); }},
          {4, [](const VfContext& c) { return Mold(c, &D::m_strHEP) - Mold(c, &D::m_strHSB); }},
          {5, [](const VfContext& c) { return c.Slot(35) + c.Slot(36); }},
          {6, F(&D::m_strK)},
          {9, S(Same, 30)},
          {11, F(&D::m_strThicknessBP)}};
}
// JS and US share the slide base of the JS numbering.
std::vector<VfDimension> JointSlideBase() {
  return {{0, S(Same, 5)}, {1, S(Same, 6)}, {2, S(Same, 7)}, {3, S(Same, 8)}, {4, S(Same, 4)}, {5, S(Same, 10)},
          {6, S(Same, 11)}, {7, S(Same, 13)}, {8, S(Same, 3)}, {9, S(Same, 2)}, {12, S(Same, 8)},
          {13, [](const VfContext& c) { return c.Slot(6) - 2 * c.Slot(10); }}, {14, S(Same, 12)}};
}
double PocketedHeight(const VfContext& c) { return Mold(c, &D::m_strHSB) - Mold(c, &D::m_strPocketDepthB) + 1; }

}  // namespace

double VfContext::Slot(int k) const {
  if (k < 1 || static_cast<size_t>(k) >= dialog->m_strVfSlot.size()) return 0.0;
  return Num(dialog->m_strVfSlot[static_cast<size_t>(k)]);
}
double VfContext::C(int line) const {
  const size_t at = static_cast<size_t>(line - 2);
  return row && line >= 2 && at < row->size() ? (*row)[at] : 0.0;
}
double VfContext::Field(CString CVectorFormDialog::*member) const { return Num(dialog->*member); }

double VfFLimit(double slot3, double g, double alpha, double beta) {
  const double theta = (alpha + 90.0 - beta) * kDegree;
  return slot3 / std::cos(theta) + g * std::tan(theta);
}

double VfScrewFactor(double m) { return m <= 6.5 ? 2.0 : (m <= 8.5 ? 1.75 : 1.6); }

const VectorFormSeries& VectorFormJs() {
  static const VectorFormSeries series = [] {
    VectorFormSeries s;
    s.name = "JS";
    s.description = "VectorForm_JS";
    s.template_assembly = "component_model\\lifter\\VectorForm\\lifter_vf_js.asm";
    s.catalogue = "component_info\\lifter\\DME_VectorForm\\VectorForm_JS";
    s.last_slot = 49;
    s.range_slot = 14;
    s.phi_slot = 0;
    s.model_names = true;
    s.pocket_depth = true;
    s.f_limit = false;
    s.preview_frame = 3059;
    s.preview_bitmap = 2286;
    s.bindings = {{kSize, &D::m_strSize},         {kT, &D::m_strT},
                  {kW, &D::m_strW},               {kAlpha, &D::m_strAlpha},
                  {kBeta, &D::m_strBeta},         {kE, &D::m_strE},
                  {kF, &D::m_strF},               {kK, &D::m_strK},
                  {kLifterNo, &D::m_strLifterNo}, {kTravel, &D::m_strLifterStrokeText},
                  {kThickness, &D::m_strSbThicknessText}, {kRange, &D::m_strSbRangeText}};
    s.assembly_reads = {{0, &D::m_strE}, {1, &D::m_strAlpha, &D::m_strAlphaOld}, {2, &D::m_strBeta, &D::m_strBetaOld},
                        {6, &D::m_strK}};
    s.key_reads = {{2, &D::m_strT}, {1, &D::m_strW}, {5, &D::m_strF}};
    s.screw_template = nullptr;
    s.screw_stem = nullptr;
    VfModel body{"Lifter_VF_jS.prt", nullptr, true, {},
                 {{0, Alpha}, {1, F(&D::m_strW)}, {2, F(&D::m_strT)}, {4, S(Same, 11)}, {5, F(&D::m_strF)},
                  {6, PocketedHeight}},
                 nullptr};
    s.models = {body,
                Plain("joint_slide_base.prt", "_VF_JB_", JointSlideBase()),
                GuideBushModel(Same),
                Plain("vf_guide_rod.prt", "_VF_GR_", GuideRod(Same)),
                Plain("vf_holder_bushing.prt", "_VF_HB_", HolderBushing(Same)),
                Plain("vfjs_guide_plate.prt", "_VFJS_GP_", GuidePlate(Same)),
                Plain("vf_pin01.prt", "_VFJS_Pin1_", Pin1(Same)),
                Plain("vf_pin02.prt", "_VFJS_Pin2_", Pin2(Same)),
                Plain("vf_pin03.prt", "_VFJS_Pin3_", Pin3(Same)),
                Plain("vf_pin04.prt", "_VFJS_Pin4_", {{0, S(Same, 11)}, {1, S(Same, 5)}}),
                Screw("screw_vf01.prt", "_screw1_vfjs_", 28, 29),
                Screw("screw_vf02.prt", "_screw2_vfjs_", 45, 46)};
    s.assembly_dimensions = AssemblyJsUs();
    return s;
  }();
  return series;
}

const VectorFormSeries& VectorFormSs() {
  static const VectorFormSeries series = [] {
    VectorFormSeries s;
    s.name = "SS";
    s.description = "VectorForm_SS";
    s.template_assembly = "component_model\\lifter\\VectorForm\\lifter_vf_ss.asm";
    s.catalogue = "component_info\\lifter\\DME_VectorForm\\VectorForm_SS";
    s.last_slot = 48;
    s.range_slot = 13;
    s.phi_slot = 0;
    s.model_names = true;
    s.pocket_depth = true;
    s.f_limit = true;
    s.preview_frame = 3060;
    s.preview_bitmap = 2287;
    s.bindings = {{kSize, &D::m_strSize},
                  {kT, &D::m_strT},
                  {kW, &D::m_strW},
                  {kAlpha, &D::m_strAlpha},
                  {kBeta, &D::m_strBeta},
                  {kE, &D::m_strE},
                  {kF, &D::m_strF},
                  {kG, &D::m_strG},
                  {kJ, &D::m_strJ},
                  {kK, &D::m_strK},
                  {kM, &D::m_strM, true},
                  {kLifterNo, &D::m_strLifterNo},
                  {kTravel, &D::m_strLifterStrokeText},
                  {kThickness, &D::m_strSbThicknessText},
                  {kRange, &D::m_strSbRangeText}};
    s.assembly_reads = {{0, &D::m_strE},   {1, &D::m_strAlpha, &D::m_strAlphaOld}, {2, &D::m_strBeta, &D::m_strBetaOld},
                        {6, &D::m_strK},   {7, &D::m_strG},                        {8, &D::m_strF, &D::m_strFOld},
                        {9, &D::m_strJ}};
    s.key_reads = {{2, &D::m_strT}, {1, &D::m_strW}};
    s.screw_template = "Screw_VF03.prt";
    s.screw_stem = "_screw3_vfss_";
    const VfScrewRow row_m{VfScrewRow::FieldM, 0};
    auto screwed = [](const VfContext& c) { return c.screw_length - c.Field(&D::m_strJ); };
    VfModel body{"Lifter_VF_SS.prt", nullptr, true, row_m,
                 {{0, Alpha},
                  {1, F(&D::m_strW)},
                  {2, F(&D::m_strT)},
                  {5, C(3)},
                  {6, [=](const VfContext& c) { return c.C(11) + c.C(10) + screwed(c); }},
                  {8, [=](const VfContext& c) { return c.C(10) + screwed(c); }},
                  {9, F(&D::m_strM)},
                  {10, PocketedHeight}},
                 nullptr};
    VfModel base{"vf_slide_base.prt", "_VF_SB_", false, row_m,
                 {{0, S(Same, 5)}, {1, S(Same, 6)}, {2, S(Same, 7)}, {3, S(Same, 8)}, {4, S(Same, 4)},
                  {5, S(Same, 10)}, {6, S(Same, 11)}, {7, S(Same, 12)}, {8, S(Same, 3)}, {9, S(Same, 2)},
                  {14, C(7)}, {15, C(8)}},
                 nullptr};
    VfModel lifter_screw{"screw_vf03.prt", "_screw3_vfss_", false, row_m,
                         {{0, C(9)},
                          {2, F(&D::m_strM)},
                          {3, [](const VfContext& c) { return c.screw_length; }},
                          {4, C(5)},
                          {5, C(4)},
                          {6, C(3)},
                          {11, C(6)}},
                         [](const VfContext& c) {
                           CString length;
                           length.Format("%g", c.screw_length);
                           return "M" + c.dialog->m_strM + "x" + length;
                         }};
    s.models = {body,
                base,
                GuideBushModel(SsOfJs),
                Plain("vf_guide_rod.prt", "_VF_GR_", GuideRod(SsOfJs)),
                Plain("vf_holder_bushing.prt", "_VF_HB_", HolderBushing(SsOfJs)),
                Plain("vfss_guide_plate.prt", "_VFSS_GP_", GuidePlate(SsOfJs)),
                Plain("vf_pin01.prt", "_VFSS_Pin1_", Pin1(SsOfJs)),
                Plain("vf_pin02.prt", "_VFSS_Pin2_", Pin2(SsOfJs)),
                Plain("vf_pin03.prt", "_VFSS_Pin3_", Pin3(SsOfJs)),
                lifter_screw,
                Screw("screw_vf01.prt", "_screw1_vfss_", 27, 28),
                Screw("screw_vf02.prt", "_screw2_vfss_", 44, 45)};
    s.assembly_dimensions = {{0, [](const VfContext& c) { return std::fabs(c.Field(&D::m_strE)); }},
                             {1, Alpha},
                             {2, F(&D::m_strBeta)},
                             {3, [](const VfContext& c) { return Mold(c, &D::m_strHBP) - Mold(c, &D::m_strHEP); }},
                             {4, [](const VfContext& c) { return Mold(c, &D::m_strHEP) - Mold(c, &D::m_strHSB); }},
                             {5, [](const VfContext& c) { return c.Slot(34) + c.Slot(35); }},
                             {6, F(&D::m_strK)},
                             {7, [](const VfContext& c) { return std::fabs(c.Field(&D::m_strG)); }},
                             {8, [](const VfContext& c) { return std::fabs(c.Field(&D::m_strF)); }},
                             {9, F(&D::m_strJ)},
                             {10, S(Same, 29)},
                             {16, F(&D::m_strThicknessBP)}};
    return s;
  }();
  return series;
}

const VectorFormSeries& VectorFormUs() {
  static const VectorFormSeries series = [] {
    VectorFormSeries s;
    s.name = "US";
    s.description = "VectorForm_US";
    s.template_assembly = "component_model\\lifter\\VectorForm\\lifter_vf_us.asm";
    s.catalogue = "component_info\\lifter\\DME_VectorForm\\VectorForm_US";
    s.last_slot = 60;
    s.range_slot = 14;
    s.phi_slot = 50;
    s.model_names = false;
    s.pocket_depth = false;
    s.f_limit = false;
    s.preview_frame = 3061;
    s.preview_bitmap = 2288;
    s.bindings = {{kSize, &D::m_strSize},         {kPhiD, &D::m_strPhiD},
                  {kL, &D::m_strL},               {kAlpha, &D::m_strAlpha},
                  {kBeta, &D::m_strBeta},         {kE, &D::m_strE},
                  {kK, &D::m_strK},               {kLifterNo, &D::m_strLifterNo},
                  {kTravel, &D::m_strLifterStrokeText}, {kThickness, &D::m_strSbThicknessText},
                  {kRange, &D::m_strSbRangeText}};
    s.assembly_reads = {{0, &D::m_strE}, {1, &D::m_strAlpha, &D::m_strAlphaOld}, {2, &D::m_strBeta, &D::m_strBetaOld},
                        {6, &D::m_strK}};
    s.key_reads = {{0, &D::m_strPhiD}, {1, &D::m_strL}};
    s.screw_template = nullptr;
    s.screw_stem = nullptr;
    const VfScrewRow row_s55{VfScrewRow::Slot, 55};
    auto pin_reach = [](const VfContext& c) { return c.Slot(56) - c.Slot(53) + c.Slot(51) + c.Slot(59); };
    VfModel pin{"vfus_pin.prt", "_Lifter_pin", true, row_s55,
                {{0, F(&D::m_strPhiD)},
                 {1, F(&D::m_strL)},
                 {2, [](const VfContext& c) { return c.Slot(51) + 2; }},
                 {3, C(3)},
                 {4, [=](const VfContext& c) { return pin_reach(c) + c.C(10) + c.C(11); }},
                 {6, [=](const VfContext& c) { return pin_reach(c) + c.C(10); }},
                 {7, S(Same, 55)},
                 {9, S(Same, 60)},
                 {10, S(Same, 55)}},
                nullptr};
    VfModel joint_screw{"screw_vf04.prt", "_screw3_vfus_", false, row_s55,
                        {{0, C(9)}, {2, S(Same, 55)}, {3, S(Same, 56)}, {4, C(5)}, {5, C(4)}, {6, C(3)}, {11, C(6)}},
                        OrderOfSlots(55, 56)};
    s.models = {pin,
                Plain("universal_slide_base.prt", "_VF_UB_", JointSlideBase()),
                GuideBushModel(Same),
                Plain("vf_guide_rod.prt", "_VF_GR_", GuideRod(Same)),
                Plain("vf_holder_bushing.prt", "_VF_HB_", HolderBushing(Same)),
                Plain("vfus_guide_plate.prt", "_VFUS_GP_", GuidePlate(Same)),
                Plain("vf_pin01.prt", "_VFUS_Pin1_", Pin1(Same)),
                Plain("vf_pin02.prt", "_VFUS_Pin2_", Pin2(Same)),
                Plain("vf_pin03.prt", "_VFUS_Pin3_", Pin3(Same)),
                Plain("vf_pin05.prt", "_VFUS_Pin4_",
                      {{0, S(Same, 11)},
                       {1, [](const VfContext& c) { return (c.Slot(5) - c.Field(&D::m_strPhiD)) * 0.5 - 0.5; }}}),
                joint_screw,
                Screw("screw_vf01.prt", "_screw1_vfus_", 28, 29),
                Screw("screw_vf02.prt", "_screw2_vfus_", 45, 46),
                Plain("vfus_jiont_housing.prt", "_VFUS_jiont_housing_",
                      {{0, S(Same, 57)}, {1, S(Same, 52)}, {2, S(Same, 53)}, {3, S(Same, 54)}, {5, S(Same, 11)},
                       {7, S(Same, 7)}, {10, S(Same, 58)}, {11, S(Same, 59)}, {12, F(&D::m_strPhiD)},
                       {13, S(Same, 51)}, {14, S(Same, 60)}})};
    s.assembly_dimensions = AssemblyJsUs();
    return s;
  }();
  return series;
}

// ---------------------------------------------------------------------------------------
// The dialog.

BEGIN_MESSAGE_MAP(CVectorFormDialog, CDialog)
  ON_SHARED_MESSAGE(WM_MOVE, OnMoveRefreshWindow)
  ON_BN_CLICKED(kOkButton, &CVectorFormDialog::OnOK)
  ON_NOTIFY(TVN_SELCHANGED, kTree, &CVectorFormDialog::OnTvnSelchangedSizeTree)
  ON_EN_CHANGE(kAlpha, &CVectorFormDialog::OnEnChangeAlpha)
  ON_EN_CHANGE(kBeta, &CVectorFormDialog::OnEnChangeBeta)
  ON_EN_CHANGE(kLifterNo, &CVectorFormDialog::OnEnChangeLifterNumber)
  ON_WM_PAINT()
  ON_BN_CLICKED(kCancelButton, &CVectorFormDialog::OnBnClickedCancel)
END_MESSAGE_MAP()

CVectorFormDialog::CVectorFormDialog(UINT idd, const VectorFormSeries& series, CWnd* parent)
    : CDialog(idd, parent), m_strVfSlot(static_cast<size_t>(series.last_slot) + 1), series_(series) {}

CVectorFormDialog::~CVectorFormDialog() = default;

void CVectorFormDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (const VfBinding& b : series_.bindings) {
    if (b.combo)
      DDX_CBString(pDX, b.control, this->*b.member);
    else
      DDX_Text(pDX, b.control, this->*b.member);
  }
  DDX_Control(pDX, kTree, m_treeSize);
  DDX_Control(pDX, kAlpha, m_editAlpha);
  DDX_Control(pDX, kBeta, m_editBeta);
  DDX_Control(pDX, kLifterNo, m_editLifterNo);
  DDX_Control(pDX, series_.preview_frame, m_staticPreview);
}

CString CVectorFormDialog::BuiltName(const VfModel& model, const CString& number) const {
  const CString stem = model.stem ? CString(model.stem) : "_" + m_strLifterModelName + "_";
  return ProjectSettings.PartPrefix + stem + number;
}

BOOL CVectorFormDialog::Stop() {
  EndDialog(IDOK);
  return FALSE;
}

BOOL CVectorFormDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(TRUE);
  opened_ = false;
  assembly_ = key_ = nullptr;
  if (series_.model_names) {
    const CString names = ReadModelNameConfig();
    if (names.IsEmpty()) return FALSE;  // said so; the dialog stays, empty
    m_strLifterModelName = GetItem(names, 26, 1);
  }

  ProMdl current = nullptr;
  m_bNewLifter = 1;
  if (ProMdlCurrentGet(&current) == PRO_TK_NO_ERROR && ModelTypeOf(current) == PRO_MDL_ASSEMBLY) {
    if (ProjectSettings.PartPrefix.IsEmpty()) ReadPartPrefix(current);
    m_strCurLifterIndex = LifterIndexOf(current);
    if (m_strCurLifterIndex != "0" && ModelRole(current) == series_.description) m_bNewLifter = 0;
  }
  if (ProjectSettings.PartPrefix.IsEmpty()) {
    ShowMessage(kNoPrefixMessage);
    return Stop();
  }
  ProMdl assembly = current;
  if (m_bNewLifter) {
    assembly = RetrieveLifterModel(series_.template_assembly, PRO_MDL_ASSEMBLY, true);
    if (!assembly) {
      ShowMessage(kNoModelFileMessage);
      return Stop();
    }
    m_strLifterNo = ProposeLifterNumber();
    ShowMessage(kNumberedMessage);
  } else {
    m_strLifterNo = m_strCurLifterIndex;
  }
  m_strOldLifterNo = m_strLifterNo;
  ProModelitem self;
  ProMdlToModelitem(assembly, &self);
  m_strEjectorStroke = GetParamValue("EJECTOR_STROKE", &self);
  m_strSize = GetParamValue("TYPE", &self);
  std::vector<double> values;
  auto read = [&values, this](const std::vector<VfRead>& reads) {
    for (const VfRead& r : reads) {
      if (static_cast<size_t>(r.position) >= values.size()) continue;  // a template without it keeps the field
      this->*r.field = FormatNumber(values[static_cast<size_t>(r.position)], 2);
      if (r.old) this->*r.old = this->*r.field;
    }
  };
  if (ReadDimensions(assembly, &values)) read(series_.assembly_reads);

  const VfModel& key_model = series_.models.front();
  ProMdl key = RetrieveLifterModel(m_bNewLifter ? CString(key_model.template_name)
                                                : BuiltName(key_model, m_strOldLifterNo) + ".prt",
                                   PRO_MDL_PART);
  if (!key) {
    ShowMessage(kNoModelFileMessage);
    return Stop();
  }
  if (ReadDimensions(key, &values)) read(series_.key_reads);
  if (series_.screw_template) {
    ProMdl screw = RetrieveLifterModel(m_bNewLifter ? CString(series_.screw_template)
                                                    : ProjectSettings.PartPrefix + series_.screw_stem + m_strOldLifterNo + ".prt",
                                       PRO_MDL_PART);
    if (screw && ReadDimensions(screw, &values) && values.size() > 2) m_strM = FormatNumber(values[2], 2);
  }

  m_treeSize.SetItemHeight(18);
  FillTreeWithFolders(&m_treeSize, AddInRootFolder + series_.catalogue + "\\*.*", TVI_ROOT);

  m_strHSB = "101";
  m_strHEP = "161";
  m_strHBP = "221";
  m_strPocketDepthB = "30";
  m_strThicknessSB = "90";
  m_strThicknessBP = "30";
  std::vector<std::pair<const char*, CString*>> rows = {{"H_SB", &m_strHSB},
                                                        {"H_EP", &m_strHEP},
                                                        {"H_BP", &m_strHBP},
                                                        {"THICKNESS_SB", &m_strThicknessSB},
                                                        {"THICKNESS_BP", &m_strThicknessBP}};
  if (series_.pocket_depth) rows.push_back({"POCKETDPB", &m_strPocketDepthB});
  ReadInjectorValues(rows);
  m_strSbThicknessText = m_strThicknessSB + " mm";
  ClearSlots();
  ReadVectorFormData(m_strSize);
  UpdateRangeText();
  ReadCoreEjectorStroke(&m_strEjectorStroke);
  UpdateTravel();

  m_bmpPreview.DeleteObject();
  m_bmpPreview.LoadBitmap(series_.preview_bitmap);
  buttons_.Apply(this);
  UpdateData(FALSE);
  assembly_ = assembly;
  key_ = key;
  opened_ = true;
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The data file and the size tree.

void CVectorFormDialog::ClearSlots() {
  for (CString& slot : m_strVfSlot) slot.Empty();
  slots_of_.Empty();
  slots_complete_ = false;
}

bool CVectorFormDialog::ReadVectorFormData(const CString& size) {
  // The size names a folder of the catalogue, nothing else.
  if (size.IsEmpty() || !IsSafeName(size)) return false;
  FixedWidthRecords file;
  if (!file.Read(AddInRootFolder + series_.catalogue + "\\" + size + "\\VectorFormData.txt")) return false;
  for (int k = 1; k <= series_.last_slot; ++k) {
    const CString value = file.Field(k, 0, kSlotValueBytes);
    if (k == series_.phi_slot)
      m_strPhiD = value;
    else
      m_strVfSlot[static_cast<size_t>(k)] = value;
  }
  slots_of_ = size;
  slots_complete_ = file.Holds(series_.last_slot, 0, kSlotValueBytes);
  return true;
}

void CVectorFormDialog::UpdateRangeText() {
  const size_t low = static_cast<size_t>(series_.range_slot);
  m_strSbRangeText = m_strVfSlot[low] + "-" + m_strVfSlot[low + 1] + " mm";
}

void CVectorFormDialog::OnTvnSelchangedSizeTree(NMHDR*, LRESULT* result) {
  if (result) *result = 0;
  UpdateData(TRUE);
  const CString previous_size = m_strSize, previous_range = m_strSbRangeText;
  const HTREEITEM item = m_treeSize.GetSelectedItem();
  if (!item) return;
  m_strSize = RealItemName(&m_treeSize, item);  // the folder's own name, "_" and all
  ReadVectorFormData(m_strSize);
  UpdateRangeText();
  UpdateData(FALSE);
  const size_t low = static_cast<size_t>(series_.range_slot);
  const double thickness = Num(m_strThicknessSB);
  if (Num(m_strVfSlot[low]) <= thickness && Num(m_strVfSlot[low + 1]) >= thickness) return;
  AfxMessageBox(kVfSizeRangeMessage, MB_OK);
  m_strSize = previous_size;
  // The slots are those of the previous size again, or none when there is none to read.
  if (!ReadVectorFormData(previous_size)) ClearSlots();
  m_strSbRangeText = previous_range;
  UpdateData(FALSE);
}

// ---------------------------------------------------------------------------------------
// Entries.

void CVectorFormDialog::UpdateTravel() {
  double travel = 0.0;
  const bool finite = LifterStroke(Num(m_strEjectorStroke), Num(m_strAlpha), Num(m_strBeta), &travel);
  m_strLifterStrokeText = LifterStrokeText(travel, finite);
}

void CVectorFormDialog::OnEnChangeAlpha() {
  UpdateData(TRUE);
  UpdateTravel();
  UpdateData(FALSE);
}

void CVectorFormDialog::OnEnChangeBeta() { OnEnChangeAlpha(); }

void CVectorFormDialog::OnEnChangeLifterNumber() {
  UpdateData(TRUE);
  CheckTypedLifterNumber(&m_strLifterNo, m_strOldLifterNo);
  UpdateData(FALSE);
}

void CVectorFormDialog::OnPaint() { PaintWithPreview(this, &m_staticPreview, &m_bmpPreview); }

void CVectorFormDialog::OnBnClickedCancel() {
  m_bmpPreview.DeleteObject();
  OnCancel();
}

// ---------------------------------------------------------------------------------------
// OK.

bool CVectorFormDialog::Refuse(const char* message, CString* field, const CString* old) {
  AfxMessageBox(message, MB_OK);
  if (field) {
    *field = *old;
    UpdateData(FALSE);
  }
  return false;
}

bool CVectorFormDialog::RedefinedStillThere() const {
  ProMdlType type = PRO_MDL_UNUSED;
  return assembly_ && ProMdlTypeGet(assembly_, &type) == PRO_TK_NO_ERROR && type == PRO_MDL_ASSEMBLY &&
         ModelRole(assembly_) == series_.description && LifterIndexOf(assembly_) == m_strOldLifterNo;
}

// The key of a screw row: -1 for the field M, else the slot.
static int RowKey(const VfScrewRow& row) { return row.kind == VfScrewRow::FieldM ? -1 : row.slot; }

bool CVectorFormDialog::CheckBeforeBuild(std::map<int, std::vector<double>>* rows, double* screw_length) {
  if (m_strSize.IsEmpty() || slots_of_ != m_strSize) return Refuse(kVfChooseSizeMessage);
  if (!slots_complete_) {
    AfxMessageBox(CString(kVfShortDataMessage) + AddInRootFolder + series_.catalogue + "\\" + m_strSize +
                      "\\VectorFormData.txt",
                  MB_OK);
    return false;
  }
  // Every screw row the set needs, before anything is renamed.
  for (const VfModel& model : series_.models) {
    if (model.screw_row.kind == VfScrewRow::None || rows->count(RowKey(model.screw_row))) continue;
    const CString size =
        model.screw_row.kind == VfScrewRow::FieldM ? m_strM : m_strVfSlot[static_cast<size_t>(model.screw_row.slot)];
    CStringArray row;
    if (!IsDigitsOnly(size) || ReadScrewDataRow(size, row) != PRO_TK_NO_ERROR) {
      AfxMessageBox(CString(kVfScrewSizeMessage) + size, MB_OK);
      return false;
    }
    std::vector<double>& values = (*rows)[RowKey(model.screw_row)];
    for (int i = 0; i < row.GetSize(); ++i) values.push_back(Num(row[i]));
  }
  // SS: the lifter screw's standard length for the length J + factor M.
  if (series_.f_limit) {
    const double m = Num(m_strM);
    const CString length = PickSeriesValue(AddInRootFolder + "component_info\\screw\\" + m_strM + "ScrewLSeries.txt",
                                           Num(m_strJ) + VfScrewFactor(m) * m);
    if (length.IsEmpty()) {
      AfxMessageBox(CString(kVfScrewSizeMessage) + m_strM, MB_OK);
      return false;
    }
    *screw_length = Num(length);
  }
  if (!m_bNewLifter && !RedefinedStillThere()) {
    AfxMessageBox(kVfRedefinedGoneMessage, MB_OK);
    return false;
  }
  return true;
}

void CVectorFormDialog::OnOK() {
  UpdateData(TRUE);
  if (!opened_) {
    AfxMessageBox(kNotOpenedMessage, MB_OK);
    return;
  }
  if (!CheckLifterNumberAtOk(m_strLifterNo, m_bNewLifter ? CString() : m_strOldLifterNo)) return;
  const double alpha = Num(m_strAlpha), beta = Num(m_strBeta);
  if (alpha > 30 || alpha <= 0) {
    Refuse(kVfAlphaMessage, &m_strAlpha, &m_strAlphaOld);
    return;
  }
  if (beta > 120 || beta < 60) {
    Refuse(kVfBetaMessage, &m_strBeta, &m_strBetaOld);
    return;
  }
  if (series_.f_limit) {
    const double limit = VfFLimit(Num(m_strVfSlot[3]), Num(m_strG), alpha, beta);
    if (Num(m_strF) > limit) {
      CString message;
      message.Format("%s%0.2fmm", kVfFLimitMessage, limit);
      AfxMessageBox(message, MB_OK);
      m_strF = m_strFOld;
      UpdateData(FALSE);
      return;
    }
  }
  std::map<int, std::vector<double>> rows;
  double screw_length = 0.0;
  if (!CheckBeforeBuild(&rows, &screw_length)) return;
  Build(rows, screw_length);
}

void CVectorFormDialog::Build(const std::map<int, std::vector<double>>& rows, double screw_length) {
  const bool renumber = m_bNewLifter || m_strLifterNo != m_strOldLifterNo;
  // Every model found, its dimension list long enough and every new name free before the
  // first rename.
  std::vector<ProMdl> found(series_.models.size(), nullptr);
  LifterRenames renames;
  for (size_t i = 0; i < series_.models.size(); ++i) {
    const VfModel& model = series_.models[i];
    found[i] = model.key ? key_
                         : RetrieveLifterModel(m_bNewLifter ? CString(model.template_name)
                                                            : BuiltName(model, m_strOldLifterNo) + ".prt",
                                               PRO_MDL_PART);
    if (!found[i]) continue;  // a model the set lacks is passed over
    std::vector<double> values;
    int highest = -1;
    for (const VfDimension& d : model.dimensions) highest = std::max(highest, d.position);
    ProName name;
    ProMdlNameGet(found[i], name);
    if (!ReadDimensions(found[i], &values) || static_cast<int>(values.size()) <= highest) {
      AfxMessageBox(CString(kVfDimensionsMessage) + FromWide(name).c_str(), MB_OK);
      return;
    }
    if (renumber) renames.Add(found[i], PRO_MDL_PART, BuiltName(model, m_strLifterNo));
  }
  std::vector<double> assembly_values;
  int highest = -1;
  for (const VfDimension& d : series_.assembly_dimensions) highest = std::max(highest, d.position);
  if (!ReadDimensions(assembly_, &assembly_values) || static_cast<int>(assembly_values.size()) <= highest) {
    AfxMessageBox(CString(kVfDimensionsMessage) + series_.description, MB_OK);
    return;
  }
  if (renumber) renames.Add(assembly_, PRO_MDL_ASSEMBLY, LifterAssemblyName(m_strLifterNo));
  if (!renames.Check()) return;
  const bool named = renames.Apply();

  VfContext context;
  context.dialog = this;
  context.screw_length = screw_length;
  auto set = [&context](ProMdl model, const std::vector<VfDimension>& dims) {
    ProDimension* list = nullptr;
    if (CollectDimensions(model, &list) != PRO_TK_NO_ERROR && !list) return;
    int count = 0;
    ProArraySizeGet(list, &count);
    for (const VfDimension& d : dims)
      if (d.position < count) ProDimensionValueSet(&list[d.position], d.value(context));
    ProArrayFree(reinterpret_cast<ProArray*>(&list));
  };
  auto order = [&context](ProMdl model, const VfText& text) {
    ProModelitem item;
    ProMdlToModelitem(model, &item);
    SetParamValue("ORD_NUMBER", text(context), &item);
  };
  for (size_t i = 0; i < series_.models.size(); ++i) {
    const VfModel& model = series_.models[i];
    if (!found[i]) continue;
    auto row = rows.find(RowKey(model.screw_row));
    context.row = model.screw_row.kind != VfScrewRow::None && row != rows.end() ? &row->second : nullptr;
    if (model.order_number && model.order_number_first) order(found[i], model.order_number);
    set(found[i], model.dimensions);
    if (model.order_number && !model.order_number_first) order(found[i], model.order_number);
  }
  context.row = nullptr;
  ProModelitem self;
  ProMdlToModelitem(assembly_, &self);
  CString stroke;
  stroke.Format("%0.1f", Num(m_strEjectorStroke) * std::tan(Num(m_strAlpha) * kStrokeDegree));
  SetParamValue("LIFTER_INDEX", m_strLifterNo, &self);
  SetParamValue("EJECTOR_STROKE", m_strEjectorStroke, &self);
  SetParamValue("TYPE", m_strSize, &self);
  SetParamValue("STROKE", stroke, &self);
  set(assembly_, series_.assembly_dimensions);
  ProSolidRegenerate(assembly_, 0);
  if (!named) return;  // said so; nothing is backed up under a template name

  if (m_bNewLifter) {
    WritePartPrefix(assembly_, false);
    ProMdldata data;
    if (ProMdlDataGet(assembly_, &data) == PRO_TK_NO_ERROR) {
      ToWideBuffer(" ", data.path, PRO_PATH_SIZE);  // the working folder
      if (ProMdlBackup(assembly_, &data) != PRO_TK_NO_ERROR) ShowMessage(kVfBackupFailedMessage);
    } else {
      ShowMessage(kVfBackupFailedMessage);
    }
    OpenInOwnWindow(assembly_, PRO_ASSEMBLY);
  }
  m_bmpPreview.DeleteObject();
  UpdateData(FALSE);
  CDialog::OnOK();
}
