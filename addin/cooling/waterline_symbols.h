// The variable dimension symbols of the waterline UDFs (the 42 templates of seven families,
// "udf\udf_for_system\"), in the order of the values the cooling dialog hands the placer: each
// family's curve variant, its end point, point and axis variants (one run of symbols), and its
// two reference variants, whose values go on with a and b, which place the line from the
// reference face. Each is what the dialog names the value.
#pragma once

#include "common/template_symbol.h"

namespace waterline_templates {

// Blind.
namespace blind {
// PlaceUdfWaterline walks this run and pairs entry k with dims[k], so the entry order must match
// the caller's array, while the symbol decides which dimension of the template is set. With dims
// {8, 120, 118}, d3 gets 8, d4 gets 120 and d5 gets 118. Adding or removing an entry changes how
// far the placer reads into dims.
inline constexpr TemplateSymbol kCurve[] = {
    {"d3", "φd", "the dialog's φd"}, {"d4", "length", "the dialog's length"}, {"d5", "β", "the dialog's β"}};
// Shared by wl_end_pnt, waterline_p and waterline_a, so a change here reaches three templates at
// once. The values keep the order of kCurve, but each symbol is one lower: φd is d2 here and d3
// there. Using the curve run for these templates would put φd into the length's dimension.
inline constexpr TemplateSymbol kPlain[] = {
    {"d2", "φd", "the dialog's φd"}, {"d3", "length", "the dialog's length"}, {"d4", "β", "the dialog's β"}};
// The first three values stand where the other variants have them, with symbols one higher than in
// kCurve. The values a and b come last in the array although their symbols are the lowest: dims[3]
// goes to d2 and dims[4] to d3. Sorting the entries by symbol would feed φd into a.
inline constexpr TemplateSymbol kReference[] = {{"d4", "φd", "the dialog's φd"},
                                                {"d5", "length", "the dialog's length"},
                                                {"d6", "β", "the dialog's β"},
                                                {"d2", "a", "the dialog's a"},
                                                {"d3", "b", "the dialog's b"}};
}  // namespace blind

// BlindStep.
namespace blind_step {
// The step's φd2 and L2 sit between the length and β, so β is read from dims[4] here and from
// dims[2] in the Blind family. An array filled for Blind is therefore both too short and in the
// wrong order for this run of five.
inline constexpr TemplateSymbol kCurve[] = {{"d3", "φd", "the dialog's φd"},
                                            {"d4", "length", "the dialog's length"},
                                            {"d5", "φd2", "the dialog's φd2"},
                                            {"d6", "L2", "the dialog's L2"},
                                            {"d7", "β", "the dialog's β"}};
// One run for the end point, point and axis templates, each symbol one below its kCurve
// counterpart, from d2 for φd to d6 for β. The caller can fill the same five values for all four
// two-reference variants, since only the symbols differ.
inline constexpr TemplateSymbol kPlain[] = {{"d2", "φd", "the dialog's φd"},
                                            {"d3", "length", "the dialog's length"},
                                            {"d4", "φd2", "the dialog's φd2"},
                                            {"d5", "L2", "the dialog's L2"},
                                            {"d6", "β", "the dialog's β"}};
// The symbols are not a plain shift of kCurve: the length is d6 and φd2 is d5, so dims[1] goes to
// d6 and dims[2] to d5. Renumbering them into ascending order would swap the channel's length with
// the step's diameter. With a and b at dims[5] and dims[6], the placer reads seven values.
inline constexpr TemplateSymbol kReference[] = {
    {"d4", "φd", "the dialog's φd"}, {"d6", "length", "the dialog's length"}, {"d5", "φd2", "the dialog's φd2"},
    {"d7", "L2", "the dialog's L2"}, {"d8", "β", "the dialog's β"},           {"d2", "a", "the dialog's a"},
    {"d3", "b", "the dialog's b"}};
}  // namespace blind_step

// Thread.
namespace thread {
// Nine values, with β last in the array but d5 in the template, between the length (d4) and φd1
// (d6). The run has no d10: the symbols go from d9 for φD to d11 for the first fitting value.
// Closing that gap would send both fitting values to other dimensions.
inline constexpr TemplateSymbol kCurve[] = {{"d3", "φd", "the dialog's φd"},
                                            {"d4", "length", "the dialog's length"},
                                            {"d6", "φd1", "the dialog's φd1"},
                                            {"d7", "L1", "the dialog's L1"},
                                            {"d8", "Dp", "the dialog's Dp"},
                                            {"d9", "φD", "the dialog's φD"},
                                            {"d11", "first fitting value", "the dialog's first fitting value"},
                                            {"d12", "second fitting value", "the dialog's second fitting value"},
                                            {"d5", "β", "the dialog's β"}};
// Each symbol is one below kCurve, so the unused number moves too: here it is d9, between φD at d8
// and the first fitting value at d10. β is again the ninth value, dims[8], and goes to d4.
inline constexpr TemplateSymbol kPlain[] = {{"d2", "φd", "the dialog's φd"},
                                            {"d3", "length", "the dialog's length"},
                                            {"d5", "φd1", "the dialog's φd1"},
                                            {"d6", "L1", "the dialog's L1"},
                                            {"d7", "Dp", "the dialog's Dp"},
                                            {"d8", "φD", "the dialog's φD"},
                                            {"d10", "first fitting value", "the dialog's first fitting value"},
                                            {"d11", "second fitting value", "the dialog's second fitting value"},
                                            {"d4", "β", "the dialog's β"}};
// The nine values of kCurve with symbols one higher, then a and b, eleven in all. β stays at
// dims[8] and goes to d6, and a and b follow at dims[9] and dims[10]. The number left out is d11,
// between φD and the first fitting value.
inline constexpr TemplateSymbol kReference[] = {{"d4", "φd", "the dialog's φd"},
                                                {"d5", "length", "the dialog's length"},
                                                {"d7", "φd1", "the dialog's φd1"},
                                                {"d8", "L1", "the dialog's L1"},
                                                {"d9", "Dp", "the dialog's Dp"},
                                                {"d10", "φD", "the dialog's φD"},
                                                {"d12", "first fitting value", "the dialog's first fitting value"},
                                                {"d13", "second fitting value", "the dialog's second fitting value"},
                                                {"d6", "β", "the dialog's β"},
                                                {"d2", "a", "the dialog's a"},
                                                {"d3", "b", "the dialog's b"}};
}  // namespace thread

// ThreadStep.
namespace thread_step {
// The array order and the symbol order differ most in this family. The thread's values at dims[2]
// to dims[5] go to d9 to d12, while the step's φd2 and L2, which come after them at dims[6] and
// dims[7], go back to d5 and d6. β closes the array at dims[10] and goes to d7. The numbers d8 and
// d13 do not occur.
inline constexpr TemplateSymbol kCurve[] = {{"d3", "φd", "the dialog's φd"},
                                            {"d4", "length", "the dialog's length"},
                                            {"d9", "φd1", "the dialog's φd1"},
                                            {"d10", "L1", "the dialog's L1"},
                                            {"d11", "Dp", "the dialog's Dp"},
                                            {"d12", "φD", "the dialog's φD"},
                                            {"d5", "φd2", "the dialog's φd2"},
                                            {"d6", "L2", "the dialog's L2"},
                                            {"d14", "first fitting value", "the dialog's first fitting value"},
                                            {"d15", "second fitting value", "the dialog's second fitting value"},
                                            {"d7", "β", "the dialog's β"}};
// The eleven values come in the order of kCurve with each symbol one lower, so the numbers left
// out are d7 and d12. For example, dims[6] holds φd2 and goes to d4, although dims[5] before it
// goes to d11.
inline constexpr TemplateSymbol kPlain[] = {{"d2", "φd", "the dialog's φd"},
                                            {"d3", "length", "the dialog's length"},
                                            {"d8", "φd1", "the dialog's φd1"},
                                            {"d9", "L1", "the dialog's L1"},
                                            {"d10", "Dp", "the dialog's Dp"},
                                            {"d11", "φD", "the dialog's φD"},
                                            {"d4", "φd2", "the dialog's φd2"},
                                            {"d5", "L2", "the dialog's L2"},
                                            {"d13", "first fitting value", "the dialog's first fitting value"},
                                            {"d14", "second fitting value", "the dialog's second fitting value"},
                                            {"d6", "β", "the dialog's β"}};
// The longest run: its thirteen entries equal kWaterlineMaxValues, so one more entry stops the
// build at the static_assert in Family until that constant is raised. The length is d6 and φd2 is
// d5, as in the reference run of BlindStep, so the symbols are not kCurve's plus one throughout.
// The numbers d9 and d14 do not occur.
inline constexpr TemplateSymbol kReference[] = {{"d4", "φd", "the dialog's φd"},
                                                {"d6", "length", "the dialog's length"},
                                                {"d10", "φd1", "the dialog's φd1"},
                                                {"d11", "L1", "the dialog's L1"},
                                                {"d12", "Dp", "the dialog's Dp"},
                                                {"d13", "φD", "the dialog's φD"},
                                                {"d5", "φd2", "the dialog's φd2"},
                                                {"d7", "L2", "the dialog's L2"},
                                                {"d15", "first fitting value", "the dialog's first fitting value"},
                                                {"d16", "second fitting value", "the dialog's second fitting value"},
                                                {"d8", "β", "the dialog's β"},
                                                {"d2", "a", "the dialog's a"},
                                                {"d3", "b", "the dialog's b"}};
}  // namespace thread_step

// Ring.
namespace ring {
// The groove's Dp comes before φD1 in the array but after it in the symbols: dims[1] goes to d5
// and dims[2] to d4. Putting d4 before d5 without moving the names would swap the two. The hole's
// own values start only at dims[3].
inline constexpr TemplateSymbol kCurve[] = {
    {"d3", "groove φD", "the dialog's groove φD"},   {"d5", "groove Dp", "the dialog's groove Dp"},
    {"d4", "groove φD1", "the dialog's groove φD1"}, {"d6", "φd", "the dialog's φd"},
    {"d7", "length", "the dialog's length"},         {"d8", "β", "the dialog's β"}};
// Each symbol is one below kCurve, and the crossing of Dp and φD1 remains: dims[1] goes to d4 and
// dims[2] to d3. The run serves wl_ring_endpnt, wl_ring_p and wl_ring_a.
inline constexpr TemplateSymbol kPlain[] = {
    {"d2", "groove φD", "the dialog's groove φD"},   {"d4", "groove Dp", "the dialog's groove Dp"},
    {"d3", "groove φD1", "the dialog's groove φD1"}, {"d5", "φd", "the dialog's φd"},
    {"d6", "length", "the dialog's length"},         {"d7", "β", "the dialog's β"}};
// The six values of kCurve with symbols one higher, followed by a and b at dims[6] and dims[7]. Dp
// at d6 and φD1 at d5 are crossed here as well.
inline constexpr TemplateSymbol kReference[] = {{"d4", "groove φD", "the dialog's groove φD"},
                                                {"d6", "groove Dp", "the dialog's groove Dp"},
                                                {"d5", "groove φD1", "the dialog's groove φD1"},
                                                {"d7", "φd", "the dialog's φd"},
                                                {"d8", "length", "the dialog's length"},
                                                {"d9", "β", "the dialog's β"},
                                                {"d2", "a", "the dialog's a"},
                                                {"d3", "b", "the dialog's b"}};
}  // namespace ring

// RingStep.
namespace ring_step {
// The first five entries are those of the Ring curve run, symbols included. The step's φd2 and L2
// then take d8 and d9, which moves β from d8 in Ring to d10 here and from dims[5] to dims[7].
inline constexpr TemplateSymbol kCurve[] = {{"d3", "groove φD", "the dialog's groove φD"},
                                            {"d5", "groove Dp", "the dialog's groove Dp"},
                                            {"d4", "groove φD1", "the dialog's groove φD1"},
                                            {"d6", "φd", "the dialog's φd"},
                                            {"d7", "length", "the dialog's length"},
                                            {"d8", "φd2", "the dialog's φd2"},
                                            {"d9", "L2", "the dialog's L2"},
                                            {"d10", "β", "the dialog's β"}};
// Eight values with each symbol one below kCurve, from d2 for the groove's φD to d9 for β. The
// only pair out of ascending order is Dp at d4 before φD1 at d3.
inline constexpr TemplateSymbol kPlain[] = {{"d2", "groove φD", "the dialog's groove φD"},
                                            {"d4", "groove Dp", "the dialog's groove Dp"},
                                            {"d3", "groove φD1", "the dialog's groove φD1"},
                                            {"d5", "φd", "the dialog's φd"},
                                            {"d6", "length", "the dialog's length"},
                                            {"d7", "φd2", "the dialog's φd2"},
                                            {"d8", "L2", "the dialog's L2"},
                                            {"d9", "β", "the dialog's β"}};
// Two pairs are crossed in this run: Dp (d6) comes before φD1 (d5), and the length (d9) before φd2
// (d8). The second crossing is absent from kCurve, so this run cannot be derived by adding one to
// each symbol. It reads ten values, with a and b at dims[8] and dims[9].
inline constexpr TemplateSymbol kReference[] = {{"d4", "groove φD", "the dialog's groove φD"},
                                                {"d6", "groove Dp", "the dialog's groove Dp"},
                                                {"d5", "groove φD1", "the dialog's groove φD1"},
                                                {"d7", "φd", "the dialog's φd"},
                                                {"d9", "length", "the dialog's length"},
                                                {"d8", "φd2", "the dialog's φd2"},
                                                {"d10", "L2", "the dialog's L2"},
                                                {"d11", "β", "the dialog's β"},
                                                {"d2", "a", "the dialog's a"},
                                                {"d3", "b", "the dialog's b"}};
}  // namespace ring_step

// Groove.
namespace groove {
// The same three symbols in the same order as the start of the Ring curve run. No hole values
// follow, so the placer stops after dims[2].
inline constexpr TemplateSymbol kCurve[] = {{"d3", "groove φD", "the dialog's groove φD"},
                                            {"d5", "groove Dp", "the dialog's groove Dp"},
                                            {"d4", "groove φD1", "the dialog's groove φD1"}};
// Matches the first three entries of the Ring family's plain run, with Dp at d4 ahead of φD1 at
// d3. It serves wl_oring_e, wl_oring_p and wl_oring_a.
inline constexpr TemplateSymbol kPlain[] = {{"d2", "groove φD", "the dialog's groove φD"},
                                            {"d4", "groove Dp", "the dialog's groove Dp"},
                                            {"d3", "groove φD1", "the dialog's groove φD1"}};
// With no φd, length or β in between, a and b follow the groove directly at dims[3] and dims[4],
// where the Ring reference run has φd and the length. An array laid out for Ring would therefore
// place the groove by the hole's values.
inline constexpr TemplateSymbol kReference[] = {{"d4", "groove φD", "the dialog's groove φD"},
                                                {"d6", "groove Dp", "the dialog's groove Dp"},
                                                {"d5", "groove φD1", "the dialog's groove φD1"},
                                                {"d2", "a", "the dialog's a"},
                                                {"d3", "b", "the dialog's b"}};
}  // namespace groove

// Every waterline template with its run.
inline constexpr TemplateSymbols kTables[] = {
    TemplateTable("udf\\udf_for_system\\waterline.udf", blind::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_end_pnt.udf", blind::kPlain),
    TemplateTable("udf\\udf_for_system\\waterline_p.udf", blind::kPlain),
    TemplateTable("udf\\udf_for_system\\waterline_a.udf", blind::kPlain),
    TemplateTable("udf\\udf_for_system\\waterline_s.udf", blind::kReference),
    TemplateTable("udf\\udf_for_system\\waterline_sce.udf", blind::kReference),
    TemplateTable("udf\\udf_for_system\\waterline_st.udf", blind_step::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_st_endpnt.udf", blind_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_st_p.udf", blind_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_st_a.udf", blind_step::kPlain),
    TemplateTable("udf\\udf_for_system\\waterline_st_s.udf", blind_step::kReference),
    TemplateTable("udf\\udf_for_system\\waterline_st_sce.udf", blind_step::kReference),
    TemplateTable("udf\\udf_for_system\\wl_thread.udf", thread::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_thread_endpnt.udf", thread::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_thread_p.udf", thread::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_thread_a.udf", thread::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_thread_sur.udf", thread::kReference),
    TemplateTable("udf\\udf_for_system\\wl_thread_sce.udf", thread::kReference),
    TemplateTable("udf\\udf_for_system\\wl_st_thread.udf", thread_step::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_st_thread_e.udf", thread_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_thread_st_p.udf", thread_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_thread_st_a.udf", thread_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_thread_st_s.udf", thread_step::kReference),
    TemplateTable("udf\\udf_for_system\\wl_thread_st_sce.udf", thread_step::kReference),
    TemplateTable("udf\\udf_for_system\\wl_ring.udf", ring::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_ring_endpnt.udf", ring::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_ring_p.udf", ring::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_ring_a.udf", ring::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_ring_sur.udf", ring::kReference),
    TemplateTable("udf\\udf_for_system\\wl_ring_sce.udf", ring::kReference),
    TemplateTable("udf\\udf_for_system\\wl_st_ring.udf", ring_step::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_ring_st_e.udf", ring_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_ring_st_p.udf", ring_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_ring_st_a.udf", ring_step::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_ring_st_s.udf", ring_step::kReference),
    TemplateTable("udf\\udf_for_system\\wl_ring_st_sce.udf", ring_step::kReference),
    TemplateTable("udf\\udf_for_system\\wl_oring.udf", groove::kCurve),
    TemplateTable("udf\\udf_for_system\\wl_oring_e.udf", groove::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_oring_p.udf", groove::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_oring_a.udf", groove::kPlain),
    TemplateTable("udf\\udf_for_system\\wl_oring_sur.udf", groove::kReference),
    TemplateTable("udf\\udf_for_system\\wl_oring_sce.udf", groove::kReference),
};

}  // namespace waterline_templates
