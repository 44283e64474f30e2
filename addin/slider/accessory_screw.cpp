#include "slider/accessory_screw.h"

#include <cstdlib>

#include "common/messages.h"
#include "common/model_values.h"
#include "common/screw_data.h"
#include "common/series.h"
#include "placement/point_placement.h"

const char* const kNoScrewLengthMessage = "螺丝长度为空，请选择规格或输入厚度";

bool LoadAccessoryScrewValues(AccessoryScrewKind kind, const CString& diameter, AccessoryScrewValues* values) {
  CStringArray data;
  const int status = kind == AccessoryScrewKind::Cap ? ReadScrewDataRow(diameter, data) : ReadFlatScrewDataRow(diameter, data);
  if (status != PRO_TK_NO_ERROR || data.GetSize() < 8) {
    ShowMessageStr(NoScrewDataMessage(diameter));
    return false;
  }
  // data[k - 1] is value k.
  if (kind == AccessoryScrewKind::Cap) {
    for (int k = 2; k <= 8; ++k) values->value[k - 2] = data[k - 1];
  } else {
    for (int k = 2; k <= 6; ++k) values->value[k - 2] = data[k - 1];
    values->value[6] = data[6];
    values->value[7] = data[7];
  }
  values->loaded = true;
  values->kind = kind;
  values->diameter = diameter;
  return true;
}

double RequiredAccessoryScrewLength(AccessoryScrewKind kind, double diameter, double thickness) {
  const double k = EngagementFactor(diameter);
  return kind == AccessoryScrewKind::Cap ? thickness + k * diameter : thickness + (k + 1) * diameter - 1;
}

CString PickAccessoryScrewLength(AccessoryScrewKind kind, const CString& diameter, const CString& thickness) {
  const double required = RequiredAccessoryScrewLength(kind, std::atof(diameter), std::atof(thickness));
  return PickSeriesValue(ScrewLengthSeriesPath(kind == AccessoryScrewKind::Flat, diameter), required);
}

CString AccessoryScrewOrderNumber(const AccessoryScrew& screw) { return "M" + screw.diameter + "x" + screw.length; }

void SizeAccessoryScrew(ProMdl model, const AccessoryScrew& screw, bool by_position) {
  auto v = [&screw](int n) { return std::atof(screw.values.value[n - 1]); };
  const double d = std::atof(screw.diameter), l = std::atof(screw.length);
  if (screw.kind == AccessoryScrewKind::Flat) {
    SetDimensionsBySymbol(model, {{"d0", d}, {"d1", l}, {"d2", v(8)}, {"d3", v(1)}, {"d4", v(2)}, {"d5", v(3)},
                                  {"d9", v(4)}});
  } else if (by_position) {
    SetDimensionsAtPositions(model, {{0, v(7)}, {2, d}, {3, l}, {4, v(3)}, {5, v(2)}, {6, v(1)}, {11, v(4)}});
  } else {
    SetDimensionsBySymbol(model, {{"d0", v(7)}, {"d2", d}, {"d3", l}, {"d4", v(3)}, {"d5", v(2)}, {"d6", v(1)},
                                  {"d17", v(4)}});
  }
  SetModelParameters(model, {{"ORD_NUMBER", AccessoryScrewOrderNumber(screw)}});
  ProSolidRegenerate(static_cast<ProSolid>(model), 0);
}
