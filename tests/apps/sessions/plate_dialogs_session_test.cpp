// The example session of the plate and accessory dialogs, run in the command-line host with
// the built module on the shipped installation folder (which it only reads); and the host's
// dimensions step.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runner.h"
#include "support/temp_dir.h"

namespace plate_dialogs_session_test {

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PlateDialogsSession, TheExampleEditsThePlatesPicksOneAndRegeneratesTheMachine) {
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  ASSERT_EQ(tarnis_host::SessionRunner(options, out)
                .Run(ReadAll(std::string(TARNIS_SOURCE_DIR) + "/examples/plate_dialogs.tarnis")),
            0)
      << out.str();
  const std::string output = out.str();
  auto printed = [&output](const std::string& text) { return output.find(text) != std::string::npos; };
  // The plate list and the dialogs opened from it, the space block's stroke as typed.
  EXPECT_TRUE(printed("[dialog] opened 2087 \"   模板参数列表\" (modal)\n")) << output;
  EXPECT_TRUE(printed("[dialog] opened 2085 \"   B板参数\" (modal)\nrecord:\n  CLEARANCE_TYPE = 1\n")) << output;
  EXPECT_TRUE(printed("  2104 = 最大顶出距离: 40 mm\n")) << output;
  EXPECT_TRUE(printed("  2104 = 最大顶出距离: 60 mm\n")) << output;
  // After the list: the plates' values, and positions the space blocks moved kept.
  EXPECT_TRUE(printed("  THICKNESS_B = 70\n  CLEARANCE_TYPE = 1\n  SBLAYOUT = 横向\n  THICKNESS_SB = 100\n  RPX1 = 87\n"))
      << output;
  // The right click on the A plate opened its dialog.
  EXPECT_TRUE(printed("[dialog] opened 2084 \"   A板参数\" (modal)\ntexts of the dialog:\n  2053 = 50\n")) << output;
  EXPECT_TRUE(printed("  THICKNESS_A = 60\n")) << output;
  EXPECT_TRUE(printed("  3139 = A板框底厚度: 25 mm\n")) << output;
  // The machine: its warning, then its model set and regenerated once.
  EXPECT_TRUE(printed("[message box] \"模架已经与注塑机Tie Bars干涉！")) << output;
  EXPECT_TRUE(printed("  INJECTORMSUPPLIER = 震雄\n  INJECTORMTYPE = JM88\n")) << output;
  EXPECT_TRUE(printed("dimensions of PLD_INJECTOR_MACHINE.PRT (regenerations: 1):\n  d0 = 0.5\n")) << output;
  EXPECT_TRUE(printed("  d12 = 355\n")) << output;
  EXPECT_TRUE(printed("[dialog] closed 2003 \"   模架定义\": IDCANCEL")) << output;
  // The pictures: the plate list with its rows, the machine dialog with the chosen machine.
  const std::string list = ReadAll(work.path() + "/plate_dialogs_plate_list.svg");
  for (const char* text : {">模板名称<", ">B板<", ">70<", ">方铁<", ">100<", ">P20<", ">正常<"})
    EXPECT_NE(list.find(text), std::string::npos) << text;
  const std::string machine = ReadAll(work.path() + "/plate_dialogs_machine.svg");
  for (const char* text : {">   注塑机参数<", ">JM88<", ">355<", ">保存数据<"})
    EXPECT_NE(machine.find(text), std::string::npos) << text;
  // The ejector plates' dialogs from the list, the clearance chosen in the first written; the
  // save dialogs of the machine and of the mold base, cancelled, each with its picture.
  EXPECT_TRUE(printed("[dialog] closed 2091 \"   顶针面板参数\": IDOK\n")) << output;
  EXPECT_TRUE(printed("record:\n  CLEARANCE_EP = 4\n")) << output;
  EXPECT_TRUE(printed("[dialog] closed 2094 \"   顶针底板参数\": IDOK\n")) << output;
  EXPECT_TRUE(printed("[dialog] opened 2164 \"   保存注塑机数据\" (modal)\ntexts of the dialog:\n  2356 = 520\n")) << output;
  EXPECT_TRUE(printed("[dialog] closed 2165 \"   保存模架参数\": IDCANCEL\n")) << output;
  for (const auto& [file, text] : std::vector<std::pair<std::string, std::string>>{
           {"plate_dialogs_retainer_plate.svg", ">   顶针面板参数<"},
           {"plate_dialogs_ejector_plate.svg", ">   顶针底板参数<"},
           {"plate_dialogs_machine_save.svg", ">   保存注塑机数据<"},
           {"plate_dialogs_moldbase_save.svg", ">   保存模架参数<"}})
    EXPECT_NE(ReadAll(work.path() + "/" + file).find(text), std::string::npos) << file;
}

TEST(PlateDialogsSession, TheDimensionsStepNeedsAModelInSession) {
  testing_support::TempDir work;
  std::ostringstream out;
  tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, TARNIS_INSTALL_DIR, work.path()};
  EXPECT_EQ(tarnis_host::SessionRunner(options, out).Run("start\ndimensions NO_SUCH_MODEL\n"), 1);
  EXPECT_NE(out.str().find("line 2: no model NO_SUCH_MODEL in session"), std::string::npos) << out.str();
  std::ostringstream typed;
  const std::string script =
      "open $install/mold_model/common/injector_machine.prt\ndimensions injector_machine.prt\n"
      "dimensions injector_machine.asm\n";
  EXPECT_EQ(tarnis_host::SessionRunner(options, typed).Run(script), 1);
  EXPECT_NE(typed.str().find("dimensions of INJECTOR_MACHINE.PRT (regenerations: 0):\n  d0 = 0.5\n"),
            std::string::npos)
      << typed.str();
  EXPECT_NE(typed.str().find("line 3: no model injector_machine.asm in session"), std::string::npos) << typed.str();
}

}  // namespace

}  // namespace plate_dialogs_session_test
