// A part's solid from its features: checks each feature's numbers, makes its tools, and
// joins, cuts, rounds or chamfers the solid; a feature that cannot apply fails with a reason
// and leaves the solid as it was.
#include "solid/part.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <utility>

#include "solid/faced_plate.h"
#include "solid/occt.h"
#include "solid/soundness.h"
#include "solid/threads.h"

namespace solid {
namespace {

// A Boolean with many tools shares its work among the threads the setting allows
// (solid/threads.h), unless it is an item of a step that already keeps every thread busy (a
// part among the parts built side by side). One of a few tools has too little to share: its
// threads would add only their hand-offs, as they do where each core already runs a process of
// its own (a test run, fuzzing), where the setting is 1.
constexpr int kToolsToShare = 8;
bool ParallelBooleans(int tools) { return tools >= kToolsToShare && ModellerMayShare(); }

// A reason a feature cannot apply.
struct FeatureError {
  std::string reason;
};
[[noreturn]] void Fail(std::string reason) { throw FeatureError{std::move(reason)}; }

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string PointText(const Vec3& p) { return "(" + Number(p[0]) + ", " + Number(p[1]) + ", " + Number(p[2]) + ")"; }

const char* SideName(Side side) {
  switch (side) {
    case Side::PlusX: return "+x";
    case Side::MinusX: return "-x";
    case Side::PlusY: return "+y";
    case Side::MinusY: return "-y";
    case Side::PlusZ: return "+z";
    case Side::MinusZ: return "-z";
  }
  return "?";
}
int SideAxis(Side side) { return static_cast<int>(side) / 2; }
bool SidePositive(Side side) { return static_cast<int>(side) % 2 == 0; }
const char* AxisName(int axis) { return axis == 0 ? "x" : axis == 1 ? "y" : "z"; }

void CheckLength(double value, const std::string& what) {
  if (!std::isfinite(value)) Fail(what + " is not a number");
  if (value <= 0) Fail(what + " must be above 0 (it is " + Number(value) + ")");
  if (value < kMinLength) Fail(what + " is below the smallest length, " + Number(kMinLength) + " mm");
  if (value > kMaxLength) Fail(what + " is above the largest length, " + Number(kMaxLength) + " mm");
}

// A size that may be 0 (none), else a length.
void CheckOptionalLength(double value, const std::string& what) {
  if (!std::isfinite(value)) Fail(what + " is not a number");
  if (value < 0) Fail(what + " must not be negative (it is " + Number(value) + ")");
  if (value > 0) CheckLength(value, what);
}

void CheckPoint(const Vec3& p, const std::string& what) {
  for (double c : p) {
    if (!std::isfinite(c)) Fail(what + " is not a number");
    if (std::fabs(c) > kMaxLength) Fail(what + " lies beyond " + Number(kMaxLength) + " mm of the part's origin");
  }
}

Vec3 CheckDirection(const Vec3& d, const std::string& what) {
  for (double c : d)
    if (!std::isfinite(c)) Fail(what + " is not a number");
  const Vec3 unit = Unit(d);
  if (Length(unit) == 0) Fail(what + " has no direction (it is zero)");
  return unit;
}

void CheckFrame(const Frame& frame, const std::string& what) {
  if (!frame.IsRigid(1e-6)) Fail(what + " is not a rigid placement (unit axes at right angles, right-handed)");
  CheckPoint(frame.origin, what + "'s origin");
}

void CheckAngle(double degrees, const std::string& what) {
  if (!std::isfinite(degrees) || degrees < 1 || degrees > 179)
    Fail(what + " must lie between 1 and 179 degrees (it is " + Number(degrees) + ")");
}

// How far from `start` along `direction` the box reaches (its farthest corner), or less
// than 0 when the whole box lies behind the start.
double ReachAlong(const Box& box, const Vec3& start, const Vec3& direction) {
  double far = -1e300;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{(i & 1) ? box.max[0] : box.min[0], (i & 2) ? box.max[1] : box.min[1],
                      (i & 4) ? box.max[2] : box.min[2]};
    far = std::max(far, Dot(Subtract(corner, start), direction));
  }
  return far;
}

double Margin(const Box& box) {
  const Vec3 size = box.Size();
  return std::max(1.0, 0.01 * std::max({size[0], size[1], size[2]}));
}

// ---- Base features

TopoDS_Shape BaseShape(const Block& b) {
  CheckPoint(b.min, "the block's first corner");
  CheckPoint(b.max, "the block's second corner");
  for (int k = 0; k < 3; ++k) CheckLength(b.max[k] - b.min[k], std::string("the block's size along ") + AxisName(k));
  return occt::BoxSolid(b.min, b.max);
}

// A cylinder's values checked; its unit axis.
Vec3 CheckedAxis(const Cylinder& c) {
  CheckPoint(c.base, "the cylinder's base");
  const Vec3 axis = CheckDirection(c.axis, "the cylinder's axis");
  CheckLength(c.diameter, "the cylinder's diameter");
  CheckLength(c.length, "the cylinder's length");
  return axis;
}

TopoDS_Shape BaseShape(const Cylinder& c) {
  const Vec3 axis = CheckedAxis(c);
  return occt::CylinderSolid(c.base, axis, c.diameter / 2, c.length);
}

// A stepped cylinder's values checked; its unit axis and its profile of revolution.
Vec3 CheckedAxis(const SteppedCylinder& s, std::vector<std::pair<double, double>>* profile) {
  CheckPoint(s.base, "the stepped cylinder's base");
  const Vec3 axis = CheckDirection(s.axis, "the stepped cylinder's axis");
  if (s.steps.empty()) Fail("the stepped cylinder has no step");
  if (s.steps.size() > 100) Fail("the stepped cylinder has more than 100 steps");
  *profile = {{0, 0}};
  double along = 0;
  for (size_t k = 0; k < s.steps.size(); ++k) {
    const std::string step = "step " + std::to_string(k + 1) + "'s ";
    CheckLength(s.steps[k].diameter, step + "diameter");
    CheckLength(s.steps[k].length, step + "length");
    profile->push_back({s.steps[k].diameter / 2, along});
    along += s.steps[k].length;
    profile->push_back({s.steps[k].diameter / 2, along});
  }
  CheckLength(along, "the stepped cylinder's length");
  profile->push_back({0, along});
  return axis;
}

TopoDS_Shape BaseShape(const SteppedCylinder& s) {
  std::vector<std::pair<double, double>> profile;
  const Vec3 axis = CheckedAxis(s, &profile);
  return occt::Revolved(s.base, axis, profile);
}

// The sign of the turn from a to b to c: 1 to the left, -1 to the right, 0 on one line.
int Turn(const std::pair<double, double>& a, const std::pair<double, double>& b, const std::pair<double, double>& c) {
  const double cross = (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
  const double scale = std::max({std::fabs(b.first - a.first), std::fabs(b.second - a.second),
                                 std::fabs(c.first - a.first), std::fabs(c.second - a.second), 1.0});
  return cross > 1e-12 * scale * scale ? 1 : cross < -1e-12 * scale * scale ? -1 : 0;
}

// Whether point p, on the line through a and b, lies between them.
bool Within(const std::pair<double, double>& a, const std::pair<double, double>& b, const std::pair<double, double>& p) {
  return std::min(a.first, b.first) <= p.first && p.first <= std::max(a.first, b.first) &&
         std::min(a.second, b.second) <= p.second && p.second <= std::max(a.second, b.second);
}

// Whether the segments ab and cd share a point.
bool SegmentsMeet(const std::pair<double, double>& a, const std::pair<double, double>& b,
                  const std::pair<double, double>& c, const std::pair<double, double>& d) {
  const int abc = Turn(a, b, c), abd = Turn(a, b, d), cda = Turn(c, d, a), cdb = Turn(c, d, b);
  if (abc * abd < 0 && cda * cdb < 0) return true;
  return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) || (cda == 0 && Within(c, d, a)) ||
         (cdb == 0 && Within(c, d, b));
}

// A polygon's points checked, without repeated points and points on a straight line between
// their neighbours (so that a chamfer of 0 is a sharp corner): a simple polygon with an area.
// `most` is the most points it may have.
std::vector<std::pair<double, double>> CheckedPolygon(const std::vector<std::pair<double, double>>& given,
                                                      size_t most = kMostPolygonPoints) {
  if (given.size() < 3) Fail("the polygon has fewer than 3 points");
  if (given.size() > most) Fail("the polygon has more than " + std::to_string(most) + " points");
  for (size_t k = 0; k < given.size(); ++k)
    CheckPoint({given[k].first, given[k].second, 0}, "point " + std::to_string(k + 1) + " of the polygon");
  auto same = [](const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return std::hypot(a.first - b.first, a.second - b.second) < kMinLength / 10;
  };
  std::vector<std::pair<double, double>> points;
  for (const auto& p : given)
    if (points.empty() || !same(points.back(), p)) points.push_back(p);
  while (points.size() > 1 && same(points.back(), points.front())) points.pop_back();
  // A point on the line between its neighbours goes; its neighbours are looked at again, as
  // either may now lie between its own. One where the outline turns back on itself is left
  // for the crossing test below.
  for (size_t k = 0; k < points.size() && points.size() >= 3;) {
    const auto& before = points[(k + points.size() - 1) % points.size()];
    const auto& after = points[(k + 1) % points.size()];
    if (Turn(before, points[k], after) == 0 && Within(before, after, points[k])) {
      points.erase(points.begin() + static_cast<long>(k));
      k = k > 0 ? k - 1 : 0;
    } else {
      ++k;
    }
  }
  if (points.size() < 3) Fail("the polygon's points lie on one line");
  const size_t n = points.size();
  // The sides in the order of their least x: a side is tested against those that start
  // along x before it ends, and only where their spans along y overlap too.
  struct Span {
    double low_x, high_x, low_y, high_y;
    size_t side;
  };
  std::vector<Span> spans(n);
  for (size_t i = 0; i < n; ++i) {
    const auto &a = points[i], &b = points[(i + 1) % n];
    spans[i] = {std::min(a.first, b.first), std::max(a.first, b.first), std::min(a.second, b.second),
                std::max(a.second, b.second), i};
  }
  std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.low_x < y.low_x; });
  for (size_t u = 0; u < n; ++u)
    for (size_t v = u + 1; v < n && spans[v].low_x <= spans[u].high_x; ++v) {
      if (spans[v].low_y > spans[u].high_y || spans[u].low_y > spans[v].high_y) continue;
      const size_t i = std::min(spans[u].side, spans[v].side), j = std::max(spans[u].side, spans[v].side);
      const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
      const auto &a = points[i], &b = points[(i + 1) % n], &c = points[j], &d = points[(j + 1) % n];
      if (neighbours) {
        // Neighbours share one point; they must not run back along each other.
        const auto& shared = j == i + 1 ? b : a;
        const auto& far_i = j == i + 1 ? a : b;
        const auto& far_j = j == i + 1 ? d : c;
        if (Turn(far_i, shared, far_j) == 0 && !Within(far_i, far_j, shared))
          Fail("the polygon turns back on itself at (" + Number(shared.first) + ", " + Number(shared.second) + ")");
        continue;
      }
      if (SegmentsMeet(a, b, c, d))
        Fail("the polygon crosses itself: side " + std::to_string(i + 1) + " meets side " + std::to_string(j + 1));
    }
  double area = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    const auto& next = points[(k + 1) % points.size()];
    area += points[k].first * next.second - next.first * points[k].second;
  }
  if (std::fabs(area) / 2 < kMinLength * kMinLength) Fail("the polygon closes off no area");
  return points;
}

