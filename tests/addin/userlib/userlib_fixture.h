// The user library's dialogs in a session on the shipped installation folder: the template
// mold open as the current assembly, the project's part prefix "T27", and the designer's
// steps carried out on the open modeless dialog one by one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "common/project_settings.h"
#include "framework/startup.h"
#include "mfc/mfc.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"

namespace userlib_test {

class UserLibTest : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_EQ(user_initialize(0, nullptr, nullptr, nullptr, nullptr), 0);
    ProjectSettings.PartPrefix = "T27";
  }
  void TearDown() override {
    ResetProjectSettings();
    DialogTest::TearDown();
  }

  host::Model* OpenMold() {
    return session().OpenModel(testing_support::InstallDir() + "/mold_model/common/aaa.asm", host::ModelType::Assembly);
  }
  host::Model* Find(const std::string& name) { return session().FindModelByName(name); }

  // A dialog step now, on the open modeless dialog; false when it could not be done.
  static bool Do(const std::string& verb, std::vector<std::string> args = {}) {
    host::Step step;
    step.kind = host::StepKind::Dialog;
    step.verb = verb;
    step.args = std::move(args);
    return mfc::PerformDialogStep(step);
  }
  // What the designer answers when asked for a number (picks and message boxes: DialogTest).
  void Number(const std::string& text) {
    Designer(host::StepKind::Number, text == "quit" ? "quit" : "number", {text});
  }
  // The designer clicks the middle of a control with the mouse (at its screen position).
  static bool MouseOn(HWND control) {
    RECT r;
    ::GetWindowRect(control, &r);
    return Do("mouse", {"left", std::to_string((r.left + r.right) / 2), std::to_string((r.top + r.bottom) / 2)});
  }

  static double Dim(host::Model* model, const std::string& symbol) {
    const host::Dimension* d = model ? model->FindDimensionBySymbol(symbol) : nullptr;
    return d ? d->value : -1;
  }
  static std::string Param(host::Model* model, const std::string& name) {
    const host::Parameter* p = model ? model->FindParameter(name) : nullptr;
    return p ? p->value.text : "(none)";
  }
  // The component features of a model, "id MODEL.PRT".
  static std::vector<const host::Feature*> Components(host::Model* model) {
    std::vector<const host::Feature*> found;
    for (const auto& f : model->features())
      if (f->component) found.push_back(f);
    return found;
  }
};

}  // namespace userlib_test
