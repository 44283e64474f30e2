// The 42 waterline placers against what the host recorded of each placement on the shipped
// templates: the template path, the prompts in order with their external flags, the symbols
// with the values they took (entries past a placer's count ignored), the group's context and
// the feature whose id the placer reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/project_settings.h"
#include "common/wide_text.h"
#include "cooling/waterline_placers.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"

namespace waterline_placers_test {

namespace {

// The insert (component 40, 100 up) is the part the channels are drilled into; the guide
// (component 41) holds the references that lie in another model than the insert.
const char* kInsert = R"({"format": "tarnis-model 1", "name": "insert", "type": "part", "features": [
  {"id": 1, "type": "protrusion", "name": "BODY", "items": [
    {"id": 2, "type": "surface", "name": "END_FACE", "surface": "plane", "origin": [50, 0, 10], "direction": [1, 0, 0]},
    {"id": 3, "type": "surface", "name": "REF_FACE", "surface": "plane", "origin": [0, -50, 10], "direction": [0, -1, 0]},
    {"id": 4, "type": "edge", "name": "EDGE", "origin": [50, -50, 0], "direction": [50, 50, 0]}]},
  {"id": 5, "type": "datum_curve", "name": "C", "items": [
    {"id": 6, "type": "curve", "name": "C1", "origin": [60, 5, 10], "direction": [-30, 5, 10]}]},
  {"id": 7, "type": "datum_point", "name": "P", "items": [{"id": 8, "type": "point", "name": "WP", "origin": [50, 5, 10]}]},
  {"id": 9, "type": "datum_axis", "name": "AX", "items": [{"id": 10, "type": "axis", "name": "AX", "origin": [0, 5, 10], "direction": [1, 0, 0]}]}],
  "box": {"min": [-50, -50, 0], "max": [50, 50, 20]}})";

const char* kGuide = R"({"format": "tarnis-model 1", "name": "guide", "type": "part", "features": [
  {"id": 1, "type": "datum_curve", "name": "GC", "items": [
    {"id": 2, "type": "curve", "name": "GC1", "origin": [80, -5, 110], "direction": [0, -5, 110]}]},
  {"id": 3, "type": "datum_point", "name": "GP", "items": [{"id": 4, "type": "point", "name": "GP1", "origin": [50, -5, 110]}]},
  {"id": 5, "type": "datum_axis", "name": "GA", "items": [{"id": 6, "type": "axis", "name": "GA1", "origin": [0, -5, 110], "direction": [1, 0, 0]}]},
  {"id": 7, "type": "datum_plane", "name": "GREF", "items": [{"id": 8, "type": "surface", "name": "GREF", "origin": [0, 50, 0], "direction": [0, 1, 0]}]}]})";

const char* kMold = R"({"format": "tarnis-model 1", "name": "mold", "type": "assembly", "features": [
  {"id": 40, "type": "component", "component": {"model": "insert.prt", "placement": {"origin": [0, 0, 100]}}},
  {"id": 41, "type": "component", "component": {"model": "guide.prt"}}]})";

