// The outline a quilt cut takes out of a part, as a model file describes it: a part of one block
// (its box) cut by a quilt of bodies (`quilt_cut`'s `bodies`), screws with their threads among
// them, built as every step that builds a part's solid builds it (a picture, check-mold, a STEP
// file, the clashes) and read as the hole tables read it. The input is read as lines, each a kind
// and its numbers (missing ones are 0; "inf" and "nan" are written as a file cannot hold them,
// and refused as a file's would be):
//   part x0 y0 z0 x1 y1 z1                             the part's box (default -100 -100 -40 100 100 60)
//   placement ox oy oz turn                             the quilt's placement (turn: degrees about z)
//   stepped bx by bz ax ay az thread pitch tip d1 l1 [d2 l2 ...]   (up to 6 steps; thread 0: none;
//                                                        tip 0 at the base, 1 at the end)
//   block x0 y0 z0 x1 y1 z1
//   cylinder bx by bz ax ay az diameter length
// At most 8 bodies. The model reads or is refused with a reason; read, its solid is built or its
// cut fails with a reason, every tapped hole the cut drills (and every thread's room) is one of
// its threaded screws' and stands in the part's box, and nothing crashes or runs on: each input is worked out within a
// bound of time (the shank's search runs along the part's box, whatever length the file gives).
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/files/model_file.h"
#include "host/model/model.h"
#include "host/solids/part_holes.h"
#include "host/solids/solids.h"
#include "solid/shape.h"

