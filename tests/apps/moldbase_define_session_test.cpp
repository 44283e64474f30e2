// The example session of the mold-base definition, run in the command-line host with the
// built module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"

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
  EXPECT_TRUE(std::ifstream(work.path() + "/moldbase_define.svg").good());
}

}  // namespace
