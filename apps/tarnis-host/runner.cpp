/*
 * Runs a parsed session script step by step against the shared host session and prints what
 * happens. Run queues the steps, sends command steps through a table of handlers and dialog steps
 * to the open dialog, and stops at the first failure or at quit. A command's saves are bracketed
 * and its model changes reported once no dialog of it is open. Checks leave their findings in the
 * runner, where later expect steps declare them or demand that none is left. The constructor hooks
 * the runner into the journal and the dialog verbs; the destructor takes these hooks off again.
 */
#include "runner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>

#include "clashes_step.h"
#include "host/model/assembly.h"
#include "host/regeneration/datum_point.h"
#include "host/regeneration/regeneration.h"
#include "host/session/session.h"
#include "host/model/status.h"
#include "mfc/inspect.h"
#include "mfc/mfc.h"
#include "script_parser.h"
#include "solid/threads.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace tarnis_host {

namespace {

// A state that is none of the three named ones reads as "removed". ExpectStep compares these words
// with the script's own, so changing one changes what scripts can expect.
const char* AccessName(int state) {
  switch (state) {
    case static_cast<int>(host::AccessState::Available): return "available";
    case static_cast<int>(host::AccessState::Unavailable): return "unavailable";
    case static_cast<int>(host::AccessState::Invisible): return "invisible";
    default: return "removed";
  }
}

// An action that brings no access function counts as available.
int AccessOf(const host::MenuAction& action) {
  return action.access ? action.access() : static_cast<int>(host::AccessState::Available);
}

}  // namespace

namespace {

// Whether `path` is `folder` or lies inside it (both absolute; links resolved where they
// exist); *rest is the part below folder.
bool Inside(const std::string& path, const std::string& folder, std::string* rest) {
  std::error_code ignored;
  const std::filesystem::path p = std::filesystem::weakly_canonical(path, ignored).lexically_normal();
  const std::filesystem::path f = std::filesystem::weakly_canonical(folder, ignored).lexically_normal();
  // The result is textual: /w/a seen from /w/b gives "../a", which is outside; /w/b/c gives "c";
  // the folder itself gives "." and an empty rest. Comparing whole path parts keeps /w/bc from
  // passing as a folder inside /w/b.
  const std::filesystem::path relative = p.lexically_relative(f);
  // An empty result means the two paths have no relative form, and that counts as outside.
  if (relative.empty() || *relative.begin() == "..") return false;
  *rest = relative == "." ? "" : relative.generic_string();
  return true;
}

}  // namespace

// Returns true with the reason when the folder must not be used. The installation folder is tested
// first and without regard to `anywhere`, so --allow-work-in-repository lifts the repository's
// rule but not the installation's.
bool RefusedWorkingFolder(const std::string& work, const std::string& repository, const std::string& install,
                          bool anywhere, std::string* why) {
  std::string rest;
  if (!install.empty() && Inside(work, install, &rest)) {
    *why = "the working folder " + work + " lies in the installation folder " + install +
           ", whose files a session would write over; give --work a folder of your own";
    return true;
  }
  if (anywhere || repository.empty() || !Inside(work, repository, &rest)) return false;
  // A folder below one whose name starts with "build" is allowed: "build/my-session" passes, and
  // so does "build-debug/x". "build" alone has no "/" in it and is refused, as the repository's
  // other folders are.
  if (rest.compare(0, 5, "build") == 0 && rest.find('/') != std::string::npos) return false;
  *why = "the working folder " + work + " is " +
         (rest.empty() ? "the repository itself" : "a folder of the repository") +
         ", where a session would leave its models and files; give --work a folder of your own (or one below build/, "
         "as build/my-session), or --allow-work-in-repository to use it all the same";
  return true;
}

// Returns true with the reason when the folder cannot serve as the installation. The tests go from
// the path itself to the menu file in it, so the message names the most basic thing that is wrong:
// a missing folder is told as missing, not as one without a menu file.
bool RefusedInstallFolder(const std::string& install, std::string* why) {
  const std::string head = "the installation folder " + install;
  std::error_code failed;
  const std::filesystem::file_status status = std::filesystem::status(install, failed);
  if (!win32::IsValidUtf8(install)) {
    *why = head + " is named by a path that is not UTF-8; give --install the folder by a UTF-8 path";
    return true;
  }
  if (!std::filesystem::exists(status)) {
    *why = head + " is missing (" + failed.message() + "); give --install the folder that holds text/Tarnis.txt";
    return true;
  }
  if (!std::filesystem::is_directory(status)) {
    *why = head + " is not a folder; give --install the folder that holds text/Tarnis.txt";
    return true;
  }
  if (std::filesystem::is_empty(install, failed)) {
    *why = head + " is empty" + (failed ? " or cannot be read (" + failed.message() + ")" : std::string()) +
           "; give --install the folder that holds text/Tarnis.txt";
    return true;
  }
  if (!win32::FileExists(install + "/text/Tarnis.txt")) {
    *why = head + " holds no menu file: looked for " + install + "/text/Tarnis.txt (" + std::strerror(ENOENT) +
           "); give --install the folder that holds it";
    return true;
  }
  return false;
}

// Starts from a reset session. The journal listener is set before the folders are, so that entries
// written while the working folder is taken or the temporary folder is cleaned are printed like
// the others. The listener and the dialog verbs hold a pointer to this runner, which is why the
// destructor has to remove them.
SessionRunner::SessionRunner(RunnerOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
  host::Session& session = host::TheSession();
  session.Reset();
  session.journal().SetListener([this](const host::JournalEntry& entry) {
    out_ << "[" << host::JournalKindName(entry.kind) << "] " << entry.text << "\n";
    const std::string line = "[" + std::string(host::JournalKindName(entry.kind)) + "] " + entry.text;
    // Noted outside the test for a running command on purpose: a dialog left open by a command is
    // closed by a later step, after the command's run() has returned. NoDialogReason quotes this
    // text.
    if (entry.kind == host::JournalKind::Dialog && entry.text.compare(0, 7, "closed ") == 0)
      last_command_.last_dialog = entry.text;
    // From here on the entries describe the command itself, its last message and the number of
    // dialogs it opened, and they count just while RunStep is inside action->run().
    if (!last_command_.running) return;
    if (entry.kind == host::JournalKind::Message || entry.kind == host::JournalKind::MessageBox)
      last_command_.last_words = line;
    if (entry.kind == host::JournalKind::Dialog && entry.text.compare(0, 7, "opened ") == 0)
      ++last_command_.dialogs_opened;
  });
  session.set_text_path(options_.install_dir);
  // Holds the folder, and says what it cleans up there; a folder another host holds is refused.
  if (!session.set_working_dir(options_.work_dir)) refused_ = session.working_dir_refused();
  // Files the add-in writes into the system's temporary folder (the component-location
  // file) leave their half-written temporary file there when a host is killed: cleaned the
  // same way, by the writer's process id.
  {
    std::error_code failed;
    const std::string temporary = std::filesystem::temp_directory_path(failed).string();
    if (!failed && !temporary.empty())
      for (const std::string& name : win32::RemoveAbandonedWriteFiles(temporary))
        session.journal().Add(host::JournalKind::Model,
                              "removed " + name + ", left in the temporary folder " + temporary + " by an interrupted write");
  }
  // "svg FILE [ids]": the picture of the dialog the designer acts on, into the working folder.
  mfc::SetDialogVerb("svg", [this](HWND dialog, const host::Step& step, std::string* error) {
    const std::string flag = step.Arg(1);
    if (!flag.empty() && flag != "ids") {
      *error = "svg takes a file and, to tag the controls with their ids, the word ids; found \"" + flag + "\"";
      return false;
    }
    // Either the host's option or the word in the step is enough to have the ids drawn.
    return SaveSvg(dialog, step.Arg(0), options_.svg_ids || flag == "ids", error);
  });
  // "controls" and "list ID": what the dialog holds.
  mfc::SetDialogVerb("controls",
                     [this](HWND dialog, const host::Step&, std::string*) { return PrintControls(dialog); });
  mfc::SetDialogVerb("list", [this](HWND dialog, const host::Step& step, std::string* error) {
    return PrintList(dialog, step, error);
  });
  // With a dialog open the verb arrives here; between commands Run calls RunDevelopmentStep for it
  // directly.
  mfc::SetDialogVerb("record", [this](HWND, const host::Step& step, std::string* error) {
    return RunDevelopmentStep(step, error);
  });
  // "text ID ...": what controls of the dialog show.
  mfc::SetDialogVerb("text", [this](HWND dialog, const host::Step& step, std::string* error) {
    out_ << "texts of the dialog:\n";
    // Controls are printed as they are found, so the lines before a wrong id have been written by
    // the time the step fails.
    for (const std::string& word : step.args) {
      int id = 0;
      if (!mfc::ParseControlId(word, &id)) {
        *error = "\"text\" needs control ids, found \"" + word + "\"";
        return false;
      }
      HWND control = ::GetDlgItem(dialog, id);
      if (!control) {
        *error = "the dialog has no control " + word;
        return false;
      }
      mfc::CheckTypedText(control, false);
      CString text;
      CWnd::FromHandle(control)->GetWindowText(text);
      out_ << "  " << word << " = " << text.str() << "\n";
    }
    return true;
  });
}

