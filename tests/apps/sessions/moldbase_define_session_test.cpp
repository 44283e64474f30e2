// The example session of the mold-base definition, run in the command-line host with the
// built module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"

namespace moldbase_define_session_test {

namespace {

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const size_t a = text.find(from);
  const size_t b = text.find(to, a == std::string::npos ? 0 : a);
  return a == std::string::npos || b == std::string::npos ? "" : text.substr(a, b - a);
}

TEST(MoldBaseDefineSession, TheExampleChoosesAMoldBaseAndCancels) {
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/moldbase_define.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script.str()), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  EXPECT_TRUE(printed("[dialog] opened 2003 \"   模架定义\" (modal)")) << output;
  EXPECT_TRUE(printed("  MBTYPE = 热流道\n  MOLDBASETYPE = \n  THICKNESS_RSP = 70\n")) << output;
  EXPECT_TRUE(printed("  GPSUPPLIER = HASCO\n  EGPSUPPLIER = HASCO\n")) << output;
  EXPECT_TRUE(printed("  MBWIDTH = 310\n  MBW = 300\n")) << output;
  EXPECT_TRUE(printed("  MOLDBASETYPE = HAI\n")) << output;
  EXPECT_TRUE(printed("[dialog] closed 2003 \"   模架定义\": IDCANCEL")) << output;
  EXPECT_TRUE(printed("  2018 = 模架总重：")) << output;
  // The loaded example is the default mold base: the dialog shows what it showed at opening.
  const std::string opened = Between(output, "  MBTYPE = 大水口", "  POCKETX1");
  const std::string loaded = Between(output.substr(output.find("closed 2005")), "  MBTYPE = 大水口", "texts of");
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(loaded, opened);
  // A picture of the preview after each type: the type code the preview writes, the plate
  // names, and the hot runner's and the HASCO large gate's centre sleeves.
  const std::pair<const char*, const char*> pictures[] = {
      {"opening", "CI"}, {"pin_point_DAI", "DAI"}, {"simplified_FAI", "FAI"}, {"large_gate_AH", "AH"},
      {"hot_runner_HAI", "HAI"}, {"large_gate_AI_HASCO", "AI"}};
  for (const auto& [name, type] : pictures) {
    std::ifstream file(work.path() + "/moldbase_define_" + name + ".svg");
    ASSERT_TRUE(file.good()) << name;
    std::stringstream svg;
    svg << file.rdbuf();
    EXPECT_NE(svg.str().find(std::string(">") + type + "</text>"), std::string::npos) << name;
    EXPECT_NE(svg.str().find(">A板</text>"), std::string::npos) << name;
    const bool sleeve = svg.str().find("stroke=\"#800058\"") != std::string::npos;
    EXPECT_EQ(sleeve, std::string(name) == "hot_runner_HAI" || std::string(name) == "large_gate_AI_HASCO") << name;
  }
}

// A standard size chosen in either order, width first or length first: the dialog asks for
// the component parameter file of no size the catalogue lacks (350 wide and still 300 long
// is none), and both orders leave the same record as the size's own file gives.
TEST(MoldBaseDefineSession, ASizeChosenInEitherOrderReadsOnlyTheCataloguesSizes) {
  const std::string recorded = "record MBW MBL DIA_GPIN GPX1 GPY1 RPX1 RPY1 EGPX1 CVSCREWX1 CVSCREWY1 DIA_EYEBOLTA\n";
  std::string records[2];
  const char* const orders[] = {"select 2015 350\nselect 2016 400\n", "select 2016 400\nselect 2015 350\n"};
  for (int i = 0; i < 2; ++i) {
    testing_support::TempDir work;
    std::ostringstream out;
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
    const std::string script = std::string("start\nrun NewProJect\nset 2000 p\nset 2001 p\nclick 1\nrun MoldBaseDF\n") +
                               orders[i] + recorded + "messages\n";
    ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script), 0) << out.str();
    const std::string output = out.str();
    EXPECT_EQ(output.find("ComponentParam.txt"), std::string::npos) << orders[i] << output;
    EXPECT_EQ(output.find("is missing"), std::string::npos) << orders[i] << output;
    records[i] = Between(output, "  MBW = ", "message area:");
    EXPECT_NE(records[i].find("  MBW = 350\n  MBL = 400\n"), std::string::npos) << output;
  }
  EXPECT_EQ(records[0], records[1]);
  // The size's own file: a 30 mm guide pin (250 x 300 has 20).
  EXPECT_NE(records[0].find("  DIA_GPIN = 30\n"), std::string::npos) << records[0];
}

}  // namespace

}  // namespace moldbase_define_session_test
