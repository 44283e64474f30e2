// The lines of a picture's paths (solid/picture.h), held against another picture's: for the
// tests that compare a view drawn from the meshes the solids keep with the exact removal's.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace testing_support {

// A straight piece of a path, in paper millimetres.
struct Segment {
  double x0, y0, x1, y1;
};

// The straight pieces of the paths of one class ("visible", "hidden") in a picture.
inline std::vector<Segment> SegmentsOf(const std::string& svg, const std::string& kind) {
  std::vector<Segment> segments;
  const std::string mark = "class=\"" + kind + "\" d=\"";
  for (size_t at = svg.find(mark); at != std::string::npos; at = svg.find(mark, at + 1)) {
    std::istringstream path(svg.substr(at + mark.size(), svg.find('"', at + mark.size()) - at - mark.size()));
    char command = 0;
    double x = 0, y = 0, nx = 0, ny = 0;
    while (path >> command >> nx >> ny) {  // "M1.00 2.00 L3.00 4.00 ..."
      if (command == 'L') segments.push_back({x, y, nx, ny});
      x = nx;
      y = ny;
    }
  }
  return segments;
}

// The total length of the lines of one class in a picture's paths.
inline double LineLength(const std::string& svg, const std::string& kind) {
  double length = 0;
  for (const Segment& s : SegmentsOf(svg, kind)) length += std::hypot(s.x1 - s.x0, s.y1 - s.y0);
  return length;
}

// The length of the pieces `from` along which a point stands farther than `tolerance` from every
// piece of `to` (each piece taken at points 0.02 apart; `to` found through a grid of 1 mm cells).
inline double LengthAwayFrom(const std::vector<Segment>& from, const std::vector<Segment>& to, double tolerance) {
  const auto key = [](long long column, long long row) { return static_cast<std::uint64_t>(column) * 1000003u + static_cast<std::uint64_t>(row); };
  std::unordered_map<std::uint64_t, std::vector<const Segment*>> cells;
  for (const Segment& s : to)
    for (long long c = static_cast<long long>(std::floor(std::min(s.x0, s.x1) - tolerance));
         c <= static_cast<long long>(std::floor(std::max(s.x0, s.x1) + tolerance)); ++c)
      for (long long r = static_cast<long long>(std::floor(std::min(s.y0, s.y1) - tolerance));
           r <= static_cast<long long>(std::floor(std::max(s.y0, s.y1) + tolerance)); ++r)
        cells[key(c, r)].push_back(&s);
  const auto distance = [](double px, double py, const Segment& s) {
    const double dx = s.x1 - s.x0, dy = s.y1 - s.y0, run = dx * dx + dy * dy;
    const double t = run > 0 ? std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / run, 0.0, 1.0) : 0;
    return std::hypot(px - s.x0 - t * dx, py - s.y0 - t * dy);
  };
  double away = 0;
  for (const Segment& s : from) {
    const double length = std::hypot(s.x1 - s.x0, s.y1 - s.y0);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / 0.02)));
    for (int i = 0; i < steps; ++i) {
      const double t = (i + 0.5) / steps, px = s.x0 + t * (s.x1 - s.x0), py = s.y0 + t * (s.y1 - s.y0);
      const auto cell = cells.find(key(static_cast<long long>(std::floor(px)), static_cast<long long>(std::floor(py))));
      const bool near = cell != cells.end() && std::any_of(cell->second.begin(), cell->second.end(),
                                                           [&](const Segment* o) { return distance(px, py, *o) <= tolerance; });
      if (!near) away += length / steps;
    }
  }
  return away;
}

// The lines of a class in `drawn` and in `wanted` (both drawn at 1:1) stand where the other's
// stand, edge for edge: every piece of either within the meshes' fineness (0.1 mm) and the
// paths' rounding (0.01) of one of the other's, but for a five-thousandth of their length (where
// a line passes from seen to hidden, a polygon and its curve leave a face's edge a little apart).
inline void ExpectTheSameLines(const std::string& wanted, const std::string& drawn, const std::string& kind) {
  const std::vector<Segment> mine = SegmentsOf(drawn, kind), theirs = SegmentsOf(wanted, kind);
  const double length = LineLength(wanted, kind);
  ASSERT_GT(length, 0) << kind;
  constexpr double kTolerance = 0.12;
  EXPECT_LE(LengthAwayFrom(mine, theirs, kTolerance), 2e-4 * length) << kind << " drawn, away from the wanted";
  EXPECT_LE(LengthAwayFrom(theirs, mine, kTolerance), 2e-4 * length) << kind << " wanted, away from the drawn";
}

}  // namespace testing_support