// Gives the assembly a check's first word names, or null when there is no word or no such
// assembly. When the plain name finds nothing or finds a part, it is tried again with ".asm": with
// both BASE.prt and BASE.asm in session, "BASE" still leads to the assembly.
host::Model* SessionRunner::MoldTop(const std::vector<std::string>& args) const {
  host::Model* top = nullptr;
  if (!args.empty()) {
    top = ModelNamed(args[0]);
    if (!top || top->type() != host::ModelType::Assembly) top = ModelNamed(args[0] + ".asm");
  }
  return top && top->type() == host::ModelType::Assembly ? top : nullptr;
}

// Gathers the faults of the named assembly and the models below it. An empty result can mean
// either that no fault was found or that the assembly is not in session, so RunDevelopmentStep
// asks MoldTop first when it needs to tell these apart.
std::vector<std::string> SessionRunner::IntegrityOfMold(const std::vector<std::string>& args) const {
  host::Model* top = MoldTop(args);
  if (!top) return {};
  std::vector<const host::Model*> models;
  std::function<void(const host::Model*)> collect = [&](const host::Model* m) {
    // A part used in several places is judged once, and its faults are listed once. The test also
    // ends the recursion should a model lead back to itself.
    if (std::find(models.begin(), models.end(), m) != models.end()) return;
    models.push_back(m);
    for (const host::Feature* f : m->features())
      if (f->component && f->component->model) collect(f->component->model);
  };
  collect(top);
  std::vector<std::string> faults;
  for (const host::Model* m : models) {
    // Two kinds of faults are joined here: those in the model as it stands in memory, and a
    // failure of its file form to read back as the same model.
    std::vector<std::string> found = host::IntegrityFaults(*m);
    std::string why;
    if (!host::FileRoundTrips(*m, &why)) found.push_back(m->DisplayName() + ": " + why);
    faults.insert(faults.end(), found.begin(), found.end());
  }
  return faults;
}

// Runs a step of the add-in module. For verbs other than check-mold the lines are printed as they
// come and the module's answer is returned. For check-mold they are held back, joined with the
// integrity faults and kept as findings, which ExpectOfCheck reads later.
bool SessionRunner::RunDevelopmentStep(const host::Step& step, std::string* error) {
  out_ << step.verb << ":\n";
  CheckFindings* kept = nullptr;
  if (step.verb == "check-mold") {
    check_mold_.Start(step.line);
    // Set before the check runs, so that an "expect finding" after it looks at this check and not
    // at an earlier one.
    last_check_ = kept = &check_mold_;
  }
  std::vector<std::string> lines;
  // The models' integrity is judged before the check when the assembly is in session (the check
  // reads the models and changes none of them): the file round trips, the largest the mold's
  // assembly read back whole, then take their memory before the check keeps its answers, not on
  // top of them. An assembly the check opens itself is judged after it.
  std::vector<std::string> faults;
  // False for the other verbs, since `kept` is null there, and for an assembly that is not in
  // session yet.
  const bool judged_first = kept && MoldTop(step.args);
  if (judged_first) faults = IntegrityOfMold(step.args);
  // Kept lines have to wait until the end, because a "consistent" among them may still be taken
  // out again.
  const bool done = module_.DevelopmentStep(
      step.verb, step.args,
      [this, kept, &lines](const std::string& line) {
        if (kept) lines.push_back(line);
        else out_ << "  " << line << "\n";
      },
      error);
  if (!kept) return done;
  // The mold is no mold where its models are not whole: what the host finds wrong with them
  // (a group left pointing at what is gone, a file that would not read back) is a finding too.
  if (done) {
    if (!judged_first) faults = IntegrityOfMold(step.args);
    // The module may have said "consistent" on its own evidence. With a fault from the host beside
    // it the word would contradict the report, so it is dropped before anything is printed.
    if (!faults.empty()) lines.erase(std::remove(lines.begin(), lines.end(), "consistent"), lines.end());
    for (const std::string& fault : faults) lines.push_back("not whole: " + fault);
  }
  // Reached after a failed check too, so the lines it gave before failing are still shown and
  // kept.
  for (const std::string& line : lines) {
    out_ << "  " << line << "\n";
    // "consistent" is the good answer and no finding. The two lists grow together: declared[i]
    // belongs to findings[i], and ExpectOfCheck reads both with the same index.
    if (line != "consistent") {
      kept->findings.push_back(line);
      kept->declared.push_back(false);
    }
  }
  return done;
}

// How check-mold's findings name a clash of the parts (moldcheck/part_clashes.cpp).
const char* const kMoldCheckClash = "clash: ";

// Handles "expect finding", "expect consistent" and "expect no clashes". The first marks findings
// of the latest check as declared, the other two fail while a finding is left undeclared. A
// declaration therefore has to stand after its check and before the expectation it is meant to
// satisfy.
bool SessionRunner::ExpectOfCheck(const host::Step& step, std::string* error) {
  const std::string& what = step.Arg(0);
  if (what == "finding") {
    // A finding the script shows on purpose: a line of the check run last holding TEXT.
    if (step.args.size() != 4 || step.Arg(2) != "because" || step.Arg(3).empty()) {
      *error = "a declared finding is written expect finding TEXT because REASON";
      return false;
    }
    // Either check will do here: last_check_ points at the findings of whichever ran last.
    if (!last_check_) {
      *error = "expect finding follows a check-mold or clashes step";
      return false;
    }
    bool named = false, clash = false;
    // One text can declare several findings, as each line that contains it is marked. A text that
    // is too short may thus cover more than was meant: "pin" also matches a line about a "pinion".
    for (size_t i = 0; i < last_check_->findings.size(); ++i)
      if (last_check_->findings[i].find(step.Arg(1)) != std::string::npos) {
        named = last_check_->declared[i] = true;
        // Decided from the finding, not from the script's text, so a declaration that leaves the
        // prefix out is still recognised as one about a clash.
        clash = clash || last_check_->findings[i].rfind(kMoldCheckClash, 0) == 0;
      }
    // Carried in the clash check's words: the text without the mold check's "clash: ".
    if (clash && last_check_ == &check_mold_) {
      const std::string& text = step.Arg(1);
      // With the finding "clash: A and B", the texts "clash: A" and "A" are both kept as "A". The
      // lines of the clashes step do not carry the prefix, so a text kept with it would never
      // match them.
      check_mold_.clash_texts.push_back(text.rfind(kMoldCheckClash, 0) == 0 ? text.substr(std::strlen(kMoldCheckClash))
                                                                            : text);
    }
    // A declaration that matches nothing is an error, so that a script cannot go on excusing a
    // finding that has disappeared.
    if (!named) {
      *error = "the check of line " + std::to_string(last_check_->line) + " found nothing holding \"" + step.Arg(1) +
               "\": the declared finding is gone";
      return false;
    }
    return true;
  }
  const bool mold = what == "consistent";
  // "consistent" needs no test here, and its word count follows below. "no" passes solely as the
  // two words "no clashes".
  if (!mold && !(what == "no" && step.args.size() == 2 && step.Arg(1) == "clashes")) {
    *error = "unknown expectation \"" + what + "\"";
    return false;
  }
  if (step.args.size() != (mold ? 1u : 2u)) {
    *error = std::string("expect ") + (mold ? "consistent" : "no clashes") + " takes no more words";
    return false;
  }
  // Chosen by the expectation and not by last_check_: "expect consistent" still judges the mold
  // check when a clashes step has run after it.
  const CheckFindings& check = mold ? check_mold_ : clashes_;
  if (!check.ran) {
    *error = std::string("expect ") + (mold ? "consistent follows a check-mold step" : "no clashes follows a clashes step");
    return false;
  }
  std::string undeclared;
  size_t count = 0;
  // A clash the mold check before it declared is declared here too.
  const auto declaredAtTheMoldCheck = [this](const std::string& clash) {
    for (const std::string& text : check_mold_.clash_texts)
      if (clash.find(text) != std::string::npos) return true;
    return false;
  };
  // Declarations carried over from the mold check count for "no clashes" alone. For "consistent" a
  // finding has to be marked itself.
  for (size_t i = 0; i < check.findings.size(); ++i)
    if (!check.declared[i] && (mold || !declaredAtTheMoldCheck(check.findings[i]))) {
      ++count;
      // The separators give " first; second", which follows directly on the colon of the message.
      undeclared += (count == 1 ? " " : "; ") + check.findings[i];
    }
  if (count == 0) return true;
  *error = std::string(mold ? "the mold check" : "the clash check") + " of line " + std::to_string(check.line) +
           " found " + std::to_string(count) + " " + (mold ? "finding(s)" : "clash(es)") +
           " that no expect finding declares:" + undeclared;
  return false;
}

// The order matters. The dialog verbs go first, since they hold this runner. The module is
// unloaded while the listener is still set, so what its stop entry writes to the journal is
// printed. The listener goes last, as the journal belongs to the session and outlives the runner.
SessionRunner::~SessionRunner() {
  for (const char* verb : {"svg", "record", "text", "controls", "list"}) mfc::SetDialogVerb(verb, nullptr);
  module_.Unload();
  host::TheSession().journal().SetListener(nullptr);
}

