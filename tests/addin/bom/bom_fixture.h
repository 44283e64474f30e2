// The bill-of-materials and tool box tests: a fresh session on the shipped installation
// folder (its pick lists, keyword file, drawing templates and parameter settings file), with
// parts and assemblies the tests write into the working folder, and the project's injector
// model with PROJECT and DESIGNER on its feature 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "addin/framework/command_fixture.h"
#include "common/project_settings.h"
#include "host/session/session.h"

namespace bom_testing {

// A part of a box (and, when given, further model parameters as JSON list entries, a mass
// and further features).
inline std::string PartJson(const std::string& name, const std::string& box = "[0, 0, 0], [120, 80.5, 35.25]",
                            const std::string& params = "", const std::string& extra = "") {
  const size_t split = box.find("], [");
  return R"({"format": "tarnis-model 1", "name": ")" + name + R"(", "type": "part",
    "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "Part"})" +
         (params.empty() ? "" : ", " + params) + R"(],
    "features": [{"id": 7, "type": "csys", "name": "PRT_CSYS_DEF",
                  "items": [{"id": 8, "type": "csys", "name": "PRT_CSYS_DEF"}]},
                 {"id": 9, "type": "protrusion", "name": "BODY"}],
    "box": {"min": )" + box.substr(0, split + 1) + R"(, "max": )" + box.substr(split + 3) + "}" + extra + "}";
}

inline std::string StringParam(const std::string& name, const std::string& value) {
  return R"({"name": ")" + name + R"(", "type": "string", "value": ")" + value + R"("})";
}

class BomTest : public command_testing::CommandTest {
 protected:
  // The project's injector model with PROJECT and DESIGNER on feature 1.
  void WriteInjectorModel(const std::string& prefix, const std::string& project, const std::string& designer) {
    WriteModel(prefix + "_injector_machine.prt",
               R"({"format": "tarnis-model 1", "name": ")" + prefix + R"(_injector_machine", "type": "part",
                   "features": [{"id": 1, "type": "datum_plane", "name": "RIGHT", "parameters": [)" +
                   StringParam("PROJECT", project) + ", " + StringParam("DESIGNER", designer) + "]}]}");
  }
  host::Model* Open(const std::string& file) {
    host::ModelType type = host::ModelType::Part;
    host::ModelTypeFromExtension(file.substr(file.rfind('.')), &type);
    host::Model* model = session().OpenModel(work().path() + "/" + file, type);
    EXPECT_NE(model, nullptr) << file;
    return model;
  }
  host::Model* Part(const std::string& name) { return session().FindModel(name, host::ModelType::Part); }
  host::Model* Assembly(const std::string& name) { return session().FindModel(name, host::ModelType::Assembly); }
  // A model parameter's text, "<none>" when the model has no such parameter.
  static std::string Param(host::Model* model, const std::string& name) {
    const host::Parameter* p = model ? model->FindParameter(name) : nullptr;
    return p ? p->value.text : "<none>";
  }
  static std::vector<std::string> ParamNames(const host::Model* model) {
    std::vector<std::string> names;
    for (const auto& p : model->parameters()) names.push_back(p.name);
    return names;
  }
};

}  // namespace bom_testing
