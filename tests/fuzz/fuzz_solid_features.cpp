// Part features of the solid modeller (solid/part.h) with any numbers: the input is read as
// lines "KIND number number ...", each line one feature whose fields take the numbers in
// the order below (missing ones are 0; "nan", "inf" and huge values come through as such).
// A part is built from at most 6 features; every feature either applies or fails with a
// reason, a built solid is one solid with volume, and nothing crashes or hangs.
//   block x0 y0 z0 x1 y1 z1
//   cylinder bx by bz ax ay az diameter length
//   stepped bx by bz ax ay az d1 l1 [d2 l2 ...]            (up to 6 steps)
//   rectangle ox oy oz turn width length r1 r2 r3 r4 height  (turn: degrees about z)
//   circle ox oy oz turn diameter height
//   polygon ox oy oz turn height x1 y1 x2 y2 ...              (up to 24 points)
//   hole form through dx dy dz diameter depth tip cb_d cb_depth cs_d cs_angle thread thread_depth x y z [x y z ...]
//   pocket ox oy oz zx zy zz width length depth through radius relief
//   slot ox oy oz zx zy zz length width depth through
//   clamp side face width depth                               (sides 0..5: +x -x +y -y +z -z)
//   quilt-box ox oy oz turn x0 y0 z0 x1 y1 z1
//   quilt-cylinder ox oy oz turn bx by bz ax ay az diameter length
//   round which side_or_axis box_only radius                  (which 0: a side, 1: along an axis)
//   chamfer which side_or_axis box_only distance
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "solid/part.h"