TopoDS_Shape BaseShape(const Extrusion& e) {
  CheckFrame(e.frame, "the extrusion's frame");
  CheckLength(e.height, "the extrusion's height");
  if (!std::isfinite(e.top_scale) || e.top_scale < kLeastTopScale || e.top_scale > kMostTopScale)
    Fail("the extrusion's top scale must lie between " + Number(kLeastTopScale) + " and " + Number(kMostTopScale) +
         " (it is " + Number(e.top_scale) + ")");
  if (e.profile != Profile::Polygon && e.turns != 1) Fail("only a polygon's points are turned round");
  if (e.profile == Profile::Polygon) {
    if (e.turns < 1 || e.turns > kMostPolygonTurns)
      Fail("a polygon's points are turned round 1 to " + std::to_string(kMostPolygonTurns) + " times (it asks " +
           std::to_string(e.turns) + ")");
    if (e.points.size() > kMostPolygonPoints)
      Fail("the polygon has more than " + std::to_string(kMostPolygonPoints) + " points");
    const size_t most = e.turns > 1 ? kMostTurnedPoints : kMostPolygonPoints;
    if (e.points.size() * static_cast<size_t>(e.turns) > most)
      Fail("the polygon turned round " + std::to_string(e.turns) + " times has more than " + std::to_string(most) +
           " points");
    return occt::PolygonSolid(e.frame, CheckedPolygon(TurnedPoints(e.points, e.turns), most), e.height, e.top_scale);
  }
  if (e.profile == Profile::Circle) {
    CheckLength(e.diameter, "the extrusion's diameter");
    return occt::CircleSolid(e.frame, e.diameter / 2, e.height, e.top_scale);
  }
  CheckLength(e.width, "the extrusion's width");
  CheckLength(e.length, "the extrusion's length");
  for (int k = 0; k < 4; ++k) CheckOptionalLength(e.corner_radii[k], "corner radius " + std::to_string(k + 1));
  // Two radii of one side must fit along it.
  const auto& r = e.corner_radii;
  if (r[0] + r[1] > e.width + 1e-9 || r[2] + r[3] > e.width + 1e-9)
    Fail("the corner radii of a side along x add up to more than the width");
  if (r[1] + r[2] > e.length + 1e-9 || r[3] + r[0] > e.length + 1e-9)
    Fail("the corner radii of a side along y add up to more than the length");
  return occt::RoundedRectangleSolid(e.frame, e.width, e.length, e.corner_radii, e.height, e.top_scale);
}

// A closed profile turned about the z axis: at least three points, none behind the axis, with
// an area (a profile folded onto a line turns into nothing).
void CheckRevolution(const Revolution& r) {
  const auto& p = r.profile;
  if (p.size() < 3) Fail("the profile of revolution has fewer than 3 points");
  if (p.size() > 200) Fail("the profile of revolution has more than 200 points");
  double area = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    const std::string what = "point " + std::to_string(k + 1) + " of the profile of revolution";
    CheckPoint({p[k].first, 0, p[k].second}, what);
    if (p[k].first < 0) Fail(what + " lies behind the axis (radius " + Number(p[k].first) + ")");
    const auto& next = p[(k + 1) % p.size()];
    area += p[k].first * next.second - next.first * p[k].second;
  }
  if (std::fabs(area) / 2 < kMinLength * kMinLength) Fail("the profile of revolution closes off no area");
}

TopoDS_Shape RevolvedShape(const Revolution& r) {
  CheckRevolution(r);
  return occt::Revolved({0, 0, 0}, {0, 0, 1}, r.profile);
}

// ---- Cuts: each feature makes one group of tools per position; every position must cut
// something.

struct CutTools {
  std::vector<std::vector<TopoDS_Shape>> positions;
  std::vector<std::string> position_names;  // for reasons: "hole 3 of 40 at (x, y, z)"
  std::vector<Thread> threads;
};


// Each position of a hole as the profile its tool turns about the hole's axis: (radius,
// distance along the direction from the position) points, closed along the axis; and the
// threads a tapped hole records.
struct HoleProfiles {
  Vec3 direction{0, 0, -1};
  std::vector<Vec3> at;
  std::vector<std::vector<std::pair<double, double>>> profiles;
  std::vector<std::string> position_names;
  std::vector<Thread> threads;
};

HoleProfiles ProfilesOf(const Hole& h, const Box& solid, const std::string& name) {
  HoleProfiles made;
  const Vec3 direction = CheckDirection(h.direction, "the hole's direction");
  made.direction = direction;
  if (h.at.empty()) Fail("the hole has no position");
  if (h.at.size() > static_cast<size_t>(kMaxHolePositions))
    Fail("the hole has more than " + std::to_string(kMaxHolePositions) + " positions");
  const bool tapped = h.thread_diameter != 0;
  double diameter = h.diameter;
  HoleThread thread;
  if (tapped) {
    CheckLength(h.thread_diameter, "the hole's thread diameter");
    CheckOptionalLength(h.thread_depth, "the hole's thread depth");
    CheckOptionalLength(h.thread_pitch, "the hole's thread pitch");
    CheckOptionalLength(h.drill_diameter, "the hole's drill diameter");
    if (!ThreadOfHole(h, &thread))
      Fail("the hole's pipe thread of " + std::to_string(h.thread_diameter) + " is no ISO 228-1 size");
    if (thread.drill_diameter >= h.thread_diameter) Fail("the hole's drill is not narrower than its thread");
    diameter = thread.drill_diameter;
  }
  CheckLength(diameter, "the hole's diameter");
  const double r = diameter / 2;
  if (!h.through) {
    CheckLength(h.depth, "the hole's depth");
    if (h.tip_angle != 0) CheckAngle(h.tip_angle, "the hole's tip angle");
    if (tapped && h.thread_depth > h.depth) Fail("the thread is deeper than the hole");
  }
  double entry = 0;  // how deep the counterbore or countersink goes
  switch (h.form) {
    case HoleForm::Simple:
      break;
    case HoleForm::Counterbored:
      CheckLength(h.counterbore_diameter, "the counterbore's diameter");
      CheckLength(h.counterbore_depth, "the counterbore's depth");
      if (h.counterbore_diameter <= diameter) Fail("the counterbore is not wider than the hole");
      entry = h.counterbore_depth;
      break;
    case HoleForm::Countersunk:
      CheckLength(h.countersink_diameter, "the countersink's diameter");
      CheckAngle(h.countersink_angle, "the countersink's angle");
      if (h.countersink_diameter <= diameter) Fail("the countersink is not wider than the hole");
      entry = (h.countersink_diameter - diameter) / 2 / std::tan(h.countersink_angle * M_PI / 360);
      if (entry > kMaxLength) Fail("the countersink is too deep to cut");
      break;
  }
  const size_t count = h.at.size();
  for (size_t k = 0; k < count; ++k) {
    const Vec3& p = h.at[k];
    const std::string where = count == 1 ? std::string("the hole at ") + PointText(p)
                                         : "hole " + std::to_string(k + 1) + " of " + std::to_string(count) + " at " +
                                               PointText(p);
    CheckPoint(p, where);
    double length = h.depth;
    if (h.through) {
      const double reach = ReachAlong(solid, p, direction);
      if (reach <= 0) Fail(where + " misses the solid: the solid lies behind it");
      length = reach + Margin(solid);
      if (length > 3 * kMaxLength) Fail(where + " is too long to cut");
    }
    if (entry >= length - 1e-9)
      Fail(std::string(h.form == HoleForm::Counterbored ? "the counterbore" : "the countersink") +
           " is as deep as the hole or deeper");
    std::vector<std::pair<double, double>> profile{{0, 0}};
    if (h.form == HoleForm::Counterbored) {
      profile.push_back({h.counterbore_diameter / 2, 0});
      profile.push_back({h.counterbore_diameter / 2, entry});
      profile.push_back({r, entry});
    } else if (h.form == HoleForm::Countersunk) {
      profile.push_back({h.countersink_diameter / 2, 0});
      profile.push_back({r, entry});
    } else {
      profile.push_back({r, 0});
    }
    profile.push_back({r, length});
    const double tip = !h.through && h.tip_angle > 0 ? r / std::tan(h.tip_angle * M_PI / 360) : 0;
    if (tip > kMaxLength) Fail("the hole's drill point is too long to cut");
    if (tip > 0)
      profile.push_back({0, length + tip});
    else
      profile.push_back({0, length});
    made.at.push_back(p);
    made.profiles.push_back(std::move(profile));
    made.position_names.push_back(where);
    if (tapped) {
      Thread t;
      static_cast<HoleThread&>(t) = thread;
      t.feature = name;
      t.at = p;
      t.direction = direction;
      if (h.through) t.drill_depth = length - Margin(solid);
      if (!(h.thread_depth > 0)) t.depth = t.drill_depth;
      made.threads.push_back(t);
    }
  }
  return made;
}

