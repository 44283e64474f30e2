// What the definition dialog derives from the plate stack of the mold-base record: the
// depths of the core half below the parting plane (record values H_SB, H_EP, H_BP) and the
// weights and heights of the centres of gravity of the two halves and of the whole mold
// base (texts the dialog only shows).
//
// Every plate is steel of 7.85 g/cm3. A plate counts only when its switch is on: the top
// clamp plate with the type's top clamp plate, the runner stripper plate (the hot-runner
// plate of a hot runner) by gate type and RSP_OPEN, the stripper plate with STR_PLT (never
// in a simplified pin-point base), the support plate with SUPPORT_PLT, the added plates
// with their switches, the space blocks and both ejector plates with SPACEBLOCK, the stop
// pins with STOP_PIN. The clamp plates are larger than the mold plates by the clamp widths.
// Heights are millimetres above the parting plane (the core half is negative).
#pragma once

#include "mfc/cstring.h"

// H_SB (top of the space blocks), H_EP (top of the ejector plate) and H_BP (bottom of the
// bottom clamp plate), "%0.1f", with the core side's share of the A/B clearance
// (CLEARANCE_TYPE "1": all of it, else half).
void ComputeDerivedHeights(const CString& gateType);

struct WeightTexts {
  CString totalWeight, cavityWeight, coreWeight;
  CString totalCentroid, cavityCentroid, coreCentroid;
};
// The six texts ("定模重量：42kg" ... "动模重心：-20mm"), for the gate type, the size texts
// and the top clamp plate. A half (or the whole) of weight 0 shows a centre of 0.
WeightTexts ComputeWeightsAndCentroids(const CString& gateType, const CString& width, const CString& length,
                                       bool hasTopPlate);
