// The template mold's cavity with the inserts of the screws and cooling example, for the
// cooling and screw dialogs: the example's cavity insert assembly is loaded first, so that
// it stands in for the template's empty one, then the cavity of the customer "common"
// (DESCRIPTION "CAVITY"; 41/50 the A plate with BOTTOM at the parting face, 44 the screw and
// fitting host, 100 the insert assembly: 100/100 cv_insert, 100/101 cv_sub_insert). The
// add-in's root is the shipped installation folder and the part prefix "SCD".
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "addin/framework/dialog_probe.h"
#include "common/wide_text.h"
#include "framework/project_settings.h"
#include "mfc/designer.h"
#include "toolkit/handles.h"

namespace cooling_testing {

class CoolingTest : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    root_ = std::make_unique<ejection_testing::ShippedRoot>();
    ProjectSettings.PartPrefix = "SCD";
  }
  void TearDown() override {
    CloseWindows();
    root_.reset();
    DialogTest::TearDown();
  }
  virtual void CloseWindows() {}

  // Opens the cavity (or another model of the example's mold) as the current model.
  host::Model* OpenCavity(const std::string& model = "cavity.asm") {
    const std::string install = testing_support::InstallDir();
    EXPECT_NE(session().OpenModel(install + "/examples/screws_and_cooling/cavity_insert.asm", host::ModelType::Assembly),
              nullptr);
    host::ModelType type = model.find(".prt") != std::string::npos ? host::ModelType::Part : host::ModelType::Assembly;
    host::Model* opened = session().OpenModel(install + "/mold_model/common/" + model, type);
    EXPECT_NE(opened, nullptr) << model;
    return opened;
  }
  host::Model* Model(const std::string& name, host::ModelType type = host::ModelType::Part) {
    return session().FindModel(name, type);
  }
  host::Model* Insert() { return Model("cv_insert"); }
  host::Model* SubInsert() { return Model("cv_sub_insert"); }
  host::Model* APlate() { return Model("a_plate"); }
  host::Model* ScrewHost() { return Model("cav_screw", host::ModelType::Assembly); }

  // The undissolved groups of a template in a model.
  static std::vector<const host::UdfGroup*> Groups(const host::Model* model, const std::string& name) {
    std::vector<const host::UdfGroup*> found;
    for (const auto& g : model->groups)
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
    for (const auto& f : model->features)
      if (f->name == name) return true;
    return false;
  }
  static const host::Layer* ScrewLayer(host::Model* model) { return model->FindLayer("SCREW_AXES"); }

 private:
  std::unique_ptr<ejection_testing::ShippedRoot> root_;
};

}  // namespace cooling_testing