CutTools Tools(const Hole& h, const Box& solid, const std::string& name) {
  HoleProfiles made = ProfilesOf(h, solid, name);
  CutTools tools;
  for (size_t k = 0; k < made.at.size(); ++k)
    tools.positions.push_back({occt::Revolved(made.at[k], made.direction, made.profiles[k])});
  tools.position_names = std::move(made.position_names);
  tools.threads = std::move(made.threads);
  return tools;
}

// The depth a pocket or slot goes: its own, or through everything from its frame's origin.
double CutDepth(const Frame& frame, bool through, double depth, const Box& solid, const std::string& what) {
  if (!through) {
    CheckLength(depth, what + "'s depth");
    return depth;
  }
  const double reach = ReachAlong(solid, frame.origin, frame.z);
  if (reach <= 0) Fail(what + " misses the solid: the solid lies behind it");
  return reach + Margin(solid);
}

CutTools Tools(const Pocket& p, const Box& solid, const std::string&) {
  CheckFrame(p.frame, "the pocket's frame");
  CheckLength(p.width, "the pocket's width");
  CheckLength(p.length, "the pocket's length");
  CheckOptionalLength(p.corner_radius, "the pocket's corner radius");
  CheckOptionalLength(p.relief_diameter, "the pocket's relief diameter");
  if (p.corner_radius > 0 && p.relief_diameter > 0) Fail("a pocket has corner radii or corner reliefs, not both");
  if (2 * p.corner_radius > std::min(p.width, p.length) + 1e-9)
    Fail("the pocket's corner radius is more than half its width or length");
  if (p.relief_diameter > std::min(p.width, p.length))
    Fail("the pocket's corner reliefs are wider than the pocket");
  const double depth = CutDepth(p.frame, p.through, p.depth, solid, "the pocket");
  const double r = p.corner_radius;
  std::vector<TopoDS_Shape> shapes{occt::RoundedRectangleSolid(p.frame, p.width, p.length, {r, r, r, r}, depth)};
  if (p.relief_diameter > 0) {
    const double offset = p.relief_diameter / 2 / std::sqrt(2.0);
    for (int k = 0; k < 4; ++k) {
      const double sx = (k == 1 || k == 2) ? 1 : -1, sy = k >= 2 ? 1 : -1;
      const Vec3 centre{sx * (p.width / 2 - offset), sy * (p.length / 2 - offset), 0};
      shapes.push_back(occt::CylinderSolid(p.frame.PointToParent(centre), p.frame.z, p.relief_diameter / 2, depth));
    }
  }
  CutTools tools;
  tools.positions.push_back(std::move(shapes));
  tools.position_names.push_back("the pocket at " + PointText(p.frame.origin));
  return tools;
}

CutTools Tools(const Slot& s, const Box& solid, const std::string&) {
  CheckFrame(s.frame, "the slot's frame");
  CheckLength(s.width, "the slot's width");
  CheckLength(s.length, "the slot's length");
  if (s.length < s.width) Fail("the slot is shorter than it is wide");
  const double depth = CutDepth(s.frame, s.through, s.depth, solid, "the slot");
  const double r = s.width / 2;
  CutTools tools;
  tools.positions.push_back({occt::RoundedRectangleSolid(s.frame, s.length, s.width, {r, r, r, r}, depth)});
  tools.position_names.push_back("the slot at " + PointText(s.frame.origin));
  return tools;
}

CutTools Tools(const ClampEdge& c, const Box& solid, const std::string&) {
  const int side = SideAxis(c.side), face = SideAxis(c.face);
  if (side == face) Fail(std::string("a clamp edge needs a side and a face across it (") + SideName(c.side) + " and " +
                         SideName(c.face) + " are not)");
  CheckLength(c.width, "the clamp edge's width");
  CheckLength(c.depth, "the clamp edge's depth");
  const Vec3 size = solid.Size();
  if (c.width >= size[side]) Fail("the clamp edge is as wide as the solid or wider");
  if (c.depth >= size[face]) Fail("the clamp edge is as deep as the solid or deeper");
  const double m = Margin(solid);
  Vec3 lo{solid.min[0] - m, solid.min[1] - m, solid.min[2] - m};
  Vec3 hi{solid.max[0] + m, solid.max[1] + m, solid.max[2] + m};
  if (SidePositive(c.side))
    lo[side] = solid.max[side] - c.width;
  else
    hi[side] = solid.min[side] + c.width;
  if (SidePositive(c.face))
    lo[face] = solid.max[face] - c.depth;
  else
    hi[face] = solid.min[face] + c.depth;
  CutTools tools;
  tools.positions.push_back({occt::BoxSolid(lo, hi)});
  tools.position_names.push_back(std::string("the clamp edge along ") + SideName(c.side) + " and " + SideName(c.face));
  return tools;
}

CutTools Tools(const QuiltCut& q, const Box&, const std::string&) {
  CheckFrame(q.frame, "the quilt cut's frame");
  TopoDS_Shape volume;
  if (const Block* b = std::get_if<Block>(&q.volume)) {
    volume = BaseShape(*b);
  } else if (const Cylinder* c = std::get_if<Cylinder>(&q.volume)) {
    volume = BaseShape(*c);
  } else if (const Revolution* r = std::get_if<Revolution>(&q.volume)) {
    volume = RevolvedShape(*r);
  } else if (const Bodies* bodies = std::get_if<Bodies>(&q.volume)) {
    if (bodies->bodies.empty()) Fail("the quilt cut has no volume");
    CutTools tools;
    std::vector<TopoDS_Shape> located;
    for (const Body& body : bodies->bodies)
      located.push_back(occt::Located(std::visit([](const auto& b) { return BaseShape(b); }, body), q.frame));
    tools.positions.push_back(std::move(located));
    tools.position_names.push_back("the quilt cut");
    return tools;
  } else {
    const Shape& given = std::get<Shape>(q.volume);
    if (given.IsNull()) Fail("the quilt cut has no volume");
    volume = occt::Unwrap(given);
    if (occt::SolidsIn(volume) == 0) Fail("the quilt cut's volume is not closed (it holds no solid)");
    if (occt::VolumeOf(volume) <= 0) Fail("the quilt cut's volume is empty");
  }
  CutTools tools;
  tools.positions.push_back({occt::Located(volume, q.frame)});
  tools.position_names.push_back("the quilt cut");
  return tools;
}

// ---- Edges for rounds and chamfers