// What the placers' table promises, written out here on its own: each family's templates in
// the order Curve, EndPoint, Point, Axis, RefAxis, RefEndPoint, and its symbols in value order
// for the curve, the end point, point and axis, and the reference variants.
struct Family {
  const char* name;
  std::vector<std::string> templates;
  std::vector<std::string> curve, plain, reference;
};
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  while (start < text.size()) {
    size_t blank = text.find(' ', start);
    if (blank == std::string::npos) blank = text.size();
    words.push_back(text.substr(start, blank - start));
    start = blank + 1;
  }
  return words;
}
const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"Blind", Split("waterline wl_end_pnt waterline_p waterline_a waterline_s waterline_sce"), Split("d3 d4 d5"),
       Split("d2 d3 d4"), Split("d4 d5 d6 d2 d3")},
      {"BlindStep", Split("waterline_st wl_st_endpnt wl_st_p wl_st_a waterline_st_s waterline_st_sce"),
       Split("d3 d4 d5 d6 d7"), Split("d2 d3 d4 d5 d6"), Split("d4 d6 d5 d7 d8 d2 d3")},
      {"Thread", Split("wl_thread wl_thread_endpnt wl_thread_p wl_thread_a wl_thread_sur wl_thread_sce"),
       Split("d3 d4 d6 d7 d8 d9 d11 d12 d5"), Split("d2 d3 d5 d6 d7 d8 d10 d11 d4"),
       Split("d4 d5 d7 d8 d9 d10 d12 d13 d6 d2 d3")},
      {"ThreadStep", Split("wl_st_thread wl_st_thread_e wl_thread_st_p wl_thread_st_a wl_thread_st_s wl_thread_st_sce"),
       Split("d3 d4 d9 d10 d11 d12 d5 d6 d14 d15 d7"), Split("d2 d3 d8 d9 d10 d11 d4 d5 d13 d14 d6"),
       Split("d4 d6 d10 d11 d12 d13 d5 d7 d15 d16 d8 d2 d3")},
      {"Ring", Split("wl_ring wl_ring_endpnt wl_ring_p wl_ring_a wl_ring_sur wl_ring_sce"), Split("d3 d5 d4 d6 d7 d8"),
       Split("d2 d4 d3 d5 d6 d7"), Split("d4 d6 d5 d7 d8 d9 d2 d3")},
      {"RingStep", Split("wl_st_ring wl_ring_st_e wl_ring_st_p wl_ring_st_a wl_ring_st_s wl_ring_st_sce"),
       Split("d3 d5 d4 d6 d7 d8 d9 d10"), Split("d2 d4 d3 d5 d6 d7 d8 d9"), Split("d4 d6 d5 d7 d9 d8 d10 d11 d2 d3")},
      {"Groove", Split("wl_oring wl_oring_e wl_oring_p wl_oring_a wl_oring_sur wl_oring_sce"), Split("d3 d5 d4"),
       Split("d2 d4 d3"), Split("d4 d6 d5 d2 d3")},
  };
  return families;
}

using TwoRef = int (*)(ProSolid, ProAsmcomppath, ProSelection, ProSelection, const double*, bool);
using ThreeRef = int (*)(ProSolid, ProAsmcomppath, ProSelection, ProSelection, ProSelection, const double*, bool, bool);
struct Entry {
  std::string name;
  TwoRef two;
  ThreeRef three;
};
#define TWO(F, V) {"PlaceUdfWaterline" #F #V, &PlaceUdfWaterline##F##V, nullptr},
#define THREE(F, V) {"PlaceUdfWaterline" #F #V, nullptr, &PlaceUdfWaterline##F##V},
const Entry kEntries[] = {TARNIS_WATERLINE_PLACERS(TWO, THREE)};
#undef THREE
#undef TWO

class WaterlinePlacers : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    root_ = AddInRootFolder;
    AddInRootFolder = (testing_support::InstallDir() + "\\").c_str();
    WriteModel("insert.prt", kInsert);
    WriteModel("guide.prt", kGuide);
    WriteModel("mold.asm", kMold);
    ASSERT_EQ(ProMdlRetrieve(L"mold.asm", PRO_MDL_ASSEMBLY, &mold_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"insert", PRO_MDL_PART, &insert_), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProMdlInit(L"guide", PRO_MDL_PART, &guide_), PRO_TK_NO_ERROR);
    ProIdTable ids{40};
    ASSERT_EQ(ProAsmcomppathInit(mold_, ids, 1, &insert_path_), PRO_TK_NO_ERROR);
  }
  void TearDown() override {
    for (ProSelection& s : made_) ProSelectionFree(&s);
    AddInRootFolder = root_;
    SessionTest::TearDown();
  }
  // An item of the insert (component 40) or of the guide (41), selected in its path.
  ProSelection In(bool guide, ProType type, int id) {
    ProIdTable table{guide ? 41 : 40};
    ProAsmcomppath path{};
    EXPECT_EQ(ProAsmcomppathInit(mold_, table, 1, &path), PRO_TK_NO_ERROR);
    ProModelitem item{type, id, guide ? guide_ : insert_};
    ProSelection s = nullptr;
    EXPECT_EQ(ProSelectionAlloc(&path, &item, &s), PRO_TK_NO_ERROR);
    made_.push_back(s);
    return s;
  }
  host::Model* Insert() { return toolkit::ModelOf(insert_); }

  CString root_;
  ProMdl mold_ = nullptr, insert_ = nullptr, guide_ = nullptr;
  ProAsmcomppath insert_path_{};
  std::vector<ProSelection> made_;
};

