// Commands run as a designer runs them, on the shipped installation folder: the add-in's
// root is install/ and the project settings are fresh while a test runs (the previous ones
// back afterwards). The scripted designer picks, answers message boxes and acts in dialogs
// (dialog_probe.h); the test looks at the message area, the message boxes and the host's
// models afterwards. The base of the command fixtures of the subsystems (bom/, components/,
// cooling/, ejection/, slider/ ...), which add their own models and looks.
#pragma once

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "addin/framework/dialog_probe.h"
#include "common/project_settings.h"
#include "mfc/designer.h"
#include "support/temp_dir.h"
#include "toolkit/handles.h"
#include "win32/file_system.h"

namespace command_testing {

class CommandTest : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    root_ = std::make_unique<ejection_testing::ShippedRoot>();
  }
  void TearDown() override {
    CloseWindows();
    root_.reset();
    DialogTest::TearDown();
  }
  // Destroys the windows of the dialogs a test opened (before the session goes).
  virtual void CloseWindows() {}

  host::Model* Model(const std::string& name, host::ModelType type = host::ModelType::Part) {
    return session().FindModel(name, type);
  }
  // The items of a tree's top level.
  static std::vector<std::string> TreeItems(HWND dialog, int id) {
    std::vector<std::string> items;
    auto* tree = static_cast<CTreeCtrl*>(CWnd::FromHandle(Control(dialog, id)));
    for (HTREEITEM i = tree->GetRootItem(); i; i = tree->GetNextSiblingItem(i)) items.push_back(tree->GetItemText(i).str());
    return items;
  }

  // The undissolved groups of a template in a model.
  static std::vector<const host::UdfGroup*> Groups(const host::Model* model, const std::string& name) {
    std::vector<const host::UdfGroup*> found;
    for (const auto& g : model->groups())
      if (g.name == name && !g.dissolved && !g.feature_ids.empty()) found.push_back(&g);
    return found;
  }
  static double Value(const host::UdfGroup& group, const std::string& symbol) {
    for (const auto& v : group.values)
      if (v.symbol == symbol) return v.value;
    ADD_FAILURE() << "no value " << symbol << " in " << group.name;
    return 0.0;
  }
  static bool HasFeature(const host::Model* model, const std::string& name) {
    for (const auto& f : model->features())
      if (f->name == name) return true;
    return false;
  }
  // The value of a dimension of a model by its symbol (NaN when there is none).
  static double Dim(const host::Model* model, const std::string& symbol) {
    for (const auto& d : model->dimensions())
      if (d.symbol == symbol) return d.value;
    return std::numeric_limits<double>::quiet_NaN();
  }
  static std::string Param(const host::Model* model, const std::string& name) {
    const host::Parameter* p = model ? model->FindParameter(name) : nullptr;
    return p ? p->value.text : "(none)";
  }
  // A parameter of the model (feature 0) or of one of its features, as text of its type.
  static std::string Value(const host::Model* m, const std::string& name, int feature = 0) {
    if (!m) return "<no model>";
    const host::Parameter* p = nullptr;
    if (feature == 0) {
      p = m->FindParameter(name);
    } else if (const host::Feature* f = m->FindFeature(feature)) {
      p = f->FindParameter(name);
    }
    if (!p) return "<none>";
    switch (p->value.type) {
      case host::ParamType::Real: {
        char text[64];
        std::snprintf(text, sizeof text, "%g", p->value.real);
        return text;
      }
      case host::ParamType::Integer:
        return std::to_string(p->value.integer);
      case host::ParamType::Boolean:
        return p->value.boolean ? "YES" : "NO";
      default:
        return p->value.text;
    }
  }
  // The dimension at a position of the list the add-in addresses by position.
  static double DimAt(const host::Model* m, size_t position) {
    std::vector<double> values;
    for (const auto& d : m->dimensions())
      if (!d.reldriven) values.push_back(d.value);
    return position < values.size() ? values[position] : -12345.0;
  }

  // An installation folder of the test's own instead of the shipped one.
  void UseOwnInstallation() { AddInRootFolder = ejection_testing::RootOf(own_.path()); }
  // A file of the test's own installation folder, by its "/"-separated relative path.
  void File(const std::string& relative, const std::string& bytes) const { own_.WriteFile(relative, bytes); }
  const testing_support::TempDir& own() const { return own_; }
  // A folder copied whole (the shipped installation's into the test's own).
  static void CopyTree(const std::string& from, const std::string& to) {
    win32::CreateFolders(to);
    for (const auto& e : win32::ListFolder(from)) {
      if (e.is_directory)
        CopyTree(from + "/" + e.name, to + "/" + e.name);
      else
        win32::CopyFilePath(from + "/" + e.name, to + "/" + e.name, false);
    }
  }

 private:
  std::unique_ptr<ejection_testing::ShippedRoot> root_;
  testing_support::TempDir own_;
};

}  // namespace command_testing
