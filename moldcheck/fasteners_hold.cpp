// A fastener that holds nothing: a screw or bolt whose head bears on no face, or a bolt whose
// thread engages no tapped hole. Every cap screw and puller bolt of the mold (the mold base's
// and the placed ones; the screws judged with their ejector-side or slider parts aside) is
// read by its own solid, cylinders on its axis: the head is the wider end, the shank the
// section next to it, and a bolt's thread the narrower section at its other end.
//   - Under the head's face there must be steel: the ring between the shank and the head's
//     rim, a third of a millimetre deep, at least a quarter of it steel of the part under it
//     (a head that hangs in its counterbore over its floor holds nothing; the finding says how
//     far above the floor it stands).
//   - A bolt's thread must stand in a hole tapped at its size: steel within a tenth of a
//     millimetre of the thread over the middle half of its length. A screw's thread is judged
//     by the check of screws in holes of their size.
// A countersunk screw bears on its cone, not on a face, and is not judged here; a head on a
// spring washer bears on the washer. A puller bolt with a thread is a shoulder bolt screwed
// home: it bears on the end of its shoulder, on the plate its thread enters, and its head
// only stops the plate that slides on the shoulder at the end of its stroke (the head is
// judged only where the shoulder's end bears on nothing).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "moldcheck/fastener_shape.h"
#include "moldcheck/part_ends.h"
#include "moldcheck/placed_parts.h"
#include "moldcheck/placed_solids.h"

namespace {

// The smallest part other than the fastener (and other fasteners) whose outline holds the point.
const SteelPart* SmallestUnder(const std::vector<SteelPart>& parts, const std::vector<bool>& fastener,
                               const double point[3]) {
  const SteelPart* smallest = nullptr;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (fastener[k]) continue;
    const MoldBox& b = parts[k].box;
    if (Holds(b, point) && (!smallest || parts[k].Volume() < smallest->Volume())) smallest = &parts[k];
  }
  return smallest;
}

// Whether a spring washer stands under the head at the point: the head bears on it, and it on
// the floor of the counterbore the washer's thickness deeper.
bool OnAWasher(const std::vector<SteelPart>& parts, const double point[3]) {
  for (const SteelPart& p : parts) {
    PlacedComponent model;
    model.handle = p.handle;
    if (!DescribedAs(model, "Spring_Washer")) continue;
    if (Holds(p.box, point)) return true;
  }
  return false;
}

// Whether some part other than the fasteners whose outline holds the point under the head has
// steel under its face: a ring sunk in a plate's bore bears on the ring, whichever outline is
// the smaller.
bool SteelUnderHead(const std::vector<SteelPart>& parts, const std::vector<bool>& fastener, const Fastener& f,
                    const double point[3]) {
  constexpr double kFace = 0.3;
  for (size_t k = 0; k < parts.size(); ++k) {
    if (fastener[k]) continue;
    const MoldBox& b = parts[k].box;
    if (!Holds(b, point)) continue;
    const double ring = RingUnder(parts[k], f, kFace);
    if (ring < 0 || ring >= 0.25 * RingArea(f) * kFace) return true;
  }
  return false;
}

// Whether a threaded bolt's shoulder bears at its end on steel: the ring between the thread
// and the shoulder judged as a head's face.
bool ShoulderBears(const std::vector<SteelPart>& parts, const std::vector<bool>& fastener, const Fastener& f) {
  Fastener shoulder = f;
  shoulder.head = f.shank;
  shoulder.shank = f.thread;
  shoulder.bearing = f.shoulderEnd;
  double point[3] = {f.across[0], f.across[1], f.across[2]};
  point[f.axis] = shoulder.bearing + f.down * 0.15;
  point[(f.axis + 1) % 3] += (shoulder.head + shoulder.shank) / 4;
  return SteelUnderHead(parts, fastener, shoulder, point);
}

void JudgeHead(const PlacedCheck& check, const SteelPart& part, const Fastener& f, const SteelPart& under) {
  // How far under the face the first steel lies, looked for as far as 76.8 under it.
  double depth = 0;
  const std::string gap =
      SteelDepthUnderHead(under, f, 76.8, &depth)
          ? ", " + FormatLength(std::round(depth * 10) / 10) + " above the steel of " + under.name + " under it"
          : ", no steel of " + under.name + " under it";
  static const char* const kAxes = "xyz";
  check.Add(part.name + ": its head of " + FormatLength(f.head) + " bears on no face: its face at " +
            kAxes[f.axis] + " " + FormatLength(f.bearing) + gap);
}

void JudgeThread(const PlacedCheck& check, const SteelPart& part, const Fastener& f, const SteelPart& held) {
  const double quarter = (f.threadTo - f.threadFrom) / 4;
  const double v = SteelWithin(held, f, f.threadFrom + quarter, f.threadTo - quarter, f.thread + 0.2);
  if (v < 0 || v > 1e-3) return;
  static const char* const kAxes = "xyz";
  check.Add(part.name + ": its thread of " + FormatLength(f.thread) + " at " + kAxes[f.axis] + " " +
            FormatRange(f.threadFrom, f.threadTo) + " engages no tapped hole: it stands free in " + held.name);
}

void CheckFastenersHold(const PlacedCheck& check) {
  const std::vector<SteelPart> parts = SteelParts(check);
  std::vector<bool> fastener(parts.size(), false);
  for (size_t k = 0; k < parts.size(); ++k) {
    PlacedComponent model;
    model.handle = parts[k].handle;
    fastener[k] = IsScrew(model) || DescribedAs(model, "Puller_Bolt") || DescribedAs(model, "Set_Screw") ||
                  DescribedAs(model, "Spring_Washer");
  }
  for (size_t k = 0; k < parts.size(); ++k) {
    const SteelPart& part = parts[k];
    PlacedComponent model;
    model.handle = part.handle;
    if (!fastener[k] || DescribedAs(model, "Flat_Screw") || DescribedAs(model, "Set_Screw") ||
        DescribedAs(model, "Spring_Washer") || (part.placed && JudgedWithItsPart(*part.placed)))
      continue;
    Fastener f;
    if (!ReadFastener(part, &f)) continue;
    // Under the face of the head, halfway between the shank and the rim.
    double point[3] = {f.across[0], f.across[1], f.across[2]};
    point[f.axis] = f.bearing + f.down * 0.15;
    point[(f.axis + 1) % 3] += (f.head + f.shank) / 4;
    if (OnAWasher(parts, point)) {
      // judged by the washer's own face: nothing more to see under the head
    } else if (SteelUnderHead(parts, fastener, f, point)) {
      // bears on the steel of a part under it
    } else if (f.threaded && DescribedAs(model, "Puller_Bolt") && ShoulderBears(parts, fastener, f)) {
      // a shoulder bolt screwed home on its shoulder's end
    } else if (const SteelPart* under = SmallestUnder(parts, fastener, point)) {
      JudgeHead(check, part, f, *under);
    }
    if (!f.threaded) continue;
    double middle[3] = {f.across[0], f.across[1], f.across[2]};
    middle[f.axis] = (f.threadFrom + f.threadTo) / 2;
    middle[(f.axis + 1) % 3] += f.thread / 2 + 0.5;
    if (const SteelPart* held = SmallestUnder(parts, fastener, middle)) JudgeThread(check, part, f, *held);
  }
}

REGISTER_PLACED_FAMILY("fasteners that hold", CheckFastenersHold);

}  // namespace