TEST_F(WaterlinePlacers, EachOfTheFortyTwoHandsTheHostItsTemplatePromptsAndSymbols) {
  // Thirteen values, more than any placer reads: a placer takes its first N, no more.
  const double dims[kWaterlineMaxValues + 2] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115};
  // The location pick of each two-reference variant, in the guide (external) or the insert
  // (internal, alternating so that both flags are seen); the second pick of the reference
  // variants, in the guide.
  const char* const location_prompts[] = {"Curve", "curve_end", "location_point", "location_axis"};
  ASSERT_EQ(std::size(kEntries), 42u);
  for (size_t n = 0; n < std::size(kEntries); ++n) {
    const Entry& e = kEntries[n];
    const Family& family = Families()[n / 6];
    const size_t variant = n % 6;
    SCOPED_TRACE(e.name);
    const bool external = n % 2 == 0;
    struct Expected {
      std::string prompt, item;
      bool external;
    };
    std::vector<Expected> refs;
    size_t groups = Insert()->groups().size();
    int id = 0;
    ProSelection end_face = In(false, PRO_SURFACE, 2);
    if (e.two) {
      const ProType types[] = {PRO_CURVE, PRO_CRV_END, PRO_POINT, PRO_AXIS};
      const int guide_ids[] = {2, 2, 4, 6}, insert_ids[] = {6, 6, 8, 10};
      const char* guide_names[] = {"GC1", "GC1", "GP1", "GA1"};
      const char* insert_names[] = {"C1", "C1", "WP", "AX"};
      ProSelection location = In(external, types[variant], external ? guide_ids[variant] : insert_ids[variant]);
      id = e.two(insert_, insert_path_, location, end_face, dims, external);
      refs = {{location_prompts[variant], std::string(external ? "GUIDE.PRT:" : "INSERT.PRT:") +
                                              (external ? guide_names[variant] : insert_names[variant]),
               external},
              {"Surface", "INSERT.PRT:END_FACE", false}};
    } else {
      // The reference face in the insert (not external) and the second pick in the guide
      // (external); the other way round as well.
      const bool ref_in_guide = n % 12 == 5;
      ProSelection ref_face = ref_in_guide ? In(true, PRO_SURFACE, 8) : In(false, PRO_SURFACE, 3);
      ProSelection second = variant == 4 ? In(true, PRO_AXIS, 6) : In(true, PRO_CRV_START, 2);
      id = e.three(insert_, insert_path_, ref_face, end_face, second, dims, ref_in_guide, true);
      refs = {{"ref_surface", ref_in_guide ? "GUIDE.PRT:GREF" : "INSERT.PRT:REF_FACE", ref_in_guide},
              {"bottom_surface", "INSERT.PRT:END_FACE", false},
              {variant == 4 ? "axis" : "curve_end", variant == 4 ? "GUIDE.PRT:GA1" : "GUIDE.PRT:GC1", true}};
    }
    ASSERT_EQ(Insert()->groups().size(), groups + 1) << "nothing placed: " << id;
    const host::UdfGroup& g = Insert()->groups().back();
    EXPECT_EQ(g.template_path,
              testing_support::InstallDir() + "\\udf\\udf_for_system\\" + family.templates[variant]);  // no extension
    ASSERT_EQ(g.references.size(), refs.size());
    for (size_t i = 0; i < refs.size(); ++i) {
      EXPECT_EQ(g.references[i].prompt, refs[i].prompt) << i;
      EXPECT_EQ(g.references[i].model + ":" + g.references[i].item_name, refs[i].item) << i;
      EXPECT_EQ(g.references[i].external, refs[i].external) << i;
    }
    const std::vector<std::string>& symbols =
        variant == 0 ? family.curve : variant >= 4 ? family.reference : family.plain;
    ASSERT_EQ(g.values.size(), symbols.size());
    EXPECT_EQ(WaterlineValueCount(static_cast<WaterlineFamily>(n / 6), static_cast<WaterlineVariant>(variant)),
              static_cast<int>(symbols.size()));
    for (size_t k = 0; k < symbols.size(); ++k) {
      EXPECT_EQ(g.values[k].symbol, symbols[k]) << k;
      EXPECT_EQ(g.values[k].value, dims[k]) << k;
    }
    EXPECT_TRUE(g.has_context);
    EXPECT_EQ(g.context.ids, (std::vector<int>{40}));
    EXPECT_TRUE(g.intersections.empty());
    EXPECT_FALSE(g.dissolved);
    ASSERT_GE(g.feature_ids.size(), 2u);
    EXPECT_EQ(id, g.feature_ids[1]);
  }
}

