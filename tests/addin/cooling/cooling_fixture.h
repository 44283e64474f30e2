// The template mold's cavity with the inserts of the screws and cooling example, for the
// cooling and screw dialogs: the example's cavity insert assembly is loaded first, so that
// it stands in for the template's empty one, then the cavity of the customer "common"
// (DESCRIPTION "CAVITY"; 41/50 the A plate with BOTTOM at the parting face, 44 the screw and
// fitting host, 100 the insert assembly: 100/100 cv_insert, 100/101 cv_sub_insert). The
// add-in's root is the shipped installation folder and the part prefix "SCD".
#pragma once

#include <string>

#include "addin/framework/command_fixture.h"
#include "common/wide_text.h"

namespace cooling_testing {

class CoolingTest : public command_testing::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    ProjectSettings.PartPrefix = "SCD";
  }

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
  host::Model* Insert() { return Model("cv_insert"); }
  host::Model* SubInsert() { return Model("cv_sub_insert"); }
  host::Model* APlate() { return Model("a_plate"); }
  host::Model* ScrewHost() { return Model("cav_screw", host::ModelType::Assembly); }
  static const host::Layer* ScrewLayer(host::Model* model) { return model->FindLayer("SCREW_AXES"); }
};

}  // namespace cooling_testing
