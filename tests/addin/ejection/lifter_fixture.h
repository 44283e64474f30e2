// The lifter dialogs on the shipped installation folder: the template mold's core
// (mold_model\common\core.asm) of the project "EJD", whose injector model the template
// generator writes beside the ejector example (H_SB 80, H_EP 115, H_BP 165, THICKNESS_SB 80,
// THICKNESS_EP 20), and the models, parameters and dimensions a test looks at afterwards.
#pragma once

#include <string>
#include <vector>

#include "addin/ejection/ejector_fixture.h"
#include "common/project_settings.h"
#include "win32/file_system.h"

namespace ejection_testing {

class LifterTest : public EjectorDialogTest {
 protected:
  // The injector model of "EJD" and the template core, the core current.
  void OpenCore() {
    ProjectSettings.PartPrefix = "EJD";
    ASSERT_NE(session().OpenModel(testing_support::InstallDir() + "/examples/ejector_pins/ejd_injector_machine.prt",
                                  host::ModelType::Part),
              nullptr);
    core_ = session().OpenModel(testing_support::InstallDir() + "/mold_model/common/core.asm", host::ModelType::Assembly);
    ASSERT_NE(core_, nullptr);
  }
  // An empty lifter assembly "EJD_Lifter_<number>.asm" in the working folder: the number is taken.
  void TakeNumber(const std::string& number) {
    WriteModel("ejd_lifter_" + number + ".asm",
               R"({"format": "tarnis-model 1", "type": "assembly", "name": "EJD_Lifter_)" + number + R"("})");
  }
  host::Model* Asm(const std::string& name) { return session().FindModel(name, host::ModelType::Assembly); }
  host::Model* Prt(const std::string& name) { return session().FindModel(name, host::ModelType::Part); }
  static std::string Param(const host::Model* m, const std::string& name) {
    const host::Parameter* p = m ? m->FindParameter(name) : nullptr;
    if (!p) return "<none>";
    if (p->value.type == host::ParamType::Real) return std::to_string(p->value.real);
    return p->value.text;
  }
  static std::string FeatureParam(const host::Model* m, int feature, const std::string& name) {
    const host::Feature* f = m ? m->FindFeature(feature) : nullptr;
    const host::Parameter* p = f ? f->FindParameter(name) : nullptr;
    return p ? p->value.text : "<none>";
  }
  static double Dim(host::Model* m, const std::string& symbol) {
    const host::Dimension* d = m ? m->FindDimensionBySymbol(symbol) : nullptr;
    return d ? d->value : -12345.0;
  }
  bool FileInWork(const std::string& name) const { return win32::FileExists(work().path() + "/" + name); }
};

}  // namespace ejection_testing
