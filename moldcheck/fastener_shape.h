// A fastener read by its own solid, as the checks of fasteners and of puller bolts' strokes
// judge it: cylinders on its axis, the head the wider end, the shank the section next to it,
// and a bolt's thread the narrower section at its other end; and the steel of another part
// in the ring under its head.
#pragma once

#include "moldcheck/placed_solids.h"

// A fastener's shape along its own axis, in the mold's frame.
struct Fastener {
  int axis = 2;
  double across[3] = {0, 0, 0};  // a point of its axis
  double down = -1;              // the sense from the head towards the thread along `axis`
  double bearing = 0;            // where the face under the head stands along `axis`
  double outer = 0;              // where the head's outer end stands along `axis`
  double head = 0, shank = 0;    // diameters
  bool threaded = false;         // a thread narrower than the shank at the foot
  double threadFrom = 0, threadTo = 0, thread = 0;
  double shoulderEnd = 0;        // where the shank ends at the thread, along `axis`
};

// The fastener's shape from its solid; false for a part that is not round along one of the
// mold's axes or has no head wider than its shank.
bool ReadFastener(const SteelPart& part, Fastener* f);

// The steel of a part within the cylinder of `diameter` on the fastener's axis from `from` to
// `to` along it; negative when the host cannot tell.
double SteelWithin(const SteelPart& part, const Fastener& f, double from, double to, double diameter);

// The steel of `under` in the ring between the shank and the head's rim, from the head's face
// `depth` on towards the thread (negative when not measured), and the ring's area.
double RingUnder(const SteelPart& under, const Fastener& f, double depth);
double RingArea(const Fastener& f);

// Whether the ring under the head holds steel of `under` within `depth` of the head's face
// towards the thread: as much as `share` of the ring over a third of a millimetre (a quarter
// makes a face the head bears on; a hundredth, the first steel it meets).
bool SteelUnderHeadWithin(const SteelPart& under, const Fastener& f, double depth, double share = 0.25);

// How far from the head's face towards the thread that steel of `under` begins in the ring
// under the head (SteelUnderHeadWithin); false when there is none within `most`. Found to a
// hundredth of a millimetre.
bool SteelDepthUnderHead(const SteelPart& under, const Fastener& f, double most, double* depth,
                         double share = 0.25);
