// The slider dialogs on the shipped installation folder, in the template mold's top
// assembly (mold_model\common\aaa.asm) of the project "SLD": the dialog opened as its
// command opens it, driven by the scripted designer, and the models, parameters, files and
// messages a test looks at afterwards. The slider's design folder is the test's own copy,
// so that a saved design never lands in install/.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/lifter_fixture.h"
#include "common/grid_list.h"
#include "common/project_settings.h"
#include "slider/slider_a_dialog.h"
#include "slider/slider_record.h"
#include "win32/file_system.h"

namespace slider_testing {

enum : int { kOk = 1, kCancel = 2 };

class SliderTest : public ejection_testing::LifterTest {
 protected:
  void SetUp() override {
    LifterTest::SetUp();
    ResetSliderDesign();
    ProjectSettings.PartPrefix = "SLD";
  }
  void TearDown() override {
    LifterTest::TearDown();
    ResetSliderDesign();
  }
  void CloseWindows() override {
    if (dialog_ && dialog_->GetSafeHwnd()) dialog_->DestroyWindow();
  }

  // The top assembly of the template mold, current.
  void OpenTop() {
    top_ = session().OpenModel(testing_support::InstallDir() + "/mold_model/common/aaa.asm", host::ModelType::Assembly);
    ASSERT_NE(top_, nullptr);
  }
  // Opens the slider dialog as its command does, then works the queued steps.
  bool Open() {
    if (!dialog_) dialog_ = std::make_unique<CDlgSliderA>();
    const bool open = dialog_->Create(CDlgSliderA::IDD) != FALSE && dialog_->GetSafeHwnd();
    if (open) dialog_->ShowWindow(SW_SHOW);
    Work();
    return open;
  }
  // An installation folder of the test's own: the shipped one copied, so that saved
  // designs and specifications stay in the test.
  void CopyInstallation() {
    const std::string from = testing_support::InstallDir();
    for (const char* folder : {"component_info/slider", "component_info/screw", "component_model/slider_type_A", "text",
                               "udf/udf_for_system"})
      CopyTree(from + "/" + folder, own().path() + "/" + folder);
    UseOwnInstallation();
  }

  void Cell(int row, const std::string& text) {
    Step("click-cell", {std::to_string(kSliderParamList), "#" + std::to_string(row), "1"});
    Set(CGridList::kEditorId, text);
    // A click on a label (column 0 is never edited) takes the focus: the cell keeps the text.
    Step("click-cell", {std::to_string(kSliderParamList), "#0", "0"});
  }

  std::unique_ptr<CDlgSliderA> dialog_;
  host::Model* top_ = nullptr;
};

}  // namespace slider_testing