// Turns a file name from the script into the path to write. An absolute name ("/x", "\x" or
// "C:...") is taken as it stands; a relative one is put below the working folder after its parts
// have been checked. On failure *path is left alone and `what` opens the message.
bool SessionRunner::InWorkingFolder(const std::string& file, std::string* path, std::string* error,
                                    const char* what) const {
  const bool absolute = !file.empty() && (file[0] == '/' || file[0] == '\\' || (file.size() > 1 && file[1] == ':'));
  // A relative name stays inside the working folder: it may name a folder below it, never
  // one above it ("\" separates as "/" does, since the file layer maps it).
  if (!absolute) {
    // Walks the parts between separators. The bound is <= so that the part after the last
    // separator is looked at as well, and min() turns "not found" into the end of the name.
    for (size_t start = 0; start <= file.size();) {
      const size_t end = std::min(file.find_first_of("/\\", start), file.size());
      // Compares a whole part: "..a" is a plain name and passes, while "sub/../x" is refused
      // although it would end up inside the folder again.
      if (file.compare(start, end - start, "..") == 0) {
        *error = std::string(what) + " goes into the working folder: \"" + file + "\" leads out of it";
        return false;
      }
      start = end + 1;
    }
  }
  *path = absolute ? file : options_.work_dir + "/" + file;
  return true;
}

bool SessionRunner::SaveSvg(HWND dialog, const std::string& file, bool ids, std::string* error) {
  if (file.empty()) {
    *error = "svg needs a file name";
    return false;
  }
  std::string path;
  if (!InWorkingFolder(file, &path, error)) return false;
  if (!win32::WriteFileBytes(path, mfc::WindowSvg(dialog, ids))) {
    *error = "cannot write " + path + ": " + win32::WriteFailureReason(errno);
    return false;
  }
  out_ << "picture of the dialog saved: " << path << "\n";
  return true;
}

// Resolves a name the script reads from. "$install" counts as the mark just when it ends there or
// a separator follows: "$install/text/a" becomes the installation folder plus "/text/a", while
// "$installed/a" is an ordinary relative name below the working folder.
std::string SessionRunner::ScriptPath(const std::string& path) const {
  const std::string install_mark = "$install";
  if (path.compare(0, install_mark.size(), install_mark) == 0 &&
      (path.size() == install_mark.size() || path[install_mark.size()] == '/' || path[install_mark.size()] == '\\'))
    return options_.install_dir + path.substr(install_mark.size());
  const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'));
  return absolute ? path : options_.work_dir + "/" + path;
}

// Records the error in the shared script, which ends the loop in Run, and returns false so that a
// handler can write "return Fail(...)" or "Print(...) || Fail(...)".
bool SessionRunner::Fail(const host::Step& step, const std::string& message) {
  host::TheScript().Fail(step, message);
  return false;
}

// The steps after which Run gives freed memory back. A new step that does heavy solid work belongs
// in this list.
bool SessionRunner::ModellerStep(const std::string& verb) {
  return verb == "check-mold" || verb == "clashes" || verb == "moldbase-build" || IsViewStep(verb);
}

// Returns 0 for a session that went through, 1 for a script error or a failed save, and 2 when the
// working folder was refused. The script is parsed as a whole before its first step runs, so a
// fault in its last line means that nothing has been done.
int SessionRunner::Run(const std::string& script_text) {
  if (!refused_.empty()) {
    out_ << "tarnis-host: " << refused_ << "; nothing was run\n";
    return 2;
  }
  std::vector<host::Step> steps;
  std::string error;
  if (!ParseScript(script_text, &steps, &error)) {
    out_ << "script error: " << EscapeControlBytes(error) << "\n";
    return 1;
  }
  host::Script& script = host::TheScript();
  // The script object is shared by the process, so steps or an error from an earlier run would
  // otherwise be taken for this one's.
  script.Clear();
  script.ClearError();
  for (auto& step : steps) {
    // A file dialog's answer names a file as the other steps do.
    if (step.kind == host::StepKind::FilePath && !step.args.empty()) step.args[0] = ScriptPath(step.args[0]);
    script.Push(std::move(step));
  }

  quit_ = false;
  host::Session& session = host::TheSession();
  // The session's count keeps running. The difference from this value is what failed during this
  // run.
  const int failed_before = session.failed_saves();
  while (!script.Empty() && !script.Failed() && !quit_) {
    // Copied out of the queue, because the step is still needed for error lines after it has run,
    // when code called meanwhile may have taken further steps.
    host::Step step = *script.Take();
    // What a command saves, from its step to the close of its last dialog (its every save, the
    // `save` step's project), is one save.
    if (!saves_open_) {
      session.BeginSaves();
      saves_open_ = true;
    }
    switch (step.kind) {
      case host::StepKind::Command:
        RunCommandStep(step);
        break;
      case host::StepKind::Dialog:
        // Comes before the test for an open dialog, which would fail the step.
        if (step.verb == "record" && !mfc::DesignerTarget()) {
          // A development step between commands: no dialog needs to be open.
          std::string error;
          if (!RunDevelopmentStep(step, &error)) Fail(step, error);
          break;
        }
        // "focus" is let through with no dialog open; the other dialog verbs get an explanation of
        // why there is none.
        if (!mfc::DesignerTarget() && win32::AsciiLower(step.verb) != "focus") {
          Fail(step, NoDialogReason(step));
          break;
        }
        mfc::PerformDialogStep(step);
        break;
      default:
        // The remaining kinds are answers to a question. One that gets as far as this switch was
        // not used up by any question, and that is an error in the script.
        Fail(step, "\"" + step.verb + "\" answers a question, but nothing is asking one here");
    }
    // Done after the step has returned, when what it worked with can be released.
    if (step.kind == host::StepKind::Command && ModellerStep(step.verb)) solid::ReturnFreedMemory();
    // Messages the add-in posted, and paints it asked for, arrive once the step is done.
    mfc::PumpMessages();
    saves_line_ = step.line;
    // An open dialog keeps the bracket open, so that what its later steps save joins the same
    // save. A failure or a quit closes it regardless, since no further step will.
    if (!mfc::DesignerTarget() || script.Failed() || quit_) EndCommandSaves(step);
    // A command ends when its last dialog has closed: what it changed is told then.
    if (!mfc::DesignerTarget()) ReportChangedModels();
#ifndef NDEBUG
    // The Debug builds hold every step to leaving the models whole (host/session/integrity.h). A step
    // after which no model was written, made or erased (Model::LastRevision stays: a dialog's
    // choices, an expectation, a picture) leaves them as the last check found them.
    if (!script.Failed() && host::Model::LastRevision() != whole_at_) {
      // One fault is named and the rest are counted. whole_at_ moves on just when there is no
      // fault, so it stands for the last revision found whole.
      if (const std::vector<std::string> faults = host::SessionIntegrityFaults(); !faults.empty())
        Fail(step, "the models are not whole after this step: " + faults.front() +
                       (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : ""));
      else whole_at_ = host::Model::LastRevision();
    }
#endif
  }
  // A script that ends with a command's dialog open puts what the command saved in place.
  if (saves_open_) {
    // There is no current step any more. This one carries the line of the last step that ran,
    // which is the line an error from ending the saves is reported at.
    host::Step last;
    last.line = saves_line_;
    EndCommandSaves(last);
  }
  if (script.Failed()) {
    out_ << "script error: line " << script.ErrorLine() << ": " << EscapeControlBytes(script.Error()) << "\n";
    // True keeps --save-on-exit from writing models after a script error: they are named as not
    // saved. PrintSummary is left out on this path.
    out_ << CloseSession(true);
    out_ << FailedSaves(session.failed_saves() - failed_before);
    return 1;
  }
  ReportChangedModels();
  // Called before the summary but printed after it. Saving on exit may add messages, and the
  // summary has to list them; the text about saved or unsaved models then closes the output.
  const std::string closing = CloseSession(false);
  PrintSummary();
  out_ << closing;
  // A save that failed (a command's, the script's or the one on exit) fails the session, however
  // the command took it: the designer's work is not all on disk.
  if (const int failed = session.failed_saves() - failed_before; failed > 0) {
    out_ << FailedSaves(failed);
    return 1;
  }
  return 0;
}

// Gives an empty text for no failures, so callers can print it without asking. One reads "1 save",
// two read "2 saves".
std::string SessionRunner::FailedSaves(int failed) {
  if (failed <= 0) return "";
  return "the session ends with " + std::to_string(failed) + (failed == 1 ? " save" : " saves") +
         " that failed: the message area says which models are not saved and why\n";
}

// Returns the closing words instead of printing them, as Run decides where they go, and an empty
// text when no model has changed. With the option set and no script error it saves first. If that
// save fails, the text falls through to the list of unsaved models behind a line that says so.
std::string SessionRunner::CloseSession(bool stopped_at_error) {
  host::Session& session = host::TheSession();
  const std::vector<host::Model*> changed = session.ChangedModels();
  if (changed.empty()) return "";
  // Collected before the save, so the list names what had changed when the session ended, even if
  // the save then fails part of the way.
  std::string names;
  for (const host::Model* model : changed) names += (names.empty() ? "" : ", ") + model->DisplayName();
  std::string said;
  if (options_.save_on_exit && !stopped_at_error) {
    std::vector<host::Model*> written;
    if (session.SaveChangedModels(&written) == host::kOk) {
      // The number can be larger than that of the changed models: it counts what the save reports
      // as written.
      said = "saved on exit, each model after the models below it (" + std::to_string(written.size()) +
             " files written): ";
      for (size_t i = 0; i < written.size(); ++i) said += (i ? ", " : "") + written[i]->DisplayName();
      return said + "\n";
    }
    // Why is in the message area, printed before.
    said = "cannot save on exit: the save failed\n";
  }
  return said + "not saved: " + std::to_string(changed.size()) + (changed.size() == 1 ? " model" : " models") +
         " changed since last saved or opened: " + names + "\n" +
         "  (the step `save MODEL` saves a model and the models below it, before `quit` or the script's end; "
         "tarnis-host --save-on-exit saves them all when the session ends)\n";
}

