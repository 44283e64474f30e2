// The small cavity assembly of install/examples/toolbox, opened as the designer opens it,
// for the tool commands that work on the designer's picks.
//
//   CAVITY.ASM (role CAVITY)
//     44 CV_PLATE.PRT           pocket, holes of the screw patterns 12/5 and 13/5, cooling hole
//     41 CV_CLAMP.ASM           50 CV_CLAMP_PLATE.PRT (holes of both patterns), 51 suppressed spacer
//     12 CV_INSERT_ASM.ASM      (role CAVITY_INSERT) 5 CV_INSERT.PRT: screw points PNT0/PNT1,
//     13 CV_INSERT_ASM.ASM        holes of both patterns, planar and round faces, a parting quilt
//     60 SCREW_M8.PRT           axis, DIAMETER_SURFACE 7.98, SCREW_END_SURFACE
//     61 SCREW_PLAIN.PRT        axis and an end face SCREW_TIP only
//     70 CUTTER.PRT             the quilt CUT_QUILT, through the A plate and the insert of 12
//     80, 90                    suppressed left-overs
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addin/framework/dialog_probe.h"
#include "common/project_settings.h"
#include "support/session_fixture.h"
#include "toolkit/handles.h"
#include "toolkit/toolkit.h"

namespace toolbox_test {

class Toolbox : public dialog_test::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    AddInRootFolder = (testing_support::InstallDir() + "\\").c_str();
  }
  void TearDown() override {
    AddInRootFolder = "";
    DialogTest::TearDown();
  }

  static std::string ToolboxFile(const std::string& file) {
    return testing_support::InstallDir() + "/examples/toolbox/" + file;
  }
  // Opens a model of the toolbox as the designer does; it becomes the current model.
  host::Model* Open(const std::string& file) {
    auto dot = file.rfind('.');
    host::ModelType type = host::ModelType::Part;
    host::ModelTypeFromExtension(file.substr(dot), &type);
    host::Model* model = session().OpenModel(ToolboxFile(file), type);
    EXPECT_NE(model, nullptr) << file;
    return model;
  }
  // A model in session by its file name ("cv_plate.prt").
  host::Model* Find(const std::string& file) {
    auto dot = file.rfind('.');
    host::ModelType type = host::ModelType::Part;
    host::ModelTypeFromExtension(file.substr(dot), &type);
    host::Model* model = session().FindModel(file.substr(0, dot), type);
    EXPECT_NE(model, nullptr) << file;
    return model;
  }

  void Number(const std::string& text) {
    if (text == "quit") Designer(host::StepKind::Number, "quit");
    else Designer(host::StepKind::Number, "number", {text});
  }
  void Dialog(const std::string& verb, std::vector<std::string> args) { Designer(host::StepKind::Dialog, verb, args); }

  static std::vector<std::string> FeatureNames(const host::Model* model) {
    std::vector<std::string> names;
    for (const auto& f : model->features()) names.push_back(f->name);
    return names;
  }
  static bool Has(const host::Model* model, const std::string& feature_name) {
    return model->FindFeatureByName(feature_name) != nullptr;
  }
  // The groups placed from a template, by its upper-case name.
  static std::vector<const host::UdfGroup*> Groups(const host::Model* model, const std::string& name) {
    std::vector<const host::UdfGroup*> found;
    for (const auto& g : model->groups())
      if (g.name == name) found.push_back(&g);
    return found;
  }
  static double Value(const host::UdfGroup& group, const std::string& symbol) {
    for (const auto& v : group.values)
      if (v.symbol == symbol) return v.value;
    ADD_FAILURE() << "no value " << symbol;
    return 0.0;
  }

  int Activations() {
    int total = 0;
    for (int id = 0; id < 8; ++id)
      if (host::Window* w = session().FindWindow(id)) total += w->activations;
    return total;
  }
  bool ScriptLeft() { return !session().script().Empty(); }
  void ExpectScriptFine() { EXPECT_FALSE(session().script().Failed()) << session().script().Error(); }
};

}  // namespace toolbox_test
