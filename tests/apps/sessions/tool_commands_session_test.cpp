#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/files/model_file.h"
#include "runner.h"
#include "script_parser.h"
#include "support/temp_dir.h"

namespace tool_commands_session_test {

namespace {

TEST(PickSteps, AreCheckedBeforeTheSessionStarts) {
  std::vector<host::Step> steps;
  std::string error;
  ASSERT_TRUE(tarnis_host::ParseScript("pick point PNT0 12/5\npick cancel\npick edge_end E1 - at 1 2 3\nnumber \"\"\n",
                                       &steps, &error))
      << error;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(steps[0].kind, host::StepKind::Pick);
  EXPECT_EQ(steps[0].args, (std::vector<std::string>{"point", "PNT0", "12/5"}));
  EXPECT_EQ(steps[3].verb, "number");
  EXPECT_EQ(steps[3].args, (std::vector<std::string>{""}));

  const std::pair<const char*, const char*> bad[] = {
      {"start\npick vertex E1\n", "line 2: unknown kind of pick \"vertex\""},
      {"pick point P1 12 at 1 2\n", "line 1: a picked point is written \"at X Y Z\""},
      {"pick\n", "line 1: \"pick\" takes 1 to 7 word(s): pick KIND NAME [PATH] [at X Y Z] | pick cancel | pick done"},
  };
  for (const auto& [text, expected] : bad) {
    EXPECT_FALSE(tarnis_host::ParseScript(text, &steps, &error)) << text;
    EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
  }
}

class ToolCommandsRun : public ::testing::Test {
 protected:
  int Run(const std::string& script) {
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work_.path()};
    tarnis_host::SessionRunner runner(options, out_);
    return runner.Run(script);
  }
  std::string Output() const { return out_.str(); }
  bool Printed(const std::string& text) const { return Output().find(text) != std::string::npos; }
  // The saved model's features, by name.
  std::vector<std::string> SavedFeatures(const std::string& file) {
    host::Model model;
    std::string error;
    EXPECT_TRUE(host::ParseModel(work_.ReadFile(file), &model, &error)) << error;
    std::vector<std::string> names;
    for (const auto& f : model.features()) names.push_back(f->name);
    return names;
  }
  static bool Contains(const std::vector<std::string>& list, const std::string& item) {
    for (const auto& s : list)
      if (s == item) return true;
    return false;
  }

  testing_support::TempDir work_;
  std::ostringstream out_;
};

TEST_F(ToolCommandsRun, TheToolCommandsExampleRunsAndShowsWhatChanged) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/tool_commands.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  ASSERT_FALSE(script.str().empty());
  ASSERT_EQ(Run(script.str()), 0) << Output();
  for (const char* line : {
           "[selection] picked point PNT0 of CV_INSERT.PRT in 12/5 at (-50, -10, 10) (point)",
           "[model] deleted feature 18 (S_PNT0125) of CV_PLATE.PRT with the features depending on it: 20",
           "[model] deleted feature 21 (S_PNT1135) of CV_CLAMP_PLATE.PRT with the features depending on it: 23",
           "[note] UDF SCREW_HOLE placed in CV_PLATE.PRT",
           "[dialog] closed 2329 \"   螺丝孔直径\": IDOK",
           "[selection] selection (axis) cancelled",
           "[model] cut 35 made in CV_INSERT.PRT (12/5) from the quilt CUT_QUILT of CUTTER.PRT (70)",
           "35 cut [quilt CUT_QUILT of CUTTER.PRT in 70]",
           "[note] UDF DATUMSYMBOL_CV placed in CV_INSERT.PRT",
           "[note] UDF REPLACE placed in CV_INSERT.PRT",
           "[selection] typed 12",
           "[note] UDF ERASE_CORNER placed in CV_PLATE.PRT",
           "[model] deleted feature 80 (SPARE.PRT) of CAVITY.ASM",
           "[model] deleted feature 51 (CLAMP_SPACER.PRT) of CV_CLAMP.ASM",
       })
    EXPECT_TRUE(Printed(line)) << line << "\n" << Output();

  // What was saved: the A plate without the screw holes, with the new holes, the cut and
  // the erased corner; the cavity without its suppressed left-overs.
  auto plate = SavedFeatures("cv_plate.prt");
  for (const char* gone : {"S_PNT0125", "S_PNT0125_HOLE", "S_PNT1135", "S_PNT1135_HOLE"})
    EXPECT_FALSE(Contains(plate, gone)) << gone;
  for (const char* kept : {"POCKET", "COOLING_HOLE", "SCREW_HOLE", "SCREW_HOLE_THREAD", "ERASE_CORNER"})
    EXPECT_TRUE(Contains(plate, kept)) << kept;
  // Each added hole is one tapped hole of the screw data's nominal size (M8 for the screw of
  // 7.98, M6 as chosen), threaded 2.5 and 2 past the screw's end 25 deep in the plate and
  // drilled 4 and 3 beyond that: the model keeps the thread, the solid takes the drill.
  std::vector<std::vector<double>> tapped;
  const nlohmann::json saved = nlohmann::json::parse(work_.ReadFile("cv_plate.prt"));
  for (const auto& f : saved["features"])
    if (f.value("name", "") == "SCREW_HOLE" && f.contains("solid"))
      tapped.push_back({f["solid"]["thread_diameter"], f["solid"]["thread_depth"], f["solid"]["depth"]});
  EXPECT_EQ(tapped, (std::vector<std::vector<double>>{{8, 27.5, 31.5}, {6, 27, 30}}));
  auto clamp = SavedFeatures("cv_clamp.asm");
  EXPECT_EQ(clamp.size(), 4u);  // three datum planes and the clamp plate; the spacer is gone
  EXPECT_FALSE(work_.Exists("spare.prt"));
}

TEST_F(ToolCommandsRun, APickThePromptCannotTakeIsAScriptErrorWithItsLine) {
  const std::string script =
      "start\n"
      "open $install/examples/toolbox/cv_insert_asm.asm\n"
      "run Datumsymbol\n"
      "pick surface RIGHT -\n";  // a datum plane where a face of the solid is asked for
  EXPECT_EQ(Run(script), 1);
  EXPECT_TRUE(Printed("script error: line 4: cannot pick: surface RIGHT of CV_INSERT_ASM.ASM in - at (0, 0, 0) is a "
                      "datum plane; the prompt takes sldface"))
      << Output();
}

}  // namespace

}  // namespace tool_commands_session_test
