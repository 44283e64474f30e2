// Latch locks on the mold's side: a latch (the parts of the assembly that holds a latch
// housing) stands outside the A and B plates with its mounting face on a side face of both,
// across the parting plane; each of its screws and dowel pins reaches from the latch into
// one of those plates.
#include <algorithm>
#include <cmath>
#include <map>

#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

struct Latch {
  const PlacedComponent* housing = nullptr;
  MoldBox body;  // the latch's parts but its fasteners
  bool hasBody = false;
  std::vector<const PlacedComponent*> fasteners;
};

bool Inside(const std::vector<int>& assembly, const std::vector<int>& path) {
  return path.size() > assembly.size() && std::equal(assembly.begin(), assembly.end(), path.begin());
}

void Grow(MoldBox* box, const MoldBox& part) {
  for (int i = 0; i < 3; ++i) {
    box->min[i] = std::min(box->min[i], part.min[i]);
    box->max[i] = std::max(box->max[i], part.max[i]);
  }
}

// A side of the plates' footprint: the axis across it, the sense out of the mold and where
// the A and B plates' faces stand on it.
struct Side {
  int axis, sense;
  double a, b;
  const char* name;
};

void CheckLatches(const PlacedCheck& check) {
  std::map<std::vector<int>, Latch> latches;
  for (const PlacedComponent& part : check.reading.placed)
    if (part.hasBox && part.path.size() > 1 && DescribedAs(part, "Latch_Housing"))
      latches[std::vector<int>(part.path.begin(), part.path.end() - 1)].housing = &part;
  if (latches.empty()) return;
  for (const PlacedComponent& part : check.reading.placed) {
    if (!part.hasBox) continue;
    for (auto& [assembly, latch] : latches) {
      if (!Inside(assembly, part.path)) continue;
      if (IsScrew(part) || DescribedAs(part, "Dowel_Pin")) {
        latch.fasteners.push_back(&part);
      } else if (latch.hasBody) {
        Grow(&latch.body, part.box);
      } else {
        latch.body = part.box;
        latch.hasBody = true;
      }
    }
  }
  const StackedPlate* a = check.Plate(PlateKind::APlate);
  const StackedPlate* b = check.Plate(PlateKind::BPlate);
  if (!a || !b) return;
  const Side sides[] = {{0, 1, std::max(a->left, a->right), std::max(b->left, b->right), "x"},
                        {0, -1, std::min(a->left, a->right), std::min(b->left, b->right), "x"},
                        {1, 1, std::max(a->front, a->back), std::max(b->front, b->back), "y"},
                        {1, -1, std::min(a->front, a->back), std::min(b->front, b->back), "y"}};
  constexpr double tol = kMoldCheckTolerance;
  for (const auto& [assembly, latch] : latches) {
    const std::string name = latch.housing->parent.str() + " at (" + FormatLength(latch.body.Middle(0)) + ", " +
                             FormatLength(latch.body.Middle(1)) + ")";
    if (!(latch.body.min[2] < -tol && latch.body.max[2] > tol))
      check.Add(name + ": stands at Z " + FormatLength(latch.body.min[2]) + " .. " + FormatLength(latch.body.max[2]) +
                ", not across the parting plane");
    // The side it stands on: the one its inner face is nearest to, outside the plates.
    const Side* on = nullptr;
    for (const Side& side : sides) {
      const double inner = side.sense > 0 ? latch.body.min[side.axis] : latch.body.max[side.axis];
      const double face = side.sense > 0 ? std::max(side.a, side.b) : std::min(side.a, side.b);
      if (side.sense * (inner - face) >= -tol) on = &side;
    }
    if (!on) {
      check.Add(name + ": stands inside the A and B plates' outline, not on a side face");
      continue;
    }
    // Outside every plate: a clamp plate's clamp edge, or a plate thinner than the latch
    // reaches, would stand in its way.
    for (const StackedPlate& plate : check.plates) {
      const double low[3] = {std::min(plate.left, plate.right), std::min(plate.front, plate.back), plate.bottom};
      const double high[3] = {std::max(plate.left, plate.right), std::max(plate.front, plate.back), plate.top};
      bool overlap = true;
      for (int i = 0; i < 3; ++i)
        overlap = overlap && latch.body.min[i] < high[i] - tol && latch.body.max[i] > low[i] + tol;
      if (overlap)
        check.Add(name + ": reaches into " + plate.model.str() + " (Z " + FormatLength(plate.bottom) + " .. " +
                  FormatLength(plate.top) + ")");
    }
    const double inner = on->sense > 0 ? latch.body.min[on->axis] : latch.body.max[on->axis];
    if (std::abs(inner - on->a) > tol || std::abs(inner - on->b) > tol)
      check.Add(name + ": its mounting face at " + on->name + " " + FormatLength(inner) + ", not on the side faces of " +
                a->model.str() + " (" + FormatLength(on->a) + ") and " + b->model.str() + " (" + FormatLength(on->b) +
                ")");
    for (const PlacedComponent* fastener : latch.fasteners) {
      const double tip = on->sense > 0 ? fastener->box.min[on->axis] : fastener->box.max[on->axis];
      const double z = fastener->box.Middle(2);
      const StackedPlate* in = z > a->bottom && z < a->top ? a : z > b->bottom && z < b->top ? b : nullptr;
      // At least a millimetre into the plate.
      if (!in || on->sense * ((in == a ? on->a : on->b) - tip) < 1.0)
        check.Add(PlacedCheck::At(*fastener) + ": does not reach into " + a->model.str() + " or " + b->model.str() +
                  " (its tip at " + on->name + " " + FormatLength(tip) + ", Z " + FormatLength(z) + ")");
    }
  }
}

REGISTER_PLACED_FAMILY("latch locks", CheckLatches);

}  // namespace
