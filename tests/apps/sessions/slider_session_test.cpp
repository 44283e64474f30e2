// The example session of the slider, run in the command-line host with the built module on
// the shipped installation folder: its saved design is the one the installation ships, so
// the folder stays as its generators write it. The slider goes into a pin-point mold base of
// 350 x 400, and the mold check finds nothing of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace slider_session_test {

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
  EXPECT_TRUE(printed("clashes of SLD_SLIDER_01.ASM (16 parts, 17 pairs whose boxes meet):\n  no clashes\n")) << output;
  // (Puller bolt A as long as the A plate of 70 and the sample base's stroke of 60 make it: 110;
  // the sprue bushing holds no screws of its own; the return springs round the return pins have
  // no room on this base and are left out, the guide rod and its spring stand in the row of
  // return pins at the plates' end.)
  EXPECT_TRUE(printed("clashes of SLD.ASM (103 parts, 272 pairs whose boxes meet):\n  no clashes\n")) << output;
  EXPECT_EQ(Read(design), shipped);  // saved again, unchanged
  for (const char* file : {"sld_slider_01.asm", "sld_agp_holder01.asm", "sld_screw_lb01.prt"})
    EXPECT_TRUE(work.Exists(file)) << file;
  EXPECT_NE(work.ReadFile("rail.svg").find("左压条设计参数"), std::string::npos);
  EXPECT_NE(work.ReadFile("slider.svg").find("<image"), std::string::npos);  // the preview
}

// A slider whose fasteners stand where the designer wrote them, none at the catalogue's places:
// three screws in the right rail and two in the left one, each rail's two dowel pins; a holder
// of four screws on each of two pins; a locking block of three screws. Every screw and dowel
// pin stands at its written place in a hole of its own (the slider's parts share no steel);
// the fourth screw of the block and the left rail's third are not there.
TEST(SliderSession, TheFastenersStandAtTheirWrittenPlacesInTheirHoles) {
  const std::string script =
      "start\nrun NewProJect\nset 2000 p\nset 2001 t1\nclick 1\nmoldbase-build 示例/LKM_CI2530.txt\nopen t1.asm\n"
      "run NewSlider\n"
      // 140 long, 100 wide, 50 high; two pins of 16, 45 from the front, 25 either side of the middle.
      "select 2693 2\nselect 2673 16\n"
      "click-cell 3041 #0 1\nset 1001 140\nclick-cell 3041 #1 1\nset 1001 100\nclick-cell 3041 #2 1\nset 1001 50\n"
      "click-cell 3041 #5 1\nset 1001 45\nclick-cell 3041 #9 1\nset 1001 25\nclick-cell 3041 #10 1\nset 1001 50\n"
      "click-cell 3041 #0 0\n"
      // Holders of four screws (70 x 48): a 12 and 11 from the ends, b 15 and 14 from the middle.
      "click 2692\nselect 2766 Type_C\nset 2775 12\nset 2776 12\nset 2777 11\nset 2778 11\n"
      "set 2779 15\nset 2780 15\nset 2781 14\nset 2782 14\nclick 1\n"
      // The locking block, 80 long: three screws, 10 in from its ends, 14 in from its back.
      "click 2691\nselect 2742 B型\nselect 2743 50\nset 2746 80\nset 2754 3\nset 2750 10\nset 2751 14\nclick 1\n"
      // The right rail 25 x 15 x 125 with three screws; the left one of the defaults, two; every
      // screw and dowel pin across beside the rail's step (8 and 6 wide), where the wing runs.
      "click 2690\nselect 2553 2515\nselect 2711 125\nset 2725 18\nset 2729 25\nset 2726 15\nset 2730 18\n"
      "set 2731 16\nset 2735 22\nset 2736 20\nset 2737 17\nset 2738 16\nclick 1\n"
      "click 2689\nset 2725 12\nset 2729 20\nset 2735 18\nset 2736 16\nset 2726 11\nset 2730 14\nset 2737 14\n"
      "set 2738 12\nclick 1\nclick 1\n"
      "components t1_guiderail_r01.asm\ncomponents t1_guiderail_l01.asm\ncomponents t1_agp_holder01.asm\n"
      "components t1_lockblock01.asm\nclashes t1_slider_01.asm\n";
  testing_support::TempDir work;
  int status = 0;
  const std::string output = testing_support::RunSession(script, work, &status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output.find("[message box]"), std::string::npos) << output;
  EXPECT_EQ(output.find("regeneration:"), std::string::npos) << output;
  // Each in its assembly's frame: a rail from its front along x, outwards from the body's side
  // across y (the right rail -y, the left one +y), its top at z 0; a holder about its pin; the
  // block from its inner face along x, across y from its middle.
  const struct {
    const char* component;
    const char* at;
  } kPlaces[] = {
      // The right rail's third screw in its middle, moved along by as much as a3 (the
      // catalogue's 20) differs from the a1 typed (18).
      {"21 T1_SCREW_GRR01.PRT", "(18 -15 -9)"},    {"23 T1_SCREW_GRR01.PRT", "(100 -18 -9)"},
      {"24 T1_SCREW_GRR01.PRT", "(64.5 -16 -9)"},  {"22 T1_DOWELPIN_GRR01.PRT", "(40 -17 0)"},
      {"25 T1_DOWELPIN_GRR01.PRT", "(80 -16 0)"},  {"21 T1_SCREW_GRL01.PRT", "(12 11 -7)"},
      {"23 T1_SCREW_GRL01.PRT", "(80 14 -7)"},     {"22 T1_DOWELPIN_GRL01.PRT", "(30 14 0)"},
      {"25 T1_DOWELPIN_GRL01.PRT", "(64 12 0)"},    {"21 T1_SCREW_AGPH_01.PRT", "(23 -15 9)"},
      {"22 T1_SCREW_AGPH_01.PRT", "(-23 15 9)"},   {"23 T1_SCREW_AGPH1_01.PRT", "(24 14 9)"},
      {"24 T1_SCREW_AGPH1_01.PRT", "(-24 -14 9)"}, {"21 T1_SCREW_LB01.PRT", "(36 -30 11)"},
      {"22 T1_SCREW_LB01.PRT", "(36 0 11)"},       {"23 T1_SCREW_LB01.PRT", "(36 30 11)"},
  };
  for (const auto& p : kPlaces)
    EXPECT_NE(output.find(std::string("  ") + p.component + "  placed  at " + p.at), std::string::npos)
        << p.component << " at " << p.at << "\n" << output;
  for (const char* absent : {"24 T1_SCREW_GRL01.PRT (program_suppressed)", "24 T1_SCREW_LB01.PRT (program_suppressed)"})
    EXPECT_NE(output.find(absent), std::string::npos) << absent << "\n" << output;
  EXPECT_NE(output.find("clashes of T1_SLIDER_01.ASM (28 parts"), std::string::npos) << output;
  EXPECT_NE(output.find("):\n  no clashes\n"), std::string::npos) << output;
}

}  // namespace

}  // namespace slider_session_test
