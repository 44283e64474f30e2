// The pin and screw dialogs of the mold base, each run alone on the default mold base of the
// shipped catalogue (accessories_fixture.h), or from the definition dialog's buttons: what a
// dialog shows, the picture it drew, the rows of a position table, and the record afterwards.
#pragma once

#include <string>
#include <vector>

#include "accessories_fixture.h"
#include "mfc/paint.h"

namespace moldbase_testing {

class PinDialogsTest : public AccessoriesTest {
 protected:
  void SetUp() override {
    AccessoriesTest::SetUp();
    LoadDefaultMoldBase();
  }
  // Every step a test queued was taken: no probe was left for a dialog that had closed.
  void TearDown() override {
    EXPECT_TRUE(host::TheScript().Empty()) << host::TheScript().Size() << " steps were not taken";
    AccessoriesTest::TearDown();
  }

  static MoldBaseRecordType& R() { return MoldBaseRecord; }
  // The text of the last message box ("" when none was shown).
  std::string LastBox() {
    const std::vector<std::string> boxes = MessageBoxes();
    if (boxes.empty()) return "";
    const std::string& box = boxes.back();  // "\"text\" [buttons] -> answer"
    const size_t end = box.find("\" [");
    return box.size() > 1 && end != std::string::npos ? box.substr(1, end - 1) : box;
  }
  // The designer answers the next message box.
  void Answer(const char* answer = "ok") { Designer(host::StepKind::Answer, answer); }
  static MoldBaseDialogStateType& S() { return MoldBaseDialogState; }

  // The module bitmap the frame shows: the resource of the last blit drawn into it, 0 for
  // none.
  static int PreviewDrawn(HWND dialog, int frame) {
    int shown = 0;
    for (const win32::gdi::Call& call : mfc::PaintCalls(Control(dialog, frame)))
      if ((call.op == "StretchBlt" || call.op == "BitBlt") && call.image && call.image->resource_id >= 0)
        shown = call.image->resource_id;
    return shown;
  }

  // The rows of a position table: "X Y" of each row, in order (the first column checked to
  // number the rows 1, 2 ...).
  static std::vector<std::string> TableRows(HWND dialog, int id) {
    std::vector<std::string> rows;
    auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(Control(dialog, id)));
    for (int i = 0; i < list->GetItemCount(); ++i) {
      EXPECT_EQ(list->GetItemText(i, 0).str(), std::to_string(i + 1));
      rows.push_back(list->GetItemText(i, 1).str() + " " + list->GetItemText(i, 2).str());
    }
    return rows;
  }

  // The texts of several controls.
  static std::vector<std::string> Texts(HWND dialog, std::initializer_list<int> ids) {
    std::vector<std::string> texts;
    for (int id : ids) texts.push_back(Text(dialog, id));
    return texts;
  }
  // The texts of `count` controls from `first`.
  static std::vector<std::string> TextsFrom(HWND dialog, int first, int count) {
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.push_back(Text(dialog, first + i));
    return texts;
  }

  // A record field by its name.
  static std::string Field(const std::string& name) { return R().Field(FindMoldBaseField(name.c_str())).str(); }
  static std::vector<std::string> Fields(const std::string& stem, int first, int last) {
    std::vector<std::string> values;
    for (int i = first; i <= last; ++i) values.push_back(Field(stem + std::to_string(i)));
    return values;
  }
  // Every field of the record, in order.
  static std::vector<std::string> WholeRecord() {
    std::vector<std::string> values;
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) values.push_back(R().Field(line).str());
    return values;
  }
  // The fields that differ between two copies of the record, by name.
  static std::vector<std::string> Changed(const std::vector<std::string>& before,
                                          const std::vector<std::string>& after) {
    std::vector<std::string> names;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
      if (before[i] != after[i]) names.push_back(MoldBaseField(static_cast<int>(i) + 1).name);
    return names;
  }

  // A copy of a shipped supplier folder the test may change (definition_fixture.h), and a
  // file in it.
  void SupplierFile(const char* supplier, const std::string& path, const std::string& text) {
    if (copied_.find(supplier) == std::string::npos) {
      CopySupplier(supplier);
      copied_ += std::string(supplier) + ";";
    }
    File("moldbase/moldbase_info/" + std::string(supplier) + "/" + path, text);
  }
  // The component catalogue folder as a copy of the shipped one the test may change.
  void CopyComponentInfo() {
    namespace fs = std::filesystem;
    const fs::path link = fs::u8path(root().path()) / "component_info";
    fs::remove(link);
    fs::copy(fs::u8path(testing_support::InstallDir()) / "component_info", link, fs::copy_options::recursive);
  }

 private:
  std::string copied_;
};

}  // namespace moldbase_testing
