#include "support/session_fixture.h"

namespace testing_support {

void SessionTest::SetUp() {
  host::Session& s = host::TheSession();
  s.Reset();
  s.set_text_path(InstallDir());
  s.set_working_dir(work_.path());
}

void SessionTest::TearDown() { host::TheSession().Reset(); }

void SessionTest::WriteModel(const std::string& relative_path, const std::string& json) const {
  work_.WriteFile(relative_path, json);
}

void SessionTest::Designer(host::StepKind kind, const std::string& verb, std::vector<std::string> args) {
  host::TheScript().Push(kind, verb, std::move(args));
}

std::string InstallDir() { return TARNIS_INSTALL_DIR; }

}  // namespace testing_support