std::vector<TopoDS_Edge> SelectEdges(const TopoDS_Shape& solid, const EdgeSet& set, std::string* what) {
  const Box box = occt::BoxOf(solid, true);
  const double tolerance = 1e-5 * std::max(1.0, Length(box.Size()));
  auto on_plane = [&](const TopoDS_Edge& edge, int axis, double value) {
    BRepAdaptor_Curve curve(edge);
    const double params[3] = {curve.FirstParameter(), (curve.FirstParameter() + curve.LastParameter()) / 2,
                              curve.LastParameter()};
    for (double t : params)
      if (std::fabs(curve.Value(t).Coord(axis + 1) - value) > tolerance) return false;
    return true;
  };
  TopTools_IndexedDataMapOfShapeListOfShape faces_of;
  TopExp::MapShapesAndAncestors(solid, TopAbs_EDGE, TopAbs_FACE, faces_of);
  std::vector<TopoDS_Edge> edges;
  for (int i = 1; i <= faces_of.Extent(); ++i) {
    const TopoDS_Edge& edge = TopoDS::Edge(faces_of.FindKey(i));
    if (BRep_Tool::Degenerated(edge)) continue;
    if (const EdgesOnSide* s = std::get_if<EdgesOnSide>(&set)) {
      const int axis = SideAxis(s->side);
      const double value = SidePositive(s->side) ? box.max[axis] : box.min[axis];
      if (on_plane(edge, axis, value)) edges.push_back(edge);
      continue;
    }
    const EdgesAlong& a = std::get<EdgesAlong>(set);
    BRepAdaptor_Curve curve(edge);
    if (curve.GetType() != GeomAbs_Line) continue;
    const gp_Dir d = curve.Line().Direction();
    if (std::fabs(std::fabs(d.Coord(static_cast<int>(a.axis) + 1)) - 1) > 1e-9) continue;
    bool seam = false;
    for (TopTools_ListOfShape::Iterator f(faces_of.FindFromIndex(i)); f.More(); f.Next())
      if (BRep_Tool::IsClosed(edge, TopoDS::Face(f.Value()))) seam = true;
    if (seam) continue;
    if (a.box_edges_only) {
      int planes = 0;
      for (int axis = 0; axis < 3; ++axis)
        if (axis != static_cast<int>(a.axis))
          planes += on_plane(edge, axis, box.min[axis]) || on_plane(edge, axis, box.max[axis]);
      if (planes < 2) continue;
    }
    edges.push_back(edge);
  }
  if (const EdgesOnSide* s = std::get_if<EdgesOnSide>(&set))
    *what = std::string("the edges on the ") + SideName(s->side) + " side";
  else
    *what = std::string("the edges along ") + AxisName(static_cast<int>(std::get<EdgesAlong>(set).axis)) +
            (std::get<EdgesAlong>(set).box_edges_only ? " on the box's edges" : "");
  return edges;
}

// A solid checked after a change: one valid solid with volume left; returns its volume.
double CheckResult(const TopoDS_Shape& result, double volume_before, const std::string& what) {
  const int solids = occt::SolidsIn(result);
  if (solids == 0) Fail(what + " leaves nothing");
  if (solids > 1) Fail(what + " splits the solid into " + std::to_string(solids) + " pieces");
  const double volume = occt::VolumeOf(result);
  if (!(volume > 1e-9 * std::max(1.0, volume_before))) Fail(what + " leaves nothing");
  return volume;
}

template <class Maker>
TopoDS_Shape Edged(const TopoDS_Shape& solid, double* volume, const EdgeSet& set, double size,
                   const std::string& size_name, const char* kind) {
  CheckLength(size, size_name);
  std::string what;
  const std::vector<TopoDS_Edge> edges = SelectEdges(solid, set, &what);
  if (edges.empty()) Fail("no edge lies where the " + std::string(kind) + " asks: " + what);
  Maker maker(solid);
  for (const TopoDS_Edge& e : edges) maker.Add(size, e);
  maker.Build();
  const std::string fails = std::string("a ") + kind + " of " + Number(size) + " does not fit " + what;
  if (!maker.IsDone()) Fail(fails);
  const TopoDS_Shape result = maker.Shape();
  if (!BRepCheck_Analyzer(result).IsValid()) Fail(fails);
  *volume = CheckResult(result, *volume, std::string("the ") + kind);
  return result;
}

bool IsCut(const FeatureKind& kind) {
  return std::holds_alternative<Hole>(kind) || std::holds_alternative<Pocket>(kind) ||
         std::holds_alternative<Slot>(kind) || std::holds_alternative<ClampEdge>(kind) ||
         std::holds_alternative<QuiltCut>(kind);
}

const char* KindName(const FeatureKind& kind) {
  static const char* const names[] = {"block",  "cylinder", "stepped cylinder", "extrusion", "hole", "pocket",
                                      "slot",   "clamp edge", "quilt cut",      "round",     "chamfer"};
  return names[kind.index()];
}

class Builder {
 public:
  Builder(const std::vector<Feature>& features, bool direct) : features_(features), direct_(direct) {
    result_.features.resize(features.size());
    result_.removed.resize(features.size());
    for (size_t i = 0; i < features.size(); ++i) result_.features[i].name = features[i].name;
  }

  BuiltPart Build() {
    size_t i = 0;
    while (i < features_.size()) {
      if (IsCut(features_[i].kind)) {
        size_t end = i;
        while (end < features_.size() && IsCut(features_[end].kind)) ++end;
        Cuts(i, end);
        i = end;
      } else {
        Guarded(i, [&] { Other(i); });
        ++i;
      }
    }
    // The volume every step measured its result by is the solid's: asked again, it is not measured again.
    result_.solid = solid_.IsNull() ? Shape() : occt::Wrap(solid_, volume_);
    return std::move(result_);
  }

 private:
  // Runs `body` for feature i; a failure of any kind marks the feature failed.
  template <class Body>
  void Guarded(size_t i, Body body) {
    FeatureResult& r = result_.features[i];
    try {
      body();
      r.applied = true;
      r.reason.clear();
      return;
    } catch (const FeatureError& e) {
      r.reason = e.reason;
    } catch (const Standard_Failure& e) {
      r.reason = std::string("the modeller failed: ") + occt::FailureText(e);
    } catch (const std::exception& e) {
      r.reason = std::string("the modeller failed: ") + e.what();
    }
    r.applied = false;
  }

