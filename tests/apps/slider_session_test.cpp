// The example session of the slider, run in the command-line host with the built module on
// the shipped installation folder: its saved design is the one the installation ships, so
// the folder stays as its generators write it. The slider goes into a pin-point mold base of
// 350 x 400, and the mold check finds nothing of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace {

// What the mold check printed about sliders: its lines under the step that name a slider's
// part (the mold base's own findings are its own tests' concern).
std::vector<std::string> SliderFindings(const std::string& output) {
  std::vector<std::string> found;
  const size_t at = output.find("\ncheck-mold:\n");
  if (at == std::string::npos) return {"no check-mold step"};
  for (size_t line = output.find('\n', at + 1) + 1;
       line < output.size() && (output.compare(line, 2, "  ") == 0 || output[line] == '[');) {
    const size_t end = output.find('\n', line);
    if (output[line] != '[') {
      const std::string text = output.substr(line + 2, end - line - 2);
      for (const char* word : {"slider", "locking block", "angular pin", "wear plate", "center rail", "adjustment plate"})
        if (text.find(word) != std::string::npos) {
          found.push_back(text);
          break;
        }
    }
    line = end + 1;
  }
  return found;
}

std::string Read(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(win32::ReadFileBytes(path, bytes)) << path;
  return bytes;
}

TEST(SliderSession, TheExampleDefinesSavesLoadsBuildsPlacesAndRedefinesASlider) {
  const std::string design = std::string(TARNIS_INSTALL_DIR) + "/component_info/slider/UserDFSlider/示例/SLA_10060.txt";
  const std::string shipped = Read(design);
  std::ifstream in(std::string(TARNIS_SOURCE_DIR) + "/examples/slider.tarnis");
  std::stringstream script;
  script << in.rdbuf();
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script.str()), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line :
       {"[dialog] closed 2265 \"   斜边安装座设计参数\": IDOK", "[dialog] closed 2253 \"   锁块设计参数\": IDOK",
        "[dialog] closed 2246 \"   保存滑块参数\": IDOK", "[dialog] closed 2245 \"   载入滑块参数\": IDOK",
        "[model] renamed SLIDER_TYP_A.ASM to SLD_SLIDER_01.ASM", "[model] saved SLD_SLIDER_01.ASM",
        "[model] assembled SLD_SLIDER_01.ASM into SLD_SLIDER.ASM as component 103",
        "[note] UDF CUT_QUILT placed in SLD_A_PLATE.PRT", "[note] UDF CUT_QUILT placed in SLD_B_PLATE.PRT",
        "  2693 = 1\n", "[model] deleted feature 101 (GUIDERAIL_R) of SLD_SLIDER_01.ASM"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  EXPECT_FALSE(printed("refused")) << output;
  EXPECT_FALSE(printed("[message box]")) << output;
  EXPECT_EQ(SliderFindings(output), std::vector<std::string>{}) << output;
  EXPECT_TRUE(printed("clashes of SLD_SLIDER_01.ASM (11 parts, 11 pairs whose boxes meet):\n  no clashes\n")) << output;
  EXPECT_EQ(Read(design), shipped);  // saved again, unchanged
  for (const char* file : {"sld_slider_01.asm", "sld_agp_holder01.asm", "sld_screw_lb01.prt"})
    EXPECT_TRUE(work.Exists(file)) << file;
  EXPECT_NE(work.ReadFile("rail.svg").find("左压条设计参数"), std::string::npos);
  EXPECT_NE(work.ReadFile("slider.svg").find("<image"), std::string::npos);  // the preview
}

}  // namespace
