// A small core assembly for the ejector dialogs, and the running of a dialog the way the
// designer works it: the command (or the dialog's own creation) first, then the dialog,
// pick and answer steps in the order the test queued them.
//
// core.asm (DESCRIPTION "CORE", PARTPREFIX on feature 7): planes TOP (z 0), ADTM1 (z -115,
// where the ejectors' heads sit), ADTM2 (z -165), FRONT; the datum-point feature PNTS with
// P0 (10, 10, 0), P1 (20, 10, -2), P2 (30, 10, 5) and the feature ONE with Q0 (-10, -10, -1);
// component 12 the insert (its points IP0 and IP1 at heights 0 and -2), 46 the plates (64 B
// plate -60..0, 65 ejector retainer plate -115..-100, 66 ejector plate -135..-115), 48 and
// 50 hosts whose parts stand in the pins' way (a guide at P0, a stop at P1) and must never
// be cut. The injector model P1_injector_machine.prt gives the mold base's heights.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "addin/ejection/ejection_fixture.h"
#include "addin/framework/command_fixture.h"
#include "common/project_settings.h"
#include "mfc/designer.h"

namespace ejection_testing {

struct CoreOptions {
  std::string description = "CORE";
  std::string prefix = "P1";
  std::string supplier = "HASCO";
  std::string type = "RoundEJP";
  bool datums = true;         // TOP and ADTM1 (without them neither)
  bool injector = true;       // the injector model P1_injector_machine.prt
  std::string ejector_plates = "YES";
};

inline std::string Plane(int id, const char* name, double z, const char* normal = "[0, 0, 1]") {
  return R"({"id": )" + std::to_string(id) + R"(, "type": "datum_plane", "name": ")" + name +
         R"(", "items": [{"id": )" + std::to_string(id + 1) + R"(, "type": "surface", "name": ")" + name +
         R"(", "origin": [0, 0, )" + std::to_string(z) + R"(], "direction": )" + normal + "}]}";
}

inline std::string Part(const std::string& name, const std::string& box, const std::string& features = "") {
  return R"({"format": "tarnis-model 1", "type": "part", "name": ")" + name +
         R"(", "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "Part"}], "features": [)" +
         (features.empty() ? std::string(R"({"id": 1, "type": "protrusion", "name": "BODY"})") : features) +
         R"(], "box": )" + box + "}";
}

inline std::string Component(int id, const std::string& model, const std::string& origin) {
  return R"({"id": )" + std::to_string(id) + R"(, "type": "component", "component": {"model": ")" + model +
         R"(", "placement": {"origin": )" + origin + "}}}";
}

inline std::string Assembly(const std::string& name, const std::vector<std::string>& components) {
  std::string features;
  for (const auto& c : components) features += (features.empty() ? "" : ", ") + c;
  return R"({"format": "tarnis-model 1", "type": "assembly", "name": ")" + name +
         R"(", "parameters": [{"name": "DESCRIPTION", "type": "string", "value": "Host"}], "features": [)" + features +
         "]}";
}