  void Other(size_t i) {
    const FeatureKind& kind = features_[i].kind;
    if (const Round* r = std::get_if<Round>(&kind)) {
      block_.reset();
    if (solid_.IsNull()) Fail("there is no solid to round");
      solid_ = Edged<BRepFilletAPI_MakeFillet>(solid_, &volume_, r->edges, r->radius, "the round's radius", "round");
      return;
    }
    if (const Chamfer* c = std::get_if<Chamfer>(&kind)) {
      if (solid_.IsNull()) Fail("there is no solid to chamfer");
      solid_ = Edged<BRepFilletAPI_MakeChamfer>(solid_, &volume_, c->edges, c->distance, "the chamfer's distance",
                                                "chamfer");
      return;
    }
    const TopoDS_Shape shape = std::visit(
        [](const auto& f) -> TopoDS_Shape {
          using T = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<T, Block> || std::is_same_v<T, Cylinder> ||
                        std::is_same_v<T, SteppedCylinder> || std::is_same_v<T, Extrusion>)
            return BaseShape(f);
          else
            return TopoDS_Shape();
        },
        kind);
    block_.reset();
    if (solid_.IsNull()) {
      solid_ = shape;
      if (const Block* b = std::get_if<Block>(&kind)) {
        block_ = Box();
        block_->empty = false;
        block_->min = b->min;
        block_->max = b->max;
        // A block's volume is known from its corners.
        volume_ = 1;
        for (int k = 0; k < 3; ++k) volume_ *= b->max[k] - b->min[k];
      } else {
        volume_ = occt::VolumeOf(solid_);
      }
      return;
    }
    // A later base feature is joined to the solid, and must touch it.
    BRepAlgoAPI_Fuse fuse;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(solid_);
    tools.Append(shape);
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.SetRunParallel(ParallelBooleans(tools.Extent()));
    fuse.Build();
    if (fuse.HasErrors()) Fail(std::string("the ") + KindName(kind) + " cannot be joined: " + occt::BooleanReport(fuse));
    TopoDS_Shape joined = fuse.Shape();
    if (occt::SolidsIn(joined) != 1) Fail(std::string("the ") + KindName(kind) + " does not touch the solid");
    ShapeUpgrade_UnifySameDomain unify(joined, Standard_True, Standard_True, Standard_False);
    unify.Build();
    solid_ = unify.Shape();
    volume_ = occt::VolumeOf(solid_);
  }

  struct Prepared {
    size_t feature;
    CutTools tools;
  };

  void Cuts(size_t begin, size_t end) {
    std::vector<Prepared> prepared;
    const Box box = solid_.IsNull() ? Box() : occt::BoxOf(solid_, true);
    for (size_t i = begin; i < end; ++i) {
      Guarded(i, [&] {
        if (solid_.IsNull()) Fail("there is no solid to cut");
        Prepared p{i, std::visit(
                          [&](const auto& f) -> CutTools {
                            using T = std::decay_t<decltype(f)>;
                            if constexpr (std::is_same_v<T, Hole> || std::is_same_v<T, Pocket> ||
                                          std::is_same_v<T, Slot> || std::is_same_v<T, ClampEdge> ||
                                          std::is_same_v<T, QuiltCut>)
                              return Tools(f, box, features_[i].name);
                            else
                              return CutTools();
                          },
                          features_[i].kind)};
        for (size_t k = 0; k < p.tools.positions.size(); ++k) {
          Box tool_box;
          for (const TopoDS_Shape& s : p.tools.positions[k]) tool_box = Union(tool_box, occt::BoxOf(s, false));
          if (!BoxesMeet(tool_box, box)) Fail(p.tools.position_names[k] + " misses the solid");
        }
        prepared.push_back(std::move(p));
      });
    }
    if (prepared.empty()) return;
    if (direct_ && block_) CutDirectly(prepared, box);
    block_.reset();
    if (prepared.empty()) return;
    CutByBoolean(prepared);
  }

  // Cuts the prepared features by the Boolean: all in one, or where that fails one by one, so
  // that only the faulty ones fail.
  void CutByBoolean(std::vector<Prepared>& prepared) {
    if (prepared.size() > 1 && CutTogether(prepared)) return;
    for (Prepared& p : prepared) {
      std::vector<Prepared> one;
      one.push_back(std::move(p));
      Guarded(one[0].feature, [&] {
        CutTogether(one, true);
      });
    }
  }

  // Cuts the tools of every prepared feature in one Boolean. Returns false when the result
  // is not one solid with volume left (or the Boolean fails), changing nothing; with
  // `single`, throws the reason instead. A feature with a position that removed nothing
  // fails as missing the solid.
  bool CutTogether(std::vector<Prepared>& prepared, bool single = false) {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(solid_);
    // A tool's shape whose box keeps clear of the solid's cannot cut it: left out, the Boolean
    // does not split and classify it against the others (a pin's bodies in the plates it does
    // not reach). One that touches the solid stays: its faces may mark the solid's.
    const Box solid_box = occt::BoxOf(solid_, false);
    std::vector<std::vector<std::vector<bool>>> reaches(prepared.size());
    for (size_t i = 0; i < prepared.size(); ++i)
      for (const auto& position : prepared[i].tools.positions) {
        std::vector<bool>& its = reaches[i].emplace_back();
        for (const TopoDS_Shape& s : position) {
          its.push_back(BoxesMeet(occt::BoxOf(s, false), solid_box));
          if (its.back()) tools.Append(s);
        }
      }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetRunParallel(ParallelBooleans(tools.Extent()));
    const std::string what = single ? std::string("the ") + KindName(features_[prepared[0].feature].kind) : "";
    try {
      cut.Build();
      if (cut.HasErrors()) {
        if (single) Fail(what + " cannot be cut: " + occt::BooleanReport(cut));
        return false;
      }
      const TopoDS_Shape result = cut.Shape();
      const double volume = CheckResult(result, volume_, what);
      // Which positions removed something: a tool that cut material left faces in the result.
      std::vector<std::string> missing(prepared.size());
      for (size_t i = 0; i < prepared.size(); ++i) {
        const Prepared& p = prepared[i];
        for (size_t k = 0; k < p.tools.positions.size() && missing[i].empty(); ++k) {
          bool touched = false;
          for (size_t j = 0; j < p.tools.positions[k].size(); ++j)
            for (TopExp_Explorer f(p.tools.positions[k][j], TopAbs_FACE); reaches[i][k][j] && f.More() && !touched;
                 f.Next())
              touched = !cut.IsDeleted(f.Current());
          if (!touched) missing[i] = p.tools.position_names[k];
        }
        // Of two tools that take the same material together (a tapped hole's drill and its
        // thread, both through the part) the result keeps the faces of one: the other seems to
        // have cut nothing. Cut one by one, as a regeneration that builds on the cached solid
        // cuts them, each is judged by what it takes alone.
        if (!single && !missing[i].empty()) return false;
      }
      for (size_t i = 0; i < prepared.size(); ++i) {
        Prepared& p = prepared[i];
        const std::string& missed = missing[i];
        FeatureResult& r = result_.features[p.feature];
        if (!missed.empty()) {
          if (single) Fail(missed + " misses the solid: there is no material to cut there");
          r.applied = false;
          r.reason = missed + " misses the solid: there is no material to cut there";
        } else {
          Applied(p);
        }
      }
      solid_ = result;
      volume_ = volume;
      return true;
    } catch (const FeatureError&) {
      if (single) throw;
      return false;
    } catch (const Standard_Failure&) {
      if (single) throw;
      return false;
    }
  }

  // What the face-by-face build takes of a prepared cut: its holes (a quilt cut of round
  // bodies on one line counts as one hole, its bodies' spans its profile), its pocket, the
  // boxes and round tools that judge it, and the axis it runs along; false when it is not of
  // the kind built so.
  struct Faced {
    int axis = -1;
    std::vector<FacedHole> holes;
    std::optional<FacedPocket> pocket;
    std::optional<Box> box;
    std::vector<RoundTool> rounds;
    bool one_position = false;  // its round tools are the bodies of one position
  };
  bool FacedCut(const Prepared& p, const Box& tool_box, Faced* faced) const {
    const Feature& f = features_[p.feature];
    if (const Hole* hole = std::get_if<Hole>(&f.kind)) {
      HoleProfiles made = ProfilesOf(*hole, tool_box, f.name);
      faced->axis = AxisOf(made.direction);
      if (faced->axis < 0 || !RoundCutTools(f, tool_box, &faced->rounds)) return false;
      for (size_t k = 0; k < made.at.size(); ++k)
        faced->holes.push_back({made.at[k], made.direction, std::move(made.profiles[k]), p.tools.positions[k][0]});
      return true;
    }
    if (std::holds_alternative<QuiltCut>(f.kind)) {
      // Round bodies on one line along an axis, their spans end to end: the profile of one
      // hole from the lowest end up, each body's own faces its walls.
      if (p.tools.positions.size() != 1 || !RoundCutTools(f, tool_box, &faced->rounds)) return false;
      const RoundTool& first = faced->rounds[0];
      const int k = AxisOf(first.direction);
      if (k < 0) return false;
      std::vector<std::array<double, 3>> spans;  // from, to along the axis, radius
      for (const RoundTool& t : faced->rounds) {
        if (AxisOf(t.direction) != k) return false;
        for (int c = 0; c < 3; ++c)
          if (c != k && std::fabs(t.point[c] - first.point[c]) > 1e-9) return false;
        for (const RoundSpan& span : t.spans) {
          if (span.taper) return false;
          const double a = t.point[k] + t.direction[k] * span.start, b = t.point[k] + t.direction[k] * span.end;
          spans.push_back({std::min(a, b), std::max(a, b), span.radius});
        }
      }
      std::sort(spans.begin(), spans.end());
      std::vector<std::pair<double, double>> profile{{0, 0}};
      const double start = spans[0][0];
      for (size_t i = 0; i < spans.size(); ++i) {
        if (i > 0 && std::fabs(spans[i][0] - spans[i - 1][1]) > 1e-9) return false;  // apart or overlapping
        for (const double at : {spans[i][0], spans[i][1]})
          if (profile.back() != std::pair<double, double>(spans[i][2], at - start))
            profile.push_back({spans[i][2], at - start});
      }
      profile.push_back({0, spans.back()[1] - start});
      Vec3 at = first.point, direction{0, 0, 0};
      at[k] = start;
      direction[k] = 1;
      BRep_Builder builder;
      TopoDS_Compound bodies;
      builder.MakeCompound(bodies);
      for (const TopoDS_Shape& s : p.tools.positions[0]) builder.Add(bodies, s);
      faced->axis = k;
      faced->holes.push_back({at, direction, std::move(profile), bodies});
      faced->one_position = true;
      return true;
    }
    const Pocket* pocket = std::get_if<Pocket>(&f.kind);
    if (!pocket || pocket->corner_radius > 0 || pocket->through) return false;
    const Frame& frame = pocket->frame;
    const int axis = AxisOf(frame.z);
    if (axis < 0 || AxisOf(frame.x) < 0 || AxisOf(frame.y) < 0) return false;
    Box box;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at = frame.PointToParent({(corner & 1 ? 0.5 : -0.5) * pocket->width,
                                           (corner & 2 ? 0.5 : -0.5) * pocket->length,
                                           corner & 4 ? pocket->depth : 0});
      Box point;
      point.empty = false;
      point.min = point.max = at;
      box = Union(box, point);
    }
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    FacedPocket made{box.min[u], box.max[u], box.min[v], box.max[v], frame.origin[axis],
                     frame.PointToParent({0, 0, pocket->depth})[axis]};
    // The corner reliefs, round along the pocket's depth, as the pocket's tools make them.
    made.relief = pocket->relief_diameter / 2;
    const double offset = made.relief / std::sqrt(2.0);
    for (int c = 0; c < 4 && made.relief > 0; ++c) {
      const double sx = (c == 1 || c == 2) ? 1 : -1, sy = c >= 2 ? 1 : -1;
      const Vec3 centre = frame.PointToParent({sx * (pocket->width / 2 - offset), sy * (pocket->length / 2 - offset), 0});
      faced->rounds.push_back({centre, frame.z, {{0, pocket->depth, made.relief, false}}});
      const int corner = centre[u] > (made.u0 + made.u1) / 2 ? (centre[v] > (made.v0 + made.v1) / 2 ? 2 : 1)
                                                             : (centre[v] > (made.v0 + made.v1) / 2 ? 3 : 0);
      const gp_Dir seam = gp_Ax2(occt::Point(centre), occt::Direction(frame.z)).XDirection();
      made.seam[corner] = std::atan2(seam.Coord(v + 1), seam.Coord(u + 1));
    }
    // A pocket that reaches the block's side (a notch) is made by the Boolean after, with the
    // cuts whose tools meet its own; the rest of the block is still built face by face.
    if (!PocketInBlock(made, *block_, axis)) return false;
    faced->axis = axis;
    faced->pocket = made;
    faced->box = box;
    return true;
  }

  // Cuts from the block the solid still is, by building its faces (faced_plate.h), the
  // prepared holes, pockets and quilt cuts of round bodies along the axis most of them run
  // along, where the tools judged alone cut it cleanly: none touches a face without crossing
  // it, each takes material of its own, none cuts the block apart (JudgeCutsInABlock), and no
  // other cut's tools come near theirs. The others (a hole in the plate's side, cuts that meet
  // it) are cut first, by the Boolean of the block, whose few faces make it cheap where the
  // Boolean of the solid built with hundreds of holes took each of their faces into account;
  // the faces built then join that solid's. Each cut so built applies, as in one Boolean, and
  // is taken out of `prepared`. False where none are such (changing nothing) or the faces do
  // not make the solid (the others cut, `prepared` left with the cuts still to make).
  bool CutDirectly(std::vector<Prepared>& prepared, const Box& tool_box) {
    const Box& block = *block_;
    std::vector<Faced> faced(prepared.size());
    std::array<size_t, 3> along{};
    try {
      for (size_t i = 0; i < prepared.size(); ++i)
        if (!FacedCut(prepared[i], tool_box, &faced[i])) faced[i].axis = -1;
    } catch (const FeatureError&) {
      return false;
    }
    for (const Faced& f : faced)
      if (f.axis >= 0) ++along[f.axis];
    const int axis = static_cast<int>(std::max_element(along.begin(), along.end()) - along.begin());
    if (along[axis] == 0) return false;
    // Which cuts are built so: those along the axis whose tools keep clear of every other cut's.
    std::vector<bool> taken(prepared.size());
    std::vector<std::vector<Box>> boxes_of(prepared.size());
    for (size_t i = 0; i < prepared.size(); ++i) {
      taken[i] = faced[i].axis == axis;
      for (const auto& position : prepared[i].tools.positions)
        for (const TopoDS_Shape& s : position) boxes_of[i].push_back(occt::BoxOf(s, false));
    }
    auto near = [&](size_t i, size_t j) {
      for (const Box& a : boxes_of[i])
        for (const Box& b : boxes_of[j])
          if (BoxesMeet(a, b)) return true;
      return false;
    };
    for (bool moved = true; moved;) {
      moved = false;
      for (size_t i = 0; i < prepared.size(); ++i) {
        if (!taken[i]) continue;
        for (size_t j = 0; j < prepared.size() && taken[i]; ++j)
          if (!taken[j] && near(i, j)) taken[i] = false;
        moved = moved || !taken[i];
      }
    }
    std::vector<Box> boxes;
    std::vector<RoundTool> rounds;
    std::vector<int> positions;
    std::vector<FacedHole> holes;
    std::vector<FacedPocket> pockets;
    for (size_t i = 0; i < prepared.size(); ++i) {
      if (!taken[i]) continue;
      Faced& f = faced[i];
      for (RoundTool& r : f.rounds) {
        positions.push_back(f.one_position ? static_cast<int>(i) : static_cast<int>(prepared.size() + rounds.size()));
        rounds.push_back(std::move(r));
      }
      if (f.box) boxes.push_back(*f.box);
      if (f.pocket) pockets.push_back(*f.pocket);
      for (FacedHole& h : f.holes) holes.push_back(std::move(h));
    }
    if (holes.empty() && pockets.empty()) return false;
    const CutsInABlock judged = JudgeCutsInABlock(block, boxes, rounds, &positions);
    if (judged.tangent || !judged.all_cut) return false;
    std::vector<Prepared> built, others;
    for (size_t i = 0; i < prepared.size(); ++i) (taken[i] ? built : others).push_back(std::move(prepared[i]));
    prepared = std::move(built);
    const size_t threads_before = result_.threads.size();
    CutByBoolean(others);
    try {
      double volume = 0;
      size_t most_in_one_boolean = 0;
      const TopoDS_Shape result =
          BuildFacedPlate(solid_, volume_, block, axis, std::move(holes), pockets, &volume, &most_in_one_boolean);
      if (result.IsNull()) return false;
      // Their threads before the others', as where the others were cut after them.
      std::vector<Thread> others_threads(result_.threads.begin() + threads_before, result_.threads.end());
      result_.threads.resize(threads_before);
      for (const Prepared& p : prepared) Applied(p);
      result_.threads.insert(result_.threads.end(), others_threads.begin(), others_threads.end());
      prepared.clear();
      solid_ = result;
      volume_ = volume;
      result_.cut_directly = true;
      result_.most_holes_in_one_boolean = most_in_one_boolean;
      return true;
    } catch (const Standard_Failure&) {
      return false;
    }
  }

  // A prepared cut that took material: applied, with its threads and what it took away.
  void Applied(const Prepared& p) {
    FeatureResult& r = result_.features[p.feature];
    r.applied = true;
    r.reason.clear();
    result_.threads.insert(result_.threads.end(), p.tools.threads.begin(), p.tools.threads.end());
    result_.removed[p.feature] = Removed(p.tools);
  }

  // The tools of a cut's positions as one shape.
  static Shape Removed(const CutTools& tools) {
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const auto& position : tools.positions)
      for (const TopoDS_Shape& s : position) builder.Add(all, s);
    return occt::Wrap(all);
  }

  const std::vector<Feature>& features_;
  const bool direct_;          // whether a block's clean cuts may be made without the Boolean
  std::optional<Box> block_;   // the block the solid is while nothing else changed it
  BuiltPart result_;
  TopoDS_Shape solid_;
  double volume_ = 0;  // of solid_
};

}  // namespace

