// The plates' seats for the sprue system and the bushing's reach.
//
// The top clamp plate and the A plate carry the sizes of the locating ring, the sprue bushing
// and their screws (their SPRUE_... parameters), from which they cut the ring's seat, the
// bushing's bore and head seat and the screws' tapped holes; the cavity's relations keep them
// in step with the sprue system placed. The runner stripper plate and the cushion plate carry
// the bushing's shank for its bore. A plate whose sizes are not the sprue system's (a plate a
// rebuild added, which those relations do not reach) is named with each size it holds and
// the one the sprue system has.
//
// The sprue bushing ends where the melt leaves it. On a pin-point gate's base that is the
// runner, cut in the face of the plate that parts from the A plate's side (the runner
// stripper plate's lower face, or the top clamp plate's where the base has no runner stripper
// plate): a bushing short of it or reaching past it is named. On the other bases the runner,
// or the part, lies in the parting plane or above it: a bushing that reaches past the parting
// plane stands across it, and the mold cannot open.
#include <cmath>
#include <string>
#include <vector>

#include "common/parameters.h"
#include "components/sprue_symbols.h"
#include "moldbase/record/moldbase_types.h"
#include "moldbase/record/record_numbers.h"
#include "moldcheck/mold_check.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"

namespace {

namespace sprue = sprue_templates;

// A size of the seat, the placed part whose dimension it follows and that dimension.
struct SeatSize {
  const char* parameter;
  const char* part;
  const char* symbol;
  const char* what;
};

constexpr SeatSize kSeatSizes[] = {
    {"SPRUE_RING_DIA", "locating_ring", sprue::locating_ring::kDiameter, "the locating ring's diameter"},
    {"SPRUE_RING_SCREWS", "locating_ring", sprue::locating_ring::kScrewCount, "the locating ring's screws"},
    {"SPRUE_RING_PITCH_R", "locating_ring", sprue::locating_ring::kPitchRadius, "the ring screws' pitch radius"},
    {"SPRUE_RING_SCREW", "screw_loc", sprue::ring_screw::kSize, "the ring screws' size"},
    {"SPRUE_BUSH_D", "sprue_bush", sprue::sprue_bushing::kD, "the sprue bushing's shank"},
    {"SPRUE_BUSH_HEAD", "sprue_bush", sprue::sprue_bushing::kBigD, "the sprue bushing's head"},
    {"SPRUE_SCREWS", "sprue_bush", sprue::sprue_bushing::kN, "the sprue bushing's screws"},
    {"SPRUE_SCREW_PITCH_R", "sprue_bush", sprue::sprue_bushing::kHalfP, "the bushing screws' pitch radius"},
    {"SPRUE_SCREW", "screw_sprue", sprue::sprue_screw::kSize, "the bushing screws' size"},
};

CString PlateParam(ProMdl plate, const CString& name) {
  ProModelitem owner;
  if (ProMdlToModelitem(plate, &owner) != PRO_TK_NO_ERROR) return CString();
  return GetParamValue(name, &owner);
}

void CheckSeats(const PlacedCheck& check, const ReadComponent& plate) {
  std::string differs;
  for (const SeatSize& size : kSeatSizes) {
    const CString text = PlateParam(plate.handle, size.parameter);
    const std::vector<const PlacedComponent*> parts = check.Named(size.part);
    double placed = 0;
    if (text.IsEmpty() || parts.empty() || !PlacedCheck::Dim(*parts.front(), size.symbol, &placed)) continue;
    const double held = RecordNumber(text);
    if (std::fabs(held - placed) <= kMoldCheckTolerance) continue;
    differs += std::string(differs.empty() ? "" : "; ") + size.parameter + " " + FormatLength(held) + ", " +
               size.what + " " + FormatLength(placed);
  }
  if (!differs.empty())
    check.Add(plate.model.str() + ": its seat for the sprue system is not the sprue system's (" + differs + ")");
}

// The plate whose lower face is a pin-point base's runner: the runner stripper plate, else the
// top clamp plate; null when the base has neither.
const StackedPlate* RunnerPlate(const PlacedCheck& check) {
  for (PlateKind kind : {PlateKind::RunnerStripperPlate, PlateKind::TopClampPlate}) {
    const StackedPlate* plate = check.Plate(kind);
    if (plate && plate->built) return plate;
  }
  return nullptr;
}

void CheckBushingEnds(const PlacedCheck& check) {
  if (!check.reading.hasRecord) return;
  const bool pinPoint = IsPinPointGate(check.reading.record.MBTYPE);
  const StackedPlate* runner = pinPoint ? RunnerPlate(check) : nullptr;
  if (pinPoint && !runner) return;
  for (const PlacedComponent* bush : check.Named("sprue_bush")) {
    if (!bush->hasBox) continue;
    const double end = bush->box.min[2];
    if (runner && std::fabs(end - runner->bottom) > kMoldCheckTolerance)
      check.Add(PlacedCheck::At(*bush) + ": ends at Z " + FormatLength(end) + ", not at the runner, " +
                runner->model.str() + "'s lower face at " + FormatLength(runner->bottom));
    else if (!pinPoint && end < -kMoldCheckTolerance)
      check.Add(PlacedCheck::At(*bush) + ": ends at Z " + FormatLength(end) +
                ", past the parting plane at Z 0: it stands across it and the mold cannot open");
  }
}

void CheckSprueSeats(const PlacedCheck& check) {
  for (const ReadComponent& c : check.reading.cavityPlates.components)
    for (const char* plate : {"top_plate", "a_plate", "runner_str_plate", "cushion_plate"})
      if (c.handle && ModelNamedAs(c.model, plate)) CheckSeats(check, c);

  CheckBushingEnds(check);
}

}  // namespace

REGISTER_PLACED_FAMILY("sprue seats", CheckSprueSeats);
