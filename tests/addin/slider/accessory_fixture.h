// The slider accessory placers and the wear plate redefinition on the shipped installation
// folder: the template slider assembly (component_model\slider_type_A\slider_typ_a.asm) or
// the template core (mold_model\common\core.asm) current, of the project "SLD"; each dialog
// opened as its command opens it, with the picks of its opening queued before, and the
// models, dimensions, components and messages a test looks at afterwards. The fixture stands
// on the command fixture alone: the placers need no slider dialog, lifter or ejector core.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addin/framework/command_fixture.h"
#include "addin/slider/slider_fixture.h"
#include "common/project_settings.h"
#include "slider/add_sap_dialog.h"
#include "slider/add_wear_plate_dialog.h"
#include "slider/balance_plate_dialog.h"
#include "slider/center_rail_dialog.h"
#include "slider/wear_plate_redefine_dialog.h"

namespace slider_testing {

class AccessoryTest : public command_testing::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    ResetSliderDesign();
    ProjectSettings.PartPrefix = "SLD";
  }
  void TearDown() override {
    CommandTest::TearDown();
    ResetSliderDesign();
  }
  void CloseWindows() override {
    for (CDialog* d : std::initializer_list<CDialog*>{&wear_, &sap_, &rail_, &balance_, &redefine_})
      if (d->GetSafeHwnd()) d->DestroyWindow();
  }

  // The template slider assembly, current.
  host::Model* OpenSlider() {
    slider_ = session().OpenModel(testing_support::InstallDir() + "/component_model/slider_type_A/slider_typ_a.asm",
                                  host::ModelType::Assembly);
    EXPECT_NE(slider_, nullptr);
    return slider_;
  }
  // The template core assembly, current.
  host::Model* OpenTemplateCore() {
    core_ = session().OpenModel(testing_support::InstallDir() + "/mold_model/common/core.asm",
                                host::ModelType::Assembly);
    EXPECT_NE(core_, nullptr);
    return core_;
  }

  // The shipped installation folder copied (everything the placers read) as the test's own,
  // to be changed by the test.
  void CopyAccessoryInstallation() {
    const std::string from = testing_support::InstallDir();
    for (const char* folder : {"component_info/slider/wear_plate", "component_info/slider/adjustment_plate",
                               "component_info/slider/CenterRail", "component_info/balance_plt", "component_info/screw",
                               "component_model/slider_type_A", "component_model/slider", "component_model/screw",
                               "component_model/balance_plt"})
      CopyTree(from + "/" + folder, own().path() + "/" + folder);
    for (const char* file : {"text/model_name_config.txt", "udf/udf_for_system/surface_copy_merge.udf",
                             "udf/udf_for_system/sap_v.udf", "udf/udf_for_system/sap_h.udf",
                             "udf/udf_for_system/center_rail.udf", "udf/udf_for_system/balanceplt_h.udf",
                             "udf/udf_for_system/balanceplt_v.udf"})
      own().WriteFile(file, Bytes(from + "/" + file));
    UseOwnInstallation();
  }

  // A pick of a face of the solid at the point clicked.
  void PickFace(const std::string& face, double x, double y, double z) {
    Pick("surface " + face + " at " + Num(x) + " " + Num(y) + " " + Num(z));
  }
  void PickBottom(double x, double y, double z = 40) { PickFace("SLIDER_BOTTOM_FACE", x, y, z); }
  void EndPicks() { Pick("cancel"); }

  // Opens the dialog as its command does (the window created from its template and shown
  // when its opening succeeded), then works the queued steps. True when a window stays.
  bool Open(CDialog& dialog, UINT idd) {
    const bool created = dialog.Create(idd) != FALSE && dialog.GetSafeHwnd();
    if (created) dialog.ShowWindow(SW_SHOW);
    Work();
    return dialog.GetSafeHwnd() != nullptr;
  }
  bool OpenWearPlates() { return Open(wear_, CDlgAddWearPlt::IDD); }
  bool OpenAdjustmentPlates() { return Open(sap_, CDlgAddSap::IDD); }
  bool OpenCenterRails() { return Open(rail_, CDlgCenterRail::IDD); }
  bool OpenBalancePlates() { return Open(balance_, CDlgBalancePlt::IDD); }
  bool OpenRedefinition() { return Open(redefine_, CDlgWearPltReDF::IDD); }

  // The rows of a point list: number, column 1, column 2.
  static std::vector<std::vector<std::string>> Rows(CDialog& dialog, int list_id) {
    std::vector<std::vector<std::string>> rows;
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(list_id));
    if (!list) return rows;
    for (int r = 0; r < list->GetItemCount(); ++r)
      rows.push_back({list->GetItemText(r, 0).str(), list->GetItemText(r, 1).str(), list->GetItemText(r, 2).str()});
    return rows;
  }

  // The components of an assembly that place the model (by name, letter case aside).
  static std::vector<const host::Feature*> ComponentsOf(const host::Model* assembly, const std::string& model) {
    std::vector<const host::Feature*> found;
    for (const auto& f : assembly->features())
      if (f->component && f->component->model && host::NormalizeName(f->component->model->name()) ==
                                                      host::NormalizeName(model))
        found.push_back(f);
    return found;
  }
  // The groups of the assembly made from the UDF template of that name.
  static int Groups(const host::Model* assembly, const std::string& name) {
    int n = 0;
    for (const auto& g : assembly->groups())
      if (g.name == host::NormalizeName(name)) ++n;
    return n;
  }
  bool InSession(const std::string& name, host::ModelType type) { return session().FindModel(name, type) != nullptr; }

  static std::string Bytes(const std::string& path) {
    std::string bytes;
    win32::ReadFileBytes(path, bytes);
    return bytes;
  }
  static std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }

  host::Model* slider_ = nullptr;
  host::Model* core_ = nullptr;
  CDlgAddWearPlt wear_;
  CDlgAddSap sap_;
  CDlgCenterRail rail_;
  CDlgBalancePlt balance_;
  CDlgWearPltReDF redefine_;
};

}  // namespace slider_testing
