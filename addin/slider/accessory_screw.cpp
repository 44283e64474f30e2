/*
 * Turns a screw diameter and a plate thickness into a sized screw part. The diameter's data row is
 * loaded into AccessoryScrewValues, a standard length is picked for the thickness, and both travel
 * in an AccessoryScrew to SizeAccessoryScrew, which writes them into the model. Loading has to
 * come before sizing, because the sizing does not look at `loaded`.
 */
#include "slider/accessory_screw.h"

#include <cstdlib>

#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_values.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "placement/point_placement.h"

const char* const kNoScrewLengthMessage = "螺丝长度为空，请选择规格或输入厚度";

bool LoadAccessoryScrewValues(AccessoryScrewKind kind, const CString& diameter, AccessoryScrewValues* values) {
  CStringArray data;
  const int status = kind == AccessoryScrewKind::Cap ? ReadScrewDataRow(diameter, data) : ReadFlatScrewDataRow(diameter, data);
  // The copying below reads up to data[7], so a shorter row is refused before anything in `values`
  // changes.
  if (status != PRO_TK_NO_ERROR || data.GetSize() < 8) {
    ShowMessageStr(NoScrewDataMessage(diameter, kind != AccessoryScrewKind::Cap));
    return false;
  }
  // data[k - 1] is value k.
  if (kind == AccessoryScrewKind::Cap) {
    for (int k = 2; k <= 8; ++k) values->value[k - 2] = data[k - 1];
  } else {
    for (int k = 2; k <= 6; ++k) values->value[k - 2] = data[k - 1];
    // value[5] is skipped: after an earlier cap load it still holds that screw's data[6].
    values->value[6] = data[6];
    values->value[7] = data[7];
  }
  values->loaded = true;
  values->kind = kind;
  values->diameter = diameter;
  return true;
}

double RequiredAccessoryScrewLength(AccessoryScrewKind kind, double diameter, double thickness) {
  // With a factor of 1.5, a diameter of 6 and a thickness of 20, a cap screw needs 20 + 9 = 29 and
  // a flat one 20 + 15 - 1 = 34.
  const double k = EngagementFactor(diameter);
  return kind == AccessoryScrewKind::Cap ? thickness + k * diameter : thickness + (k + 1) * diameter - 1;
}

CString PickAccessoryScrewLength(AccessoryScrewKind kind, const CString& diameter, const CString& thickness) {
  const double required = RequiredAccessoryScrewLength(kind, std::atof(diameter), std::atof(thickness));
  return PickSeriesValue(ScrewLengthSeriesPath(kind == AccessoryScrewKind::Flat, diameter), required);
}

CString AccessoryScrewOrderNumber(const AccessoryScrew& screw) { return "M" + screw.diameter + "x" + screw.length; }

bool SizeAccessoryScrew(ProMdl model, ProDimension* dimensions, const AccessoryScrew& screw, bool by_position) {
  auto v = [&screw](int n) { return std::atof(screw.values.value[n - 1]); };
  if (screw.kind == AccessoryScrewKind::Flat)
    return SizeFlatScrew(model, dimensions, {screw.diameter, screw.length, v(8), v(1), v(2), v(3), v(4)});
  if (!by_position)
    return SizeCapScrew(model, dimensions, {screw.diameter, screw.length, v(1), v(2), v(3), v(4), v(7)});
  // ORD_NUMBER is written only once the positions have taken their values; a failure returns
  // before it.
  if (SetDimValuesAtPositions(dimensions, {{0, v(7)}, {2, std::atof(screw.diameter)}, {3, std::atof(screw.length)},
                                           {4, v(3)}, {5, v(2)}, {6, v(1)}, {11, v(4)}}) != PRO_TK_NO_ERROR)
    return false;
  SetModelParameters(model, {{"ORD_NUMBER", AccessoryScrewOrderNumber(screw)}});
  return true;
}
