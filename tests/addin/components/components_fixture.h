// The standard components' commands on the template mold of the customer "common": the
// core (DESCRIPTION "CORE": 50 core_else with the designer's pillar and parting-lock
// points, 46 the core plates with 65 the ejector retainer plate, 66 the ejector plate and 71
// the bottom clamp plate) and the top assembly (47 the core, 46 the cavity), opened from
// the installation folder under their template names; the part prefix "PIL" unless a test
// says otherwise. An injector model of the project can be written into the working folder.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "addin/framework/command_fixture.h"
#include "win32/file_system.h"

namespace components_testing {

class ComponentsTest : public command_testing::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    ProjectSettings.PartPrefix = "PIL";
  }

  // Creates the window of a modeless dialog's object as its command does and lets the
  // designer act; whether the window stayed open.
  template <class Dialog>
  bool OpenModeless(std::unique_ptr<Dialog>& dialog) {
    if (!dialog) dialog = std::make_unique<Dialog>();
    const bool created = dialog->Create(Dialog::IDD) != FALSE;
    if (created) dialog->ShowWindow(SW_SHOW);
    Work();
    return created && dialog->GetSafeHwnd();
  }
  template <class Dialog>
  static void CloseModeless(const std::unique_ptr<Dialog>& dialog) {
    if (dialog && dialog->GetSafeHwnd()) dialog->DestroyWindow();
  }
  // What a refusal said last: a message box, or the message area.
  void ExpectLastSaid(const std::string& message, bool box) {
    if (box) {
      ASSERT_FALSE(Boxes().empty());
      EXPECT_EQ(Boxes().back(), message);
    } else {
      EXPECT_EQ(Messages().back(), message);
    }
  }
  // The designer presses the dialog's button 1 and the dialog acts.
  void Ok() {
    Step("click", {"1"});
    Work();
  }

  // Opens a model of the template mold as the current model.
  host::Model* OpenTemplate(const std::string& file) {
    host::ModelType type = file.find(".prt") != std::string::npos ? host::ModelType::Part : host::ModelType::Assembly;
    host::Model* opened = session().OpenModel(testing_support::InstallDir() + "/mold_model/common/" + file, type);
    EXPECT_NE(opened, nullptr) << file;
    return opened;
  }
  host::Model* CoreElse() { return Model("core_else", host::ModelType::Assembly); }
  host::Model* CorePlates() { return Model("core_plate", host::ModelType::Assembly); }

  // A template of the mold as a model of the project in the working folder: the part prefix
  // (in lower case), "_" and the template's name ("pil_spring_rt1.prt").
  void CopyTemplate(const std::string& file, const std::string& prefix = "pil") {
    std::string text = ReadInstall("mold_model/common/" + file);
    const std::string stem = file.substr(0, file.find('.'));
    const std::string from = "\"name\": \"" + stem + "\"";
    text.replace(text.find(from), from.size(), "\"name\": \"" + prefix + "_" + stem + "\"");
    WriteModel(prefix + "_" + file, text);
  }
  static std::string ReadInstall(const std::string& relative) {
    std::string bytes;
    EXPECT_TRUE(win32::ReadFileBytes(testing_support::InstallDir() + "/" + relative, bytes)) << relative;
    return bytes;
  }

  // The project's injector model in the working folder: the stack values on feature 7 and
  // the gate type on feature 1.
  void WriteInjector(const std::string& prefix, const std::vector<std::pair<std::string, std::string>>& stack,
                     const std::string& gate_type = "大水口") {
    std::string params;
    for (const auto& [name, value] : stack)
      params += std::string(params.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "type": "string", "value": ")" +
                value + "\"}";
    WriteModel(prefix + "_injector_machine.prt",
               R"({"format": "tarnis-model 1", "name": ")" + prefix + R"(_injector_machine", "type": "part",
  "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "InjectorMachine"}],
  "features": [
    {"id": 1, "type": "datum_plane", "name": "RIGHT",
     "parameters": [{"name": "MBTYPE", "type": "string", "value": ")" + gate_type + R"("}]},
    {"id": 7, "type": "csys", "name": "PRT_CSYS_DEF", "parameters": [)" + params + R"(]}]})");
  }

  // A datum-point feature of the test's own in a model: points of those names at those places.
  static void AddPoints(host::Model* model, const std::string& feature,
                        const std::vector<std::pair<std::string, host::Vec3>>& points) {
    model->AddFeature(host::feature_type::kDatumPoint, feature, [&](host::Feature* f) {
      for (const auto& [name, at] : points) {
        host::GeomItem item;
        item.id = model->NewId();
        item.type = host::ItemType::Point;
        item.name = name;
        item.origin = at;
        f->items.push_back(item);
      }
    });
  }
  // The ids of a layer's items, empty when the model has no such layer.
  static std::vector<int> LayerItems(host::Model* model, const std::string& layer) {
    const host::Layer* l = model->FindLayer(layer);
    return l ? l->item_ids : std::vector<int>{};
  }
};

}  // namespace components_testing
