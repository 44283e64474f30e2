// Plate and insert sheets read as a toolmaker reads them, against the part's exported solid
// (its STEP file read back: its cylinders, cones and planes and where it holds material, never
// the host's description of the holes): every row of the hole table is a hole the solid has,
// entered from the face the row names (a pocket's floor at the depth it gives, an inclined hole
// where it enters at its angle and lean), each step of it a bore of its diameter from the depth
// the step before ended to its own, 通 where the hole runs out of the part, a blind tapped hole
// drilled past its thread; every bore of the solid is some row's; every pocket of the pocket
// table opens where it says, as wide, long and deep. On the examples' sheets and on two molds
// of the tests' own: a two-plate mold with a slider, and a three-plate pin-point mold with
// ejector pins and a waterline.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "apps/svg_elements.h"
#include "host/drawings/drawing_sizes.h"
#include "host/drawings/views.h"
#include "host/session/session.h"
#include "solid/step.h"

namespace plate_drawings_session {

using testing_support::Attribute;
using testing_support::Elements;
using testing_support::TempDir;

// ---- What the sheet says.

struct Step {
  std::string text;
  double diameter = 0;  // what is cut: a thread's drill
  double depth = 0;
  bool through = false;
  bool thread = false;
  double thread_depth = 0;
  bool thread_through = false;
  double nominal = 0;
  bool countersink = false;
};
struct CalledHole {
  std::string text, face;  // "" the top face, "背面", "侧面+X" ...
  double floor = 0;
  double angle = 0;
  std::string lean;  // "+Y" ...
  std::vector<Step> steps;
};
struct Row {
  std::string tag, callout;
  double x = 0, y = 0, z = 0;
  bool side = false;
  std::vector<CalledHole> holes;
};

double NumberAfter(const std::string& text, const std::string& mark) {
  const size_t at = text.find(mark);
  return at == std::string::npos ? 0 : std::stod(text.substr(at + mark.size()));
}

// A callout read back: its holes ("; " between them), each its face, floor and lean and then
// its steps (" / " between them).
std::vector<CalledHole> ReadCallout(const std::string& callout) {
  std::vector<CalledHole> holes;
  std::string rest = callout;
  while (!rest.empty()) {
    const size_t semi = rest.find("; ");
    CalledHole hole;
    hole.text = rest.substr(0, semi);
    rest = semi == std::string::npos ? "" : rest.substr(semi + 2);
    std::istringstream words(hole.text);
    std::string word, steps;
    while (words >> word) {
      if (word == "背面" || word.rfind("侧面", 0) == 0) hole.face = word;
      else if (word.rfind("槽底(深", 0) == 0) hole.floor = NumberAfter(word, "槽底(深");
      else if (word.rfind("斜", 0) == 0) hole.angle = NumberAfter(word, "斜");
      else if (word.rfind("倾向", 0) == 0) hole.lean = word.substr(std::string("倾向").size());
      else steps += (steps.empty() ? "" : " ") + word;
    }
    for (size_t from = 0; from <= steps.size();) {
      const size_t bar = std::min(steps.find(" / ", from), steps.size());
      const std::string text = steps.substr(from, bar - from);
      from = bar + 3;
      Step s;
      s.text = text;
      s.through = text.find(" 通") != std::string::npos;
      s.depth = s.through ? 0 : NumberAfter(text, "深");
      if (text.rfind("钻Ø", 0) == 0 && !hole.steps.empty() && hole.steps.back().thread) {
        // The drill of the thread before it.
        Step& tapped = hole.steps.back();
        tapped.diameter = NumberAfter(text, "钻Ø");
        tapped.thread_depth = tapped.depth, tapped.thread_through = tapped.through;
        tapped.depth = s.depth, tapped.through = s.through;
        continue;
      }
      if (text[0] == 'M' || text[0] == 'G') {
        s.thread = true;
        s.nominal = text[0] == 'M' ? NumberAfter(text, "M") : 0;
      } else {
        s.countersink = text.rfind("沉头", 0) == 0;
        s.diameter = NumberAfter(text, "Ø");
      }
      hole.steps.push_back(s);
    }
    holes.push_back(hole);
  }
  return holes;
}

std::vector<Row> TableRows(const std::string& svg) {
  std::vector<Row> rows;
  const size_t table = svg.find("<g class=\"hole-table\">");
  if (table == std::string::npos) return rows;
  const std::string text = svg.substr(table);
  std::map<std::string, std::string> callouts;
  for (const std::string& kind : Elements(text, "hole-kind"))
    callouts[Attribute(kind, "data-letter")] = Attribute(kind, "data-callout");
  for (const std::string& hole : Elements(text, "hole")) {
    Row row;
    row.tag = Attribute(hole, "data-tag");
    row.callout = callouts[row.tag.substr(0, row.tag.find_first_of("0123456789"))];
    row.x = std::stod(Attribute(hole, "data-x"));
    row.y = std::stod(Attribute(hole, "data-y"));
    const std::string z = Attribute(hole, "data-z");
    row.side = !z.empty();
    if (row.side) row.z = std::stod(z);
    row.holes = ReadCallout(row.callout);
    rows.push_back(row);
  }
  return rows;
}

// ---- What the solid has.

struct Solid {
  solid::Shape shape;
  solid::Box box;
  std::vector<solid::SurfaceFace> faces;
  bool In(const solid::Vec3& p) const { return solid::PointsInMaterial(shape, {p})[0]; }
};

// The part as its STEP file holds it, read back.
Solid Exported(host::Model* part, const TempDir& work) {
  Solid s;
  solid::AssemblyNode root;
  std::string failure;
  EXPECT_TRUE(host::StepTreeOf(part, &root, &failure)) << failure;
  const std::string path = work.Path(part->name() + ".step");
  EXPECT_TRUE(solid::WriteStep(root, path).ok);
  const solid::StepContents read = solid::ReadStep(path);
  EXPECT_TRUE(read.ok && read.solids.size() == 1u) << read.failure;
  if (read.solids.empty()) return s;
  s.shape = read.solids[0].shape;
  s.box = solid::BoundingBox(s.shape);
  s.faces = solid::SurfaceFacesOf(s.shape);
  return s;
}

// The round faces of radius `r` round the line through `e` along `d`: where they run along it
// (from e), and how far round it, each.
struct Round {
  double from, to, turn;
};
std::vector<Round> RoundsOn(const Solid& s, const solid::Vec3& e, const solid::Vec3& d, double r, bool cones) {
  std::vector<Round> found;
  for (const solid::SurfaceFace& f : s.faces) {
    if (f.kind != (cones ? solid::SurfaceFace::Kind::Cone : solid::SurfaceFace::Kind::Cylinder)) continue;
    if (solid::Length(solid::Cross(f.axis, d)) > 1e-3) continue;
    const solid::Vec3 off = solid::Subtract(f.point, e);
    if (solid::Length(solid::Subtract(off, solid::Scale(d, solid::Dot(off, d)))) > 0.02) continue;
    if (!cones && std::fabs(f.radius - r) > 0.01) continue;
    const double base = solid::Dot(off, d), way = solid::Dot(f.axis, d) > 0 ? 1 : -1;
    const double a = base + way * f.from, b = base + way * f.to;
    found.push_back({std::min(a, b), std::max(a, b), f.turn});
  }
  return found;
}

solid::Vec3 Inward(const std::string& face) {
  if (face == "背面") return {0, 0, 1};
  if (face == "侧面+X") return {-1, 0, 0};
  if (face == "侧面-X") return {1, 0, 0};
  if (face == "侧面+Y") return {0, -1, 0};
  if (face == "侧面-Y") return {0, 1, 0};
  return {0, 0, -1};
}
solid::Vec3 Way(const std::string& lean) {
  solid::Vec3 w{0, 0, 0};
  if (lean.size() == 2) w[static_cast<size_t>(lean[1] - 'X')] = lean[0] == '+' ? 1 : -1;
  return w;
}

// Judges one row's holes against the solid: each hole's entry (where the row places it on the
// face it names, as deep as its floor), each step's bore from where the step before ended to its
// own depth, its end (through: no material past it; blind: a bottom), its thread's drill past the
// thread. The bores it checked are added to `claimed`.
void JudgeRow(const Row& row, const Solid& s, std::vector<std::pair<solid::Vec3, solid::Vec3>>* claimed) {
  for (const CalledHole& hole : row.holes) {
    SCOPED_TRACE(row.tag + " " + hole.text);
    const solid::Vec3 n = Inward(hole.face);
    const size_t k = n[0] != 0 ? 0 : n[1] != 0 ? 1 : 2;
    solid::Vec3 e{s.box.min[0] + row.x, s.box.min[1] + row.y, row.side ? s.box.max[2] - row.z : 0};
    e[k] = (n[k] < 0 ? s.box.max[k] : s.box.min[k]) + n[k] * hole.floor;
    const double a = hole.angle * std::acos(-1.0) / 180;
    const solid::Vec3 d = solid::Unit(solid::Add(solid::Scale(n, std::cos(a)), solid::Scale(Way(hole.lean), std::sin(a))));
    ASSERT_FALSE(hole.steps.empty());
    // Air just before the entry, steel round the first step where it starts.
    EXPECT_FALSE(s.In(solid::Subtract(e, solid::Scale(d, 0.3)))) << "material before the entry";
    double from = 0;
    for (const Step& step : hole.steps) {
      SCOPED_TRACE(step.text);
      if (step.countersink) {
        EXPECT_FALSE(RoundsOn(s, e, d, 0, true).empty()) << "no cone of a countersink";
        continue;
      }
      const std::vector<Round> rounds = RoundsOn(s, e, d, step.diameter / 2, false);
      ASSERT_FALSE(rounds.empty()) << "no bore of its diameter on its axis";
      for (const Round& r : rounds) claimed->push_back({solid::Add(e, solid::Scale(d, (r.from + r.to) / 2)), d});
      // The bores of its diameter join into one from where the step starts.
      double lo = 1e300, hi = -1e300;
      for (const Round& r : rounds)
        if (r.to >= from - 0.05 && r.from <= (step.through ? 1e300 : step.depth) + 0.05)
          lo = std::min(lo, r.from), hi = std::max(hi, r.to);
      for (bool grew = true; grew;) {
        grew = false;
        for (const Round& r : rounds)
          if (r.from <= hi + 0.05 && r.to > hi + 1e-6 && r.to >= lo) hi = r.to, grew = true;
      }
      // It starts where the step before it ends, or past the point that step was drilled with.
      const std::vector<Round> cones = RoundsOn(s, e, d, 0, true);
      const bool past_point = std::any_of(cones.begin(), cones.end(), [&](const Round& r) {
        return std::fabs(r.from - from) < 0.05 && std::fabs(r.to - lo) < 0.05;
      });
      if (!past_point) EXPECT_NEAR(lo, from, 0.05) << "the step does not start where the one before it ends";
      if (step.through) {
        EXPECT_FALSE(s.In(solid::Add(e, solid::Scale(d, hi + 0.3)))) << "通, yet material past its end at " << hi;
      } else {
        EXPECT_NEAR(hi, step.depth, 0.05) << "its bore ends elsewhere";
      }
      if (step.thread) {
        EXPECT_TRUE(step.nominal == 0 || step.nominal > step.diameter) << "a thread no larger than its drill";
        if (!step.through && &step == &hole.steps.back())
          EXPECT_GT(step.depth, step.thread_depth + 0.01) << "a blind drill no deeper than its thread";
      }
      from = step.through ? hi : step.depth;
    }
    if (!hole.steps.back().through && !hole.steps.back().countersink) {
      // A bottom: a plane across the axis there, or a drill's point from there.
      const solid::Vec3 end = solid::Add(e, solid::Scale(d, from));
      const bool flat = std::any_of(s.faces.begin(), s.faces.end(), [&](const solid::SurfaceFace& f) {
        return f.kind == solid::SurfaceFace::Kind::Plane && solid::Length(solid::Cross(f.axis, d)) < 1e-3 &&
               std::fabs(solid::Dot(solid::Subtract(f.point, end), d)) < 0.05;
      });
      const std::vector<Round> cones = RoundsOn(s, e, d, 0, true);
      const bool point = std::any_of(cones.begin(), cones.end(), [&](const Round& r) { return std::fabs(r.from - from) < 0.05; });
      EXPECT_TRUE(flat || point) << "a blind hole with no bottom at " << from;
    }
  }
}

// Every bore of the solid (cylindrical faces on one axis of one radius that go all round it)
// stands on a row's axis.
void EveryBoreIsARows(const Solid& s, const std::vector<std::pair<solid::Vec3, solid::Vec3>>& claimed) {
  std::map<std::tuple<long long, long long, long long, long long, long long, long long, long long>, double> turns;
  std::map<std::tuple<long long, long long, long long, long long, long long, long long, long long>,
           const solid::SurfaceFace*> first;
  for (const solid::SurfaceFace& f : s.faces) {
    if (f.kind != solid::SurfaceFace::Kind::Cylinder) continue;
    solid::Vec3 u = f.axis;
    size_t m = 0;
    for (size_t i = 1; i < 3; ++i)
      if (std::fabs(u[i]) > std::fabs(u[m])) m = i;
    if (u[m] < 0) u = solid::Scale(u, -1);
    const solid::Vec3 foot = solid::Subtract(f.point, solid::Scale(u, solid::Dot(f.point, u)));
    const auto key = std::make_tuple(std::llround(u[0] * 1e3), std::llround(u[1] * 1e3), std::llround(u[2] * 1e3),
                                     std::llround(foot[0] * 10), std::llround(foot[1] * 10), std::llround(foot[2] * 10),
                                     std::llround(f.radius * 100));
    turns[key] += f.turn;
    first.emplace(key, &f);
  }
  for (const auto& [key, turn] : turns) {
    if (turn < 1.8 * std::acos(-1.0)) continue;  // a corner's round, a bore's piece at an opening
    const solid::SurfaceFace& f = *first[key];
    const bool on_a_row = std::any_of(claimed.begin(), claimed.end(), [&](const auto& c) {
      const solid::Vec3 off = solid::Subtract(f.point, c.first);
      return solid::Length(solid::Cross(f.axis, c.second)) < 1e-3 &&
             solid::Length(solid::Subtract(off, solid::Scale(c.second, solid::Dot(off, c.second)))) < 0.02;
    });
    EXPECT_TRUE(on_a_row) << "a bore of Ø" << 2 * f.radius << " through (" << f.point[0] << ", " << f.point[1] << ", "
                          << f.point[2] << ") along (" << f.axis[0] << ", " << f.axis[1] << ", " << f.axis[2]
                          << ") stands on no row of the table";
  }
}

// Whether a point lies in one of the solid's bores (a pocket may open into one at its floor).
bool InABore(const Solid& s, const solid::Vec3& p) {
  return std::any_of(s.faces.begin(), s.faces.end(), [&](const solid::SurfaceFace& f) {
    if (f.kind != solid::SurfaceFace::Kind::Cylinder) return false;
    const solid::Vec3 off = solid::Subtract(p, f.point);
    const double along = solid::Dot(off, f.axis);
    return along >= std::min(f.from, f.to) - 0.01 && along <= std::max(f.from, f.to) + 0.01 &&
           solid::Length(solid::Subtract(off, solid::Scale(f.axis, along))) < f.radius;
  });
}

// Each pocket row opens where it says: air inside it, as wide and long, as deep, and steel
// past its floor.
void JudgePockets(const std::string& svg, const Solid& s) {
  for (const std::string& pocket : Elements(svg, "pocket")) {
    const std::string callout = Attribute(pocket, "data-callout");
    SCOPED_TRACE(Attribute(pocket, "data-tag") + " " + callout);
    std::istringstream words(callout);
    std::string word, face, size;
    bool through = false;
    double depth = 0;
    while (words >> word) {
      if (word == "背面" || word.rfind("侧面", 0) == 0) face = word;
      else if (word.find("侧壁") != std::string::npos) face = "侧面" + std::string(word[word.size() - 2] == '+' ? "-" : "+") + word.back();
      else if (word.rfind("□", 0) == 0 || word.rfind("槽", 0) == 0) size = word;
      else if (word == "通") through = true;
      else if (word.rfind("深", 0) == 0) depth = NumberAfter(word, "深");
    }
    if (size.empty() || size.rfind("槽", 0) == 0) continue;
    const solid::Vec3 n = Inward(face);
    const size_t k = n[0] != 0 ? 0 : n[1] != 0 ? 1 : 2;
    const std::string z = Attribute(pocket, "data-z");
    solid::Vec3 c{s.box.min[0] + std::stod(Attribute(pocket, "data-x")), s.box.min[1] + std::stod(Attribute(pocket, "data-y")),
                  z.empty() ? (n[2] < 0 ? s.box.max[2] : s.box.min[2]) : s.box.max[2] - std::stod(z)};
    const size_t u = k == 2 ? 0 : k == 0 ? 1 : 0, v = k == 2 ? 1 : 2;
    const double width = NumberAfter(size, "□"), length = NumberAfter(size, "×");
    // Air at its corners and its middle; a floor past its depth somewhere over it (holes and
    // other openings may stand under part of it).
    bool floor = false;
    for (const double across : {-1.0, 0.0, 1.0})
      for (const double along : {-1.0, 0.0, 1.0}) {
        solid::Vec3 p = solid::Add(c, solid::Scale(n, depth / 2));
        p[u] += across * (width / 2 - 0.3), p[v] += along * (length / 2 - 0.3);
        EXPECT_FALSE(s.In(p)) << "material inside the pocket at (" << p[0] << ", " << p[1] << ", " << p[2] << ")";
        const solid::Vec3 past = solid::Add(p, solid::Scale(n, depth / 2 + 0.3));
        floor = floor || s.In(past) || InABore(s, past);
      }
    if (!through) EXPECT_TRUE(floor) << "no floor at its depth under (" << c[0] << ", " << c[1] << ", " << c[2] << ")";
  }
}

struct Drawn {
  const char* part;  // the model's name
  const char* svg;   // the drawing the session writes of it
};

void JudgeSheets(const std::vector<Drawn>& drawings, const TempDir& work) {
  for (const Drawn& drawn : drawings) {
    SCOPED_TRACE(drawn.part);
    host::Model* part = host::TheSession().FindModel(drawn.part, host::ModelType::Part);
    ASSERT_NE(part, nullptr);
    const std::string svg = work.ReadFile(drawn.svg);
    const std::vector<Row> rows = TableRows(svg);
    ASSERT_GE(rows.size(), 3u) << svg;
    const Solid s = Exported(part, work);
    ASSERT_FALSE(s.shape.IsNull());
    std::vector<std::pair<solid::Vec3, solid::Vec3>> claimed;
    for (const Row& row : rows) JudgeRow(row, s, &claimed);
    EveryBoreIsARows(s, claimed);
    JudgePockets(svg, s);
    // Each tag on the top view, the table's general-tolerance note over the title block.
    const std::string tags = svg.substr(svg.find("<g class=\"hole-tags\">"));
    for (const Row& row : rows) EXPECT_NE(tags.find(">" + row.tag + "</text>"), std::string::npos) << row.tag;
    EXPECT_NE(svg.find("ISO 2768-m"), std::string::npos);
  }
}

struct Example {
  const char* name;
  std::vector<Drawn> drawings;
};
class PlateDrawings : public ::testing::TestWithParam<Example> {};

TEST_P(PlateDrawings, EveryRowIsAHoleOfTheSolidFromItsEntryFaceAndEveryPocketOpensWhereItSays) {
  TempDir work;
  testing_support::RunExampleSession(GetParam().name, work);
  JudgeSheets(GetParam().drawings, work);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PlateDrawings,
    ::testing::Values(Example{"first_mold", {{"FM_A_PLATE", "first_mold_a_plate.svg"}, {"FM_B_PLATE", "first_mold_b_plate.svg"}}},
                      Example{"sliders_at_the_product",
                              {{"SPE_A_PLATE", "sliders_at_the_product_a_plate.svg"},
                               {"SPE_B_PLATE", "sliders_at_the_product_b_plate.svg"}}},
                      Example{"ejector_pins", {{"EJD_B_PLATE", "ejector_pins_b_plate.svg"}}},
                      Example{"screws_and_cooling",
                              {{"SCD_A_PLATE", "screws_and_cooling_a_plate.svg"},
                               {"SCD_CV_INSERT", "screws_and_cooling_cv_insert.svg"}}}),
    [](const ::testing::TestParamInfo<Example>& info) { return std::string(info.param.name); });

std::string Drawing(const std::string& part, const std::string& svg) {
  return "open " + part + ".prt\nrun NewDrawing\nselect 3002 a3\nclick 1\ndrawing " + part + ".drw " + svg + "\n";
}

// A two-plate mold of the sample base with a slider at the product (its rails' screws and
// dowels in the B plate's seat, its locking block and angular pin's holder in the A plate)
// and a top lock; a three-plate pin-point mold (DCI, 350 x 450) with ejector pins of three
// suppliers and a waterline through the A plate.
TEST(PlateSheets, TheMoldsOfATwoPlateSliderAndAThreePlatePinPointBaseAgreeWithTheirSolids) {
  {
    TempDir work;
    int status = 0;
    const std::string output = testing_support::RunSession(
        testing_support::SampleBase() +
            "run TaperedLock\nselect 2966 顶锁\nselect 2411 LKM\nselect 2563 TPL38\nset 2976 80\nclick 2968\nclick 1\n" +
            testing_support::kSliderWithWearPlatesAndACenterRail + "open t1.asm\nregenerate t1\n" +
            Drawing("t1_a_plate", "a.svg") + Drawing("t1_b_plate", "b.svg") + "open t1.asm\ncheck-mold t1\nexpect consistent\n",
        work, &status);
    ASSERT_EQ(status, 0) << output;
    JudgeSheets({{"T1_A_PLATE", "a.svg"}, {"T1_B_PLATE", "b.svg"}}, work);
  }
  TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(
      "start\nrun NewProJect\nset 2000 p\nset 2001 t3\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\n"
      "run MoldBaseDF\nselect 2012 细水口\nselect 2017 DCI型\nselect 2015 350\nselect 2016 450\nclick IDOK\n"
      "open t3_core.asm\nrun NewEjPin\npick point PNT1\npick cancel\nselect 2456 HASCO\ncheck 2460\nselect 2458 4\n"
      "check 2479\nset 2481 45\ncheck 3126 off\nclick 1\nclick 2965\npick point PNT5\npick cancel\nselect 2456 LKM\n"
      "check 2461\ncheck 3126 on\nselect 2458 2.5x4\nclick 1\nclick 2\n"
      "open t3_cavity.asm\ndatum-point t3_a_plate WA1 0 60 38 on SIDE_FACE_R\nrun CoolingDF\nselect 2391 Z81\n"
      "select 2512 G1.4\nselect 2513 9\ncheck 3138\nclick-cell 3016 #1 1\nset 1001 185\nclick 1\n"
      "pick point WA1 41/50\npick surface SIDE_FACE_R 41/50\nclick 2\n"
      "open t3.asm\nregenerate t3\n" +
          Drawing("t3_a_plate", "a.svg") + Drawing("t3_b_plate", "b.svg") + Drawing("t3_runner_str_plate", "r.svg") +
          "open t3.asm\ncheck-mold t3\nexpect consistent\n",
      work, &status);
  ASSERT_EQ(status, 0) << output;
  JudgeSheets({{"T3_A_PLATE", "a.svg"}, {"T3_B_PLATE", "b.svg"}, {"T3_RUNNER_STR_PLATE", "r.svg"}}, work);
}

// A hole's steps in the shop's form, each from the face it is machined from: a tapped hole's
// thread and its drill, 通 where they reach through, a pipe thread by its G size, a counterbore
// before its bore, a bore that locates a part with its fit and the fit's deviations where the
// sheet gives the class for that size (ISO 286's H7 of 18 to 30 mm: +0.021/0), its class alone
// where the sheet does not.
TEST(HoleCallouts, StepsInTheShopsFormFromTheFaceTheyAreMachinedFrom) {
  using host::HoleStep;
  using host::HoleStepKind;
  const auto thread = [](const char* name, double nominal, double drill, double depth, bool through = false) {
    HoleStep s;
    s.kind = HoleStepKind::Thread, s.thread = name, s.diameter = nominal, s.drill = drill, s.depth = depth;
    s.through = through;
    return s;
  };
  const auto step = [](HoleStepKind kind, double diameter, double depth, bool through = false, const char* fit = "") {
    HoleStep s;
    s.kind = kind, s.diameter = diameter, s.depth = depth, s.through = through, s.fit = fit;
    return s;
  };
  std::vector<host::SheetFit> fits(1);
  fits[0].name = "H7";
  fits[0].ranges = {{10, 18, 0, 18}, {18, 30, 0, 21}};
  const struct {
    std::vector<HoleStep> steps;
    std::string text;
  } cases[] = {
      {{thread("M12", 12, 10.2, 24), step(HoleStepKind::Drill, 10.2, 30)}, "M12 深24 / 钻Ø10.2 深30"},
      {{thread("M12", 12, 10.2, 24), step(HoleStepKind::Drill, 10.2, 30, true)}, "M12 深24 / 钻Ø10.2 通"},
      {{thread("M12", 12, 10.2, 40, true)}, "M12 通 / 钻Ø10.2 通"},
      {{thread("G1/4", 13.157, 11.8, 12), step(HoleStepKind::Drill, 11.8, 15)}, "G1/4 深12 / 钻Ø11.8 深15"},
      {{step(HoleStepKind::Counterbore, 35.5, 6), step(HoleStepKind::Bore, 20, 60, true, "H7")},
       "沉孔Ø35.5 深6 / Ø20H7(+0.021/0) 通"},
      {{step(HoleStepKind::Bore, 5, 15.5, false, "H7"), step(HoleStepKind::Bore, 6, 60, true)}, "Ø5H7 深15.5 / Ø6 通"},
      {{step(HoleStepKind::Taper, 8.5, 60)}, "锥Ø8.5 深60"},
  };
  for (const auto& c : cases) EXPECT_EQ(host::HoleStepsText(c.steps, &fits), c.text) << c.text;
  EXPECT_EQ(host::FitText("H7", 20, nullptr), "H7");
  EXPECT_EQ(host::FitText("H7", 18, &fits), "H7(+0.018/0)") << "a size at a range's upper end is of that range";
  EXPECT_EQ(host::FitText("", 20, &fits), "");
}

}  // namespace plate_drawings_session
