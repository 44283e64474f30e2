// Fixtures of the mold-base record tests: a fresh simulated session, the module-wide
// records saved before and restored after each test, and an installation folder of the
// test's own (a temporary folder as AddInRootFolder) unless the test reads the shipped one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/project_settings.h"
#include "host/session/session.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/component_locations.h"
#include "moldbase/record/injection_machine.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "moldbase/record/moldbase_record.h"
#include "support/session_fixture.h"
#include "support/temp_dir.h"

namespace moldbase_testing {

class RecordTest : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    saved_record_ = MoldBaseRecord;
    saved_data_ = ComponentCatalogueData;
    saved_state_ = MoldBaseDialogState;
    saved_machine_ = InjectionMachineRecord;
    saved_settings_ = ProjectSettings;
    saved_root_ = AddInRootFolder;
    saved_load_path_ = MoldBaseLoadPath;
    saved_names_ = ModelNameTable;
    saved_config_ = ConfigOptions;
    MoldBaseRecord.Clear();
    AddInRootFolder = CString(root_.path() + "\\");
  }
  void TearDown() override {
    DiscardComponentLocations();
    MoldBaseRecord = saved_record_;
    ComponentCatalogueData = saved_data_;
    MoldBaseDialogState = saved_state_;
    InjectionMachineRecord = saved_machine_;
    ProjectSettings = saved_settings_;
    AddInRootFolder = saved_root_;
    MoldBaseLoadPath = saved_load_path_;
    ModelNameTable = saved_names_;
    ConfigOptions = saved_config_;
    SessionTest::TearDown();
  }

  // The test's installation folder and its files, by "/"-separated relative paths.
  const testing_support::TempDir& root() const { return root_; }
  void File(const std::string& relative, const std::string& bytes) const { root_.WriteFile(relative, bytes); }
  // The system path of a file of the test's installation folder ("\" separators).
  CString SystemPath(const std::string& relative) const {
    std::string path = relative;
    for (char& c : path)
      if (c == '/') c = '\\';
    return AddInRootFolder + path.c_str();
  }
  // Reads the shipped installation folder instead.
  void UseShippedInstallation() { AddInRootFolder = CString(testing_support::InstallDir() + "\\"); }

  std::vector<std::string> MessageBoxes() { return session().journal().TextsOf(host::JournalKind::MessageBox); }
  std::vector<std::string> MessageAreaTexts() { return session().messages().Texts(); }

  // Every field of the record given a value of its own: "v" and the line.
  static void FillDistinct(MoldBaseRecordType& record) {
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) record.Field(line).Format("v%d", line);
  }

 private:
  testing_support::TempDir root_;
  MoldBaseRecordType saved_record_;
  ComponentCatalogueDataType saved_data_;
  MoldBaseDialogStateType saved_state_;
  InjectionMachineRecordType saved_machine_;
  ProjectSettingsRecord saved_settings_;
  CString saved_root_;
  CString saved_load_path_;
  ModelNameTableType saved_names_;
  ConfigOptionsType saved_config_;
};

// A series file's text: "# v" lines with CR LF.
inline std::string Series(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& v : values) text += "# " + v + "\r\n";
  return text;
}

// A catalogue file's text: one value per line, each followed by two blanks and a note.
inline std::string Lines(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& v : values) text += v + "  note\r\n";
  return text;
}

}  // namespace moldbase_testing
