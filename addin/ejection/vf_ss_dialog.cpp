/*
 * Describes the SS set as one table, built on the first call and then handed out by reference,
 * which the common dialog follows to read an existing set and to build one. Shared rows get their
 * JS slot numbers through SsOfJs, while slots written directly in this table are already in SS
 * numbering. Field M selects the screw row of the lifter body, the slide base and the lifter
 * screw, so the dimensions of these three change together.
 */
#include "ejection/vf_ss_dialog.h"

#include <cmath>

#include "ejection/vf_rows.h"

using namespace vf_rows;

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
    // Each position read here is written again from the same field by assembly_dimensions, so the
    // two lists must stay in step. α, β and F also keep their opening value, to fall back on after
    // a refusal.
    s.assembly_reads = {{0, &D::m_strE},   {1, &D::m_strAlpha, &D::m_strAlphaOld}, {2, &D::m_strBeta, &D::m_strBetaOld},
                        {6, &D::m_strK},   {7, &D::m_strG},                        {8, &D::m_strF, &D::m_strFOld},
                        {9, &D::m_strJ}};
    s.key_reads = {{2, &D::m_strT}, {1, &D::m_strW}};
    // The stem has to equal that of lifter_screw below, since that is the name under which a build
    // leaves the screw from which a redefinition reads M.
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
                           // %g drops trailing zeros: a length of 30.0 with M 8 gives M8x30, while
                           // 12.5 keeps its fraction.
                           length.Format("%g", c.screw_length);
                           return "M" + c.dialog->m_strM + "x" + length;
                         }};
    // The two Screw calls take unmapped numbers: 27, 28, 44 and 45 are JS slots 28, 29, 45 and 46
    // less one.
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
    // Differs from AssemblyJsUs in its slot numbers (34, 35 and 29 for JS 35, 36 and 30), in
    // positions 7 to 9, and in putting the BP thickness at 16 instead of 11. E, G and F are
    // written as magnitudes, so their sign does not reach the model.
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