CutTool MakeCutTool(const Feature& cut, const Box& solid_box) {
  occt::RouteMessages();
  CutTool made;
  if (!IsCut(cut.kind)) {
    made.failure = "it is no cut";
    return made;
  }
  try {
    const CutTools tools = std::visit(
        [&](const auto& f) -> CutTools {
          using T = std::decay_t<decltype(f)>;
          if constexpr (std::is_same_v<T, Hole> || std::is_same_v<T, Pocket> || std::is_same_v<T, Slot> ||
                        std::is_same_v<T, ClampEdge> || std::is_same_v<T, QuiltCut>)
            return Tools(f, solid_box, cut.name);
          else
            return CutTools();
        },
        cut.kind);
    // As the build: a feature one of whose positions lies off the solid's box cuts nothing.
    for (size_t k = 0; k < tools.positions.size(); ++k) {
      Box position;
      for (const TopoDS_Shape& s : tools.positions[k]) position = Union(position, occt::BoxOf(s, false));
      if (!BoxesMeet(position, solid_box)) Fail(tools.position_names[k] + " misses the solid");
    }
    for (const auto& position : tools.positions)
      for (const TopoDS_Shape& s : position) made.shapes.emplace_back(occt::Wrap(s), occt::BoxOf(s, false));
  } catch (const FeatureError& e) {
    made.failure = e.reason;
  } catch (const Standard_Failure& e) {
    made.failure = std::string("the modeller failed: ") + occt::FailureText(e);
  }
  if (!made.failure.empty()) made.shapes.clear();
  return made;
}

Shape RemovedByTool(const CutTool& tool) {
  BRep_Builder builder;
  TopoDS_Compound all;
  builder.MakeCompound(all);
  for (const auto& [shape, box] : tool.shapes) builder.Add(all, occt::Unwrap(shape));
  return occt::Wrap(all);
}

bool RoundBodyBuilds(const Feature& f) {
  try {
    if (const auto* c = std::get_if<Cylinder>(&f.kind)) {
      CheckedAxis(*c);
      return true;
    }
    if (const auto* st = std::get_if<SteppedCylinder>(&f.kind)) {
      std::vector<std::pair<double, double>> profile;
      CheckedAxis(*st, &profile);
      return true;
    }
  } catch (const FeatureError&) {
  }
  return false;
}

bool BlockBuilds(const Feature& f, Box* box) {
  const auto* b = std::get_if<Block>(&f.kind);
  if (!b) return false;
  try {
    CheckPoint(b->min, "the block's first corner");
    CheckPoint(b->max, "the block's second corner");
    for (int k = 0; k < 3; ++k) CheckLength(b->max[k] - b->min[k], "the block's size");
    // The box of the block's own shape, as BoundingBox measures the built solid: exactly its
    // corners for most values, not always to the last bit.
    occt::RouteMessages();
    *box = occt::BoxOf(occt::BoxSolid(b->min, b->max), true);
  } catch (const FeatureError&) {
    return false;
  } catch (const Standard_Failure&) {
    return false;
  }
  return !box->empty;
}

namespace {

// The spans of a profile turned about an axis (as occt::Revolved turns it): every edge that
// runs along the axis off it, at its widest radius, tapered where its two radii differ.
std::vector<RoundSpan> SpansOf(const std::vector<std::pair<double, double>>& profile) {
  std::vector<RoundSpan> spans;
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    const auto& [r0, a0] = profile[k];
    const auto& [r1, a1] = profile[k + 1];
    if (a0 == a1 || (r0 == 0 && r1 == 0)) continue;
    spans.push_back({std::min(a0, a1), std::max(a0, a1), std::max(r0, r1), r0 != r1});
  }
  return spans;
}

