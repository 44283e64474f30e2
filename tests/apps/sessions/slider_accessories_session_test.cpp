// The example session of the slider accessories, run in the command-line host with the built
// module on the shipped installation folder: a new slider placed in a pin-point mold base of
// 350 x 400, with a crosswise adjustment plate and its two screws in a pocket of its inclined
// back, three wear plates (one assembly on four screws at two points, one crosswise), a
// center rail and the two-point wear plates redefined, and balance plates on the core; the
// mold check finds nothing but what the example declares, nothing clashes in the slider nor in the mold, and the
// workpiece and the machine's platen are left out as reference bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "apps/placed_findings.h"
#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace slider_accessories_session_test {

namespace {

TEST(SliderAccessoriesSession, TheExamplePlacesEveryAccessoryAndRedefinesTheWearPlates) {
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
  // One wear plate assembly for the two points of the first run, one for the crosswise plate.
  EXPECT_EQ(count("[model] assembled SLD_WEARPLT_01_01.ASM into SLD_SLIDER_01.ASM"), 2) << output;
  EXPECT_EQ(count("[model] assembled SLD_WEARPLT_01_02.ASM into SLD_SLIDER_01.ASM"), 1) << output;
  EXPECT_EQ(count("SLD_WEARPLT_01_03"), 0) << output;
  EXPECT_EQ(count("[note] UDF CENTER_RAIL placed in SLD_SLIDER_01.ASM"), 1) << output;
  EXPECT_EQ(count("[note] UDF BALANCEPLT_H placed in SLD_CORE.ASM"), 4) << output;
  for (const char* line :
       {"[model] renamed FLAT_SCREW.PRT to SLD_F_M5X12.PRT",
        "[model] renamed SAP.ASM to SLD_SAP30X80C.ASM", "[model] renamed SCREW.PRT to SLD_SCREW_M6X12.PRT",
        "[model] renamed CENTER_RAIL.ASM to SLD_CENTER_RAIL16X80I.ASM",
        "[model] renamed BALANCE_PLATE.ASM to SLD_BALANCE_PLATE30X60.ASM",
        "  d3 = 25\n  d4 = 80\n"})
    EXPECT_EQ(count(line), 1) << line << "\n" << output;
  // The redefinition asks nothing; its plate keeps its thickness and takes the 25 x 80.
  EXPECT_EQ(count("[message box]"), 0) << output;
  EXPECT_EQ(count("refused"), 0) << output;
  // Where they stand in the slider's frame: the adjustment plate assembly at the point picked
  // on the back, 20 below its top edge, 21 down the back inclined by 17 degrees from x -25,
  // its outer face on the back (its z the back's normal) and its length across it, a screw in
  // each of its two holes, into the body; the wear plates' middles and the center rail's back
  // end at the picked points, under the slider's bottom, the first two with a screw in each of
  // their four holes (two after the redefinition), the third turned across the slide with its
  // two screws; and none of them found by the mold check.
  for (const char* placed : {"170 SLD_SAP30X80C.ASM  placed  at (-18.8602 0 -20.0824) x (0 1 0) "
                             "y (-0.292372 0 0.956305) z (0.956305 0 0.292372)",
                             "21 SLD_SCREW_M5X12.PRT  placed  at (-20.3221 28 -15.3009)",
                             "22 SLD_SCREW_M5X12.PRT  placed  at (-17.3983 -28 -24.8639)",
                             "176 SLD_WEARPLT_01_01.ASM  placed  at (-110 -25 -50)",
                             "182 SLD_WEARPLT_01_01.ASM  placed  at (-110 25 -50)",
                             "188 SLD_WEARPLT_01_02.ASM  placed  at (-45 0 -50)",
                             // The wear plates' screws up from the plates' lower face into the
                             // body, the center rail's from the rail's.
                             "21 SLD_SCREW_M6X12.PRT  placed  at (-75 -18 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "22 SLD_SCREW_M6X12.PRT  placed  at (-145 -32 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "20 SLD_WEAR_PLATE_01_02.PRT  placed  at (-45 0 -50) x (0 1 0) y (-1 0 0) z (0 0 1)",
                             "21 SLD_F_M5X12.PRT  placed  at (-47 18 -56) x (0 1 0) y (1 0 0) z (0 0 -1)",
                             "22 SLD_F_M5X12.PRT  placed  at (-43 -18 -56) x (0 1 0) y (1 0 0) z (0 0 -1)",
                             // The redefined plates' two screws each.
                             "21 SLD_SCREW_M6X12.PRT  placed  at (-82 -20.5 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "22 SLD_SCREW_M6X12.PRT  placed  at (-138 20.5 -58) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "21 SLD_SCREW_M6X16.PRT  placed  at (-70 0 -59) x (1 0 0) y (0 -1 0) z (0 0 -1)",
                             "197 SLD_CENTER_RAIL16X80I.ASM  placed  at (-55 0 -50)"})
    EXPECT_GE(count(placed), 1) << placed << "\n" << output;
  const size_t check = output.find("\ncheck-mold:\n");
  ASSERT_NE(check, std::string::npos) << output;
  // The mold check finds nothing but what the example declares it keeps (the pin-point base's
  // puller bolts A), and nothing of the slider's.
  std::vector<std::string> declared;
  for (size_t at = script.find("\nexpect finding \""); at != std::string::npos;
       at = script.find("\nexpect finding \"", at + 1)) {
    const size_t text = at + std::string("\nexpect finding \"").size();
    declared.push_back(script.substr(text, script.find('"', text) - text));
  }
  const std::vector<std::vector<std::string>> checks = testing_support::CheckMoldSteps(output);
  ASSERT_FALSE(checks.empty()) << output;
  for (const std::string& finding : checks.back()) {
    EXPECT_TRUE(finding == "consistent" ||
                std::any_of(declared.begin(), declared.end(),
                            [&finding](const std::string& text) { return finding.find(text) != std::string::npos; }))
        << finding;
    EXPECT_EQ(finding.find("SLD_SLIDER"), std::string::npos) << finding;
  }
  // The plates stand in their pockets and their screws in the plates' holes and the body's:
  // no clash of the slider's parts names them.
  const size_t clashes = output.find("\nclashes of SLD_SLIDER_01.ASM");
  const size_t mold = output.find("\nclashes of SLD.ASM");
  ASSERT_NE(clashes, std::string::npos) << output;
  ASSERT_NE(mold, std::string::npos) << output;
  const std::string clash_lines = output.substr(clashes, mold - clashes);
  for (const char* part : {"SAP30X80C", "SCREW_M5X12", "SCREW_M6X12", "WEAR_PLATE", "F_M5X12", "CENTER_RAIL",
                           "SCREW_M6X16"})
    EXPECT_EQ(clash_lines.find(part), std::string::npos) << part << "\n" << clash_lines;
  // The angular pins' holders stand side by side, each pin in its own holder's bore, each
  // holder's screws in its counterbored holes; each rail's screw and dowel pin in the rail's
  // holes; the locking block's screw in its hole, its heel on the inclined back.
  for (const char* part : {"AGP_HOLDER", "SCREW_AGPH", "AGP_PIN", "GUIDERAIL", "SCREW_GR", "DOWELPIN_GR", "LOCKBLOCK",
                           "SCREW_LB"})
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

}  // namespace slider_accessories_session_test
