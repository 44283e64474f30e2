// The project, parameter settings, about and help dialogs driven through session scripts in
// the command-line host with the built module, on a copy of the installation folder whose
// parameter settings file a script may rewrite.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "runner.h"
#include "support/temp_dir.h"

namespace project_dialogs_session_test {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProjectDialogsSession : public ::testing::Test {
 protected:
  // The installation folder, every entry linked, except text\Parameter.txt, which is a copy.
  void SetUp() override {
    const fs::path shipped(TARNIS_INSTALL_DIR);
    const fs::path copy(install_.path());
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "text") fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
    fs::create_directory(copy / "text");
    for (const auto& entry : fs::directory_iterator(shipped / "text")) {
      const fs::path target = copy / "text" / entry.path().filename();
      if (entry.path().filename() == "Parameter.txt") {
        fs::copy_file(entry.path(), target);
      } else if (entry.is_directory()) {
        fs::create_directory_symlink(entry.path(), target);
      } else {
        fs::create_symlink(entry.path(), target);
      }
    }
  }

  int Run(const std::string& script) {
    tarnis_host::RunnerOptions options{TARNIS_MODULE_PATH, install_.path(), work_.path()};
    tarnis_host::SessionRunner runner(options, out_);
    return runner.Run(script);
  }
  bool Printed(const std::string& text) const { return out_.str().find(text) != std::string::npos; }
  size_t Count(const std::string& text) const {
    size_t n = 0;
    for (size_t at = out_.str().find(text); at != std::string::npos; at = out_.str().find(text, at + 1)) ++n;
    return n;
  }

  testing_support::TempDir install_;
  testing_support::TempDir work_;
  std::ostringstream out_;
};

TEST_F(ProjectDialogsSession, TheExampleDrivesEveryDialogAndLeavesTheSettingsFileAsShipped) {
  const std::string script = ReadText(fs::path(TARNIS_SOURCE_DIR) / "examples" / "project_and_help.tarnis");
  ASSERT_EQ(Run(script), 0) << out_.str();
  EXPECT_TRUE(Printed("[message box] \"请输入项目名称和零件前缀。\" [OK] -> OK")) << out_.str();
  EXPECT_EQ(Count("[dialog] closed 2332 \"   项目定义\": IDOK"), 2u) << out_.str();
  EXPECT_TRUE(Printed("[dialog] closed 2233 \"\": IDOK"));
  EXPECT_TRUE(Printed("[dialog] closed 2235 \"   操作规程\": IDOK"));
  EXPECT_EQ(Count("[message] 数据已经保存在相应的文件中"), 0u);  // the example saves nothing
  for (const char* picture : {"project.svg", "parameters.svg", "about.svg", "help.svg"})
    EXPECT_TRUE(work_.Exists(picture)) << picture;
  EXPECT_EQ(install_.ReadFile("text/Parameter.txt"),
            ReadText(fs::path(TARNIS_INSTALL_DIR) / "text" / "Parameter.txt"));
}

TEST_F(ProjectDialogsSession, TheParameterPageWritesWhatTheDesignerTyped) {
  ASSERT_EQ(Run("start\nrun NewProJect\nselect 3052 参数设置\n"
                "click-cell 3115 MATERIAL 设置值\nset 1001 P20\n"
                "click-cell 3115 SUPPLIER 设置值\nset 1001 \"LKM HK\"\nclick 3116\n"
                "click-cell 3115 SUPPLIER 设置值\nset 1001 LKM\nclick 3116\nclick 2\n"),
            0)
      << out_.str();
  // A blank would split the record: refused, nothing written; then saved without it.
  EXPECT_TRUE(Printed("数据没有保存")) << out_.str();
  EXPECT_EQ(Count("[message] 数据已经保存在相应的文件中"), 1u) << out_.str();
  const std::string file = install_.ReadFile("text/Parameter.txt");
  EXPECT_NE(file.find("# MATERIAL P20\r\n"), std::string::npos) << file;
  EXPECT_NE(file.find("# SUPPLIER LKM\r\n"), std::string::npos) << file;
}

TEST_F(ProjectDialogsSession, EditingAProjectWritesItsParametersOnTheMoldBaseAssembly) {
  nlohmann::json model = nlohmann::json::parse(ReadText(fs::path(TARNIS_INSTALL_DIR) / "mold_model" / "common" /
                                                        "moldbase.asm"));
  model["name"] = "p7_moldbase";
  // The plate and component sub-assemblies stay out: only the project parameters matter here.
  auto& features = model["features"];
  features.erase(std::remove_if(features.begin(), features.end(),
                                [](const nlohmann::json& f) { return f["type"] == "component"; }),
                 features.end());
  for (auto& feature : model["features"])
    if (feature["id"] == 7)
      for (auto& parameter : feature["parameters"]) {
        if (parameter["name"] == "PROJECT") parameter["value"] = "Old name";
        if (parameter["name"] == "PARTPREFIX") parameter["value"] = "P7";
      }
  work_.WriteFile("p7_moldbase.asm", model.dump(2));

  ASSERT_EQ(Run("start\nopen p7_moldbase.asm\nrun EditProJect\nset 2000 \"New name\"\nset 2001 p8\n"
                "set 2002 Zhao\nselect 3010 QMV\nclick 1\nsave\n"),
            0)
      << out_.str();
  const nlohmann::json saved = nlohmann::json::parse(work_.ReadFile("p7_moldbase.asm"));
  std::map<std::string, std::string> values;
  for (const auto& feature : saved["features"])
    if (feature["id"] == 7)
      for (const auto& parameter : feature["parameters"]) values[parameter["name"]] = parameter["value"];
  EXPECT_EQ(values["PROJECT"], "New name");
  EXPECT_EQ(values["PARTPREFIX"], "P7");  // the new prefix waits for the mold-base build
  EXPECT_EQ(values["DESIGNER"], "Zhao");
  EXPECT_EQ(values["CUSTOMER"], "QMV");

  // A name longer than the host's 80 characters is refused with the parameters' message box,
  // the old value kept, never dropped unsaid; the dialog's field takes it whole.
  const std::string long_name(81, 'D');
  ASSERT_EQ(Run("start\nopen p7_moldbase.asm\nrun EditProJect\nset 2002 " + long_name + "\nclick 1\nsave\n"), 0)
      << out_.str();
  EXPECT_TRUE(Printed("[message box] \"存在不支持的符号，参数更新不成功！\" [OK] -> OK")) << out_.str();
  const nlohmann::json again = nlohmann::json::parse(work_.ReadFile("p7_moldbase.asm"));
  for (const auto& feature : again["features"])
    if (feature["id"] == 7)
      for (const auto& parameter : feature["parameters"]) values[parameter["name"]] = parameter["value"];
  EXPECT_EQ(values["DESIGNER"], "Zhao");
  EXPECT_EQ(values["PROJECT"], "New name");
}

}  // namespace

}  // namespace project_dialogs_session_test
