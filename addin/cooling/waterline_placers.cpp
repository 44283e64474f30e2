#include "cooling/waterline_placers.h"

#include "placement/udf_placers.h"

namespace {

// The location prompt of each two-reference variant; the reference variants' second prompt.
const wchar_t* const kLocationPrompt[kWaterlineVariants] = {L"Curve", L"curve_end", L"location_point",
                                                            L"location_axis", L"axis", L"curve_end"};

// One family: its six templates, in variant order, and the symbols its values feed, in array
// order, for the curve variant, for the end point, point and axis variants, and for the two
// reference variants. A list ends at the first null.
struct FamilyRow {
  const char* templates[kWaterlineVariants];
  const wchar_t* curve[kWaterlineMaxValues];
  const wchar_t* plain[kWaterlineMaxValues];
  const wchar_t* reference[kWaterlineMaxValues];
};

const FamilyRow kFamilies[kWaterlineFamilies] = {
    // Blind: φd, the length, β; a and b with a reference face.
    {{"waterline", "wl_end_pnt", "waterline_p", "waterline_a", "waterline_s", "waterline_sce"},
     {L"d3", L"d4", L"d5"},
     {L"d2", L"d3", L"d4"},
     {L"d4", L"d5", L"d6", L"d2", L"d3"}},
    // BlindStep: φd, the length, φd2, L2, β.
    {{"waterline_st", "wl_st_endpnt", "wl_st_p", "wl_st_a", "waterline_st_s", "waterline_st_sce"},
     {L"d3", L"d4", L"d5", L"d6", L"d7"},
     {L"d2", L"d3", L"d4", L"d5", L"d6"},
     {L"d4", L"d6", L"d5", L"d7", L"d8", L"d2", L"d3"}},
    // Thread: φd, the length, φd1, L1, Dp, φD, two values of the fitting, β.
    {{"wl_thread", "wl_thread_endpnt", "wl_thread_p", "wl_thread_a", "wl_thread_sur", "wl_thread_sce"},
     {L"d3", L"d4", L"d6", L"d7", L"d8", L"d9", L"d11", L"d12", L"d5"},
     {L"d2", L"d3", L"d5", L"d6", L"d7", L"d8", L"d10", L"d11", L"d4"},
     {L"d4", L"d5", L"d7", L"d8", L"d9", L"d10", L"d12", L"d13", L"d6", L"d2", L"d3"}},
    // ThreadStep: as Thread with φd2 and L2 before the fitting's values.
    {{"wl_st_thread", "wl_st_thread_e", "wl_thread_st_p", "wl_thread_st_a", "wl_thread_st_s", "wl_thread_st_sce"},
     {L"d3", L"d4", L"d9", L"d10", L"d11", L"d12", L"d5", L"d6", L"d14", L"d15", L"d7"},
     {L"d2", L"d3", L"d8", L"d9", L"d10", L"d11", L"d4", L"d5", L"d13", L"d14", L"d6"},
     {L"d4", L"d6", L"d10", L"d11", L"d12", L"d13", L"d5", L"d7", L"d15", L"d16", L"d8", L"d2", L"d3"}},
    // Ring: the groove's φD, Dp and φD1, φd, the length, β.
    {{"wl_ring", "wl_ring_endpnt", "wl_ring_p", "wl_ring_a", "wl_ring_sur", "wl_ring_sce"},
     {L"d3", L"d5", L"d4", L"d6", L"d7", L"d8"},
     {L"d2", L"d4", L"d3", L"d5", L"d6", L"d7"},
     {L"d4", L"d6", L"d5", L"d7", L"d8", L"d9", L"d2", L"d3"}},
    // RingStep: as Ring with φd2 and L2 before β.
    {{"wl_st_ring", "wl_ring_st_e", "wl_ring_st_p", "wl_ring_st_a", "wl_ring_st_s", "wl_ring_st_sce"},
     {L"d3", L"d5", L"d4", L"d6", L"d7", L"d8", L"d9", L"d10"},
     {L"d2", L"d4", L"d3", L"d5", L"d6", L"d7", L"d8", L"d9"},
     {L"d4", L"d6", L"d5", L"d7", L"d9", L"d8", L"d10", L"d11", L"d2", L"d3"}},
    // Groove: the groove's φD, Dp and φD1; with a reference face the two values after them
    // place the groove (the cooling dialog hands a and b there).
    {{"wl_oring", "wl_oring_e", "wl_oring_p", "wl_oring_a", "wl_oring_sur", "wl_oring_sce"},
     {L"d3", L"d5", L"d4"},
     {L"d2", L"d4", L"d3"},
     {L"d4", L"d6", L"d5", L"d2", L"d3"}},
};

const FamilyRow& RowOf(WaterlineFamily family) { return kFamilies[static_cast<int>(family)]; }

const wchar_t* const* SymbolsOf(WaterlineFamily family, WaterlineVariant variant) {
  const FamilyRow& row = RowOf(family);
  if (variant == WaterlineVariant::Curve) return row.curve;
  return IsReferenceVariant(variant) ? row.reference : row.plain;
}

}  // namespace

