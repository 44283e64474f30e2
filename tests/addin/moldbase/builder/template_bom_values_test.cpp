// The bill of materials' values of every part template of the installation folder: a name the
// BOM pick list offers with its English name, a material of a density (the host weighs it in
// kilograms), a supplier and BUY; "no" for the reference bodies and what has no solid; a size
// whose relation works out to what the template holds and follows the dimensions a build
// writes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/solids/clashes.h"
#include "host/solids/mass.h"
#include "host/regeneration/regeneration.h"
#include "host/solids/solids.h"
#include "host/model/status.h"
#include "support/session_fixture.h"
#include "win32/file_system.h"

namespace template_bom_values_test {

namespace {

// The part templates below a folder of the installation, as paths from it (the examples'
// hand-made tool-box fixtures aside).
void PartTemplates(const std::string& folder, std::vector<std::string>* out) {
  for (const auto& e : win32::ListFolder(testing_support::InstallDir() + "/" + folder, "*")) {
    const std::string path = folder.empty() ? e.name : folder + "/" + e.name;
    if (e.is_directory) {
      if (path != "examples/toolbox") PartTemplates(path, out);
    } else if (e.name.size() > 4 && e.name.substr(e.name.size() - 4) == ".prt") {
      out->push_back(path);
    }
  }
}

std::string Text(const host::Model& m, const char* name) {
  const host::Parameter* p = m.FindParameter(name);
  return p && p->value.type == host::ParamType::String ? p->value.text : "<missing>";
}

// The pick list's part names and their English names (blanks for "_"), as the BOM dialogs
// store them.
std::map<std::string, std::string> PickList() {
  std::map<std::string, std::string> names;
  std::string text;
  EXPECT_TRUE(win32::ReadTextFile(testing_support::InstallDir() + "/component_info/BOM_Setup/PartName_Ch_En.txt", text));
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("# ", 0) != 0) continue;
    const size_t blank = line.find(' ', 2);
    std::string english = line.substr(blank + 1);
    for (char& c : english) c = c == '_' ? ' ' : c;
    names[line.substr(2, blank - 2)] = english;
  }
  return names;
}

using TemplateBomValues = testing_support::SessionTest;

TEST_F(TemplateBomValues, EveryPartTemplateCarriesItsBomValues) {
  std::vector<std::string> paths;
  PartTemplates("", &paths);
  ASSERT_GT(paths.size(), 250u);
  const std::map<std::string, std::string> pick_list = PickList();
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    session().Reset();
    session().set_working_dir(work().path());
    host::Model* m = nullptr;
    ASSERT_EQ(session().RetrieveModel(testing_support::InstallDir() + "/" + path, host::ModelType::Part, &m), host::kOk);
    const std::string size = Text(*m, "ORD_NUMBER");
    // Its relations (a size among them) work out, and to what the template holds.
    std::vector<std::string> failures;
    EXPECT_EQ(host::RegenerateSolid(m, &failures), host::kOk) << testing::PrintToString(failures);
    EXPECT_EQ(Text(*m, "ORD_NUMBER"), size);

    const std::string name = Text(*m, "PART_NAME"), buy = Text(*m, "BUY");
    if (buy != "no") {
      ASSERT_TRUE(pick_list.count(name)) << name;
      EXPECT_EQ(Text(*m, "NAME_EN"), pick_list.at(name));
    }
    EXPECT_NE(Text(*m, "MATERIAL"), "<missing>");
    EXPECT_NE(Text(*m, "SUPPLIER"), "<missing>");
    EXPECT_TRUE(buy == "" || buy == "no") << buy;
    host::MassProperties mass;
    const bool solid = host::MassOf(m, &mass);
    // A reference body, a quilt or a curve is no part to list; the product's reference model
    // and the adjustment plates' seat, which stands for the locking block, are none either.
    if (host::IsReferenceBody(*m) || !solid) {
      EXPECT_EQ(buy, "no");
    }
    if (buy != "no") {
      // Weighed in kilograms: a density of a material, not the host's default of 1.0.
      EXPECT_GT(m->mass().density, 1e-06);
      EXPECT_LT(m->mass().density, 1e-05);
    }
  }
}

// A standard part's size follows the dimensions the build writes: a guide pin of 16 whose
// shank and mount make 80, then the same template as a bush (d0 not 0), which names itself so.
TEST_F(TemplateBomValues, AStandardPartsSizeAndNameFollowItsDimensions) {
  host::Model* m = nullptr;
  ASSERT_EQ(session().RetrieveModel(testing_support::InstallDir() + "/moldbase/spare_model/guide_pin01.prt",
                                    host::ModelType::Part, &m),
            host::kOk);
  auto set = [&](const char* symbol, double value) {
    testing_support::SetDimensionValue(m, symbol, value);
  };
  set("d13", 16);
  set("d8", 25);
  set("d14", 55);
  ASSERT_EQ(host::RegenerateSolid(m), host::kOk);
  EXPECT_EQ(Text(*m, "ORD_NUMBER"), "16x80");
  EXPECT_EQ(Text(*m, "PART_NAME"), "导柱");
  set("d0", 0.1);
  set("d8", 40);
  ASSERT_EQ(host::RegenerateSolid(m), host::kOk);
  EXPECT_EQ(Text(*m, "ORD_NUMBER"), "16x40");
  EXPECT_EQ(Text(*m, "PART_NAME"), "导套");
  EXPECT_EQ(Text(*m, "NAME_EN"), "Guide Bush");
}

// A gear is ordered by its module and teeth, which are its parameters, not its dimensions: the
// size follows the module the gear dialog writes.
TEST_F(TemplateBomValues, AGearsSizeFollowsItsModuleAndTeeth) {
  host::Model* m = nullptr;
  ASSERT_EQ(session().RetrieveModel(testing_support::InstallDir() + "/component_model/Gear/cylinder_gear.prt",
                                    host::ModelType::Part, &m),
            host::kOk);
  EXPECT_EQ(Text(*m, "ORD_NUMBER"), "M2x20");
  ASSERT_TRUE(m->FindParameter("M") && m->FindParameter("Z"));
  testing_support::SetParameterReal(m, "M", 2.5);
  host::ParamValue teeth = m->FindParameter("Z")->value;
  teeth.integer = 32;
  m->SetParameterValue("Z", teeth);
  ASSERT_EQ(host::RegenerateSolid(m), host::kOk);
  EXPECT_EQ(Text(*m, "ORD_NUMBER"), "M2.5x32");
}

}  // namespace

}  // namespace template_bom_values_test
