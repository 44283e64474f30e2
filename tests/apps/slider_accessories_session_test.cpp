// The example session of the slider accessories, run in the command-line host with the built
// module on the shipped installation folder: a new slider placed in a pin-point mold base of
// 350 x 400, with a crosswise adjustment plate and its four screws in a pocket of its back,
// three wear plates (two on four screws, one crosswise), a center rail and a redefined wear
// plate (first too large, taken back when the add-in asks), and balance plates on the core;
// the mold check finds the mold consistent, nothing clashes in the slider nor in the mold,
// and the workpiece and the machine's platen are left out as
// reference bodies.
#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_EQ(count("[note] UDF SAP_H placed in SLD_SLIDER_01.ASM"), 1) << output;
  // Each wear plate a plate and an assembly of its own.
  for (const char* plate : {"01", "02", "03"})
    EXPECT_EQ(count(std::string("[model] assembled SLD_WEARPLT_01_") + plate + ".ASM into SLD_SLIDER_01.ASM"), 1)
        << plate << "\n" << output;
  EXPECT_EQ(count("[note] UDF CENTER_RAIL placed in SLD_SLIDER_01.ASM"), 1) << output;
  EXPECT_EQ(count("[note] UDF BALANCEPLT_H placed in SLD_CORE.ASM"), 4) << output;
  for (const char* line :
       {"[model] renamed FLAT_SCREW.PRT to SLD_F_M5X12.PRT",
        "[model] renamed SAP.ASM to SLD_SAP40X100C.ASM", "[model] renamed SCREW.PRT to SLD_SCREW_M6X12.PRT",
        "[model] renamed CENTER_RAIL.ASM to SLD_CENTER_RAIL16X80I.ASM",
        "[model] renamed BALANCE_PLATE.ASM to SLD_BALANCE_PLATE30X60.ASM",
        "  d3 = 25\n  d4 = 80\n"})
    EXPECT_EQ(count(line), 1) << line << "\n" << output;
  // The redefinition to 40 x 150 is asked about, taken back: the plate keeps its 30 x 100
  // until the 25 x 80 that fits.
  EXPECT_EQ(count("[message box]"), 1) << output;
  EXPECT_EQ(count("[message box] \"重定义后的耐磨板放不下 SLD_WEAR_PLATE_01_02：\\n超出行位 SLD_SLIDER_01 的底面\\n"
                  "与 SLD_WEAR_PLATE_01_03 重叠\\n与 SLD_CENTER_RAIL16X80I 重叠\\n"
                  "“确定”照此修改，“取消”恢复原尺寸并返回修改。\" [OK Cancel] -> Cancel\n"),
            1)
      << output;
  const size_t asked = output.find("[message box]");
  EXPECT_NE(output.find("dimensions of SLD_WEAR_PLATE_01_02.PRT (regenerations: 2):\n  d0 = 0.4\n  d1 = 8\n"
                        "  d2 = 90\n  d3 = 30\n  d4 = 100\n",
                        asked),
            std::string::npos)
      << output;
  EXPECT_EQ(count("refused"), 0) << output;
  // Where they stand in the slider's frame: the adjustment plate assembly at the point picked
  // on the back, at the back's middle height, its outer face on the back (its z along the
  // slide) and its length across it, a screw in each of its four holes, along the slide into
  // the body; the wear plates' middles and the center rail's back end at the picked points,
  // under the slider's bottom, the first two with a screw in each of their four holes, the
  // third turned across the slide with its two screws; and none of them found by the mold
  // check.
  for (const char* placed : {"176 SLD_SAP40X100C.ASM  placed  at (140 0 -25) x (0 1 0) y (0 0 1) z (1 0 0)",
                             "21 SLD_SCREW_M6X16.PRT  placed  at (140 35 -15) x (0 1 0) y (0 0 1) z (1 0 0)",
                             "22 SLD_SCREW_M6X16.PRT  placed  at (140 -35 -35) x (0 1 0) y (0 0 1) z (1 0 0)",
                             "23 SLD_SCREW_M6X16.PRT  placed  at (140 -35 -15) x (0 1 0) y (0 0 1) z (1 0 0)",
                             "24 SLD_SCREW_M6X16.PRT  placed  at (140 35 -35) x (0 1 0) y (0 0 1) z (1 0 0)",
                             "182 SLD_WEARPLT_01_01.ASM  placed  at (55 -25 -50)",
                             "188 SLD_WEARPLT_01_02.ASM  placed  at (55 25 -50)",
                             "194 SLD_WEARPLT_01_03.ASM  placed  at (120 0 -50)",
                             // The wear plates' screws up from the plates' lower face into the
                             // body, the center rail's from the rail's.
                             "21 SLD_SCREW_M6X12.PRT  placed  at (90 -18 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "22 SLD_SCREW_M6X12.PRT  placed  at (20 -32 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "23 SLD_SCREW_M6X12.PRT  placed  at (20 -18 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "24 SLD_SCREW_M6X12.PRT  placed  at (90 -32 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "20 SLD_WEAR_PLATE_01_03.PRT  placed  at (120 0 -50) x (0 1 0) y (-1 0 0) z (0 0 1)",
                             "21 SLD_F_M5X12.PRT  placed  at (118 18 -56) x (0 1 0) y (1 0 0) z (0 0 -1)",
                             "22 SLD_F_M5X12.PRT  placed  at (122 -18 -56) x (0 1 0) y (1 0 0) z (0 0 -1)",
                             // The redefined plate's two screws.
                             "21 SLD_SCREW_M6X12.PRT  placed  at (83 29.5 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "22 SLD_SCREW_M6X12.PRT  placed  at (27 20.5 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "21 SLD_SCREW_M6X16.PRT  placed  at (95 0 -59) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "203 SLD_CENTER_RAIL16X80I.ASM  placed  at (110 0 -50)"})
    EXPECT_GE(count(placed), 1) << placed << "\n" << output;
  const size_t check = output.find("\ncheck-mold:\n");
  ASSERT_NE(check, std::string::npos) << output;
  const std::string findings = output.substr(check, output.find("\nsession ended", check) - check);
  EXPECT_NE(findings.find("\n  consistent\n"), std::string::npos) << findings;
  // The plates stand in their pockets and their screws in the plates' holes and the body's:
  // no clash of the slider's parts names them.
  const size_t clashes = output.find("\nclashes of SLD_SLIDER_01.ASM");
  const size_t mold = output.find("\nclashes of SLD.ASM");
  ASSERT_NE(clashes, std::string::npos) << output;
  ASSERT_NE(mold, std::string::npos) << output;
  const std::string clash_lines = output.substr(clashes, mold - clashes);
  for (const char* part : {"SAP40X100C", "SCREW_M6X12", "WEAR_PLATE", "F_M5X12", "CENTER_RAIL", "SCREW_M6X16"})
    EXPECT_EQ(clash_lines.find(part), std::string::npos) << part << "\n" << clash_lines;
  // The angular pins' holders stand side by side, each pin in its own holder's bore, each
  // holder's screws in its counterbored holes; each rail's screw and dowel pin in the rail's
  // holes; the locking block's screw in its hole, the adjustment plates' seat under the block.
  for (const char* part : {"AGP_HOLDER", "SCREW_AGPH", "AGP_PIN", "GUIDERAIL", "SCREW_GR", "DOWELPIN_GR", "LOCKBLOCK",
                           "SCREW_LB", "SAP_SEAT"})
    EXPECT_EQ(clash_lines.find(part), std::string::npos) << part << "\n" << clash_lines;
  // The angular pins stand in their holes through the body; in the mold, regenerated, the
  // wear plates and the center rail lie in the slider's seat in the B plate.
  auto clash_of = [](const std::string& lines, const std::string& a, const std::string& b) {
    for (size_t at = 0, end; at < lines.size(); at = end + 1) {
      end = std::min(lines.find('\n', at), lines.size());
      const std::string line = lines.substr(at, end - at);
      if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return line;
    }
    return std::string();
  };
  EXPECT_EQ(clash_of(clash_lines, "SLD_SLIDER_01.PRT", "AGP_PIN"), "");
  EXPECT_NE(output.find("\nregenerated SLD.ASM"), std::string::npos) << output;
  const std::string mold_lines = output.substr(mold, output.find("\nsession ended", mold) - mold);
  for (const char* part : {"WEAR_PLATE", "CENTER_RAIL"}) EXPECT_EQ(clash_of(mold_lines, "_B_PLATE", part), "");
  // The whole mold has no clash: the slider's parts, the balance plates (beside the return
  // pins, each screw in its plate's counterbored hole) and the rest; the workpiece and the
  // machine's platen are reference bodies, left out.
  EXPECT_EQ(clash_of(mold_lines, "mm3", ""), "") << mold_lines;
  EXPECT_NE(mold_lines.find("\n  no clashes\n"), std::string::npos) << mold_lines;
  for (const char* part : {"SLD_WORKPIECE.PRT (103)", "SLD_INJECTOR_MACHINE.PRT (102)"})
    EXPECT_NE(mold_lines.find(std::string("reference body, left out: ") + part), std::string::npos) << mold_lines;
  // The pictures of the wear plate dialog and of the redefinition, each with its preview.
  for (const char* picture : {"wear_plate.svg", "wear_plate_redefine.svg"}) {
    const std::string svg = work.ReadFile(picture);
    EXPECT_NE(svg.find("<image"), std::string::npos) << picture;
  }
  EXPECT_NE(work.ReadFile("wear_plate.svg").find("添加耐磨板"), std::string::npos);
  EXPECT_NE(work.ReadFile("wear_plate_redefine.svg").find("耐磨板重定义"), std::string::npos);
}

}  // namespace
