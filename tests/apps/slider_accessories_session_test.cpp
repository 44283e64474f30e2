// The example session of the slider accessories, run in the command-line host with the built
// module on the shipped installation folder: a new slider placed in a pin-point mold base of
// 350 x 400, with adjustment plates, three wear plates, a center rail and a redefined wear
// plate, and balance plates on the core; the mold check finds nothing of the slider.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace {

TEST(SliderAccessoriesSession, TheExamplePlacesEveryAccessoryAndRedefinesAWearPlate) {
  std::string script;
  ASSERT_TRUE(win32::ReadFileBytes(std::string(TARNIS_SOURCE_DIR) + "/examples/slider_accessories.tarnis", script));
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script), 0) << out.str();
  const std::string output = out.str();
  auto count = [&output](const std::string& text) {
    int n = 0;
    for (size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("[note] UDF SAP_V placed in SLD_SLIDER_01.ASM"), 2) << output;
  EXPECT_EQ(count("[model] assembled SLD_WEARPLT_01_01.ASM into SLD_SLIDER_01.ASM"), 3) << output;
  EXPECT_EQ(count("[note] UDF CENTER_RAIL placed in SLD_SLIDER_01.ASM"), 1) << output;
  EXPECT_EQ(count("[note] UDF BALANCEPLT_H placed in SLD_CORE.ASM"), 4) << output;
  for (const char* line :
       {"[model] renamed SAP.ASM to SLD_SAP40X80C.ASM", "[model] renamed FLAT_SCREW.PRT to SLD_F_M5X12.PRT",
        "[model] renamed CENTER_RAIL.ASM to SLD_CENTER_RAIL16X80I.ASM",
        "[model] renamed BALANCE_PLATE.ASM to SLD_BALANCE_PLATE30X60.ASM",
        "  d3 = 25\n  d4 = 80\n"})
    EXPECT_EQ(count(line), 1) << line << "\n" << output;
  EXPECT_GE(count("  145 SLD_SAP40X80C.ASM  placed"), 1) << output;  // the slider's "sap" member, named
  EXPECT_EQ(count("[message box]"), 0) << output;
  EXPECT_EQ(count("refused"), 0) << output;
  // Where they stand in the slider's frame: the wear plates' middles and the center rail's
  // back end at the picked points, under the slider's bottom; and none of them found by the
  // mold check.
  for (const char* placed : {"186 SLD_WEARPLT_01_01.ASM  placed  at (35 -20 -40)",
                             "192 SLD_WEARPLT_01_01.ASM  placed  at (35 20 -40)",
                             "198 SLD_WEARPLT_01_01.ASM  placed  at (105 -20 -40)",
                             "207 SLD_CENTER_RAIL16X80I.ASM  placed  at (110 0 -40)"})
    EXPECT_GE(count(placed), 1) << placed << "\n" << output;
  const size_t check = output.find("\ncheck-mold:\n");
  ASSERT_NE(check, std::string::npos) << output;
  const std::string findings = output.substr(check, output.find("\nsession ended", check) - check);
  for (const char* word : {"slider", "locking block", "angular pin", "wear plate", "center rail", "adjustment plate"})
    EXPECT_EQ(findings.find(word), std::string::npos) << findings;
  // The pictures of the wear plate dialog and of the redefinition, each with its preview.
  for (const char* picture : {"wear_plate.svg", "wear_plate_redefine.svg"}) {
    const std::string svg = work.ReadFile(picture);
    EXPECT_NE(svg.find("<image"), std::string::npos) << picture;
  }
  EXPECT_NE(work.ReadFile("wear_plate.svg").find("添加耐磨板"), std::string::npos);
  EXPECT_NE(work.ReadFile("wear_plate_redefine.svg").find("耐磨板重定义"), std::string::npos);
}

}  // namespace
