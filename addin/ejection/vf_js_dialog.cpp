/*
 * Supplies the table that turns the shared dialog into the JS set: the template and catalogue to
 * open, the text member behind each control, the dimension positions read on opening and those
 * written at OK. CVectorFormDialog walks this data and has no JS code of its own, so a position
 * here must match the order of the dimensions in its template.
 */
#include "ejection/vf_js_dialog.h"

#include "ejection/vf_rows.h"

using namespace vf_rows;

const VectorFormSeries& VectorFormJs() {
  static const VectorFormSeries series = [] {
    VectorFormSeries s;
    s.name = "JS";
    s.description = "VectorForm_JS";
    s.template_assembly = "component_model\\lifter\\VectorForm\\lifter_vf_js.asm";
    s.catalogue = "component_info\\lifter\\DME_VectorForm\\VectorForm_JS";
    s.last_slot = 49;
    // Slots 14 and 15 are the lowest and highest space block thickness the chosen size accepts.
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
    // Each entry starts with a position in the dimension list; a third member keeps the opening
    // value, which OK puts back when it refuses α or β.
    s.assembly_reads = {{0, &D::m_strE}, {1, &D::m_strAlpha, &D::m_strAlphaOld}, {2, &D::m_strBeta, &D::m_strBetaOld},
                        {6, &D::m_strK}};
    s.key_reads = {{2, &D::m_strT}, {1, &D::m_strW}, {5, &D::m_strF}};
    s.screw_template = nullptr;
    s.screw_stem = nullptr;
    // Must stay first in s.models, because the dialog opens models.front() as its key part.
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
