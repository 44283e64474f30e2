// The mold-base build on an installation folder of the test's own: the definition dialog's
// (the shipped catalogue linked, the configuration files copied), the customer folder
// "common" as a copy of the shipped one that a test may change, the spare models and the
// parting templates linked, the eyebolt and pillar catalogues copied, the parameter settings
// file. A new project "T1" of the customer "common" with the parting template.
//
// A build is opened as the dialog's opening does (OpenMoldBaseAsTheDialogDoes), the test
// then changes what the designer would, and builds through the one entry.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "addin/moldbase/dialog/definition_fixture.h"
#include "common/wide_text.h"
#include "host/session/session.h"
#include "moldbase/builder/build_step.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/toolkit.h"

namespace moldbase_testing {

// Whether a list of a build's result holds a name; the list as texts.
inline bool Has(const std::vector<CString>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), CString(name)) != list.end();
}
inline std::vector<std::string> Texts(const std::vector<CString>& list) {
  std::vector<std::string> texts;
  for (const CString& c : list) texts.push_back(c.str());
  return texts;
}

// A record of "0" values and "NO" switches with the few values a case sets.
inline MoldBaseRecordType Record(std::initializer_list<std::pair<const char*, const char*>> values) {
  MoldBaseRecordType r;
  for (int line = 1; line <= kMoldBaseFieldCount; ++line) r.Field(line) = "0";
  for (const char* off : {"RSP_OPEN", "CAV_ADDITION_PLT1", "CAV_ADDITION_PLT2", "CORE_ADDITION_PLT1", "SUPPORT_PLT",
                          "STR_PLT", "STOP_PIN", "SPACEBLOCK", "EJPLATE"})
    r.Field(FindMoldBaseField(off)) = "NO";
  for (const auto& [name, value] : values) r.Field(FindMoldBaseField(name)) = value;
  return r;
}

inline MoldBaseChoices Choices(const char* gate, bool topClampPlate = true, const char* width = "250",
                        const char* length = "300") {
  MoldBaseChoices c;
  c.GateType = gate;
  c.HasTopClampPlate = topClampPlate;
  c.Width = width;
  c.Length = length;
  return c;
}

// An assembly in session by its name, or null.
inline ProMdl AssemblyNamed(const char* name) {
  ProMdl model = nullptr;
  ProMdlInit(ToWide(name).c_str(), PRO_MDL_ASSEMBLY, &model);
  return model;
}

class BuildTest : public DefinitionBase {
 protected:
  void SetUp() override {
    DefinitionBase::SetUp();
    namespace fs = std::filesystem;
    const fs::path shipped = fs::u8path(testing_support::InstallDir());
    const fs::path root = fs::u8path(this->root().path());
    fs::remove_all(root / "mold_model" / "common");
    fs::copy(shipped / "mold_model" / "common", root / "mold_model" / "common", fs::copy_options::recursive);
    fs::create_directory_symlink(shipped / "moldbase" / "spare_model", root / "moldbase" / "spare_model");
    for (const char* layout : {"mold_1", "mold_2"}) {
      fs::remove_all(root / layout);
      fs::create_directory_symlink(shipped / layout, root / layout);
    }
    fs::remove(root / "component_info");
    fs::create_directory(root / "component_info");
    for (const auto& entry : fs::directory_iterator(shipped / "component_info")) {
      const std::string name = entry.path().filename().u8string();
      if (name == "eyebolt" || name == "support_pillar")
        fs::copy(entry.path(), root / "component_info" / name, fs::copy_options::recursive);
      else
        fs::create_directory_symlink(entry.path(), root / "component_info" / name);
    }
    fs::copy_file(shipped / "text" / "Parameter.txt", root / "text" / "Parameter.txt");
    ProjectSettings.ProjectName = "项目一";
    ProjectSettings.Designer = "张工";
  }

  // The opening, then the designer's changes (on the record and on the choices), then the
  // build; the input the build was given stays in input_.
  MoldBaseBuildResult Build(const std::function<void(MoldBaseBuildInput&)>& change = nullptr) {
    std::string error;
    EXPECT_TRUE(OpenMoldBaseAsTheDialogDoes(&error)) << error;
    input_ = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
    if (change) change(input_);
    return BuildMoldBase(input_);
  }
  // A new project T1 built from the default mold base, then the project as it is to rebuild.
  MoldBaseBuildResult BuildNewProject() {
    const MoldBaseBuildResult result = Build();
    EXPECT_EQ(result.Outcome, MoldBaseBuildOutcome::Built);
    session().journal().Clear();
    return result;
  }
  // The choices of a changed record: the dialog's combos show the record's texts.
  static void TakeChoices(MoldBaseBuildInput& in) {
    const MoldBaseBuildInput fresh = MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord());
    in.Choices = fresh.Choices;
  }

  host::Model* Find(const std::string& name, host::ModelType type) { return session().FindModel(name, type); }
  host::Model* Asm(const std::string& name) { return Find(name, host::ModelType::Assembly); }
  host::Model* Prt(const std::string& name) { return Find(name, host::ModelType::Part); }
  static const host::Dimension* Dim(const host::Model* m, const std::string& symbol) {
    for (const auto& d : m->dimensions())
      if (d.symbol == symbol) return &d;
    return nullptr;
  }
  static std::string Param(const host::Model* m, int feature, const std::string& name) {
    const host::Parameter* p = nullptr;
    if (feature == 0) p = m->FindParameter(name);
    else if (const host::Feature* f = m->FindFeature(feature)) p = f->FindParameter(name);
    return p ? p->value.text : "<missing>";
  }
  // The customer folder's copy, which the test may change.
  std::filesystem::path CustomerFile(const std::string& file) const {
    return std::filesystem::u8path(root().path()) / "mold_model" / "common" / file;
  }

  MoldBaseBuildInput input_;
};

}  // namespace moldbase_testing
