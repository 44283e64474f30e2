/*
 * Holds a queue of steps taken from the front in the order they were pushed, with the first
 * failure; a failure empties the queue, so the steps behind the failed one are never taken.
 */
#include "host/script.h"

#include <utility>

namespace host {

void Script::Push(Step step) { steps_.push_back(std::move(step)); }

void Script::Push(StepKind kind, std::string verb, std::vector<std::string> args, int line) {
  Step step;
  step.kind = kind;
  step.verb = std::move(verb);
  step.args = std::move(args);
  step.line = line;
  Push(std::move(step));
}

void Script::Clear() { steps_.clear(); }

std::optional<Step> Script::TakeIf(StepKind kind) {
  if (!FrontIs(kind)) return std::nullopt;
  return Take();
}

std::optional<Step> Script::Take() {
  if (steps_.empty()) return std::nullopt;
  Step step = std::move(steps_.front());
  steps_.pop_front();
  return step;
}

void Script::Fail(const Step& step, const std::string& message) { Fail(step.line, message); }

void Script::Fail(int line, const std::string& message) {
  if (!failed_) {  // the first error is the one to report
    failed_ = true;
    error_line_ = line;
    error_ = message;
  }
  steps_.clear();
}

// Clear leaves the recorded error standing, so both calls are needed for a fresh start, as
// Session::Reset does.
void Script::ClearError() {
  failed_ = false;
  error_line_ = 0;
  error_.clear();
}

}  // namespace host
