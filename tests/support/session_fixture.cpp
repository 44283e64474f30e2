/*
 * Resets the one shared host session around each test and points it at the test's temporary
 * folder. The setters then edit a model as a designer would: each looks its target up first and
 * writes through the model if it is there. A missing target is recorded as a failure and nothing
 * is written, but the test itself goes on.
 */
#include "support/session_fixture.h"

namespace testing_support {

void SessionTest::SetUp() {
  host::Session& s = host::TheSession();
  s.Reset();
  s.set_text_path(InstallDir());
  s.set_working_dir(work_.path());
}

// The next test in the process gets the same session object, so this one's state is cleared here;
// the folder goes later, with the fixture.
void SessionTest::TearDown() { host::TheSession().Reset(); }

void SessionTest::WriteModel(const std::string& relative_path, const std::string& json) const {
  work_.WriteFile(relative_path, json);
}

void SessionTest::Designer(host::StepKind kind, const std::string& verb, std::vector<std::string> args) {
  host::TheScript().Push(kind, verb, std::move(args));
}

std::string InstallDir() { return TARNIS_INSTALL_DIR; }

namespace {
template <class Write>
void SetParameter(host::Model* model, const std::string& name, Write write) {
  const host::Parameter* p = model->FindParameter(name);
  if (!p) {
    ADD_FAILURE() << model->DisplayName() << " has no parameter " << name;
    return;
  }
  // The lookup gives a const parameter, so a copy is changed; the fields that `write` leaves alone
  // go back as they were.
  host::ParamValue value = p->value;
  write(&value);
  model->SetParameterValue(name, std::move(value), host::WrittenBy::Designer);
}
}  // namespace

void SetParameterText(host::Model* model, const std::string& name, const std::string& text) {
  SetParameter(model, name, [&text](host::ParamValue* value) { value->text = text; });
}

void SetParameterReal(host::Model* model, const std::string& name, double real) {
  SetParameter(model, name, [real](host::ParamValue* value) { value->real = real; });
}

void SetFeatureParameterText(host::Model* model, int feature_id, const std::string& name, const std::string& text) {
  const host::Feature* f = model->FindFeature(feature_id);
  // A missing feature leaves p null too, so one check covers both cases.
  const host::Parameter* p = f ? f->FindParameter(name) : nullptr;
  if (!p) {
    ADD_FAILURE() << model->DisplayName() << " has no feature " << feature_id << " with a parameter " << name;
    return;
  }
  host::ParamValue value = p->value;
  value.text = text;
  model->SetFeatureParameterValue(feature_id, name, std::move(value), host::WrittenBy::Designer);
}

void SetDimensionValue(host::Model* model, const std::string& symbol, double value) {
  const host::Dimension* d = model->FindDimensionBySymbol(symbol);
  if (!d) {
    ADD_FAILURE() << model->DisplayName() << " has no dimension " << symbol;
    return;
  }
  model->SetDimensionValue(*d, value, d->flipped, host::WrittenBy::Designer);
}

}  // namespace testing_support
