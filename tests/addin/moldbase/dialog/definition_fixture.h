// The mold-base definition dialog on an installation folder of the test's own: the shipped
// catalogue (moldbase_info's supplier folders and component_info, linked: a test never
// writes into them, CopySupplier makes a copy it may change), copies of the default data file
// and of the two configuration files, the supplier lists written by the test, and small
// template models of its own (the customer's workpiece, the parting templates). A new project "T1" unless a
// test sets up an existing one in the working folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "addin/moldbase/record/moldbase_fixture.h"
#include "common/catalogue_text.h"
#include "moldbase/dialog/moldbase_dialog.h"
#include "moldbase/record/moldbase_config.h"

namespace moldbase_testing {

// A part with dimensions of the given symbols and values.
inline std::string PartWithDimensions(const std::string& name, const std::vector<std::pair<std::string, double>>& dims) {
  std::string list;
  int id = 20;
  for (const auto& [symbol, value] : dims) {
    if (!list.empty()) list += ", ";
    list += "{\"id\": " + std::to_string(id++) + ", \"symbol\": \"" + symbol + "\", \"value\": " +
            std::to_string(value) + ", \"feature\": 9}";
  }
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "part",
    "features": [{"id": 7, "type": "csys", "name": "CS"}, {"id": 9, "type": "protrusion", "name": "BODY"}],
    "dimensions": [)" + list + "]}";
}

// An assembly of the project carrying the mold-base record as parameters (features 1, 3
// and 5) and the project values on feature 7, with the role DESCRIPTION.
inline std::string ProjectAssembly(const std::string& name, const std::string& role, const std::string& prefix,
                                   const MoldBaseRecordType& record) {
  auto param = [](const std::string& n, const std::string& v) {
    return R"({"name": ")" + n + R"(", "type": "string", "value": ")" + v + "\"}";
  };
  std::string runs[3];
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) {
    std::string& run = runs[line <= 114 ? 0 : line <= 236 ? 1 : 2];
    if (!run.empty()) run += ", ";
    run += param(MoldBaseField(line).name, record.Field(line).str());
  }
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "assembly",
    "parameters": [)" + param("DESCRIPTION", role) + R"(],
    "features": [
      {"id": 1, "type": "datum_plane", "name": "ASM_RIGHT", "parameters": [)" + runs[0] + R"(]},
      {"id": 3, "type": "datum_plane", "name": "ASM_TOP", "parameters": [)" + runs[1] + R"(]},
      {"id": 5, "type": "datum_plane", "name": "ASM_FRONT", "parameters": [)" + runs[2] + R"(]},
      {"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "parameters": [)" + param("PROJECT", "项目一") + ", " +
         param("PARTPREFIX", prefix) + ", " + param("DESIGNER", "张工") + ", " + param("CUSTOMER", "common") + R"(]}]})";
}

class DefinitionBase : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path shipped = fs::u8path(testing_support::InstallDir());
    const fs::path root = fs::u8path(this->root().path());
    fs::create_directories(root / "moldbase" / "moldbase_info");
    for (const char* supplier : {"HASCO", "LKM"})
      fs::create_directory_symlink(shipped / "moldbase" / "moldbase_info" / supplier,
                                   root / "moldbase" / "moldbase_info" / supplier);
    fs::copy_file(shipped / "moldbase" / "moldbase_info" / "moldbase_info.txt",
                  root / "moldbase" / "moldbase_info" / "moldbase_info.txt");
    fs::create_directory_symlink(shipped / "component_info", root / "component_info");
    File("moldbase/moldbase_info/moldbase_supplier.txt", Series({"HASCO", "LKM"}));
    File("moldbase/moldbase_info/moldbase_supplier1.txt", Series({"LKM"}));
    fs::create_directories(root / "text");
    for (const char* file : {"model_name_config.txt", "Tarnis_config.txt"})
      fs::copy_file(shipped / "text" / file, root / "text" / file);
    File("mold_model/common/workpiece.prt",
         PartWithDimensions("workpiece", {{"d0", 90}, {"d1", 70}, {"d2", 75}, {"d3", 25}, {"d4", 30}, {"d5", 95}}));
    File("mold_1/0_mold.asm", R"({"format": "tarnis-model 1", "name": "0_mold", "type": "assembly"})");
    File("mold_2/0_mold.asm", R"({"format": "tarnis-model 1", "name": "0_mold", "type": "assembly"})");
    ProjectSettings.IsNewProject = true;
    ProjectSettings.PartPrefix = "T1";
    ProjectSettings.Customer = "common";
    ProjectSettings.NewPartPrefix.Empty();
    ProjectSettings.LoadPartingTemplate = true;
    ProjectSettings.SingleCavityLayout = true;
  }
  // Replaces the link to a shipped supplier folder by a copy of it, which the test may change.
  void CopySupplier(const char* supplier) const {
    namespace fs = std::filesystem;
    const fs::path link = fs::u8path(root().path()) / "moldbase" / "moldbase_info" / supplier;
    fs::remove(link);
    fs::copy(fs::u8path(testing_support::InstallDir()) / "moldbase" / "moldbase_info" / supplier, link,
             fs::copy_options::recursive);
  }
};

// The shipped supplier lists, so that the dialog offers what the installation offers.
inline void UseShippedSupplierLists(const std::string& root) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::u8path(testing_support::InstallDir()) / "moldbase" / "moldbase_info";
  for (const char* list : {"moldbase_supplier.txt", "moldbase_supplier1.txt"})
    fs::copy_file(shipped / list, fs::u8path(root) / "moldbase" / "moldbase_info" / list,
                  fs::copy_options::overwrite_existing);
}

// The open definition dialog, and the labels of its type list in list order.
inline CDlgMoldbase& DefinitionDialog(HWND hwnd) {
  return *static_cast<CDlgMoldbase*>(CWnd::FromHandlePermanent(hwnd));
}
inline std::vector<std::string> TypeListLabels(HWND dialog) {
  std::vector<std::string> labels;
  CListCtrl& list = DefinitionDialog(dialog).m_listType;
  for (int i = 0; i < list.GetItemCount(); ++i) labels.push_back(list.GetItemText(i, 0).str());
  return labels;
}

class DefinitionTest : public dialog_test::DialogTestOn<DefinitionBase> {
 protected:
  // Runs the dialog with the steps queued so far; its end code.
  INT_PTR RunDialog() {
    CDlgMoldbase dialog;
    return dialog.DoModal();
  }
  static CDlgMoldbase& Dialog(HWND hwnd) { return DefinitionDialog(hwnd); }
  static std::vector<std::string> TypeLabels(HWND dialog) { return TypeListLabels(dialog); }
  static bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(Control(dialog, id)) != FALSE; }
  static bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
  // Field 1 of a line of a file of the shipped catalogue (moldbase_info/relative).
  static CString ReadCatalogue(const std::string& relative, int line) {
    return GetItem(ReadFileAll(CString(testing_support::InstallDir() + "/moldbase/moldbase_info/" + relative)), line, 1);
  }
};

}  // namespace moldbase_testing