// A round base solid placed by `frame`: its axis and its spans.
bool RoundBody(const Body& body, const Frame& frame, RoundTool* tool) {
  Vec3 base, axis;
  std::vector<Step> steps;
  if (const auto* c = std::get_if<Cylinder>(&body)) {
    base = c->base;
    axis = c->axis;
    steps = {{c->diameter, c->length}};
  } else if (const auto* st = std::get_if<SteppedCylinder>(&body)) {
    base = st->base;
    axis = st->axis;
    steps = st->steps;
  } else {
    return false;
  }
  if (!(Length(axis) > 0)) return false;
  tool->point = frame.PointToParent(base);
  tool->direction = frame.DirectionToParent(Unit(axis));
  tool->spans.clear();
  double along = 0;
  for (const Step& step : steps) {
    tool->spans.push_back({along, along + step.length, step.diameter / 2, false});
    along += step.length;
  }
  return true;
}

}  // namespace

namespace {
// The box of a round tool's spans, each a cylinder of its radius; with `inner`, a tapered span
// as its axis alone, so that the box lies within the tool's tight box.
Box SpansBox(const RoundTool& tool, bool inner) {
  Box box;
  const Vec3 d = Unit(tool.direction);
  for (const RoundSpan& span : tool.spans)
    for (double at : {span.start, span.end}) {
      Box disc;
      disc.empty = false;
      for (int k = 0; k < 3; ++k) {
        const double centre = tool.point[k] + at * d[k];
        const double reach = (inner && span.taper ? 0 : span.radius) * std::sqrt(std::max(0.0, 1 - d[k] * d[k]));
        disc.min[k] = centre - reach;
        disc.max[k] = centre + reach;
      }
      box = Union(box, disc);
    }
  return box;
}
}  // namespace

Box RoundToolBox(const RoundTool& tool) { return SpansBox(tool, false); }

bool BodyBox(const Feature& f, Box* box) {
  *box = Box();
  if (const auto* b = std::get_if<Block>(&f.kind)) {
    Box made;
    made.empty = false;
    try {
      CheckPoint(b->min, "the block's first corner");
      CheckPoint(b->max, "the block's second corner");
      for (int k = 0; k < 3; ++k) {
        CheckLength(b->max[k] - b->min[k], "the block's size");
        made.min[k] = b->min[k];
        made.max[k] = b->max[k];
      }
    } catch (const FeatureError&) {
      return false;
    }
    *box = made;
    return true;
  }
  if (const bool cylinder = std::holds_alternative<Cylinder>(f.kind);
      cylinder || std::holds_alternative<SteppedCylinder>(f.kind)) {
    // A round body's box is that of its end discs: exactly the built solid's.
    const Body body = cylinder ? Body(std::get<Cylinder>(f.kind)) : Body(std::get<SteppedCylinder>(f.kind));
    RoundTool tool;
    if (!RoundBodyBuilds(f) || !RoundBody(body, Frame(), &tool)) return false;
    *box = SpansBox(tool, false);
    return !box->empty;
  }
  if (std::holds_alternative<Extrusion>(f.kind)) {
    const BuiltPart built = BuildPart({f});
    if (built.solid.IsNull() || built.features.empty() || !built.features.front().applied) return false;
    *box = BoundingBox(built.solid);
    return !box->empty;
  }
  return false;
}

bool RoundCutTools(const Feature& cut, const Box& solid_box, std::vector<RoundTool>* tools) {
  tools->clear();
  try {
    if (const auto* h = std::get_if<Hole>(&cut.kind)) {
      const HoleProfiles made = ProfilesOf(*h, solid_box, cut.name);
      for (size_t k = 0; k < made.at.size(); ++k) {
        tools->push_back({made.at[k], made.direction, SpansOf(made.profiles[k])});
        if (!BoxesMeet(SpansBox(tools->back(), true), solid_box)) Fail("a position misses the solid");
      }
      return true;
    }
    const auto* q = std::get_if<QuiltCut>(&cut.kind);
    if (!q) return false;
    CheckFrame(q->frame, "the quilt cut's frame");
    if (const auto* r = std::get_if<Revolution>(&q->volume)) {
      // A drilled profile: from the axis out and back to it, its points in one direction along
      // the axis, so that each span is a disc of its radius round the axis (a groove or a
      // profile that turns back is no round tool).
      CheckRevolution(*r);
      const auto& p = r->profile;
      const double way = p.back().second - p.front().second;
      if (p.front().first != 0 || p.back().first != 0 || way == 0) return false;
      for (size_t k = 1; k < p.size(); ++k) {
        if (k + 1 < p.size() && !(p[k].first > 0)) return false;
        if ((p[k].second - p[k - 1].second) * way < 0) return false;
      }
      RoundTool tool{q->frame.PointToParent({0, 0, 0}), q->frame.DirectionToParent({0, 0, 1}), SpansOf(p)};
      if (tool.spans.empty() || !BoxesMeet(SpansBox(tool, true), solid_box)) return false;
      tools->push_back(std::move(tool));
      return true;
    }
    std::vector<Body> bodies;
    if (const auto* c = std::get_if<Cylinder>(&q->volume)) bodies.push_back(*c);
    else if (const auto* list = std::get_if<Bodies>(&q->volume)) bodies = list->bodies;
    // The whole quilt cut is one position.
    Box position;
    for (const Body& body : bodies) {
      RoundTool tool;
      if (!RoundBodyBuilds({"", std::visit([](const auto& b) { return FeatureKind(b); }, body)}) ||
          !RoundBody(body, q->frame, &tool)) {
        tools->clear();
        return false;
      }
      position = Union(position, SpansBox(tool, true));
      tools->push_back(std::move(tool));
    }
    if (!BoxesMeet(position, solid_box)) Fail("the quilt cut misses the solid");
    return !tools->empty();
  } catch (const FeatureError&) {
    tools->clear();
    return false;
  }
}

bool RoundBodiesOfCut(const Feature& cut, const Box& solid_box, std::vector<RoundTool>* tools) {
  tools->clear();
  const auto* q = std::get_if<QuiltCut>(&cut.kind);
  const auto* list = q ? std::get_if<Bodies>(&q->volume) : nullptr;
  if (!list) return RoundCutTools(cut, solid_box, tools);
  try {
    CheckFrame(q->frame, "the quilt cut's frame");
    for (const Body& body : list->bodies) {
      RoundTool tool;
      if (!RoundBodyBuilds({"", std::visit([](const auto& b) { return FeatureKind(b); }, body)}) ||
          !RoundBody(body, q->frame, &tool) || tool.spans.empty() || !BoxesMeet(SpansBox(tool, true), solid_box))
        continue;
      tools->push_back(std::move(tool));
    }
  } catch (const FeatureError&) {
    tools->clear();
  }
  return !tools->empty();
}

bool CutToolReach(const Feature& cut, Box* reach) {
  const auto* q = std::get_if<QuiltCut>(&cut.kind);
  const auto* bodies = q ? std::get_if<Bodies>(&q->volume) : nullptr;
  if (!bodies || bodies->bodies.empty()) return false;
  // Each round body's ends, widened by its radius; a block's corners; seen through the frame.
  Box own;
  auto take = [&own](const Vec3& p, double r) {
    Box b;
    b.empty = false;
    for (int k = 0; k < 3; ++k) {
      b.min[k] = p[k] - r;
      b.max[k] = p[k] + r;
    }
    own = Union(own, b);
  };
  auto round = [&take](const Vec3& base, const Vec3& axis, const std::vector<Step>& steps) {
    const double length = Length(axis);
    if (!(length > 0)) return false;
    double along = 0;
    for (const Step& step : steps) {
      for (double at : {along, along + step.length})
        take({base[0] + axis[0] / length * at, base[1] + axis[1] / length * at, base[2] + axis[2] / length * at},
             step.diameter / 2);
      along += step.length;
    }
    return true;
  };
  for (const Body& body : bodies->bodies) {
    if (const auto* b = std::get_if<Block>(&body)) {
      take(b->min, 0);
      take(b->max, 0);
    } else if (const auto* c = std::get_if<Cylinder>(&body)) {
      if (!round(c->base, c->axis, {{c->diameter, c->length}})) return false;
    } else if (const auto* st = std::get_if<SteppedCylinder>(&body)) {
      if (!round(st->base, st->axis, st->steps)) return false;
    } else {
      return false;
    }
  }
  for (int k = 0; k < 3; ++k)
    if (!std::isfinite(own.min[k]) || !std::isfinite(own.max[k])) return false;
  const Box bodies_box = own;
  own = Box();
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p{(corner & 1) ? bodies_box.max[0] : bodies_box.min[0], (corner & 2) ? bodies_box.max[1] : bodies_box.min[1],
                 (corner & 4) ? bodies_box.max[2] : bodies_box.min[2]};
    Vec3 seen = q->frame.origin;
    for (int k = 0; k < 3; ++k) seen[k] += p[0] * q->frame.x[k] + p[1] * q->frame.y[k] + p[2] * q->frame.z[k];
    take(seen, 0);
  }
  *reach = own;
  return true;
}

