// The screw placement the two screw dialogs share, where it must refuse or end: a diameter
// the data lacks, a part name the host cannot take, a placement name already in use, a
// missing template (no part keeps its placement name), and groups the host refuses (the
// others stand, and the designer is told how many points failed).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "addin/cooling/cooling_fixture.h"
#include "cooling/screw_placement.h"

namespace screw_placement_test {

namespace {

namespace fs = std::filesystem;

class ScrewPlacement : public cooling_testing::CoolingTest {
 protected:
  void SetUp() override {
    CoolingTest::SetUp();
    OpenCavity();
    mounting_ = Select("cv_insert", {100, 100}, PRO_SURFACE, L"INSERT_BOTTOM");
    bottom_ = Select("cv_sub_insert", {100, 101}, PRO_SURFACE, L"SUB_BOTTOM");
    point_ = Select("cv_sub_insert", {100, 101}, PRO_POINT, L"SS1");
    site_.mounting = Handle("cv_insert");
    site_.threaded = Handle("cv_sub_insert");
    site_.mounting_path = PathOf(mounting_);
    site_.threaded_path = PathOf(bottom_);
    site_.mounting_face = mounting_;
    site_.bottom_face = bottom_;
    ProIdTable ids{44};
    ASSERT_EQ(ProAsmcomppathInit(Top(), ids, 1, &site_.target_path), PRO_TK_NO_ERROR);
    ASSERT_EQ(ProAsmcomppathMdlGet(&site_.target_path, &site_.target), PRO_TK_NO_ERROR);
    choice_.diameter = "10";
    choice_.length = "20";
    choice_.depth = "0";
  }
  void TearDown() override {
    for (ProSelection s : {mounting_, bottom_, point_}) ProSelectionFree(&s);
    CoolingTest::TearDown();
  }
  ProMdl Top() { return toolkit::HandleOf(session().CurrentModel()); }
  ProMdl Handle(const char* part) { return toolkit::HandleOf(Model(part)); }
  ProSelection Select(const char* part, std::vector<int> ids, ProType type, const wchar_t* name) {
    ProIdTable table;
    for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
    ProAsmcomppath path;
    EXPECT_EQ(ProAsmcomppathInit(Top(), table, static_cast<int>(ids.size()), &path), PRO_TK_NO_ERROR);
    ProModelitem item;
    EXPECT_EQ(ProModelitemByNameInit(Handle(part), type, name, &item), PRO_TK_NO_ERROR);
    ProSelection s = nullptr;
    EXPECT_EQ(ProSelectionAlloc(&path, &item, &s), PRO_TK_NO_ERROR);
    return s;
  }
  static ProAsmcomppath PathOf(ProSelection s) {
    ProAsmcomppath path;
    ProSelectionAsmcomppathGet(s, &path);
    return path;
  }
  // The shipped installation without some of its files, as the add-in's root.
  void UseInstallationWithout(const std::vector<std::string>& left_out) {
    const fs::path from = testing_support::InstallDir();
    const fs::path to = own().path();
    for (const char* folder : {"component_info/screw", "udf/udf_for_system", "component_model/screw"}) {
      fs::create_directories(to / folder);
      fs::copy(from / folder, to / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    for (const auto& file : left_out) fs::remove(to / file);
    UseOwnInstallation();
  }
  size_t Changes() {
    size_t n = 0;
    for (host::Model* m : {Insert(), SubInsert(), ScrewHost()}) n += m->features().size() + m->layers().size();
    return n;
  }

  ProSelection mounting_ = nullptr, bottom_ = nullptr, point_ = nullptr;
  ScrewSite site_;
  ScrewChoice choice_;
};

TEST_F(ScrewPlacement, RefusesBeforeAnythingChanges) {
  struct Case {
    const char* what;
    const char* diameter;
    const char* length;
    bool washer;
    const char* in_session;  // a part already carrying a placement name
    std::string message;
  };
  const Case cases[] = {
      {"a diameter the screw data lacks", "7", "20", false, nullptr, "螺丝数据中没有直径 7 的数据"},
      {"a length that makes no model name", "10", "20.5", false, nullptr,
       "SCD_Screw_M10x20.5 不能作为零件名，请重新选择直径和长度"},
      {"a screw in session under the placement name", "10", "20", false, "screw",
       "内存中已有名为 screw 的零件，请先将它改名或拭除"},
      {"a washer in session under the placement name", "10", "20", true, "spring_washer",
       "内存中已有名为 spring_washer 的零件，请先将它改名或拭除"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.in_session) {
      ProMdl stray = nullptr;
      ASSERT_EQ(ProMdlRetrieve(ToWide(testing_support::InstallDir() + "/component_model/screw/" + c.in_session + ".prt")
                                   .c_str(),
                               PRO_MDL_PART, &stray),
                PRO_TK_NO_ERROR);
    }
    const size_t before = Changes();
    choice_.diameter = c.diameter;
    choice_.length = c.length;
    choice_.washer = c.washer;
    ScrewOutcome outcome = PlaceScrews(choice_, 18, site_, point_);
    EXPECT_TRUE(outcome.refused);
    EXPECT_EQ(Messages().back(), c.message);
    EXPECT_EQ(Changes(), before);
    if (c.in_session) ProMdlErase(toolkit::HandleOf(Model(c.in_session)));
  }
}

// A missing washer template ends the placement with the screw part prepared and named as the
// project names it: nothing keeps a placement name, no group was placed.
TEST_F(ScrewPlacement, AMissingTemplateEndsWithThePartsUnderTheirProjectNames) {
  UseInstallationWithout({"component_model/screw/spring_washer.prt"});
  choice_.washer = true;
  ScrewOutcome outcome = PlaceScrews(choice_, 18, site_, point_);
  EXPECT_TRUE(outcome.ended);
  EXPECT_EQ(Messages().back(), "没找到相关的3D文件");
  EXPECT_NE(Model("scd_screw_m10x20"), nullptr);
  EXPECT_EQ(Model("screw"), nullptr);
  EXPECT_EQ(Model("spring_washer"), nullptr);
  EXPECT_TRUE(Groups(ScrewHost(), "SCREW_WASHER").empty());

  // The screw template missing too: nothing new, and the part of the first try is reused.
  UseInstallationWithout({"component_model/screw/spring_washer.prt", "component_model/screw/screw.prt"});
  choice_.washer = false;
  outcome = PlaceScrews(choice_, 18, site_, point_);
  EXPECT_FALSE(outcome.ended);
  EXPECT_EQ(outcome.points, 3);
  EXPECT_EQ(Groups(ScrewHost(), "SCREW").size(), 3u);
  EXPECT_EQ(Model("screw"), nullptr);
}

// Groups the host refuses are counted and told; the others stand, named and layered.
TEST_F(ScrewPlacement, PointsWhoseGroupsTheHostRefusesAreCountedAndTold) {
  UseInstallationWithout({"udf/udf_for_system/thread_hole.udf"});
  ScrewOutcome outcome = PlaceScrews(choice_, 18, site_, point_);
  EXPECT_FALSE(outcome.refused);
  EXPECT_EQ(outcome.points, 3);
  EXPECT_EQ(outcome.failed, 3);
  EXPECT_EQ(Messages().back(), "3 个放置点的螺丝未能全部放置");
  EXPECT_TRUE(Groups(SubInsert(), "THREAD_HOLE").empty());
  EXPECT_EQ(ScrewLayer(SubInsert())->item_ids.size(), 0u);
  EXPECT_EQ(Groups(Insert(), "SHD_HOLE").size(), 3u);
  EXPECT_EQ(ScrewLayer(Insert())->item_ids.size(), 3u);
  EXPECT_EQ(Groups(ScrewHost(), "SCREW").size(), 3u);
  EXPECT_EQ(Model("screw"), nullptr);
}

}  // namespace

}  // namespace screw_placement_test
