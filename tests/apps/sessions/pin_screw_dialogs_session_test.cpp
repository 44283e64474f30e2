// The example session of the pin and screw dialogs, run in the command-line host with the
// built module on the shipped installation folder (which it only reads).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "runner.h"
#include "support/temp_dir.h"
#include "win32/file_system.h"

namespace pin_screw_dialogs_session_test {

namespace {

TEST(PinScrewDialogsSession, TheExampleSetsEveryPinAndScrew) {
  std::string script;
  ASSERT_TRUE(win32::ReadFileBytes(std::string(TARNIS_SOURCE_DIR) + "/examples/pin_screw_dialogs.tarnis", script));
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out).Run(script), 0) << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  // Guide pins: the proposal of the diameter 25, the refused side, OK, then a Cancel that
  // leaves the positions of that OK.
  EXPECT_TRUE(printed("  3210 = 100\n  3214 = 124\n  3217 = 122\n")) << output;
  EXPECT_TRUE(printed("[message box] \"推板模具导柱不能安装在定模侧。\" [OK] -> OK")) << output;
  EXPECT_TRUE(printed("  DIA_GPIN = 25\n  GPX1 = 100\n  GPY1 = 124\n  GPY4 = 122\n  GBUSHTYPE = Straight\n")) << output;
  EXPECT_TRUE(printed("  3210 = 90\n  3211 = 90\n  3212 = 90\n  3213 = 90\n  3214 = 102\n")) << output;
  EXPECT_TRUE(printed("  GPX1 = 100\n  GPX2 = 100\n  GPX3 = 100\n  GPX4 = 100\n  GPY1 = 124\n  GPY4 = 122\n")) << output;
  // Six ejector guide pins, pin 5 across the centre line; the return pins' screw.
  EXPECT_TRUE(printed("[dialog] opened 2127 \"   中托边位置(5-6支)\" (modal)")) << output;
  EXPECT_TRUE(printed("  QTY_EGP = 6\n  EGPLENGTH = 130\n  EGP_S2 = 25\n  EGPX5 = 40\n  EGPY5 = -20\n")) << output;
  EXPECT_TRUE(printed("  DIA_RP = 20\n  RPX1 = 62\n  RPY1 = 136\n  RP_T = 1\n  LENGTH_RPSCREW = 30\n")) << output;
  // The cavity-side table of 16 with a typed cell, the core sides apart, the ejector plates.
  EXPECT_TRUE(printed("  QTY_CVSCREW = 16\n  LENGTH_CVSCREW = 35\n  CVSCREWX1 = 95\n  CVSCREWY1 = 110\n"
                      "  CVSCREWY5 = 77\n  CVSCREWY6 = 79\n  CVSCREWY16 = -16\n"))
      << output;
  EXPECT_TRUE(printed("  QTY_CRSCREW = 5\n  QTY_CRSCREWL = 3\n  QTY_CRSCREWR = 5\n  CRSCREWLY3 = 5\n")) << output;
  EXPECT_TRUE(printed("  DIA_EPSCREW = 10\n  LENGTH_EPSCREW = 25\n  QTY_EPSCREW = 12\n  EPSCREWX2 = -60\n")) << output;
  // The pin-point base: the support pins' stroke and bolt, the coaxial shoulder bolts (bolt B
  // the top clamp plate's 30 less the 16 bolt's head of 11 and 1).
  EXPECT_TRUE(printed("  3412 = 117\n")) << output;
  EXPECT_TRUE(printed("  LENGTH_SPIN = 233\n  STROKE_A = 120\n  SPHOLEDP = 25\n  LENGTH_SHDBOLTA = 145\n")) << output;
  EXPECT_TRUE(printed("  SHDBOLTTYPE = 同轴式\n  DIA_SHDBOLT = 16\n  LENGTH_SHDBOLTB = 18.0\n  SHDBOLTAX1 = 95\n"
                      "  SHDBOLTBX4 = 95\n"))
      << output;
  EXPECT_TRUE(printed("[dialog] closed 2003 \"   模架定义\": IDCANCEL")) << output;
  // The pictures: the guide pins with their preview, the ejector-plate screws' table.
  const std::string pins = work.ReadFile("pin_screw_dialogs_guide_pins.svg");
  for (const char* text : {">   导柱导套参数<", ">L1:45 mm<", ">直身导套<", "data:image/"})
    EXPECT_NE(pins.find(text), std::string::npos) << text;
  const std::string screws = work.ReadFile("pin_screw_dialogs_ejector_plate_screws.svg");
  for (const char* text : {">   针板螺丝参数<", ">纵向坐标<", ">-24<", ">12<"})
    EXPECT_NE(screws.find(text), std::string::npos) << text;
}

}  // namespace

}  // namespace pin_screw_dialogs_session_test
