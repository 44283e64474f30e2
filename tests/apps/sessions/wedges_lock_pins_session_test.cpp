// The wedge and runner lock pin section of the second standard components example, run in
// the command-line host with the built module on the shipped installation folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/example_session.h"

namespace wedges_lock_pins_session_test {

namespace {

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(WedgesAndLockPinsSession, WedgesOnBothSidesAndLockPinsBetweenTheStackedPlates) {
  testing_support::TempDir work;
  const std::string output = testing_support::RunExampleSession("standard_components_b", work);
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  for (const char* line : {
           // Horizontal wedges in the cavity: the part, its assembly and the M8 screw named.
           "[model] renamed WEDGE.PRT to WDG_WEDGE20X25X40.PRT", "[model] renamed WEDGE.ASM to WDG_WEDGE20X25X40.ASM",
           "[model] renamed SCREW.PRT to WDG_SCREW_M8X25.PRT",
           // Vertical wedges in the core with spring washers.
           "[model] renamed WEDGE_W.ASM to WDG_WEDGE_W16X20X30.ASM",
           "[model] renamed SPRING_WASHER.PRT to WDG_SPRING_WASHER6.PRT",
           // Where they stand: each wedge's face the installation height (1) in from the parting
           // face it was picked on, its width out from the pocket's edge (Y 100 in the cavity,
           // X 70 in the core), its height into the plate, its screw sunk in it 10 or 8 across.
           "    41 WDG_WEDGE20X25X40.PRT  placed  at (-50 100 1) x (0 1 0) y (-1 0 0) z (0 0 1)",
           "    42 WDG_SCREW_M8X25.PRT  placed  at (-50 110 1) x (0 -1 0) y (-1 0 0) z (0 0 -1)",
           "    41 WDG_WEDGE_W16X20X30.PRT  placed  at (70 20 -1.5) x (1 0 0) y (0 -1 0) z (0 0 -1)",
           "    42 WDG_SCREW_M6X20.PRT  placed  at (78 20 -1.5) x (-1 0 0) y (0 -1 0) z (0 0 1)",
           "    43 WDG_SPRING_WASHER6.PRT  placed  at (78 20 -7.5) x (-1 0 0) y (0 -1 0) z (0 0 1)",
           // The lock pin's catalogue values and D after the picks; the pin from under its set
           // screw through the top clamp plate (30) and the runner stripper plate (25) to the A
           // plate, 55 - 6 - 14 - 10 + 4 long, and its set screw; then the HASCO values of the pin 8.
           "  2441 = m16x14", "highlighted point G2 of WDG_GATE_INSERT.PRT", "  2454 = 6.17 mm",
           "[model] renamed RLP.PRT to WDG_RLP8X29.PRT", "[model] renamed SETSCREW.PRT to WDG_SETSCREW_M16X14.PRT",
           "  2441 = m16x16"})
    EXPECT_TRUE(printed(line)) << line << "\n" << output;
  // One set at each of the two gate points: the set screw's hole in the top clamp plate, the
  // pin's hole in the runner stripper plate, the gate and the sprue hole.
  for (const char* udf : {"UDF RLP_SCREWHOLE placed in WDG_TOP_PLATE.PRT", "UDF RLP_SETSCREW placed in WDG_SPRUE_SYS.ASM",
                          "UDF RLP_HOLE1_RSP placed in WDG_RUNNER_STR_PLATE.PRT",
                          "UDF POINT_GATE placed in WDG_GATE_INSERT.PRT", "UDF SPRUE_HOLE placed in WDG_A_PLATE.PRT"})
    EXPECT_EQ(Count(output, udf), 2u) << udf << "\n" << output;
  EXPECT_FALSE(printed("不是正数")) << output;
  // Three rows after Add and Reduce: three pockets in the cavity; two in the core.
  EXPECT_EQ(Count(output, "UDF WEDGE_CV_X placed in WDG_CAVITY.ASM"), 3u) << output;
  EXPECT_EQ(Count(output, "UDF WEDGE_WCR_Y placed in WDG_CORE.ASM"), 2u) << output;
  // The whole mold's clashes: none names a wedge, its screw or washer, the insert, a puller
  // bolt A, the locating ring, the sprue bushing's or the ring's screw (what stays are the
  // placeholder models of the machine and the workpiece, and parts of the base itself).
  const size_t clashes = output.find("clashes of WDG.ASM");
  ASSERT_NE(clashes, std::string::npos) << output;
  for (size_t line = output.find('\n', clashes) + 1; output.compare(line, 2, "  ") == 0;
       line = output.find('\n', line) + 1) {
    const std::string text = output.substr(line, output.find('\n', line) - line);
    if (text.find("INJECTOR_MACHINE") != std::string::npos || text.find("WORKPIECE") != std::string::npos) continue;
    for (const char* part : {"WEDGE", "WDG_SCREW_M", "SPRING_WASHER", "GATE_INSERT", "PULLERBOLT_A", "LOCATING_RING",
                             "SCREW_LOC", "SCREW_SPRUE", "SUPPORT_PIN", "SP_BUSHING"})
      EXPECT_EQ(text.find(part), std::string::npos) << text;
  }
  EXPECT_TRUE(work.Exists("wedge_preview.svg"));
  const std::string svg = work.ReadFile("wedge_preview.svg");
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);  // the dash-dot centre lines
  EXPECT_NE(svg.find("Datum"), std::string::npos);
}

// Runner lock pins at the example insert's two gate points, in pin-point molds of two sizes,
// with and without a set screw: each pin hangs from H (and its set screw) below the mold's top
// face down through the top clamp plate and the runner stripper plate to the runner on the A
// plate's face, in the holes its groups cut, and the mold check finds nothing on it.
TEST(WedgesAndLockPinsSession, ALockPinHangsFromUnderItsSetScrewToTheRunner) {
  const struct {
    const char* base;
    const char* size;       // the rebuild's size selections
    const char* set_screw;  // check box 2439
    const char* pin;        // the pin's model: 8 across, its length
    double head_top;        // Z of the pin's head in the sprue system, which stands on the mold's top
                            // face: H (6) and the set screw (14) below it
  } cases[] = {{"DAI 250 x 300, set screw", "", "on", "WDG_RLP8X29.PRT", -(6 + 14)},
               {"DAI 350 x 400, no set screw", "select 2015 350\nselect 2016 400\n", "off", nullptr, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.base);
    testing_support::TempDir work;
    const std::string script =
        std::string("start\nrun NewProJect\nset 2000 w\nset 2001 WDG\nclick 1\n"
                    "open $install/examples/standard_components_b/cavity_insert.asm\n"
                    "moldbase-build 示例/LKM_CI2530.txt\nopen wdg.asm\nrun MoldBaseDF\nselect 2012 细水口\n"
                    "select 2017 DAI型\n") +
        c.size +
        "click IDOK\nopen wdg_cavity.asm\nrun RunnerLockPin\nclick 2455\npick surface INSERT_BOTTOM\n"
        "pick point G1\npick done\nset 2427 6\ncheck 2439 " + c.set_screw +
        "\nclick 1\nclick 2\ncomponents wdg_sprue_sys\ncheck-mold wdg\nclashes wdg_cavity\nsave\n";
    int status = 0;
    const std::string output = testing_support::RunSession(script, work, &status);
    ASSERT_EQ(status, 0) << output;
    // Two pins (with their set screws) in the sprue system, their z axes down the mold.
    const size_t listed = output.find("components of WDG_SPRUE_SYS.ASM");
    ASSERT_NE(listed, std::string::npos) << output;
    const std::string sprue = output.substr(listed, output.find("\ncheck-mold", listed) - listed);
    EXPECT_EQ(Count(sprue, "_RLP8X"), 2u) << sprue;
    EXPECT_EQ(Count(sprue, "_SETSCREW_"), std::string(c.set_screw) == "on" ? 2u : 0u) << sprue;
    if (c.pin) {
      for (const char* y : {"30", "-30"}) {
        std::ostringstream at;
        at << c.pin << "  placed  at (0 " << y << " " << c.head_top << ") x (1 0 0) y (0 -1 0) z (0 0 -1)";
        EXPECT_NE(sprue.find(at.str()), std::string::npos) << at.str() << "\n" << sprue;
      }
    }
    // The check judges the pins from their heads to their ends; nothing of them clashes.
    const size_t check = output.find("\ncheck-mold:\n");
    ASSERT_NE(check, std::string::npos) << output;
    const std::string findings = output.substr(check, output.find("\nclashes of", check) - check);
    EXPECT_EQ(findings.find("lock pin"), std::string::npos) << findings;
    EXPECT_EQ(findings.find("set screw"), std::string::npos) << findings;
    const size_t clashes_at = output.find("\nclashes of", check);
    const std::string clashes = output.substr(clashes_at, output.find("\nsession ended", clashes_at) - clashes_at);
    EXPECT_EQ(clashes.find("_RLP8X"), std::string::npos) << clashes;
    EXPECT_EQ(clashes.find("_SETSCREW_"), std::string::npos) << clashes;
    // The set screw's bore in the top clamp plate is one tapped hole of its size (M16) as deep
    // as the pin's head and the screw, its solid at the tap drill.
    if (c.pin) {
      const nlohmann::json plate = nlohmann::json::parse(work.ReadFile("wdg_top_plate.prt"));
      std::vector<std::vector<double>> tapped;
      for (const auto& f : plate["features"])
        if (f.value("name", "") == "RLP_SCREW_HOLE" && f.contains("solid") && f["solid"]["kind"] == "hole")
          tapped.push_back({f["solid"]["thread_diameter"], f["solid"]["depth"]});
      EXPECT_EQ(tapped, (std::vector<std::vector<double>>{{16, 25}, {16, 25}}));
    }
  }
}

}  // namespace

}  // namespace wedges_lock_pins_session_test
