// The accessory values of a slider design kept on the built slider assembly, so that a
// later redefinition, or a new design taken from an existing slider, reads them back.
//
// Two parameter sets, each on a feature of the slider assembly (the model item of the
// feature of that id):
// - feature 1, the rail fasteners: SCREWL_GRR, DOWELPINL_GRR (GRR_L2), SCREWL_GRL,
//   DOWELPINL_GRL (GRL_L2);
// - feature 3, 94 accessory values, each parameter named as its field (GRRBIKONGQ and
//   GRLBIKONGH without "_", GRRDOWELPIN beside GRL_DOWELPIN).
// The dowel pin lengths stand in both sets; the guiding widths GRR_K and GRL_K in neither.
// A parameter the feature lacks is passed over when writing (none is created) and reads
// back as ""; a value holding a forbidden symbol is refused with its message box, and the
// others are still written. The readers are called accessory set first, fasteners last, so
// the fasteners' dowel pin lengths are the ones that stay.
#pragma once

#include <vector>

#include "slider/slider_record.h"
#include "toolkit/toolkit.h"

// The features that carry the two sets.
constexpr int kRailFastenerFeatureId = 1;
constexpr int kSliderAccessoryFeatureId = 3;

// Each returns 0. A feature the assembly lacks transfers nothing (a reader then leaves the
// record as it was).
int SetRailFastenerParams(ProMdl slider, const SliderAccessoryValues& record = SliderAccessoryRecord);
int SetSliderAccessoryParams(ProMdl slider, const SliderAccessoryValues& record = SliderAccessoryRecord);
int GetRailFastenerParams(ProMdl slider, SliderAccessoryValues* record = &SliderAccessoryRecord);
int GetSliderAccessoryParams(ProMdl slider, SliderAccessoryValues* record = &SliderAccessoryRecord);

// The parameter names of the two sets in their order of transfer, and the field each
// carries.
struct SliderParamRow {
  const char* parameter;
  CString SliderAccessoryValues::*field;
};
const std::vector<SliderParamRow>& RailFastenerParamRows();
const std::vector<SliderParamRow>& SliderAccessoryParamRows();
