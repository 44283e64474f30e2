// The waterline placers: the UDF templates of the system UDF library that drill the holes of
// one cooling channel into a mold part. Seven hole families (blind hole, blind hole with a
// step, threaded hole for a nipple or plug, the same with a step, O-ring seat, O-ring seat
// with a step, O-ring groove only) times six ways of placing it (a straight curve, a curve's
// end, a datum point, an axis, each with the end face; or a reference face, the end face and
// an axis or an end point), one template each: 42 placers, all of them one row of one table
// and the one placement procedure of the UDF placers (placement/udf_placers.h).
//
// Every placer creates the group in the part that owns the end face, with the end face's
// component path as the assembly reference, the end face never external, the location pick
// (and in the reference variants the second pick) external as the caller says. It reads
// exactly as many values from the start of `dims` as its template has variable dimensions
// (3 to 13), in the order of its symbols. The group stays a group; nothing is regenerated.
//
// Result: the id of the group's second feature (above 0). When the host refuses the group,
// its negative status; PRO_TK_GENERAL_ERROR when the group has fewer than two features;
// PRO_TK_BAD_INPUTS, before the host is asked anything, for a null `dims`. A caller
// tells a placed group from a refused one by the sign.
#pragma once

#include "toolkit/toolkit.h"

enum class WaterlineFamily { Blind, BlindStep, Thread, ThreadStep, Ring, RingStep, Groove };
enum class WaterlineVariant { Curve, EndPoint, Point, Axis, RefAxis, RefEndPoint };

constexpr int kWaterlineFamilies = 7;
constexpr int kWaterlineVariants = 6;
// The largest number of values a placer reads.
constexpr int kWaterlineMaxValues = 13;

// The template's name ("wl_thread") and how many values the placer reads.
const char* WaterlineTemplate(WaterlineFamily family, WaterlineVariant variant);
int WaterlineValueCount(WaterlineFamily family, WaterlineVariant variant);
// The reference variants take three references: reference face, end face, second pick.
bool IsReferenceVariant(WaterlineVariant variant);

// The placer of a family and variant. `first` is the location pick (the reference face in
// the reference variants), `second` the second pick of the reference variants (ignored by
// the others), `external_first` and `external_second` their external flags.
int PlaceUdfWaterline(WaterlineFamily family, WaterlineVariant variant, ProSolid target, ProAsmcomppath path,
                      ProSelection first, ProSelection end_face, ProSelection second, const double* dims,
                      bool external_first, bool external_second);

// The 42 placers by name: PlaceUdfWaterline<Family><Variant>. TARNIS_WATERLINE_PLACERS(TWO,
// THREE) expands TWO(Family, Variant) for each two-reference placer and THREE(Family,
// Variant) for each reference one, family by family in the order of WaterlineFamily.
#define TARNIS_WATERLINE_FAMILY(TWO, THREE, Family) \
  TWO(Family, Curve)                               \
  TWO(Family, EndPoint)                            \
  TWO(Family, Point)                               \
  TWO(Family, Axis)                                \
  THREE(Family, RefAxis)                           \
  THREE(Family, RefEndPoint)
#define TARNIS_WATERLINE_PLACERS(TWO, THREE)          \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, Blind)          \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, BlindStep)      \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, Thread)         \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, ThreadStep)     \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, Ring)           \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, RingStep)       \
  TARNIS_WATERLINE_FAMILY(TWO, THREE, Groove)

#define TARNIS_DECLARE_WATERLINE_TWO(Family, Variant)                                                         \
  int PlaceUdfWaterline##Family##Variant(ProSolid target, ProAsmcomppath path, ProSelection location,         \
                                         ProSelection end_face, const double* dims, bool external);
#define TARNIS_DECLARE_WATERLINE_THREE(Family, Variant)                                                       \
  int PlaceUdfWaterline##Family##Variant(ProSolid target, ProAsmcomppath path, ProSelection ref_face,         \
                                         ProSelection end_face, ProSelection second, const double* dims,       \
                                         bool external_ref_face, bool external_second);
TARNIS_WATERLINE_PLACERS(TARNIS_DECLARE_WATERLINE_TWO, TARNIS_DECLARE_WATERLINE_THREE)
#undef TARNIS_DECLARE_WATERLINE_TWO
#undef TARNIS_DECLARE_WATERLINE_THREE
