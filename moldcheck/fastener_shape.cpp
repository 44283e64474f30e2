/*
 * Turns a part's round sections into a fastener's head, shank and thread in the mold's frame, then
 * measures another part's steel in the ring under that head. ReadFastener must succeed first,
 * since the measuring functions rely on its axis, bearing face, diameters and downward sense. Ring
 * steel is the difference of two cylinder volumes, and the depth search repeats that measurement
 * at growing depths.
 */
#include "moldcheck/fastener_shape.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

bool ReadFastener(const SteelPart& part, Fastener* f) {
  ProPoint3d point;
  ProVector direction;
  ProRoundSection* sections = nullptr;
  if (ProSolidRoundSectionsGet(static_cast<ProSolid>(part.handle), point, direction, &sections) != PRO_TK_NO_ERROR)
    return false;
  int n = 0;
  ProArraySizeGet(reinterpret_cast<ProArray>(sections), &n);
  // Copied so that the host's array can be freed before any of the later returns.
  std::vector<ProRoundSection> s(sections, sections + n);
  ProArrayFree(reinterpret_cast<ProArray*>(&sections));
  if (n < 2) return false;
  std::sort(s.begin(), s.end(), [](const ProRoundSection& a, const ProRoundSection& b) { return a.from < b.from; });
  // The axis in the mold's frame.
  const ProMatrix& m = *part.placement;
  // Points are row vectors: the matrix's fourth row shifts the point, while the direction is only
  // rotated.
  double p[3], u[3];
  for (int j = 0; j < 3; ++j) {
    p[j] = point[0] * m[0][j] + point[1] * m[1][j] + point[2] * m[2][j] + m[3][j];
    u[j] = direction[0] * m[0][j] + direction[1] * m[1][j] + direction[2] * m[2][j];
  }
  f->axis = -1;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(std::fabs(u[i]) - 1) < 1e-6) f->axis = i;
  if (f->axis < 0) return false;
  const double sense = u[f->axis];
  for (int i = 0; i < 3; ++i) f->across[i] = p[i];
  // The head at the wider end; along the part's own axis `t` counts from the point.
  const bool headFirst = s.front().diameter > s.back().diameter;
  if (s.front().diameter == s.back().diameter) return false;
  const ProRoundSection& head = headFirst ? s.front() : s.back();
  const ProRoundSection& shank = headFirst ? s[1] : s[n - 2];
  const ProRoundSection& foot = headFirst ? s.back() : s.front();
  const auto along = [&](double t) { return p[f->axis] + sense * t; };
  f->head = head.diameter;
  f->shank = shank.diameter;
  f->bearing = along(headFirst ? head.to : head.from);
  f->outer = along(headFirst ? head.from : head.to);
  // With the head at t 0 to 6, the point at 100 and sense -1, outer is 100, bearing 94 and down
  // -1.
  f->down = (headFirst ? 1 : -1) * sense;
  if (f->head <= f->shank * 1.2) return false;  // no head to bear
  f->threaded = n >= 3 && foot.diameter < shank.diameter - 0.1;
  if (f->threaded) {
    f->thread = foot.diameter;
    f->threadFrom = std::min(along(foot.from), along(foot.to));
    f->threadTo = std::max(along(foot.from), along(foot.to));
    f->shoulderEnd = along(headFirst ? shank.to : shank.from);
  }
  return true;
}

double SteelWithin(const SteelPart& part, const Fastener& f, double from, double to, double diameter) {
  ProMatrix placement;
  std::memcpy(placement, *part.placement, sizeof placement);
  ProPoint3d base = {f.across[0], f.across[1], f.across[2]};
  // The cylinder is measured in the positive sense of the axis, so it starts at the lower end
  // whichever way `from` and `to` run.
  base[f.axis] = std::min(from, to);
  ProVector along = {0, 0, 0};
  along[f.axis] = 1;
  double volume = 0;
  if (ProSolidCylinderVolumeGet(static_cast<ProSolid>(part.handle), placement, base, along, diameter,
                                std::fabs(to - from), &volume) != PRO_TK_NO_ERROR)
    return -1;
  return volume;
}

double RingUnder(const SteelPart& under, const Fastener& f, double depth) {
  const double below = f.bearing + f.down * depth;
  const double outer = SteelWithin(under, f, f.bearing, below, f.head);
  // The inner cylinder is 0.4 wider than the shank; RingArea must use the same allowance.
  const double inner = SteelWithin(under, f, f.bearing, below, f.shank + 0.4);
  return outer < 0 || inner < 0 ? -1 : outer - inner;
}

double RingArea(const Fastener& f) { return M_PI / 4 * (f.head * f.head - (f.shank + 0.4) * (f.shank + 0.4)); }

namespace {
constexpr double kFace = 0.3;
}

bool SteelUnderHeadWithin(const SteelPart& under, const Fastener& f, double depth, double share) {
  // For a head of 10 on a shank of 6 the ring is about 46.4, so a quarter share needs about 3.5 of
  // volume. A failed measurement (-1) falls below that and counts as no steel.
  return RingUnder(under, f, depth) >= share * RingArea(f) * kFace;
}

bool SteelDepthUnderHead(const SteelPart& under, const Fastener& f, double most, double* depth, double share) {
  const auto steel = [&](double d) { return SteelUnderHeadWithin(under, f, d, share); };
  double lo = kFace, hi = lo;
  bool found = false;
  // Doubling brackets the depth: `lo` fails, `hi` holds. Volume only grows with depth, so halving
  // is valid. For solid steel starting 2 below the face, 0.6 and 1.2 fail, 2.4 holds, and the
  // result is about 2.08.
  while (!found && hi < most) {
    hi = std::min(hi * 2, most);
    found = steel(hi);
    if (!found) lo = hi;
  }
  if (!found) return false;
  while (hi - lo > 0.01) {
    const double middle = (lo + hi) / 2;
    (steel(middle) ? hi : lo) = middle;
  }
  *depth = hi;
  return true;
}