class EjectorDialogTest : public command_testing::CommandTest {
 protected:
  // Writes the core and the models around it into the working folder and opens the core.
  void WriteCore(const CoreOptions& o = {}) {
    std::string planes = Plane(5, "FRONT", 0, "[0, 1, 0]") + ", " + Plane(9, "ADTM2", -165);
    if (o.datums) planes = Plane(1, "TOP", 0) + ", " + Plane(3, "ADTM1", -115) + ", " + planes;
    WriteModel("core.asm", R"({"format": "tarnis-model 1", "type": "assembly", "name": "core",
      "parameters": [{"name": "DESCRIPTION", "type": "string", "value": ")" + o.description + R"("},
                     {"name": "SUPPLIER_EJP", "type": "string", "value": ")" + o.supplier + R"("},
                     {"name": "TYPE_EJP", "type": "string", "value": ")" + o.type + R"("}],
      "features": [)" + planes + R"(,
        {"id": 7, "type": "csys", "name": "ASM_DEF_CSYS", "items": [{"id": 8, "type": "csys", "name": "ASM_DEF_CSYS"}],
         "parameters": [{"name": "PARTPREFIX", "type": "string", "value": ")" + o.prefix + R"("}]},
        {"id": 11, "type": "datum_point", "name": "PNTS", "items": [
          {"id": 13, "type": "point", "name": "P0", "origin": [10, 10, 0]},
          {"id": 14, "type": "point", "name": "P1", "origin": [20, 10, -2]},
          {"id": 15, "type": "point", "name": "P2", "origin": [30, 10, 5]}]},
        {"id": 16, "type": "datum_point", "name": "ONE", "items": [{"id": 17, "type": "point", "name": "Q0", "origin": [-10, -10, -1]}]},
        )" + Component(12, "insert.prt", "[0, 0, -10]") + ", " + Component(46, "plates.asm", "[0, 0, 0]") + ", " +
                                 Component(48, "comp.asm", "[0, 0, 0]") + ", " + Component(50, "else.asm", "[0, 0, 0]") +
                                 "]}");
    WriteModel("insert.prt", Part("insert", R"({"min": [-50, -50, -20], "max": [50, 50, 10]})",
                                  R"({"id": 1, "type": "datum_point", "name": "IP", "items": [
                                       {"id": 2, "type": "point", "name": "IP0", "origin": [0, 0, 10]},
                                       {"id": 3, "type": "point", "name": "IP1", "origin": [5, 0, 8]}]},
                                     {"id": 4, "type": "protrusion", "name": "BODY"})"));
    WriteModel("plates.asm", Assembly("plates", {Component(64, "b_plate.prt", "[0, 0, 0]"),
                                                 Component(65, "erp.prt", "[0, 0, -100]"),
                                                 Component(66, "ep.prt", "[0, 0, -115]")}));
    WriteModel("b_plate.prt", Part("b_plate", R"({"min": [-100, -100, -60], "max": [100, 100, 0]})"));
    WriteModel("erp.prt", Part("erp", R"({"min": [-80, -100, -15], "max": [80, 100, 0]})"));
    WriteModel("ep.prt", Part("ep", R"({"min": [-80, -100, -20], "max": [80, 100, 0]})"));
    WriteModel("comp.asm", Assembly("comp", {Component(100, "guide.prt", "[10, 10, -50]")}));
    WriteModel("guide.prt", Part("guide", R"({"min": [-5, -5, -20], "max": [5, 5, 20]})"));
    WriteModel("else.asm", Assembly("else", {Component(100, "stop.prt", "[20, 10, -80]")}));
    WriteModel("stop.prt", Part("stop", R"({"min": [-4, -4, -10], "max": [4, 4, 10]})"));
    if (o.injector)
      WriteModel(o.prefix + "_injector_machine.prt",
                 R"({"format": "tarnis-model 1", "type": "part", "name": ")" + o.prefix + R"(_injector_machine",
          "features": [{"id": 7, "type": "csys", "name": "CS", "parameters": [
            {"name": "EJPLATE", "type": "string", "value": ")" + o.ejector_plates + R"("},
            {"name": "THICKNESS_ERP", "type": "string", "value": "15"},
            {"name": "H_EP", "type": "string", "value": "115"},
            {"name": "H_BP", "type": "string", "value": "165"},
            {"name": "CLEARANCE_EP", "type": "string", "value": "0.5"},
            {"name": "PARTPREFIX", "type": "string", "value": ")" + o.prefix + R"("}]}]})");
    ASSERT_NE(session().OpenModel(work().path() + "/core.asm", host::ModelType::Assembly), nullptr);
    core_ = session().CurrentModel();
  }

  void Pick(std::vector<std::string> words) { Designer(host::StepKind::Pick, "pick", std::move(words)); }
  host::Model* core_ = nullptr;
};

}  // namespace ejection_testing