// Records the models as they are before a command, for ReportChangedModels to compare with. A
// report still due is made first, since the new snapshot replaces the one it needs.
void SessionRunner::TakeModelSnapshot(const std::string& command) {
  ReportChangedModels();  // of the command before, whose dialog may still be open
  changes_.command = command;
  changes_.before.clear();
  changes_.standing.clear();
  for (host::Model* model : host::TheSession().Models()) {
    changes_.before[model->DisplayName()] = host::FingerprintModel(*model);
    if (model->type() != host::ModelType::Assembly) continue;
    // Takes in the assembly's components that have a condition and are active now. The assembly
    // gets an entry even if it has none of these, which marks it as present before the command.
    std::vector<int>& standing = changes_.standing[model->identity()];
    for (const host::Feature* f : model->features())
      if (f->component && !f->component->when.empty() && f->status == host::FeatureStatus::Active)
        standing.push_back(f->id);
    // ReportChangedModels looks the ids up by binary search, which needs them in order.
    std::sort(standing.begin(), standing.end());
  }
}

// Closes the bracket Run opened around a command's saves. EndSaves is the first operand of the
// test, so it runs after a script error too; what is skipped then is the second Fail, which leaves
// the first error as the one reported.
void SessionRunner::EndCommandSaves(const host::Step& step) {
  saves_open_ = false;
  host::Script& script = host::TheScript();
  if (host::TheSession().EndSaves() != host::kOk && !script.Failed())
    Fail(step, "what this command saved cannot be put in place: the message area says why");
}

void SessionRunner::ReportChangedModels() {
  // An empty command means that no snapshot is waiting. This lets Run call the method after each
  // step: it prints once per command and does nothing until the next snapshot.
  if (changes_.command.empty()) return;
  std::string changed, made;
  for (host::Model* model : host::TheSession().Models()) {
    // Models are matched by display name, so one that the command renamed is listed as new. One
    // that is gone from the session is not mentioned.
    const auto was = changes_.before.find(model->DisplayName());
    if (was == changes_.before.end()) made += (made.empty() ? "" : ", ") + model->DisplayName();
    else if (was->second != host::FingerprintModel(*model)) changed += (changed.empty() ? "" : ", ") + model->DisplayName();
  }
  if (!changed.empty() || !made.empty())
    out_ << "[model] " << changes_.command << " changed: " << (changed.empty() ? "none" : changed)
         << (made.empty() ? "" : "; new in session: " + made) << "\n";
  // The components of models that were there before the command, standing then, that their
  // conditions suppress now: the command took them out of the mold and its bill of materials.
  std::string taken;
  for (host::Model* model : host::TheSession().Models()) {
    const auto was = changes_.standing.find(model->identity());
    // An assembly without an entry came into session during the command, and what its conditions
    // suppress was not taken out by it.
    if (was == changes_.standing.end()) continue;
    std::string parts;
    // Lists a component when it was active before and is suppressed by its condition now.
    // Suppression by hand has another status and is left out, as are components that were
    // suppressed before the command.
    for (const host::Feature* f : model->features())
      if (f->component && f->status == host::FeatureStatus::ProgramSuppressed &&
          std::binary_search(was->second.begin(), was->second.end(), f->id))
        parts += (parts.empty() ? "" : ", ") + std::to_string(f->id) + " (" +
                 (f->component->model ? f->component->model->DisplayName() : f->name) + ")";
    if (!parts.empty()) taken += (taken.empty() ? "" : "; ") + model->DisplayName() + ": " + parts;
  }
  if (!taken.empty())
    out_ << "[model] " << changes_.command << " suppressed by their assemblies' conditions: " << taken << "\n";
  // Marks the report as made. Without this the next step would print it again.
  changes_.command.clear();
  changes_.before.clear();
  changes_.standing.clear();
}

// Built on the first call and shared afterwards. Handlers return false after reporting through
// Fail, so a new one has to do the same. The three datum verbs share one handler, which tells them
// apart by the verb.
const std::map<std::string, SessionRunner::StepRun>& SessionRunner::CommandSteps() {
  static const std::map<std::string, StepRun> steps = {
      {"start", &SessionRunner::StartStep},
      {"quit", &SessionRunner::QuitStep},
      {"stop", &SessionRunner::StopStep},
      {"menu", &SessionRunner::MenuStep},
      {"open", &SessionRunner::OpenStep},
      {"run", &SessionRunner::RunStep},
      {"messages", &SessionRunner::MessagesStep},
      {"models", &SessionRunner::ModelsStep},
      {"tree", &SessionRunner::TreeStep},
      {"points", &SessionRunner::PointsStep},
      {"datum-point", &SessionRunner::DatumStep},
      {"datum-axis", &SessionRunner::DatumStep},
      {"datum-csys", &SessionRunner::DatumStep},
      {"show", &SessionRunner::ShowStep},
      {"dimensions", &SessionRunner::DimensionsStep},
      {"components", &SessionRunner::ComponentsStep},
      {"clashes", &SessionRunner::ClashesStep},
      {"check-mold", &SessionRunner::CheckMoldStep},
      {"moldbase-build", &SessionRunner::DevelopmentStep},
      {"moldbase-stack", &SessionRunner::MoldbaseStackStep},
      {"copy", &SessionRunner::CopyStep},
      {"save", &SessionRunner::SaveStep},
      {"regenerate", &SessionRunner::RegenerateStep},
      {"expect", &SessionRunner::ExpectStep},
  };
  return steps;
}

// Looks in the table first, then among the edit steps and the view steps, so a verb that is in the
// table hides one of the same name in the other two. Edit and view steps hand their error back,
// and it is reported here.
bool SessionRunner::RunCommandStep(const host::Step& step) {
  const auto found = CommandSteps().find(step.verb);
  if (found != CommandSteps().end()) return (this->*found->second)(step);
  if (IsEditStep(step)) {
    std::string error;
    if (!RunEditStep(step, &error)) return Fail(step, error);
    return true;
  }
  if (IsViewStep(step.verb)) {
    std::string error;
    if (!RunViewStep(step, &error)) return Fail(step, error);
    return true;
  }
  return Fail(step, "unknown step \"" + step.verb + "\"");
}

// Loads the module and checks that it brought a usable menu. The value user_initialize returned is
// printed for the reader but does not decide whether the step fails.
bool SessionRunner::StartStep(const host::Step& step) {
  host::Session& session = host::TheSession();
  int status = 0;
  std::string error;
  if (!module_.Load(options_.module_path, &status, &error)) return Fail(step, error);
  out_ << "add-in started (user_initialize returned " << status << ")\n";
  // The add-in builds its menu from the installation's menu file: none of its commands there
  // is an installation it cannot work with, not a session to go on with.
  const std::vector<host::MenuItem>& items = session.menu_bar().Items();
  // Submenus and the host's own entries do not count: one real command of the add-in is enough.
  if (std::none_of(items.begin(), items.end(), [](const host::MenuItem& item) { return !item.is_menu && !item.host_own; }))
    return Fail(step, "the add-in started with no command in its menu: its menu file " + options_.install_dir +
                          "/text/Tarnis.txt holds none it can read");
  return true;
}

// Sets the flag that Run tests before it takes the next step, so the steps after quit are not run.
// The end of the session is otherwise the normal one, with its report, summary and closing save.
bool SessionRunner::QuitStep(const host::Step& step) {
  // As the host's Exit: the session ends here.
  quit_ = true;
  out_ << "quit at line " << step.line << "\n";
  return true;
}

bool SessionRunner::StopStep(const host::Step& step) {
  // Unload itself would do nothing here without a word, so a stop without a start is caught before
  // it.
  if (!module_.loaded()) return Fail(step, "the add-in is not started");
  module_.Unload();
  out_ << "add-in stopped\n";
  return true;
}

bool SessionRunner::MenuStep(const host::Step&) {
  out_ << "menu bar:\n";
  PrintMenu("", 1);
  return true;
}

// Opens a model by its path and type. Names other than "$install/..." are handed on as written,
// because the session searches its own places for them and tells which ones in the error.
bool SessionRunner::OpenStep(const host::Step& step) {
  host::Session& session = host::TheSession();
  host::ModelType type;
  std::string path = step.Arg(0);
  // "$install/..." names a file of the installation folder the host reports.
  const std::string install_mark = "$install";
  if (path.compare(0, install_mark.size(), install_mark) == 0 &&
      (path.size() == install_mark.size() || path[install_mark.size()] == '/' || path[install_mark.size()] == '\\'))
    path = ScriptPath(path);
  std::string type_name = step.Arg(1);
  if (type_name.empty()) {
    // Without a type word the ending decides: "BASE.asm" is opened as an assembly, while "BASE"
    // alone fails and the message asks for the type.
    auto dot = path.rfind('.');
    if (dot == std::string::npos || !host::ModelTypeFromExtension(path.substr(dot), &type))
      return Fail(step, "say whether " + path + " is a part, an assembly or a drawing");
  } else if (!host::ModelTypeFromName(type_name, &type)) {
    return Fail(step, "unknown model type \"" + type_name + "\"");
  }
  // The reason: the system's text and every place the host looked.
  if (!session.OpenModel(path, type)) return Fail(step, "cannot open " + path + ": " + session.retrieve_error());
  return true;
}

