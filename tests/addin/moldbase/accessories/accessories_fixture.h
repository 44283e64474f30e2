// The plate and accessory dialogs of the mold base on the definition dialog's installation
// folder (definition_fixture.h): the shipped catalogue, and plate templates of the test's
// own in the customer folder "common", each with its material. A dialog runs alone, as its
// opener runs it, on the record of the default mold base that the definition dialog's
// opening would hold (LoadDefaultMoldBase), or inside the definition dialog itself.
#pragma once

#include <string>
#include <vector>

#include "addin/moldbase/dialog/definition_fixture.h"
#include "common/project_settings.h"
#include "host/model/model.h"
#include "moldbase/record/component_catalogue.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_data_file.h"
#include "moldbase/record/moldbase_dialog_state.h"

namespace moldbase_testing {

// A part of that name with a string MATERIAL (and no other parameter).
inline std::string PlatePart(const std::string& name, const std::string& material) {
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "part",
    "parameters": [{"name": "MATERIAL", "type": "string", "value": ")" + material + R"("}],
    "features": [{"id": 7, "type": "csys", "name": "CS"}]})";
}

// The plate templates the dialogs open, by file, with the template material.
inline const std::vector<std::pair<std::string, std::string>>& PlateTemplates() {
  static const std::vector<std::pair<std::string, std::string>> templates = {
      {"a_plate", "P20"},      {"b_plate", "P20"},        {"top_plate", "S50C"},       {"bottom_plate", "S50C"},
      {"space_block_r", "S50C"}, {"space_block_l", "S50C"}, {"erp", "S50C"},             {"ep", "S50C"},
      {"runner_str_plate", "S50C"}, {"stripper_plate", "S50C"}, {"support_plate", "S50C"}};
  return templates;
}

class AccessoriesBase : public DefinitionBase {
 protected:
  void SetUp() override {
    DefinitionBase::SetUp();
    for (const auto& [name, material] : PlateTemplates()) File("mold_model/common/" + name + ".prt", PlatePart(name, material));
  }

  // The record and the dialog state of the default mold base, as the definition dialog's
  // opening leaves them for a new project.
  void LoadDefaultMoldBase() {
    ASSERT_TRUE(ReadModelNameTable());
    ReadConfigOptions();
    ASSERT_EQ(LoadMoldBaseDataFile(AddInRootFolder + "moldbase\\moldbase_info\\moldbase_info.txt"), 0);
    StartMoldBaseDialogState();
    CaptureMoldBaseStartValues();
    LoadComponentCatalogueData(MoldBaseRecord.GPSUPPLIER);
    ComputeStandardWidth(MoldBaseRecord.GPSUPPLIER, MoldBaseRecord.MBTYPE, atof(MoldBaseRecord.MBWIDTH.str().c_str()));
    ComputeStandardLength(MoldBaseRecord.GPSUPPLIER, MoldBaseRecord.MBTYPE, atof(MoldBaseRecord.MBLENGTH.str().c_str()));
  }

  // An existing project "P1": its plate models in the working folder by their configured
  // names (ModelNameTable), each with its material.
  void UseExistingProject() {
    ProjectSettings.IsNewProject = false;
    ProjectSettings.PartPrefix = "P1";
  }
  void WriteProjectPlate(PlateKind kind, const std::string& material) {
    const std::string name = "p1_" + ModelNameTable.Name(kind).str();
    WriteModel(name + ".prt", PlatePart(name, material));
  }

  // The MATERIAL of a model in session ("" when it is not in session or has none).
  std::string MaterialInSession(const std::string& model) {
    const host::Model* m = session().FindModelByName(model);
    const host::Parameter* p = m ? m->FindParameter("MATERIAL") : nullptr;
    return p ? p->value.text : "";
  }
};

class AccessoriesTest : public dialog_test::DialogTestOn<AccessoriesBase> {
 protected:
  template <class Dialog>
  INT_PTR Run() {
    Dialog dialog;
    return dialog.DoModal();
  }
  INT_PTR RunDefinition() {
    CDlgMoldbase dialog;
    return dialog.DoModal();
  }
  static CDlgMoldbase& Definition(HWND hwnd) { return *static_cast<CDlgMoldbase*>(CWnd::FromHandlePermanent(hwnd)); }
  // The ids of the dialogs opened, in order, from the journal ("opened 2085 ..." gives 2085).
  std::vector<std::string> OpenedDialogs() {
    std::vector<std::string> ids;
    for (const std::string& event : DialogEvents())
      if (event.rfind("opened ", 0) == 0) ids.push_back(event.substr(7, event.find(' ', 7) - 7));
    return ids;
  }
  bool MessageAreaHas(const std::string& text) {
    for (const std::string& t : MessageAreaTexts())
      if (t.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace moldbase_testing