// A fitting follows every family but the blind holes: their groups leave a datum point on the
// end face, where the channel opens.
TEST_F(WaterlinePlacers, TheGroupLeavesTheFittingsPointOnTheEndFace) {
  const double dims[kWaterlineMaxValues] = {8, 40, 11, 12, 2, 20, 1.3, 13, 118, 18, 0, 0, 0};
  struct Case {
    WaterlineFamily family;
    WaterlineVariant variant;
    ProSelection first;
    ProSelection second;
    bool has_point;
    host::Vec3 point;  // in the insert's frame
  };
  const Case cases[] = {
      {WaterlineFamily::Thread, WaterlineVariant::Curve, In(false, PRO_CURVE, 6), nullptr, true, {50, 5, 10}},
      {WaterlineFamily::Ring, WaterlineVariant::Point, In(false, PRO_POINT, 8), nullptr, true, {50, 5, 10}},
      {WaterlineFamily::ThreadStep, WaterlineVariant::Axis, In(false, PRO_AXIS, 10), nullptr, true, {50, 5, 10}},
      {WaterlineFamily::Groove, WaterlineVariant::RefEndPoint, In(false, PRO_SURFACE, 3), In(true, PRO_CRV_START, 2),
       true, {50, -5, 10}},
      {WaterlineFamily::Blind, WaterlineVariant::EndPoint, In(false, PRO_CRV_END, 6), nullptr, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(WaterlineTemplate(c.family, c.variant));
    int id = PlaceUdfWaterline(c.family, c.variant, insert_, insert_path_, c.first, In(false, PRO_SURFACE, 2),
                               c.second, dims, false, true);
    ASSERT_GT(id, 0);
    const host::UdfGroup& g = Insert()->groups().back();
    const host::GeomItem* point = nullptr;
    for (int feature : g.feature_ids) {
      const host::Feature* f = Insert()->FindFeature(feature);
      if (f->type == host::feature_type::kDatumPoint) point = &f->items.at(0);
    }
    ASSERT_EQ(point != nullptr, c.has_point);
    if (point) {
      EXPECT_NEAR(point->origin[0], c.point[0], 1e-9);
      EXPECT_NEAR(point->origin[1], c.point[1], 1e-9);
      EXPECT_NEAR(point->origin[2], c.point[2], 1e-9);
    }
  }
}

// An edge's end takes the place of a curve's end; a refused group is a negative status and
// no group; no values, no call to the host.
TEST_F(WaterlinePlacers, AnEdgeEndServesAsACurveEndAndARefusalIsNeverAnId) {
  const double dims[kWaterlineMaxValues] = {8, 40, 118, 18, 2};
  int id = PlaceUdfWaterlineBlindRefEndPoint(insert_, insert_path_, In(false, PRO_SURFACE, 3),
                                             In(false, PRO_SURFACE, 2), In(false, PRO_EDGE_END, 4), dims, false, false);
  ASSERT_GT(id, 0);
  const host::UdfGroup& g = Insert()->groups().back();
  EXPECT_EQ(g.references[2].prompt, "curve_end");
  EXPECT_EQ(g.references[2].item_type, host::ItemType::Point);
  EXPECT_EQ(g.references[2].item_name, "EDGE");

  const size_t groups = Insert()->groups().size();
  // A point where the curve belongs: the host's refusal, below 0.
  EXPECT_EQ(PlaceUdfWaterlineBlindCurve(insert_, insert_path_, In(false, PRO_POINT, 8), In(false, PRO_SURFACE, 2),
                                        dims, false),
            PRO_TK_INVALID_TYPE);
  // An internal reference that lies in another model.
  EXPECT_EQ(PlaceUdfWaterlineBlindPoint(insert_, insert_path_, In(true, PRO_POINT, 4), In(false, PRO_SURFACE, 2),
                                        dims, false),
            PRO_TK_BAD_CONTEXT);
  // A diameter of 0.
  const double zero[kWaterlineMaxValues] = {0, 40, 118};
  EXPECT_EQ(PlaceUdfWaterlineBlindAxis(insert_, insert_path_, In(false, PRO_AXIS, 10), In(false, PRO_SURFACE, 2), zero,
                                       false),
            PRO_TK_BAD_INPUTS);
  EXPECT_EQ(PlaceUdfWaterlineThreadCurve(insert_, insert_path_, In(false, PRO_CURVE, 6), In(false, PRO_SURFACE, 2),
                                         nullptr, false),
            PRO_TK_BAD_INPUTS);
  EXPECT_EQ(Insert()->groups().size(), groups);
}

}  // namespace

}  // namespace waterline_placers_test