bool IsReferenceVariant(WaterlineVariant variant) {
  return variant == WaterlineVariant::RefAxis || variant == WaterlineVariant::RefEndPoint;
}

const char* WaterlineTemplate(WaterlineFamily family, WaterlineVariant variant) {
  return RowOf(family).templates[static_cast<int>(variant)];
}

int WaterlineValueCount(WaterlineFamily family, WaterlineVariant variant) {
  const wchar_t* const* symbols = SymbolsOf(family, variant);
  int count = 0;
  while (count < kWaterlineMaxValues && symbols[count]) ++count;
  return count;
}

int PlaceUdfWaterline(WaterlineFamily family, WaterlineVariant variant, ProSolid target, ProAsmcomppath path,
                      ProSelection first, ProSelection end_face, ProSelection second, const double* dims,
                      bool external_first, bool external_second) {
  if (!dims) return PRO_TK_BAD_INPUTS;
  UdfPlacement placement;
  placement.target = target;
  placement.name = WaterlineTemplate(family, variant);
  const wchar_t* location = kLocationPrompt[static_cast<int>(variant)];
  if (IsReferenceVariant(variant)) {
    placement.references = {{L"ref_surface", first, external_first},
                            {L"bottom_surface", end_face, false},
                            {location, second, external_second}};
  } else {
    placement.references = {{location, first, external_first}, {L"Surface", end_face, false}};
  }
  const wchar_t* const* symbols = SymbolsOf(family, variant);
  for (int k = 0; k < kWaterlineMaxValues && symbols[k]; ++k) placement.dimensions.push_back({symbols[k], dims[k]});
  placement.context = &path;
  placement.id_position = 2;
  return PlaceUdfGroup(placement);
}

#define TARNIS_DEFINE_WATERLINE_TWO(Family, Variant)                                                          \
  int PlaceUdfWaterline##Family##Variant(ProSolid target, ProAsmcomppath path, ProSelection location,          \
                                         ProSelection end_face, const double* dims, bool external) {           \
    return PlaceUdfWaterline(WaterlineFamily::Family, WaterlineVariant::Variant, target, path, location,       \
                             end_face, nullptr, dims, external, false);                                        \
  }
#define TARNIS_DEFINE_WATERLINE_THREE(Family, Variant)                                                        \
  int PlaceUdfWaterline##Family##Variant(ProSolid target, ProAsmcomppath path, ProSelection ref_face,          \
                                         ProSelection end_face, ProSelection second, const double* dims,       \
                                         bool external_ref_face, bool external_second) {                       \
    return PlaceUdfWaterline(WaterlineFamily::Family, WaterlineVariant::Variant, target, path, ref_face,       \
                             end_face, second, dims, external_ref_face, external_second);                      \
  }
TARNIS_WATERLINE_PLACERS(TARNIS_DEFINE_WATERLINE_TWO, TARNIS_DEFINE_WATERLINE_THREE)