// Runs a menu command. One that is not available does not fail the script: it is noted in the
// journal and in the trace, so a dialog step that follows can explain why no dialog is there.
bool SessionRunner::RunStep(const host::Step& step) {
  host::Session& session = host::TheSession();
  host::MenuAction* action = session.menu_bar().FindCommand(step.Arg(0));
  if (!action) return Fail(step, "no command \"" + step.Arg(0) + "\" in the menu" + SuggestCommand(step.Arg(0)));
  last_command_ = CommandTrace();
  // Shows both names when the script used the menu item's name and not the action's, as "Item
  // (action)".
  last_command_.name = step.Arg(0) == action->name ? action->name : step.Arg(0) + " (" + action->name + ")";
  last_command_.line = step.line;
  int access = AccessOf(*action);
  if (access != static_cast<int>(host::AccessState::Available)) {
    last_command_.not_run = true;
    // For a command that was not run this holds the access word, which NoDialogReason builds into
    // its sentence.
    last_command_.last_words = AccessName(access);
    session.journal().Add(host::JournalKind::Command, step.Arg(0) + " is " + AccessName(access) + ": not run");
    return true;
  }
  session.journal().Add(host::JournalKind::Command, step.Arg(0) + " (" + action->name + ")");
  // Taken before run(), since afterwards the state to compare with is gone.
  TakeModelSnapshot(step.Arg(0));
  // The flag stands around the call alone, so messages from later steps are not taken for words of
  // this command.
  last_command_.running = true;
  action->run();
  last_command_.running = false;
  // A command that leaves its dialog open is not finished: its report is then made by Run once the
  // dialog has closed.
  if (!mfc::DesignerTarget()) ReportChangedModels();
  return true;
}

bool SessionRunner::MessagesStep(const host::Step&) {
  out_ << "message area:\n";
  for (const auto& text : host::TheSession().messages().Texts()) out_ << "  " << text << "\n";
  return true;
}

bool SessionRunner::ModelsStep(const host::Step&) {
  out_ << "models in session:\n";
  for (host::Model* model : host::TheSession().Models()) out_ << "  " << model->DisplayName() << "\n";
  return true;
}

bool SessionRunner::TreeStep(const host::Step& step) {
  std::string error;
  // Fail returns false, so the expression is true on success and otherwise records the error and
  // gives false. The next handlers use the same form.
  return PrintTree(step.args, &error) || Fail(step, error);
}

bool SessionRunner::PointsStep(const host::Step& step) {
  std::string error;
  return PrintPoints(step.args, &error) || Fail(step, error);
}

bool SessionRunner::DatumStep(const host::Step& step) {
  std::string error;
  return MakeDatum(step, &error) || Fail(step, error);
}

bool SessionRunner::ShowStep(const host::Step& step) {
  // A text file the session wrote (a data file ...), relative to the working folder.
  const std::string& file = step.Arg(0);
  const bool absolute = !file.empty() && (file[0] == '/' || file[0] == '\\');
  std::string text;
  const std::string path = absolute ? file : options_.work_dir + "/" + file;
  if (!win32::ReadTextFile(path, text)) return Fail(step, "cannot read " + path + ": " + win32::ReadFailureReason(errno));
  out_ << "file " << file << ":\n";
  for (const std::string& line : win32::SplitLines(text)) out_ << "  " << line << "\n";
  return true;
}

bool SessionRunner::DimensionsStep(const host::Step& step) {
  const std::string& name = step.Arg(0);
  host::Model* model = ModelNamed(name);
  if (!model) return Fail(step, "no model " + name + " in session");
  PrintDimensions(*model);
  return true;
}

bool SessionRunner::ComponentsStep(const host::Step& step) {
  std::string error;
  if (!PrintComponents(step.Arg(0), &error)) return Fail(step, error);
  return true;
}

// Repeats a step that named no assembly with the current one filled in. The new step has an
// argument, so the handler it goes back to does not come here a second time.
bool SessionRunner::OnCurrentAssembly(const host::Step& step, bool references) {
  // Without an assembly named, the one in the current window: the top assembly the
  // designer has open, said before the result.
  const std::string& verb = step.verb;
  host::Model* current = host::TheSession().CurrentModel();
  if (!current || current->type() != host::ModelType::Assembly)
    return Fail(step, verb + " without an assembly takes the current one, and the current model is " +
                          (current ? current->DisplayName() + ", no assembly" : std::string("none")) +
                          ": open the top assembly first, or name it (" + verb + " ASSEMBLY)");
  out_ << verb << " of the current assembly, " << current->DisplayName() << ":\n";
  // Copied from the original step so that the line number stays and the findings and errors point
  // at the script's own line.
  host::Step named = step;
  named.args = {current->DisplayName()};
  // Has to be the last word, as that is where PrintClashes looks for the flag.
  if (references) named.args.push_back("references");
  return RunCommandStep(named);
}

bool SessionRunner::ClashesStep(const host::Step& step) {
  // "clashes references" names no assembly either: the word is the flag that takes the reference bodies in.
  const bool referencesOnly = step.args.size() == 1 && step.args[0] == "references";
  if (step.args.empty() || referencesOnly) return OnCurrentAssembly(step, referencesOnly);
  std::string error;
  clashes_.Start(step.line);
  last_check_ = &clashes_;
  if (!PrintClashes(step.args, out_, &error, &clashes_.findings)) return Fail(step, error);
  // PrintClashes fills the findings alone. The marks are made to match in number here, none of
  // them declared, because ExpectOfCheck reads both lists with one index.
  clashes_.declared.assign(clashes_.findings.size(), false);
  return true;
}

// Needs the assembly's name in the arguments, because the integrity check looks the model up by
// the first word.
bool SessionRunner::CheckMoldStep(const host::Step& step) {
  if (step.args.empty()) return OnCurrentAssembly(step, false);
  return DevelopmentStep(step);
}

bool SessionRunner::DevelopmentStep(const host::Step& step) {
  std::string error;
  if (!RunDevelopmentStep(step, &error)) return Fail(step, error);
  return true;
}

bool SessionRunner::MoldbaseStackStep(const host::Step& step) {
  // The picture goes into the working folder, as a dialog's does.
  host::Step inFolder = step;
  std::string path, error;
  if (!InWorkingFolder(step.Arg(0), &path, &error)) return Fail(step, error);
  // The file name is replaced by its full path, and further words of the step are dropped.
  inFolder.args = {path};
  if (!RunDevelopmentStep(inFolder, &error)) return Fail(step, error);
  return true;
}

// The source may lie in the installation or anywhere else ScriptPath leads, but the target has to
// be a single name, so the copy lands directly in the working folder. The file is read in full
// before the target is written: a source that cannot be read leaves an existing target as it was.
bool SessionRunner::CopyStep(const host::Step& step) {
  // A file given to the session: copied into the working folder under a name of its own.
  const std::string& name = step.Arg(1);
  if (!win32::IsSafePathComponent(name)) return Fail(step, "copy needs a file name of the working folder, not " + name);
  std::string bytes;
  const std::string from = ScriptPath(step.Arg(0));
  if (!win32::ReadFileBytes(from, bytes)) return Fail(step, "cannot read " + from + ": " + win32::ReadFailureReason(errno));
  if (!win32::WriteFileBytes(options_.work_dir + "/" + name, bytes))
    return Fail(step, "cannot write " + name + ": " + win32::WriteFailureReason(errno));
  out_ << "copied " << step.Arg(0) << " to " << name << "\n";
  return true;
}

bool SessionRunner::SaveStep(const host::Step& step) {
  host::Session& session = host::TheSession();
  // A model named as the other steps name it: with its extension or without.
  host::Model* model = step.Arg(0).empty() ? session.CurrentModel() : ModelNamed(step.Arg(0));
  if (!model) return Fail(step, "no model to save");
  // An assembly saves its project with it (a mold's top assembly and its mold-base assembly
  // share the plates, drawings and the drawing assembly show and hold them), so that the
  // project on disk is one save's; a part or a drawing saves itself and what is below it.
  std::vector<host::Model*> models{model};
  // The named model is in the list already, so it is passed over when the project's list contains
  // it too.
  if (model->type() == host::ModelType::Assembly)
    for (host::Model* top : session.ProjectOf(model))
      if (top != model) models.push_back(top);
  // The model named is the designer's own word: a file of it another program wrote, which an
  // earlier save kept and said so, is written over.
  if (session.SaveModels(models, model) != host::kOk) return Fail(step, "cannot save " + model->DisplayName());
  return true;
}

