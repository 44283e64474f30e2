// Commands run as a designer runs them, on the shipped installation folder: the add-in's
// root is install/ and the project settings are fresh while a test runs (the previous ones
// back afterwards). The scripted designer picks, answers message boxes and acts in dialogs
// (dialog_probe.h); the test looks at the message area, the message boxes and the host's
// models afterwards. The base of the command fixtures of the subsystems (bom/, components/,
// cooling/, ejection/, slider/ ...), which add their own models and looks.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "addin/framework/dialog_probe.h"
#include "common/project_settings.h"
#include "mfc/designer.h"
#include "toolkit/handles.h"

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

 private:
  std::unique_ptr<ejection_testing::ShippedRoot> root_;
};

}  // namespace command_testing
