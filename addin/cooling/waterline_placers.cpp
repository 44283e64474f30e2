#include "cooling/waterline_placers.h"

#include "cooling/waterline_symbols.h"
#include "placement/udf_placers.h"

namespace {

// The location prompt of each two-reference variant; the reference variants' second prompt.
const wchar_t* const kLocationPrompt[kWaterlineVariants] = {L"Curve", L"curve_end", L"location_point",
                                                            L"location_axis", L"axis", L"curve_end"};

// One family: its six templates, in variant order, and the symbols its values feed, in array
// order, for the curve variant, for the end point, point and axis variants, and for the two
// reference variants (waterline_symbols.h).
struct FamilyRow {
  const char* templates[kWaterlineVariants];
  TemplateSymbols curve, plain, reference;
};

template <size_t Curve, size_t Plain, size_t Reference>
constexpr FamilyRow Family(const char* const (&templates)[kWaterlineVariants], const TemplateSymbol (&curve)[Curve],
                           const TemplateSymbol (&plain)[Plain], const TemplateSymbol (&reference)[Reference]) {
  static_assert(Curve <= kWaterlineMaxValues && Plain <= kWaterlineMaxValues && Reference <= kWaterlineMaxValues,
                "a placer reads at most kWaterlineMaxValues values");
  return {{templates[0], templates[1], templates[2], templates[3], templates[4], templates[5]},
          TemplateTable(templates[0], curve),
          TemplateTable(templates[1], plain),
          TemplateTable(templates[4], reference)};
}

namespace w = waterline_templates;

const char* const kBlind[] = {"waterline", "wl_end_pnt", "waterline_p", "waterline_a", "waterline_s", "waterline_sce"};
const char* const kBlindStep[] = {"waterline_st", "wl_st_endpnt", "wl_st_p", "wl_st_a", "waterline_st_s",
                                  "waterline_st_sce"};
const char* const kThread[] = {"wl_thread",   "wl_thread_endpnt", "wl_thread_p",
                               "wl_thread_a", "wl_thread_sur",    "wl_thread_sce"};
const char* const kThreadStep[] = {"wl_st_thread",   "wl_st_thread_e",  "wl_thread_st_p",
                                   "wl_thread_st_a", "wl_thread_st_s",  "wl_thread_st_sce"};
const char* const kRing[] = {"wl_ring", "wl_ring_endpnt", "wl_ring_p", "wl_ring_a", "wl_ring_sur", "wl_ring_sce"};
const char* const kRingStep[] = {"wl_st_ring", "wl_ring_st_e", "wl_ring_st_p", "wl_ring_st_a", "wl_ring_st_s",
                                 "wl_ring_st_sce"};
const char* const kGroove[] = {"wl_oring", "wl_oring_e", "wl_oring_p", "wl_oring_a", "wl_oring_sur", "wl_oring_sce"};

// Blind: φd, the length, β; a and b with a reference face. BlindStep: φd, the length, φd2, L2,
// β. Thread: φd, the length, φd1, L1, Dp, φD, two values of the fitting, β. ThreadStep: as
// Thread with φd2 and L2 before the fitting's values. Ring: the groove's φD, Dp and φD1, φd,
// the length, β. RingStep: as Ring with φd2 and L2 before β. Groove: the groove's φD, Dp and
// φD1; with a reference face the two values after them place the groove (the cooling dialog
// hands a and b there).
const FamilyRow kFamilies[kWaterlineFamilies] = {
    Family(kBlind, w::blind::kCurve, w::blind::kPlain, w::blind::kReference),
    Family(kBlindStep, w::blind_step::kCurve, w::blind_step::kPlain, w::blind_step::kReference),
    Family(kThread, w::thread::kCurve, w::thread::kPlain, w::thread::kReference),
    Family(kThreadStep, w::thread_step::kCurve, w::thread_step::kPlain, w::thread_step::kReference),
    Family(kRing, w::ring::kCurve, w::ring::kPlain, w::ring::kReference),
    Family(kRingStep, w::ring_step::kCurve, w::ring_step::kPlain, w::ring_step::kReference),
    Family(kGroove, w::groove::kCurve, w::groove::kPlain, w::groove::kReference),
};

const FamilyRow& RowOf(WaterlineFamily family) { return kFamilies[static_cast<int>(family)]; }

const TemplateSymbols& SymbolsOf(WaterlineFamily family, WaterlineVariant variant) {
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
  return static_cast<int>(SymbolsOf(family, variant).count);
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
  int k = 0;
  for (const TemplateSymbol& symbol : SymbolsOf(family, variant)) placement.dimensions.push_back({symbol, dims[k++]});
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