// Regenerates the named model or, without a name, the current one. Failures of single features are
// printed and do not fail the step, so a script goes on after them.
bool SessionRunner::RegenerateStep(const host::Step& step) {
  // The designer's Regenerate on a model: its components, their groups and cuts follow what
  // changed below it (a slider's seat takes the accessories placed in the slider's window).
  host::Model* model = step.Arg(0).empty() ? host::TheSession().CurrentModel() : ModelNamed(step.Arg(0));
  if (!model || (model->type() != host::ModelType::Part && model->type() != host::ModelType::Assembly))
    return Fail(step, "no part or assembly " + step.Arg(0) + " in session");
  std::vector<std::string> failures;
  host::RegenerateSolid(model, &failures);
  out_ << "regenerated " << model->DisplayName() << (failures.empty() ? "" : ":") << "\n";
  for (const std::string& failure : failures) out_ << "  " << failure << "\n";
  return true;
}

// Tests the last message or the access of a command here, and leaves the other expectations to
// ExpectOfCheck. The word count is tested first, so that a longer text without quotes is reported
// as such and not compared by its first word.
bool SessionRunner::ExpectStep(const host::Step& step) {
  host::Session& session = host::TheSession();
  const std::string what = step.Arg(0);
  if ((what == "message" || what == "available" || what == "unavailable") && step.args.size() != 2)
    return Fail(step, "expect " + what + " takes one word after it");
  if (what == "message") {
    // The comparison is exact and looks at the latest message alone: one more message from the
    // add-in makes an older one fail.
    std::string last = session.messages().Last();
    if (last != step.Arg(1)) return Fail(step, "the message area shows \"" + last + "\", not \"" + step.Arg(1) + "\"");
    return true;
  }
  if (what == "available" || what == "unavailable") {
    host::MenuAction* action = session.menu_bar().FindCommand(step.Arg(1));
    if (!action) return Fail(step, "no command \"" + step.Arg(1) + "\" in the menu" + SuggestCommand(step.Arg(1)));
    std::string state = AccessName(AccessOf(*action));
    // An invisible or removed command fails both expectations, since its state is neither of the
    // two words.
    if (state != what) return Fail(step, step.Arg(1) + " is " + state);
    return true;
  }
  std::string error;
  return ExpectOfCheck(step, &error) || Fail(step, error);
}

// Prints the entries below `parent`, two blanks deeper for each level, and calls itself for
// submenus. An item with no matching action is printed with its name and label alone.
void SessionRunner::PrintMenu(const std::string& parent, int depth) {
  host::MenuBar& bar = host::TheSession().menu_bar();
  for (const host::MenuItem* item : bar.Children(parent)) {
    if (item->host_own) continue;  // the host's own menus are not the add-in's
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    if (item->is_menu) {
      out_ << indent << item->name << " \"" << item->label << "\"\n";
      PrintMenu(item->name, depth + 1);
      continue;
    }
    host::MenuAction* action = bar.FindAction(item->action_id);
    out_ << indent << item->name << " \"" << item->label << "\"";
    if (action) {
      out_ << "  " << action->name << "  " << AccessName(AccessOf(*action));
      if (!action->icon.empty()) {
        std::string icon = action->icon;
        // Both separators are looked for, so "res\icons\cut.bmp" and "res/icons/cut.bmp" both
        // print "cut.bmp".
        auto slash = icon.find_last_of("\\/");
        out_ << "  icon " << (slash == std::string::npos ? icon : icon.substr(slash + 1));
      }
    }
    out_ << "\n";
  }
}

// Finds a model by the name a step gives. With a known ending the search is for that type:
// "BASE.asm" finds the assembly and not a part of the same name. Without one, or with an ending
// that is no model type, as in "PIN.2", the whole name is looked up among the models of the
// session. Returns null when nothing matches.
host::Model* SessionRunner::ModelNamed(const std::string& name) const {
  host::Session& session = host::TheSession();
  host::ModelType type = host::ModelType::Part;
  const auto dot = name.rfind('.');
  return dot != std::string::npos && host::ModelTypeFromExtension(name.substr(dot), &type)
             ? session.FindModel(name.substr(0, dot), type)
             : session.FindModelByName(name);
}

namespace {

// Writes six significant digits: 123.456789 becomes "123.457" and 1234567 becomes "1.23457e+06".
// Values closer to 0 than 5e-7 are set to plain 0, so rounding noise such as -3e-17 does not make
// two outputs differ.
std::string Number(double v) {
  if (std::fabs(v) < 5e-7) v = 0;  // no "-0"
  std::ostringstream text;
  text << std::setprecision(6) << v;
  return text.str();
}

std::string Vector(const host::Vec3& v) { return "(" + Number(v[0]) + " " + Number(v[1]) + " " + Number(v[2]) + ")"; }

}  // namespace

// Reads the words of the tree step and prints only when they are all right. A model name is
// accepted as the first word alone; depth and kind may follow in either order. Depth 0 stands for
// no limit, and an empty list of kinds for no filter.
bool SessionRunner::PrintTree(const std::vector<std::string>& words, std::string* error) {
  std::string name;
  int depth = 0;
  std::vector<int> kinds;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // A "depth" or "kind" with no word after it does not enter this branch and ends at the general
    // message below.
    if ((word == "depth" || word == "kind") && i + 1 < words.size()) {
      const std::string& value = words[++i];
      if (word == "depth") {
        char* end = nullptr;
        const long n = std::strtol(value.c_str(), &end, 10);
        // "3x" leaves the end pointer on "x" and is refused. A number too large for strtol comes
        // back as the largest long, which the upper limit refuses too.
        if (value.empty() || *end != '\0' || n < 1 || n > 1000) {
          *error = "tree depth takes a whole number from 1 (1: the model's own features), found \"" + value + "\"";
          return false;
        }
        depth = static_cast<int>(n);
        continue;
      }
      // Splits at commas. "datum_point,component" has 21 characters: the first piece ends at 11,
      // the second runs from 12 to 21, and start = 22 ends the loop. Pieces from a second "kind"
      // are added to those of the first.
      for (size_t start = 0; start <= value.size();) {
        const size_t comma = std::min(value.find(',', start), value.size());
        const std::string type_name = value.substr(start, comma - start);
        int type = 0;
        if (!host::FeatureTypeFromName(type_name, &type)) {
          *error =
              "tree kind takes feature types joined by \",\", written as the tree prints them (datum_point, "
              "component ...): \"" +
              type_name + "\" is none";
          return false;
        }
        kinds.push_back(type);
        start = comma + 1;
      }
      continue;
    }
    if (i == 0 && word != "depth" && word != "kind") {
      name = word;
      continue;
    }
    *error = "tree takes [MODEL] [depth N] [kind TYPE[,TYPE...]], found \"" + word + "\"";
    return false;
  }
  if (!name.empty() && !ModelNamed(name)) {
    *error = "no model " + name + " in session (the step `models` lists them)";
    return false;
  }
  PrintTree(name, depth, kinds);
  return true;
}

// Builds the lines first and prints them afterwards, because whether a component is shown under a
// filter depends on what is found below it. An empty name stands for the current model; when there
// is none, that is printed and is no error.
void SessionRunner::PrintTree(const std::string& name, int depth, const std::vector<int>& kinds) {
  host::Session& session = host::TheSession();
  host::Model* top = name.empty() ? session.CurrentModel() : ModelNamed(name);
  if (!top) {
    out_ << "model tree: no model\n";
    return;
  }
  out_ << "model tree of " << top->DisplayName() << ":\n";
  const bool filtered = !kinds.empty();
  auto shown = [&](const host::Feature& f) {
    return !filtered || std::find(kinds.begin(), kinds.end(), f.type) != kinds.end();
  };
  // The lines of a model's features, level `level` (1: the top model's own); a component
  // shows when it is of a kind asked for or leads to one.
  std::function<std::vector<std::string>(const host::Model*, int)> lines = [&](const host::Model* model, int level) {
    std::vector<std::string> out;
    const std::string indent(static_cast<size_t>(level) * 2, ' ');
    for (const auto& f : model->features()) {
      std::ostringstream line;
      line << indent << f->id << " " << host::FeatureTypeName(f->type);
      if (!f->name.empty()) line << " " << f->name;
      if (f->status != host::FeatureStatus::Active) line << " (" << host::FeatureStatusName(f->status) << ")";
      for (const auto& ref : f->references) {
        // An item without a name is shown by its id, as "#12".
        line << " [" << ref.role << " " << (ref.item_name.empty() ? "#" + std::to_string(ref.item_id) : ref.item_name)
             << " of " << ref.model;
        if (ref.has_path && !ref.path.ids.empty()) {
          line << " in ";
          for (size_t i = 0; i < ref.path.ids.size(); ++i) line << (i ? "/" : "") << ref.path.ids[i];
        }
        line << "]";
      }
      std::vector<std::string> below;
      if (f->component && f->component->model) {
        line << " " << f->component->model->DisplayName();
        // With depth 1 the test 1 < 1 is false, so components of the top model stay closed; with
        // depth 2 they are opened and theirs stay closed. Depth 0 opens them at each level.
        if (depth == 0 || level < depth) {
          below = lines(f->component->model, level + 1);
        } else if (!f->component->model->features().empty() && !filtered) {
          // Tells that something was left out by the limit. Under a filter the number would count
          // features nobody asked for, so it is not given.
          line << " (" << f->component->model->features().size() << " features below)";
        }
      }
      // A component of a kind not asked for is still printed when lines below it are, or those
      // would hang under no parent.
      if (shown(*f) || !below.empty()) out.push_back(line.str());
      out.insert(out.end(), below.begin(), below.end());
    }
    // Layers are no features and have no kind, so a filtered tree leaves them out.
    if (!filtered) {
      for (const auto& layer : model->layers()) {
        std::ostringstream line;
        line << indent << "layer " << layer.name << " (" << host::LayerDisplayName(layer.display) << "):";
        for (int id : layer.item_ids) line << " " << id;
        out.push_back(line.str());
      }
    }
    return out;
  };
  for (const std::string& line : lines(top, 1)) out_ << line << "\n";
}

