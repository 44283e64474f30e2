/*
 * Describes the US set as one table, built on the first call and then handed out by reference to
 * the common dialog. Its slots follow the JS numbering, so shared rows are taken with Same, and
 * slots 50 to 60 serve the lifter pin, its joint screw and the joint housing. Those three models
 * share several slots and φd, so a changed slot number usually has to be changed in more than one
 * of them.
 */
#include "ejection/vf_us_dialog.h"

#include "ejection/vf_rows.h"

using namespace vf_rows;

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
    // With no model-name file to name the key model, the pin below must carry a stem of its own.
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
    // These are the positions the pin's own rows write φd and L to, so a redefinition reads back
    // what a build set.
    s.key_reads = {{0, &D::m_strPhiD}, {1, &D::m_strL}};
    s.screw_template = nullptr;
    s.screw_stem = nullptr;
    // The pin and the joint screw both look up the screw size in slot 55, so their C values come
    // from the same row.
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
    // Pin4's position 1 is half the difference between slot 5 and φd, less 0.5: 40 and 20 give
    // 9.5. It uses the dialog's φd, not slot 50, so a φd changed in the dialog carries through to
    // the pin and the housing alike.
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