namespace {

constexpr size_t kMaxBodies = 8;
constexpr size_t kMaxNumbers = 3 + 3 + 3 + 12;
// Far more than a part of a few bodies takes under the sanitizers; a search that walked a length
// the file gave (1e12 mm in steps of half a millimetre) would take days.
constexpr double kMostSeconds = 60;

// A number as a model file writes it: finite numbers in full, the others as null (which the
// reader refuses where it wants a number).
std::string Number(double v) {
  if (!std::isfinite(v)) return "null";
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

std::string Vector(double x, double y, double z) { return "[" + Number(x) + ", " + Number(y) + ", " + Number(z) + "]"; }

struct Input {
  double box[6] = {-100, -100, -40, 100, 100, 60};
  double placement[4] = {0, 0, 0, 0};
  std::vector<std::string> bodies;  // descriptions
  size_t threaded = 0;              // screws with a thread among them
};

void ParseLine(const std::string& line, Input* input) {
  std::istringstream in(line);
  std::string kind;
  if (!(in >> kind)) return;
  std::vector<double> n;
  std::string word;
  while (n.size() < kMaxNumbers && in >> word) n.push_back(std::strtod(word.c_str(), nullptr));
  auto at = [&n](size_t i) { return i < n.size() ? n[i] : 0.0; };
  if (kind == "part") {
    for (size_t i = 0; i < 6; ++i) input->box[i] = at(i);
  } else if (kind == "placement") {
    for (size_t i = 0; i < 4; ++i) input->placement[i] = at(i);
  } else if (input->bodies.size() >= kMaxBodies) {
    return;
  } else if (kind == "block") {
    input->bodies.push_back(R"({"kind": "block", "min": )" + Vector(at(0), at(1), at(2)) + R"(, "max": )" +
                            Vector(at(3), at(4), at(5)) + "}");
  } else if (kind == "cylinder") {
    input->bodies.push_back(R"({"kind": "cylinder", "base": )" + Vector(at(0), at(1), at(2)) + R"(, "axis": )" +
                            Vector(at(3), at(4), at(5)) + R"(, "diameter": )" + Number(at(6)) + R"(, "length": )" +
                            Number(at(7)) + "}");
  } else if (kind == "stepped") {
    std::string steps;
    for (size_t i = 9, k = 0; i + 1 < n.size() && k < 6; i += 2, ++k)
      steps += (k ? ", [" : "[") + Number(at(i)) + ", " + Number(at(i + 1)) + "]";
    if (steps.empty()) steps = "[8, 20]";
    std::string body = R"({"kind": "stepped", "base": )" + Vector(at(0), at(1), at(2)) + R"(, "axis": )" +
                       Vector(at(3), at(4), at(5)) + R"(, "steps": [)" + steps + "]";
    if (at(6) != 0) {
      body += R"(, "thread": {"diameter": )" + Number(at(6)) + (at(7) != 0 ? R"(, "pitch": )" + Number(at(7)) : "") +
              R"(, "tip": ")" + (at(8) != 0 ? "end" : "base") + "\"}";
      ++input->threaded;
    }
    input->bodies.push_back(body + "}");
  }
}

std::string ModelText(const Input& input) {
  std::string bodies;
  for (const std::string& body : input.bodies) bodies += (bodies.empty() ? "" : ", ") + body;
  if (bodies.empty()) bodies = R"({"kind": "block", "min": [-10, -10, 40], "max": [10, 10, 60]})";
  const double turn = std::isfinite(input.placement[3]) ? std::fmod(input.placement[3], 360.0) * M_PI / 180 : 0;
  const double c = std::cos(turn), s = std::sin(turn);
  return R"({"format": "tarnis-model 1", "name": "plate", "type": "part", "box": {"min": )" +
         Vector(input.box[0], input.box[1], input.box[2]) + R"(, "max": )" +
         Vector(input.box[3], input.box[4], input.box[5]) + R"(},
  "features": [{"id": 1, "type": "protrusion", "name": "BODY", "solid": {"kind": "block"}},
               {"id": 2, "type": "cut", "name": "QUILT_CUT", "solid": {"kind": "quilt_cut", "bodies": [)" +
         bodies + R"(], "placement": {"origin": )" +
         Vector(input.placement[0], input.placement[1], input.placement[2]) + R"(, "x": )" + Vector(c, s, 0) +
         R"(, "y": )" + Vector(-s, c, 0) + R"(, "z": [0, 0, 1]}}}]})";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;
  const auto start = std::chrono::steady_clock::now();
  Input input;
  std::istringstream lines(fuzz::Text(data, size));
  for (std::string line; std::getline(lines, line);) ParseLine(line, &input);
  host::Model part;
  std::string why;
  if (!host::ParseModel(ModelText(input), &part, &why)) {
    FUZZ_CHECK(!why.empty(), "a refused model says why");
    return 0;
  }
  const host::PartSolid& built = host::SolidOfPart(&part);
  for (const std::string& failure : built.failures)
    FUZZ_CHECK(failure.find("feature ") == 0 && failure.size() > 20, "a failed feature is named with why: " + failure);
  const std::vector<host::PartHole> holes = host::HolesOfPart(&part);
  const std::vector<host::ThreadRoom> rooms = host::ThreadRoomsOfPart(&part);
  // The holes of the cuts that were made, and the rooms of the threads the features describe (a
  // cut the modeller refused among them: they are read without building the solid).
  size_t tapped = 0;
  for (const host::PartHole& hole : holes) tapped += hole.hole.at.size();
  FUZZ_CHECK(tapped <= input.threaded, "a tapped hole is a threaded screw's");
  FUZZ_CHECK(rooms.size() <= input.threaded, "a thread's room is a threaded screw's");
  const host::Box& box = part.box();
  const double reach = std::sqrt(std::pow(box.max[0] - box.min[0], 2) + std::pow(box.max[1] - box.min[1], 2) +
                                 std::pow(box.max[2] - box.min[2], 2));
  for (const host::PartHole& hole : holes) {
    for (const auto& at : hole.hole.at)
      for (size_t k = 0; k < 3; ++k)
        FUZZ_CHECK(at[k] >= std::min(box.min[k], box.max[k]) - 1e-6 && at[k] <= std::max(box.min[k], box.max[k]) + 1e-6,
                   "a tapped hole starts in the part's box");
    FUZZ_CHECK(hole.hole.thread_depth <= reach + 1e-6, "a thread no deeper than the part reaches");
  }
  if (!built.shape.IsNull()) host::RoundCutsOfPart(&part, solid::BoundingBox(built.shape));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  FUZZ_CHECK(seconds < kMostSeconds, "worked out within " + std::to_string(kMostSeconds) + " s, not " + std::to_string(seconds));
  return 0;
}