namespace {

// The words of a datum item's kind as `pick` names it.
const char* PickKindOf(const host::GeomItem& item) {
  // Types not named here are called "surface". The words are the ones PrintPoints accepts as
  // kinds, so both lists have to change together.
  switch (item.type) {
    case host::ItemType::Point: return "point";
    case host::ItemType::Axis: return "axis";
    case host::ItemType::Csys: return "csys";
    case host::ItemType::Quilt: return "quilt";
    case host::ItemType::Curve: return "curve";
    case host::ItemType::Edge: return "edge";
    default: return "surface";
  }
}

}  // namespace

// Lists the items that can be picked in a model and its components, placed in the top model's
// frame. The first word is taken as the model, so kinds can be given just after a model name. An
// unknown kind ends the step before anything is printed.
bool SessionRunner::PrintPoints(const std::vector<std::string>& words, std::string* error) {
  host::Session& session = host::TheSession();
  host::Model* top = words.empty() ? session.CurrentModel() : ModelNamed(words[0]);
  if (!top) {
    *error = words.empty() ? "points needs a model: no model is open"
                           : "no model " + words[0] + " in session (the step `models` lists them)";
    return false;
  }
  // Edges only when asked for: a solid has many.
  std::vector<std::string> kinds{"point", "axis", "surface", "csys", "quilt", "curve"};
  // The words replace the default kinds instead of adding to them: "points BASE.asm edge" shows
  // edges and nothing else.
  if (words.size() > 1) {
    kinds.assign(words.begin() + 1, words.end());
    for (const std::string& kind : kinds) {
      if (kind == "point" || kind == "axis" || kind == "surface" || kind == "csys" || kind == "quilt" ||
          kind == "curve" || kind == "edge")
        continue;
      *error = "points shows the kinds point, axis, surface, csys, quilt, curve and edge, not \"" + kind + "\"";
      return false;
    }
  }
  out_ << "datum items of " << top->DisplayName() << " (in its frame; PATH as `pick` takes it):\n";
  // The lines of a model and the components below it; a component shows when it or one
  // below it holds an item of the kinds asked for.
  std::function<std::vector<std::string>(host::Model*, const std::string&, const host::Transform&, bool, int)> lines =
      [&](host::Model* model, const std::string& path, const host::Transform& frame, bool inactive, int depth) {
        const std::string indent(static_cast<size_t>(depth) * 2 + 2, ' ');
        std::vector<std::string> items;
        for (const auto& f : model->features()) {
          // Handed down from the component: an active point inside a suppressed component cannot
          // be picked either.
          const bool off = inactive || f->status != host::FeatureStatus::Active;
          for (const auto& item : f->items) {
            const std::string kind = PickKindOf(item);
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
            // Moves the item by the frame gathered on the way down, so coordinates from different
            // components can be compared directly.
            const host::GeomItem seen = host::ItemSeenFrom(item, frame);
            std::string line =
                indent + "  " + kind + " " + (item.name.empty() ? "#" + std::to_string(item.id) : item.name);
            if (item.type == host::ItemType::Point) {
              line += " at " + Vector(seen.origin);
            } else if (item.type == host::ItemType::Axis) {
              line += " through " + Vector(seen.origin) + " along " + Vector(seen.direction);
            } else if (item.type == host::ItemType::Csys) {
              line += " at " + Vector(seen.origin) + " x " + Vector(seen.x_axis) + " y " + Vector(seen.y_axis);
            } else if (item.type == host::ItemType::Surface) {
              line += item.surface == host::SurfaceKind::Plane
                          ? " (plane) through " + Vector(seen.origin) + " normal " + Vector(seen.direction)
                      : item.surface == host::SurfaceKind::Cylinder
                          ? " (cylinder, diameter " + Number(item.diameter) + ") axis through " + Vector(seen.origin) +
                                " along " + Vector(seen.direction)
                          : " at " + Vector(seen.origin);
            } else if (item.type == host::ItemType::Quilt) {
              if (item.extent.valid)
                line += " closing off " + Vector(frame.Apply(item.extent.min)) + " to " +
                        Vector(frame.Apply(item.extent.max));
            } else {
              // Left for curves and edges: here the direction field is printed as the second end
              // point, not as a direction.
              line += " from " + Vector(seen.origin) + " to " + Vector(seen.direction);
            }
            // The feature is added when its name does not tell the item's already, as with one of
            // several points in a feature.
            if (item.name != f->name)
              line += "  (feature " + std::to_string(f->id) + (f->name.empty() ? "" : " " + f->name) + ")";
            if (off) line += "  (suppressed: cannot be picked)";
            items.push_back(line);
          }
        }
        for (const auto& f : model->features()) {
          if (!f->component || !f->component->model) continue;
          // Goes down with the path extended by the component's id: feature 12 inside the
          // component 5 of the top model gets "5/12". The component's own placement is applied
          // first and the frame above it second, which brings the items into the top model's
          // frame.
          const std::vector<std::string> below = lines(
              f->component->model, (path.empty() ? "" : path + "/") + std::to_string(f->id),
              f->component->placement.Then(frame), inactive || f->status != host::FeatureStatus::Active, depth + 1);
          items.insert(items.end(), below.begin(), below.end());
        }
        // The heading is put in front last, when it is known whether anything stands below it. A
        // component with nothing to show vanishes entirely, while the top model stays and says
        // "(none)".
        if (!items.empty() || depth == 0)
          items.insert(items.begin(), indent + (path.empty() ? "-" : path) + "  " + model->DisplayName() +
                                          (items.empty() ? "  (none)" : ""));
        return items;
      };
  for (const std::string& line : lines(top, "", host::Transform(), false, 0)) out_ << line << "\n";
  return true;
}

// Reads NAME X Y Z and the optional surface from the words after the model; the "move" step uses
// it as well as the datum steps. The caller checks the words between, such as "on". A missing
// coordinate is read as an empty word and refused with the rest.
bool SessionRunner::DatumRequest(const host::Step& step, host::DatumPointRequest* request, std::string* error) {
  const std::vector<std::string>& words = step.args;
  request->name = words.size() > 1 ? words[1] : std::string();
  for (size_t i = 0; i < 3; ++i) {
    const std::string word = i + 2 < words.size() ? words[i + 2] : std::string();
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // An empty word needs its own test: strtod converts nothing there and the end pointer already
    // stands on the closing zero. "nan" and "inf" do convert and are refused by isfinite.
    if (word.empty() || *end != '\0' || !std::isfinite(value)) {
      *error = step.verb + " needs numbers for X Y Z, found \"" + word + "\"";
      return false;
    }
    request->at[i] = value;
  }
  // Seven words are MODEL NAME X Y Z on SURFACE, which puts the surface at index 6.
  request->surface = words.size() == 7 ? words[6] : std::string();
  return true;
}

// Makes a datum point or axis and passes coordinate systems on to MakeCsys. The word count is
// settled first, so the indexing below stays within the words.
bool SessionRunner::MakeDatum(const host::Step& step, std::string* error) {
  const std::vector<std::string>& words = step.args;
  if (step.verb == "datum-csys") return MakeCsys(step, error);
  const bool axis = step.verb == "datum-axis";
  // An axis needs its plane, hence seven words with "on" at index 5. A point may do without and
  // then has exactly five.
  if (axis ? !(words.size() == 7 && words[5] == "on") : words.size() != 5 && !(words.size() == 7 && words[5] == "on")) {
    *error = axis ? "datum-axis takes MODEL NAME X Y Z on PLANE" : "datum-point takes MODEL NAME X Y Z [on SURFACE]";
    return false;
  }
  host::Model* model = ModelNamed(words[0]);
  if (!model) {
    *error = "no model " + words[0] + " in session (the step `models` lists them)";
    return false;
  }
  host::DatumPointRequest request;
  if (!DatumRequest(step, &request, error)) return false;
  std::string why;
  if ((axis ? host::CreateDatumAxis(model, request, nullptr, &why)
            : host::CreateDatumPoint(model, request, nullptr, &why)) != host::kOk) {
    *error = std::string("the host made no datum ") + (axis ? "axis " : "point ") + request.name + ": " + why;
    return false;
  }
  return true;
}

