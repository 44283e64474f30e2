/*
 * Moves the accessory values between a record and the parameters of two features of the slider
 * assembly. Two tables pair each parameter name with a field, and one Write and one Read routine
 * walk whichever table they are given. The public functions only choose the feature and its table,
 * so a value is added by extending a table, and both directions follow.
 */
#include "slider/slider_params.h"

#include <vector>

#include "common/parameters.h"

namespace {

// Makes the parameter name from the field's own name, so renaming a field also changes the
// parameter it is read from and written to, and sliders already built would no longer match.
#define ROW(name) {#name, &SliderAccessoryValues::name}
const std::vector<SliderParamRow> kAccessoryRows = {
    ROW(AGPH_L), ROW(AGPH_W), ROW(AGPH_H), ROW(AGPH_H1), ROW(AGPH_E), ROW(AGPH_F), ROW(AGPH_N), ROW(AGPH_M),
    ROW(AGPH_A1), ROW(AGPH_B1), ROW(AGPH_A2), ROW(AGPH_B2), ROW(AGPH_A3), ROW(AGPH_B3), ROW(AGPH_A4), ROW(AGPH_B4),
    ROW(AGPH_C1), ROW(AGPH_C2), ROW(AGPH_C3), ROW(AGPH_C4), ROW(AGPH_ANG1), ROW(AGPH_ANG2), ROW(AGPH_TYP),
    ROW(AGPH_TYPE), ROW(LB_TYPE), ROW(LB_L), ROW(LB_W), ROW(LB_H1), ROW(LB_H2), ROW(LB_ANGLE), ROW(LB_F), ROW(LB_W1),
    ROW(LB_ANGLE1), ROW(LB_A), ROW(LB_B), ROW(LB_H), ROW(LB_N), ROW(LB_M), ROW(LB_J), ROW(LB_K), ROW(LB_C1),
    ROW(LB_C2), ROW(LB_C3), ROW(LB_C4), ROW(GRR_W), ROW(GRR_L), ROW(GRR_H), ROW(GRRBIKONGQ), ROW(GRRBIKONGH),
    ROW(GRR_A1), ROW(GRR_B1), ROW(GRR_A2), ROW(GRR_B2), ROW(GRR_A3), ROW(GRR_B3), ROW(GRR_M), ROW(GRR_N), ROW(GRR_D),
    ROW(GRR_E1), ROW(GRR_F1), ROW(GRR_E2), ROW(GRR_F2), ROW(GRRDOWELPIN), ROW(GRR_R1), ROW(GRR_R2), ROW(GRR_DRW),
    ROW(GRR_TYPE), ROW(GRR_H1), ROW(GRR_L2), ROW(GRL_W), ROW(GRL_L), ROW(GRL_H), ROW(GRLBIKONGQ), ROW(GRLBIKONGH),
    ROW(GRL_A1), ROW(GRL_B1), ROW(GRL_A2), ROW(GRL_B2), ROW(GRL_A3), ROW(GRL_B3), ROW(GRL_N), ROW(GRL_M), ROW(GRL_D),
    ROW(GRL_E1), ROW(GRL_F1), ROW(GRL_E2), ROW(GRL_F2), ROW(GRL_DOWELPIN), ROW(GRL_R1), ROW(GRL_R2), ROW(GRL_DRW),
    ROW(GRL_TYPE), ROW(GRL_H1), ROW(GRL_L2),
};
#undef ROW

// Written out because these parameter names can differ from their fields: DOWELPINL_GRR carries
// GRR_L2. The dowel pin fields are also in the table above.
const std::vector<SliderParamRow> kFastenerRows = {{"SCREWL_GRR", &SliderAccessoryValues::SCREWL_GRR},
                                                   {"DOWELPINL_GRR", &SliderAccessoryValues::GRR_L2},
                                                   {"SCREWL_GRL", &SliderAccessoryValues::SCREWL_GRL},
                                                   {"DOWELPINL_GRL", &SliderAccessoryValues::GRL_L2}};

// Each row's member pointer picks the field out of the record, so the loop needs no code per
// value. Without the feature nothing is written, and the caller is not told.
void Write(ProMdl slider, int feature_id, const std::vector<SliderParamRow>& rows, const SliderAccessoryValues& record) {
  ProModelitem owner;
  if (ProModelitemInit(slider, feature_id, PRO_FEATURE, &owner) != PRO_TK_NO_ERROR) return;
  for (const SliderParamRow& row : rows) SetParamValue(row.parameter, record.*row.field, &owner);
}

// Once the feature is found, every field in the table is overwritten, so a record holding other
// values keeps only those outside the table.
void Read(ProMdl slider, int feature_id, const std::vector<SliderParamRow>& rows, SliderAccessoryValues* record) {
  ProModelitem owner;
  if (ProModelitemInit(slider, feature_id, PRO_FEATURE, &owner) != PRO_TK_NO_ERROR) return;
  for (const SliderParamRow& row : rows) record->*row.field = GetParamValue(row.parameter, &owner);
}

}  // namespace

// Hands out the table itself by reference, not a copy, so callers see the rows in the order the
// transfers use.
const std::vector<SliderParamRow>& RailFastenerParamRows() { return kFastenerRows; }
const std::vector<SliderParamRow>& SliderAccessoryParamRows() { return kAccessoryRows; }

// The result is 0 even when the feature was not found, so it cannot serve as a test of success.
int SetRailFastenerParams(ProMdl slider, const SliderAccessoryValues& record) {
  Write(slider, kRailFastenerFeatureId, kFastenerRows, record);
  return 0;
}

int SetSliderAccessoryParams(ProMdl slider, const SliderAccessoryValues& record) {
  Write(slider, kSliderAccessoryFeatureId, kAccessoryRows, record);
  return 0;
}

int GetRailFastenerParams(ProMdl slider, SliderAccessoryValues* record) {
  Read(slider, kRailFastenerFeatureId, kFastenerRows, record);
  return 0;
}

// Fills the dowel pin lengths too, which a later GetRailFastenerParams on the same record
// replaces.
int GetSliderAccessoryParams(ProMdl slider, SliderAccessoryValues* record) {
  Read(slider, kSliderAccessoryFeatureId, kAccessoryRows, record);
  return 0;
}
