// The scripted designer: one ordered queue of what the designer does next.
//
// A session script (or a test) fills the queue before a command runs. Whoever waits for
// the designer takes the step at the front when it is of its kind: a modal dialog takes
// dialog steps, a message box takes an answer, a selection takes picks, a number prompt
// takes a number, a file dialog takes a path. When the front step is of another kind, or
// the queue is empty, the waiting party answers as a designer who cancels (a message box
// as a designer who presses its default button).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace host {

enum class StepKind {
  Command,      // top-level: run a menu command, open a model, list the menu ... (the runner's own)
  Dialog,       // act in a dialog: set, select, check, click, close, ...
  Answer,       // answer the next message box
  Pick,         // one selection for ProSelect
  Number,       // a typed number (or "quit") for a number prompt
  FilePath,     // the path a file dialog returns (or cancel)
  Redefine,     // completes (or quits) the host's interactive constraint redefinition
};

struct Step {
  StepKind kind = StepKind::Command;
  std::string verb;                 // what is done: "click", "set", "yes", "pick" ...
  std::vector<std::string> args;    // its arguments, as written
  int line = 0;                     // line of the session script, 0 when a test pushed it

  std::string Arg(size_t i) const { return i < args.size() ? args[i] : std::string(); }
};

// The words among `known` nearest to a word a script misspelt, nearest first (at most
// `most`): those that differ from it by few letters (letter case aside; the letters of a
// Chinese word count one each), and those that begin with it. Empty when none is near, and
// for a word (or a known word) longer than kMaxNearWordBytes, which is no misspelt name.
constexpr size_t kMaxNearWordBytes = 256;
std::vector<std::string> NearestWords(const std::string& word, const std::vector<std::string>& known, size_t most = 3);

// "\"a\", \"b\" or \"c\"": words quoted and joined as a sentence lists them, `last` before
// the last one ("or" for choices, "and" for what there is).
std::string QuotedChoices(const std::vector<std::string>& words, const char* last = "or");

class Script {
 public:
  void Push(Step step);
  void Push(StepKind kind, std::string verb, std::vector<std::string> args = {}, int line = 0);
  void Clear();

  bool Empty() const { return steps_.empty(); }
  size_t Size() const { return steps_.size(); }
  const Step* Front() const { return steps_.empty() ? nullptr : &steps_.front(); }
  bool FrontIs(StepKind kind) const { return !steps_.empty() && steps_.front().kind == kind; }

  // Takes the front step when it is of the given kind.
  std::optional<Step> TakeIf(StepKind kind);
  // Takes the front step whatever its kind.
  std::optional<Step> Take();

  // A step that cannot be carried out (a control that does not exist, an item that is not
  // in the list ...). The error is kept, the queue is emptied so that everything still
  // waiting answers as a designer who cancels, and the runner reports the line and stops.
  void Fail(const Step& step, const std::string& message);
  void Fail(int line, const std::string& message);
  bool Failed() const { return failed_; }
  int ErrorLine() const { return error_line_; }
  const std::string& Error() const { return error_; }
  void ClearError();

 private:
  std::deque<Step> steps_;
  bool failed_ = false;
  int error_line_ = 0;
  std::string error_;
};

}  // namespace host