Shape PieceWithin(const Shape& solid, const Box& near, const std::vector<Shape>& tools) {
  occt::RouteMessages();
  if (solid.IsNull() || near.empty) return Shape();
  // One Boolean of the piece with some tools; false when the modeller fails.
  auto apply = [](BRepAlgoAPI_BooleanOperation& operation, TopoDS_Shape* piece, const TopTools_ListOfShape& with) {
    TopTools_ListOfShape arguments;
    arguments.Append(*piece);
    operation.SetArguments(arguments);
    operation.SetTools(with);
    operation.SetNonDestructive(Standard_True);  // the solid is shared by every reader
    operation.Build();
    if (operation.HasErrors()) return false;
    *piece = operation.Shape();
    return true;
  };
  try {
    TopoDS_Shape piece = occt::Unwrap(solid);
    const Box whole = occt::BoxOf(piece, false);
    bool inside = true;
    for (int k = 0; k < 3; ++k) inside = inside && near.min[k] <= whole.min[k] && whole.max[k] <= near.max[k];
    Box block;
    if (!inside && IsBlock(solid, &block)) {
      // A block's piece is the block the two boxes share, made without the Boolean (a plate
      // whose features past its block are all cuts).
      Box shared;
      shared.empty = false;
      for (int k = 0; k < 3; ++k) {
        shared.min[k] = std::max(block.min[k], near.min[k]);
        shared.max[k] = std::min(block.max[k], near.max[k]);
        shared.empty = shared.empty || !(shared.max[k] - shared.min[k] >= kMinLength);
      }
      if (!shared.empty) {
        piece = occt::BoxSolid(shared.min, shared.max);
        inside = true;
      }
    }
    if (!inside) {
      TopTools_ListOfShape box;
      box.Append(occt::BoxSolid(near.min, near.max));
      BRepAlgoAPI_Common common;
      if (!apply(common, &piece, box)) return Shape();
    }
    // Each tool once (two cuts may name one shape: a coincident copy costs the Boolean dearly
    // and takes nothing more), and none whose box keeps clear of the piece's: it removes nothing.
    const Box piece_box = occt::BoxOf(piece, false);
    std::vector<std::pair<TopoDS_Shape, Box>> near_tools;
    TopTools_MapOfShape seen;
    for (const Shape& t : tools) {
      const TopoDS_Shape& shape = occt::Unwrap(t);
      if (!seen.Add(shape)) continue;
      const Box box = occt::BoxOf(shape, false);
      if (BoxesMeet(box, piece_box)) near_tools.emplace_back(shape, box);
    }
    // The tools in rounds, each one Boolean of tools whose boxes meet no other's in it: tools
    // that meet each other (a nozzle's seat running into a screw's counterbore) cut in one
    // operation may leave steel the part does not have, and the modeller would intersect them
    // with each other for nothing; tools apart take together exactly what each takes alone.
    std::vector<TopTools_ListOfShape> rounds;
    std::vector<std::vector<Box>> round_boxes;
    for (const auto& tool : near_tools) {
      const Box& box = tool.second;
      size_t r = 0;
      while (r < rounds.size() && std::any_of(round_boxes[r].begin(), round_boxes[r].end(),
                                              [&box](const Box& other) { return BoxesMeet(other, box); }))
        ++r;
      if (r == rounds.size()) {
        rounds.emplace_back();
        round_boxes.emplace_back();
      }
      rounds[r].Append(tool.first);
      round_boxes[r].push_back(box);
    }
    for (const TopTools_ListOfShape& removed : rounds) {
      BRepAlgoAPI_Cut cut;
      if (!apply(cut, &piece, removed)) return Shape();
    }
    return occt::Wrap(piece);
  } catch (const Standard_Failure&) {
    return Shape();
  }
}

int BuiltPart::FailedCount() const {
  return static_cast<int>(std::count_if(features.begin(), features.end(), [](const FeatureResult& r) { return !r.applied; }));
}

std::vector<std::pair<double, double>> TurnedPoints(const std::vector<std::pair<double, double>>& points, int turns) {
  if (turns <= 1) return points;
  std::vector<std::pair<double, double>> all;
  all.reserve(points.size() * static_cast<size_t>(turns));
  constexpr double kPi = 3.14159265358979323846;
  for (int k = 0; k < turns; ++k) {
    const double angle = 2 * kPi * k / turns, c = std::cos(angle), s = std::sin(angle);
    for (const auto& p : points) all.push_back({c * p.first - s * p.second, s * p.first + c * p.second});
  }
  return all;
}

namespace {

// ISO 261 coarse pitches of M1 to M64.
const std::pair<double, double> kCoarsePitches[] = {
    {1, 0.25},  {1.2, 0.25}, {1.6, 0.35}, {2, 0.4},   {2.5, 0.45}, {3, 0.5},   {4, 0.7},   {5, 0.8},
    {6, 1},     {8, 1.25},   {10, 1.5},   {12, 1.75}, {14, 2},     {16, 2},    {18, 2.5},  {20, 2.5},
    {22, 2.5},  {24, 3},     {27, 3},     {30, 3.5},  {33, 3.5},   {36, 4},    {39, 4},    {42, 4.5},
    {45, 4.5},  {48, 5},     {52, 5},     {56, 5.5},  {60, 5.5},   {64, 6}};

// ISO 2306's tap drills of the coarse sizes (the drill a 6H thread is cut from), by size.
const std::pair<double, double> kCoarseTapDrills[] = {
    {3, 2.5},  {4, 3.3},   {5, 4.2},   {6, 5.0},   {8, 6.8},   {10, 8.5},  {12, 10.2}, {14, 12.0},
    {16, 14.0}, {18, 15.5}, {20, 17.5}, {22, 19.5}, {24, 21.0}, {27, 24.0}, {30, 26.5}};

// ISO 228-1 pipe threads: designation, major diameter, pitch (25.4 over the threads an
// inch) and the drill a G thread is tapped from.
struct PipeSize {
  const char* designation;
  double diameter, pitch, drill;
};
const PipeSize kPipeThreads[] = {{"G1/8", 9.728, 25.4 / 28, 8.8},
                                 {"G1/4", 13.157, 25.4 / 19, 11.8},
                                 {"G3/8", 16.662, 25.4 / 19, 15.25},
                                 {"G1/2", 20.955, 25.4 / 14, 19.0}};

bool Same(double a, double b) { return std::fabs(a - b) < 1e-9; }

const PipeSize* PipeThread(double diameter) {
  for (const PipeSize& p : kPipeThreads)
    if (std::fabs(p.diameter - diameter) <= 0.1) return &p;
  return nullptr;
}

double CoarsePitch(double diameter) {
  for (const auto& [size, pitch] : kCoarsePitches)
    if (Same(size, diameter)) return pitch;
  return 0;
}

// "12", "1.25": a length as a designation writes it.
std::string SizeText(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

double TapDrillDiameter(double thread_diameter, double pitch, ThreadForm form) {
  if (form == ThreadForm::Pipe) {
    const PipeSize* p = PipeThread(thread_diameter);
    return p ? p->drill : 0;
  }
  const double coarse = CoarsePitch(thread_diameter);
  if (pitch <= 0 || Same(pitch, coarse)) {
    for (const auto& [size, drill] : kCoarseTapDrills)
      if (Same(size, thread_diameter)) return drill;
    pitch = coarse;
  }
  return pitch > 0 ? thread_diameter - pitch : 0.85 * thread_diameter;
}

bool ThreadOfHole(const Hole& hole, HoleThread* thread) {
  if (!(hole.thread_diameter > 0)) return false;
  HoleThread t;
  t.diameter = hole.thread_diameter;
  if (hole.thread_form == ThreadForm::Pipe) {
    const PipeSize* p = PipeThread(hole.thread_diameter);
    if (!p) return false;
    t.designation = p->designation;
    t.pitch = hole.thread_pitch > 0 ? hole.thread_pitch : p->pitch;
  } else {
    const double coarse = CoarsePitch(hole.thread_diameter);
    t.pitch = hole.thread_pitch > 0 ? hole.thread_pitch : coarse;
    t.designation = "M" + SizeText(hole.thread_diameter);
    if (hole.thread_pitch > 0 && !Same(hole.thread_pitch, coarse)) t.designation += "x" + SizeText(hole.thread_pitch);
  }
  t.drill_diameter = hole.drill_diameter > 0
                         ? hole.drill_diameter
                         : TapDrillDiameter(hole.thread_diameter, hole.thread_pitch, hole.thread_form);
  t.through = hole.through;
  t.drill_depth = hole.through ? 0 : hole.depth;
  t.depth = hole.thread_depth > 0 ? hole.thread_depth : t.drill_depth;
  *thread = t;
  return true;
}

BuiltPart BuildPart(const std::vector<Feature>& features) {
  occt::RouteMessages();
  return Builder(features, true).Build();
}

BuiltPart BuildPartByBooleans(const std::vector<Feature>& features) {
  occt::RouteMessages();
  return Builder(features, false).Build();
}

}  // namespace solid
