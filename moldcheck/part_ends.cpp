#include "moldcheck/part_ends.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kTol = kMoldCheckTolerance;

// An end of a part: whether it stands as the family says, and the finding when it does not.
struct EndCheck {
  const std::vector<StackedPlate>& plates;
  const MoldBox& box;

  const StackedPlate* Plate(PlateKind kind) const {
    for (const StackedPlate& p : plates)
      if (p.kind == kind) return &p;
    return nullptr;
  }
  bool InPlan(const StackedPlate& p) const {
    return box.min[0] >= p.left - kTol && box.max[0] <= p.right + kTol && box.min[1] >= p.front - kTol &&
           box.max[1] <= p.back + kTol;
  }
  // Whether z lies in the plate with the part reaching into it (from below for an upper end).
  static bool Within(const StackedPlate& p, double z, bool upper) {
    return upper ? z > p.bottom + kTol && z <= p.top + kTol : z >= p.bottom - kTol && z < p.top - kTol;
  }

  // "" when the end stands right; else what is wrong with it.
  std::string Judge(const PartEnd& end, bool upper) const {
    const double z = upper ? box.max[2] : box.min[2];
    std::vector<const StackedPlate*> candidates;
    for (PlateKind kind : end.plates)
      if (const StackedPlate* p = Plate(kind)) candidates.push_back(p);
    std::vector<const StackedPlate*> outside;  // at the right height, the part outside the footprint
    for (const StackedPlate* p : candidates) {
      if (!Within(*p, z, upper)) continue;
      if (InPlan(*p)) return "";
      outside.push_back(p);
    }
    // Past the plates up to (down to) the face of another plate, within the footprint of the
    // plate it stands over (under).
    const StackedPlate* beyond = nullptr;
    const StackedPlate* face = upper ? (end.upTo ? Plate(*end.upTo) : nullptr) : (end.downTo ? Plate(*end.downTo) : nullptr);
    for (const StackedPlate* p : candidates)
      if (!beyond || (upper ? p->top > beyond->top : p->bottom < beyond->bottom)) beyond = p;
    if (face && beyond) {
      const bool between = upper ? z >= beyond->top - kTol && z <= face->bottom + kTol
                                 : z <= beyond->bottom + kTol && z >= face->top - kTol;
      if (between) {
        if (InPlan(*beyond)) return "";
        outside.push_back(beyond);
      }
    }
    // A face at the parting plane where the plates stand apart by the record's clearance.
    if (end.parting && beyond) {
      const bool gap = upper ? beyond->top <= kTol && z >= beyond->top - kTol && z <= kTol
                             : beyond->bottom >= -kTol && z <= beyond->bottom + kTol && z >= -kTol;
      if (gap) {
        if (InPlan(*beyond)) return "";
        outside.push_back(beyond);
      }
    }
    const std::string which = upper ? "upper end" : "lower end";
    if (!outside.empty()) {
      std::string plates;
      for (const StackedPlate* p : outside)
        plates += (plates.empty() ? "" : " and ") + p->model.str() + " (x " + FormatRange(p->left, p->right) + ", y " +
                  FormatRange(p->front, p->back) + ")";
      return which + " outside the footprint of " + plates;
    }
    if (candidates.empty()) return which + " at " + FormatLength(z) + ": the record's stack has none of its plates";
    std::string in;
    for (const StackedPlate* p : candidates)
      in += (in.empty() ? "" : " or ") + p->model.str() + " (" + FormatRange(p->bottom, p->top) + ")";
    if (face)
      in += std::string(" or ") + (upper ? "up to " : "down to ") + face->model.str() + " (" +
            FormatLength(upper ? face->bottom : face->top) + ")";
    return which + " at " + FormatLength(z) + ", not in " + in;
  }
};

}  // namespace

std::string FormatLength(double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::isfinite(value) ? value : 0.0);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string FormatRange(double from, double to) { return FormatLength(from) + " .. " + FormatLength(to); }

std::string JudgePartEnd(const std::vector<StackedPlate>& plates, const MoldBox& box, const PartEnd& end, bool upper) {
  return EndCheck{plates, box}.Judge(end, upper);
}
