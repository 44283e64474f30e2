/*
 * Keeps one script, one journal and one list of reset hooks for the whole process, each built on
 * first use; hooks run in the order added.
 */
#include "designer/designer.h"

#include <vector>

namespace host {

Script& TheScript() {
  static Script script;
  return script;
}

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

namespace {
std::vector<std::function<void()>>& ResetHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}
}  // namespace

void AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void RunResetHooks() {
  for (const auto& hook : ResetHooks()) hook();
}

}  // namespace host