namespace {

constexpr size_t kMaxFeatures = 6;
constexpr size_t kMaxNumbers = 3 * 12 + 20;

// An index from a number: its integral part modulo `count`, 0 for what is not a finite number.
int Index(double v, int count) {
  if (!std::isfinite(v) || std::fabs(v) > 1e9) return 0;
  const long n = static_cast<long>(std::floor(std::fabs(v)));
  return static_cast<int>(n % count);
}

solid::Frame Turned(double ox, double oy, double oz, double turn) {
  if (!std::isfinite(turn)) turn = 0;
  return solid::Compose(solid::Translation({ox, oy, oz}), solid::Rotation(solid::Axis::Z, std::fmod(turn, 360.0)));
}

bool ParseLine(const std::string& line, solid::Feature* feature) {
  std::istringstream in(line);
  std::string kind;
  if (!(in >> kind)) return false;
  std::vector<double> n;
  std::string word;
  while (n.size() < kMaxNumbers && in >> word) n.push_back(std::strtod(word.c_str(), nullptr));
  auto at = [&n](size_t i) { return i < n.size() ? n[i] : 0.0; };
  feature->name = kind;
  if (kind == "block") {
    feature->kind = solid::Block{{at(0), at(1), at(2)}, {at(3), at(4), at(5)}};
  } else if (kind == "cylinder") {
    feature->kind = solid::Cylinder{{at(0), at(1), at(2)}, {at(3), at(4), at(5)}, at(6), at(7), ""};
  } else if (kind == "stepped") {
    solid::SteppedCylinder s{{at(0), at(1), at(2)}, {at(3), at(4), at(5)}, {}};
    for (size_t i = 6; i + 1 < n.size() && s.steps.size() < 6; i += 2) s.steps.push_back({at(i), at(i + 1)});
    feature->kind = s;
  } else if (kind == "rectangle" || kind == "circle") {
    solid::Extrusion e;
    e.frame = Turned(at(0), at(1), at(2), at(3));
    if (kind == "circle") {
      e.profile = solid::Profile::Circle;
      e.diameter = at(4);
      e.height = at(5);
    } else {
      e.width = at(4);
      e.length = at(5);
      e.corner_radii = {at(6), at(7), at(8), at(9)};
      e.height = at(10);
    }
    feature->kind = e;
  } else if (kind == "polygon") {
    solid::Extrusion e;
    e.frame = Turned(at(0), at(1), at(2), at(3));
    e.profile = solid::Profile::Polygon;
    e.height = at(4);
    for (size_t i = 5; i + 1 < n.size() && e.points.size() < 24; i += 2) e.points.push_back({at(i), at(i + 1)});
    feature->kind = e;
  } else if (kind == "hole") {
    solid::Hole h;
    h.form = static_cast<solid::HoleForm>(Index(at(0), 3));
    h.through = Index(at(1), 2) == 1;
    h.direction = {at(2), at(3), at(4)};
    h.diameter = at(5);
    h.depth = at(6);
    h.tip_angle = at(7);
    h.counterbore_diameter = at(8);
    h.counterbore_depth = at(9);
    h.countersink_diameter = at(10);
    h.countersink_angle = at(11);
    h.thread_diameter = at(12);
    h.thread_depth = at(13);
    for (size_t i = 14; i + 2 < n.size() && h.at.size() < 12; i += 3) h.at.push_back({at(i), at(i + 1), at(i + 2)});
    feature->kind = h;
  } else if (kind == "pocket" || kind == "slot") {
    const solid::Frame frame = solid::FrameFromAxes({at(0), at(1), at(2)}, {at(3), at(4), at(5)}, {1, 0, 0});
    if (kind == "pocket") {
      solid::Pocket p;
      p.frame = frame;
      p.width = at(6);
      p.length = at(7);
      p.depth = at(8);
      p.through = Index(at(9), 2) == 1;
      p.corner_radius = at(10);
      p.relief_diameter = at(11);
      feature->kind = p;
    } else {
      solid::Slot s;
      s.frame = frame;
      s.length = at(6);
      s.width = at(7);
      s.depth = at(8);
      s.through = Index(at(9), 2) == 1;
      feature->kind = s;
    }
  } else if (kind == "clamp") {
    feature->kind = solid::ClampEdge{static_cast<solid::Side>(Index(at(0), 6)), static_cast<solid::Side>(Index(at(1), 6)),
                                     at(2), at(3)};
  } else if (kind == "quilt-box") {
    feature->kind = solid::QuiltCut{Turned(at(0), at(1), at(2), at(3)), solid::Block{{at(4), at(5), at(6)}, {at(7), at(8), at(9)}}};
  } else if (kind == "quilt-cylinder") {
    feature->kind = solid::QuiltCut{Turned(at(0), at(1), at(2), at(3)),
                                    solid::Cylinder{{at(4), at(5), at(6)}, {at(7), at(8), at(9)}, at(10), at(11), ""}};
  } else if (kind == "round" || kind == "chamfer") {
    solid::EdgeSet edges;
    if (Index(at(0), 2) == 0)
      edges = solid::EdgesOnSide{static_cast<solid::Side>(Index(at(1), 6))};
    else
      edges = solid::EdgesAlong{static_cast<solid::Axis>(Index(at(1), 3)), Index(at(2), 2) == 1};
    if (kind == "round")
      feature->kind = solid::Round{edges, at(3)};
    else
      feature->kind = solid::Chamfer{edges, at(3)};
  } else {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream lines(fuzz::Text(data, size));
  std::vector<solid::Feature> features;
  for (std::string line; features.size() < kMaxFeatures && std::getline(lines, line);) {
    solid::Feature f;
    if (ParseLine(line, &f)) features.push_back(std::move(f));
  }
  const solid::BuiltPart part = solid::BuildPart(features);
  FUZZ_CHECK(part.features.size() == features.size(), "one result per feature");
  bool based = false;
  for (size_t i = 0; i < features.size(); ++i) {
    const solid::FeatureResult& r = part.features[i];
    FUZZ_CHECK(r.name == features[i].name, "results in the features' order");
    FUZZ_CHECK(r.applied == r.reason.empty(), "a failed feature says why, an applied one nothing: " + r.reason);
    based = based || (r.applied && features[i].kind.index() < 4);
  }
  FUZZ_CHECK(based == !part.solid.IsNull(), "a solid exactly when a base feature applied");
  if (!part.solid.IsNull()) {
    FUZZ_CHECK(solid::SolidCount(part.solid) == 1, "a part is one solid");
    const double volume = solid::Volume(part.solid);
    FUZZ_CHECK(std::isfinite(volume) && volume > 0, "a part has volume");
  }
  return 0;
}