bool SessionRunner::MakeCsys(const host::Step& step, std::string* error) {
  // MODEL NAME at POINT A DIR A DIR, or MODEL NAME edge PLANE PLANE A DIR A DIR.
  const std::vector<std::string>& words = step.args;
  // The count and the third word together choose the form. If neither fits, the test below fails
  // before a word is indexed, so short steps are not read past their end.
  const bool at = words.size() == 8 && words[2] == "at", edge = words.size() == 9 && words[2] == "edge";
  // Index of the first axis letter. "at" has one word before it, the point, so the pairs start at
  // 4 and 6; "edge" has two planes, so they start at 5 and 7.
  const size_t first = at ? 4 : 5;
  const auto axis_word = [](const std::string& word) { return word == "x" || word == "y" || word == "z"; };
  if ((!at && !edge) || !axis_word(words[first]) || !axis_word(words[first + 2])) {
    *error = "datum-csys takes MODEL NAME at POINT AXIS DIRECTION AXIS DIRECTION, or MODEL NAME edge PLANE PLANE "
             "AXIS DIRECTION AXIS DIRECTION (AXIS x, y or z; DIRECTION +x ... -z, or a plane or an axis of the "
             "model, -NAME turned round)";
    return false;
  }
  host::Model* model = ModelNamed(words[0]);
  if (!model) {
    *error = "no model " + words[0] + " in session (the step `models` lists them)";
    return false;
  }
  host::DatumCsysRequest request;
  request.name = words[1];
  if (at) request.point = words[3];
  else request.planes = {words[3], words[4]};
  // The axis is stored as its single letter, which the check above has limited to x, y or z. The
  // direction goes on as written, and a wrong one is reported by the host.
  for (size_t k = 0; k < 2; ++k) request.axes[k] = {words[first + 2 * k][0], words[first + 2 * k + 1]};
  std::string why;
  if (host::CreateDatumCsys(model, request, nullptr, &why) != host::kOk) {
    *error = "the host made no coordinate system " + request.name + ": " + why;
    return false;
  }
  return true;
}

bool SessionRunner::PrintControls(HWND dialog) {
  out_ << "controls of " << mfc::DescribeDialog(dialog) << " (id, kind, text, items):\n";
  for (const std::string& line : mfc::DescribeControls(dialog)) out_ << "  " << line << "\n";
  return true;
}

// Prints the entries of one control of the dialog. Nothing is printed until the id, the control
// and its entries have been found, so a failed step leaves no half list behind.
bool SessionRunner::PrintList(HWND dialog, const host::Step& step, std::string* error) {
  int id = 0;
  if (!mfc::ParseControlId(step.Arg(0), &id)) {
    *error = "\"list\" needs a control id, found \"" + step.Arg(0) + "\"";
    return false;
  }
  HWND control = mfc::FindDialogControl(dialog, id);
  if (!control) {
    *error = mfc::DescribeDialog(dialog) + " has no control " + step.Arg(0) + mfc::detail::ControlsHint(dialog, id);
    return false;
  }
  std::vector<std::string> lines;
  if (!mfc::DescribeItems(control, &lines, error)) return false;
  out_ << mfc::ControlKind(control) << " " << id << " of " << mfc::DescribeDialog(dialog) << ":\n";
  for (const std::string& line : lines) out_ << "  " << line << "\n";
  // A cell being edited: its edit box over the list holds the typed text, which the dialog
  // takes into the cell only when the edit box loses the focus.
  HWND focus = ::GetFocus();
  RECT cell, list;
  // Looks for an edit box that has the focus and overlaps the list on the screen. The four
  // comparisons are true when the two rectangles share some area; boxes that merely touch at an
  // edge do not count.
  if (focus && focus != control && ::IsChild(dialog, focus) && mfc::ControlKind(focus) == "edit" &&
      ::IsWindowVisible(focus) && ::GetWindowRect(focus, &cell) && ::GetWindowRect(control, &list) &&
      cell.left < list.right && cell.right > list.left && cell.top < list.bottom && cell.bottom > list.top) {
    // Longer text is cut at 511 characters and stays closed by a zero.
    char text[512] = {};
    ::GetWindowTextA(focus, text, sizeof text);
    out_ << "  (edit " << ::GetDlgCtrlID(focus) << " over the list holds \"" << text
         << "\", not yet in the list: the dialog takes it into its cell when the edit box loses the focus, "
            "as a click on another control does)\n";
  }
  return true;
}

// Puts together why a dialog step found no dialog, from the trace RunStep and the journal listener
// kept. The cases are taken in order: no command yet, a command that was not run, one that opened
// no dialog, and one whose dialog has closed again. The last message of the command is added where
// there is one.
std::string SessionRunner::NoDialogReason(const host::Step& step) const {
  std::string why = "no dialog is open for \"" + step.verb + "\"";
  const CommandTrace& c = last_command_;
  if (c.name.empty()) return why + ": a dialog opens when a command runs (`run NAME`; `menu` lists the commands)";
  why += ": the command " + c.name + " of line " + std::to_string(c.line);
  if (c.not_run) return why + " was not run, as it is " + c.last_words + " now";
  why += " has ended";
  if (c.dialogs_opened == 0) {
    why += " without opening a dialog";
  } else if (!c.last_dialog.empty()) {
    why += "; its dialog " + c.last_dialog;
  }
  return why + (c.last_words.empty() ? "" : "; the last it showed: " + c.last_words);
}

// Gives the end of a "no command" message. Names of menu items and of actions are both offered,
// since a script may use either. With no near name it points to the menu, or to `start` when there
// are no names at all.
std::string SessionRunner::SuggestCommand(const std::string& name) const {
  host::MenuBar& bar = host::TheSession().menu_bar();
  std::vector<std::string> known;
  for (const host::MenuItem& item : bar.Items())
    if (!item.is_menu && !item.host_own) known.push_back(item.name);
  for (const host::MenuAction& action : bar.Actions()) known.push_back(action.name);
  const std::vector<std::string> nearest = host::NearestWords(name, known);
  if (!nearest.empty()) return "; did you mean " + host::QuotedChoices(nearest) + "?";
  return known.empty() ? "; the menu is empty: is the add-in started (`start`)?" : "; `menu` lists the commands";
}

// Prints the components of an assembly down to the lowest level, with positions in the top
// assembly's frame. The given name is looked up as an assembly unless its ending names another
// type, and such a model is then refused.
bool SessionRunner::PrintComponents(const std::string& name, std::string* error) {
  host::Session& session = host::TheSession();
  host::Model* top = nullptr;
  if (name.empty()) {
    top = session.CurrentModel();
  } else {
    host::ModelType type = host::ModelType::Assembly;
    const auto dot = name.rfind('.');
    const bool typed = dot != std::string::npos && host::ModelTypeFromExtension(name.substr(dot), &type);
    top = session.FindModel(typed ? name.substr(0, dot) : name, type);
  }
  if (!top || top->type() != host::ModelType::Assembly) {
    *error = "components needs an assembly in session" + (name.empty() ? std::string(" as the current model") : ": " + name);
    return false;
  }
  out_ << "components of " << top->DisplayName() << ":\n";
  std::function<void(const host::Model*, const host::Transform&, int)> print =
      [&](const host::Model* model, const host::Transform& frame, int depth) {
        const std::string indent(static_cast<size_t>(depth) * 2, ' ');
        for (const auto& f : model->features()) {
          if (!f->component) continue;
          const host::Component& c = *f->component;
          // The component's placement is followed by the frame of the assembly it stands in.
          // Passing the result down gives the parts of a subassembly their place in the top one.
          const host::Transform placed = c.placement.Then(frame);
          // A component whose model is not in session is printed under the name the assembly keeps
          // for it, and nothing is listed below it.
          out_ << indent << f->id << " " << (c.model ? c.model->DisplayName() : host::NormalizeName(c.model_name));
          if (f->status != host::FeatureStatus::Active) out_ << " (" << host::FeatureStatusName(f->status) << ")";
          out_ << (c.placed ? "  placed" : "  unplaced") << "  at " << Vector(placed.origin) << " x "
               << Vector(placed.x) << " y " << Vector(placed.y) << " z " << Vector(placed.z) << "\n";
          for (const auto& k : c.constraints) {
            out_ << indent << "    " << k.type;
            if (!k.asm_ref.empty()) out_ << " " << k.asm_ref;
            if (!k.comp_ref.empty()) out_ << " / " << k.comp_ref;
            // An offset of 0 that was set on purpose is shown; one that was never set is not.
            if (k.offset_set || k.offset != 0.0) out_ << " offset " << Number(k.offset);
            if (!k.attributes.empty()) out_ << " [" << k.attributes << "]";
            out_ << "\n";
          }
          if (c.model) print(c.model, placed, depth + 1);
        }
      };
  print(top, host::Transform(), 1);
  return true;
}

void SessionRunner::PrintDimensions(const host::Model& model) {
  out_ << "dimensions of " << model.DisplayName() << " (regenerations: " << model.regenerations() << "):\n";
  for (const auto& d : model.dimensions()) {
    out_ << "  " << d.symbol << " = " << Number(d.value);
    if (d.reldriven) out_ << " (driven by a relation)";
    out_ << "\n";
  }
}

// Prints the messages of the session and then the current model, as a tree or as a single line.
// Without a current model it ends after the messages.
void SessionRunner::PrintSummary() {
  host::Session& session = host::TheSession();
  out_ << "session ended; message area:\n";
  for (const auto& text : session.messages().Texts()) out_ << "  " << text << "\n";
  if (!session.CurrentModel()) return;
  if (options_.tree_at_end) {
    PrintTree("");
  } else {
    out_ << "current model: " << session.CurrentModel()->DisplayName()
         << " (the step `tree` or the host's --tree prints its model tree)\n";
  }
}

}  // namespace tarnis_host
