#include "runner.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iomanip>
#include <sstream>

#include "host/session.h"
#include "host/status.h"
#include "mfc/mfc.h"
#include "script_parser.h"
#include "win32/file_system.h"

namespace tarnis_host {

namespace {

const char* AccessName(int state) {
  switch (state) {
    case static_cast<int>(host::AccessState::Available): return "available";
    case static_cast<int>(host::AccessState::Unavailable): return "unavailable";
    case static_cast<int>(host::AccessState::Invisible): return "invisible";
    default: return "removed";
  }
}

int AccessOf(const host::MenuAction& action) {
  return action.access ? action.access() : static_cast<int>(host::AccessState::Available);
}

}  // namespace

SessionRunner::SessionRunner(RunnerOptions options, std::ostream& out) : options_(std::move(options)), out_(out) {
  host::Session& session = host::TheSession();
  session.Reset();
  session.journal().SetListener([this](const host::JournalEntry& entry) {
    out_ << "[" << host::JournalKindName(entry.kind) << "] " << entry.text << "\n";
  });
  session.set_text_path(options_.install_dir);
  session.set_working_dir(options_.work_dir);  // says what it cleans up there
  // "svg FILE": the picture of the dialog the designer acts on, into the working folder.
  mfc::SetDialogVerb("svg", [this](HWND dialog, const host::Step& step, std::string* error) {
    return SaveSvg(dialog, step.Arg(0), error);
  });
  mfc::SetDialogVerb("record", [this](HWND, const host::Step& step, std::string* error) {
    return RunDevelopmentStep(step, error);
  });
  // "text ID ...": what controls of the dialog show.
  mfc::SetDialogVerb("text", [this](HWND dialog, const host::Step& step, std::string* error) {
    out_ << "texts of the dialog:\n";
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
      CString text;
      CWnd::FromHandle(control)->GetWindowText(text);
      out_ << "  " << word << " = " << text.str() << "\n";
    }
    return true;
  });
}

bool SessionRunner::RunDevelopmentStep(const host::Step& step, std::string* error) {
  out_ << step.verb << ":\n";
  return module_.DevelopmentStep(step.verb, step.args, [this](const std::string& line) { out_ << "  " << line << "\n"; },
                                 error);
}

SessionRunner::~SessionRunner() {
  mfc::SetDialogVerb("svg", nullptr);
  mfc::SetDialogVerb("record", nullptr);
  mfc::SetDialogVerb("text", nullptr);
  module_.Unload();
  host::TheSession().journal().SetListener(nullptr);
}

bool SessionRunner::InWorkingFolder(const std::string& file, std::string* path, std::string* error,
                                    const char* what) const {
  const bool absolute = !file.empty() && (file[0] == '/' || file[0] == '\\' || (file.size() > 1 && file[1] == ':'));
  // A relative name stays inside the working folder: it may name a folder below it, never
  // one above it ("\" separates as "/" does, since the file layer maps it).
  if (!absolute) {
    for (size_t start = 0; start <= file.size();) {
      const size_t end = std::min(file.find_first_of("/\\", start), file.size());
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

bool SessionRunner::SaveSvg(HWND dialog, const std::string& file, std::string* error) {
  if (file.empty()) {
    *error = "svg needs a file name";
    return false;
  }
  std::string path;
  if (!InWorkingFolder(file, &path, error)) return false;
  if (!win32::WriteFileBytes(path, mfc::WindowSvg(dialog))) {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  out_ << "picture of the dialog saved: " << path << "\n";
  return true;
}

std::string SessionRunner::ScriptPath(const std::string& path) const {
  const std::string install_mark = "$install";
  if (path.compare(0, install_mark.size(), install_mark) == 0 &&
      (path.size() == install_mark.size() || path[install_mark.size()] == '/' || path[install_mark.size()] == '\\'))
    return options_.install_dir + path.substr(install_mark.size());
  const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':'));
  return absolute ? path : options_.work_dir + "/" + path;
}

bool SessionRunner::Fail(const host::Step& step, const std::string& message) {
  host::TheScript().Fail(step, message);
  return false;
}

int SessionRunner::Run(const std::string& script_text) {
  std::vector<host::Step> steps;
  std::string error;
  if (!ParseScript(script_text, &steps, &error)) {
    out_ << "script error: " << EscapeControlBytes(error) << "\n";
    return 1;
  }
  host::Script& script = host::TheScript();
  script.Clear();
  script.ClearError();
  for (auto& step : steps) {
    // A file dialog's answer names a file as the other steps do.
    if (step.kind == host::StepKind::FilePath && !step.args.empty()) step.args[0] = ScriptPath(step.args[0]);
    script.Push(std::move(step));
  }

  while (!script.Empty() && !script.Failed()) {
    host::Step step = *script.Take();
    switch (step.kind) {
      case host::StepKind::Command:
        RunCommandStep(step);
        break;
      case host::StepKind::Dialog:
        if (step.verb == "record" && !mfc::DesignerTarget()) {
          // A development step between commands: no dialog needs to be open.
          std::string error;
          if (!RunDevelopmentStep(step, &error)) Fail(step, error);
          break;
        }
        mfc::PerformDialogStep(step);
        break;
      default:
        Fail(step, "\"" + step.verb + "\" answers a question, but nothing is asking one here");
    }
    // Messages the add-in posted, and paints it asked for, arrive once the step is done.
    mfc::PumpMessages();
  }
  if (script.Failed()) {
    out_ << "script error: line " << script.ErrorLine() << ": " << EscapeControlBytes(script.Error()) << "\n";
    return 1;
  }
  PrintSummary();
  return 0;
}

bool SessionRunner::RunCommandStep(const host::Step& step) {
  host::Session& session = host::TheSession();
  const std::string& verb = step.verb;
  if (verb == "start") {
    int status = 0;
    std::string error;
    if (!module_.Load(options_.module_path, &status, &error)) return Fail(step, error);
    out_ << "add-in started (user_initialize returned " << status << ")\n";
    return true;
  }
  if (verb == "stop") {
    if (!module_.loaded()) return Fail(step, "the add-in is not started");
    module_.Unload();
    out_ << "add-in stopped\n";
    return true;
  }
  if (verb == "menu") {
    out_ << "menu bar:\n";
    PrintMenu("", 1);
    return true;
  }
  if (verb == "open") {
    host::ModelType type;
    std::string path = step.Arg(0);
    // "$install/..." names a file of the installation folder the host reports.
    const std::string install_mark = "$install";
    if (path.compare(0, install_mark.size(), install_mark) == 0 &&
        (path.size() == install_mark.size() || path[install_mark.size()] == '/' || path[install_mark.size()] == '\\'))
      path = ScriptPath(path);
    std::string type_name = step.Arg(1);
    if (type_name.empty()) {
      auto dot = path.rfind('.');
      if (dot == std::string::npos || !host::ModelTypeFromExtension(path.substr(dot), &type))
        return Fail(step, "say whether " + path + " is a part, an assembly or a drawing");
    } else if (!host::ModelTypeFromName(type_name, &type)) {
      return Fail(step, "unknown model type \"" + type_name + "\"");
    }
    if (!session.OpenModel(path, type)) return Fail(step, "cannot open " + path);
    return true;
  }
  if (verb == "run") {
    host::MenuAction* action = session.menu_bar().FindCommand(step.Arg(0));
    if (!action) return Fail(step, "no command \"" + step.Arg(0) + "\" in the menu");
    int access = AccessOf(*action);
    if (access != static_cast<int>(host::AccessState::Available)) {
      session.journal().Add(host::JournalKind::Command, step.Arg(0) + " is " + AccessName(access) + ": not run");
      return true;
    }
    session.journal().Add(host::JournalKind::Command, step.Arg(0) + " (" + action->name + ")");
    action->run();
    return true;
  }
  if (verb == "messages") {
    out_ << "message area:\n";
    for (const auto& text : session.messages().Texts()) out_ << "  " << text << "\n";
    return true;
  }
  if (verb == "models") {
    out_ << "models in session:\n";
    for (host::Model* model : session.Models()) out_ << "  " << model->DisplayName() << "\n";
    return true;
  }
  if (verb == "tree") {
    PrintTree(step.Arg(0));
    return true;
  }
  if (verb == "show") {
    // A text file the session wrote (a data file ...), relative to the working folder.
    const std::string& file = step.Arg(0);
    const bool absolute = !file.empty() && (file[0] == '/' || file[0] == '\\');
    std::string text;
    if (!win32::ReadTextFile(absolute ? file : options_.work_dir + "/" + file, text))
      return Fail(step, "cannot read " + file);
    out_ << "file " << file << ":\n";
    for (const std::string& line : win32::SplitLines(text)) out_ << "  " << line << "\n";
    return true;
  }
  if (verb == "dimensions") {
    const std::string& name = step.Arg(0);
    host::Model* model = ModelNamed(name);
    if (!model) return Fail(step, "no model " + name + " in session");
    PrintDimensions(*model);
    return true;
  }
  if (verb == "components") {
    std::string error;
    if (!PrintComponents(step.Arg(0), &error)) return Fail(step, error);
    return true;
  }
  if (verb == "moldbase-build" || verb == "check-mold") {
    std::string error;
    if (!RunDevelopmentStep(step, &error)) return Fail(step, error);
    return true;
  }
  if (verb == "moldbase-stack") {
    // The picture goes into the working folder, as a dialog's does.
    host::Step inFolder = step;
    std::string path, error;
    if (!InWorkingFolder(step.Arg(0), &path, &error)) return Fail(step, error);
    inFolder.args = {path};
    if (!RunDevelopmentStep(inFolder, &error)) return Fail(step, error);
    return true;
  }
  if (IsViewStep(verb)) {
    std::string error;
    if (!RunViewStep(step, &error)) return Fail(step, error);
    return true;
  }
  if (verb == "copy") {
    // A file given to the session: copied into the working folder under a name of its own.
    const std::string& name = step.Arg(1);
    if (!win32::IsSafePathComponent(name)) return Fail(step, "copy needs a file name of the working folder, not " + name);
    std::string bytes;
    const std::string from = ScriptPath(step.Arg(0));
    if (!win32::ReadFileBytes(from, bytes)) return Fail(step, "cannot read " + from);
    if (!win32::WriteFileBytes(options_.work_dir + "/" + name, bytes)) return Fail(step, "cannot write " + name);
    out_ << "copied " << step.Arg(0) << " to " << name << "\n";
    return true;
  }
  if (verb == "save") {
    host::Model* model = step.Arg(0).empty() ? session.CurrentModel() : session.FindModelByName(step.Arg(0));
    if (!model) return Fail(step, "no model to save");
    if (session.SaveModel(model) != host::kOk) return Fail(step, "cannot save " + model->DisplayName());
    return true;
  }
  if (verb == "expect") {
    const std::string what = step.Arg(0);
    if (what == "message") {
      std::string last = session.messages().Last();
      if (last != step.Arg(1)) return Fail(step, "the message area shows \"" + last + "\", not \"" + step.Arg(1) + "\"");
      return true;
    }
    if (what == "available" || what == "unavailable") {
      host::MenuAction* action = session.menu_bar().FindCommand(step.Arg(1));
      if (!action) return Fail(step, "no command \"" + step.Arg(1) + "\" in the menu");
      std::string state = AccessName(AccessOf(*action));
      if (state != what) return Fail(step, step.Arg(1) + " is " + state);
      return true;
    }
    return Fail(step, "unknown expectation \"" + what + "\"");
  }
  return Fail(step, "unknown step \"" + verb + "\"");
}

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
        auto slash = icon.find_last_of("\\/");
        out_ << "  icon " << (slash == std::string::npos ? icon : icon.substr(slash + 1));
      }
    }
    out_ << "\n";
  }
}

host::Model* SessionRunner::ModelNamed(const std::string& name) const {
  host::Session& session = host::TheSession();
  host::ModelType type = host::ModelType::Part;
  const auto dot = name.rfind('.');
  return dot != std::string::npos && host::ModelTypeFromExtension(name.substr(dot), &type)
             ? session.FindModel(name.substr(0, dot), type)
             : session.FindModelByName(name);
}

void SessionRunner::PrintTree(const std::string& name) {
  host::Session& session = host::TheSession();
  host::Model* top = name.empty() ? session.CurrentModel() : ModelNamed(name);
  if (!top) {
    out_ << "model tree: no model\n";
    return;
  }
  out_ << "model tree of " << top->DisplayName() << ":\n";
  std::function<void(const host::Model*, int)> print = [&](const host::Model* model, int depth) {
    for (const auto& f : model->features) {
      out_ << std::string(static_cast<size_t>(depth) * 2, ' ') << f->id << " " << host::FeatureTypeName(f->type);
      if (!f->name.empty()) out_ << " " << f->name;
      if (f->status != host::FeatureStatus::Active) out_ << " (" << host::FeatureStatusName(f->status) << ")";
      for (const auto& ref : f->references) {
        out_ << " [" << ref.role << " " << (ref.item_name.empty() ? "#" + std::to_string(ref.item_id) : ref.item_name)
             << " of " << ref.model;
        if (ref.has_path && !ref.path.ids.empty()) {
          out_ << " in ";
          for (size_t i = 0; i < ref.path.ids.size(); ++i) out_ << (i ? "/" : "") << ref.path.ids[i];
        }
        out_ << "]";
      }
      if (f->component && f->component->model) {
        out_ << " " << f->component->model->DisplayName() << "\n";
        print(f->component->model, depth + 1);
      } else {
        out_ << "\n";
      }
    }
    for (const auto& layer : model->layers) {
      out_ << std::string(static_cast<size_t>(depth) * 2, ' ') << "layer " << layer.name << " ("
           << host::LayerDisplayName(layer.display) << "):";
      for (int id : layer.item_ids) out_ << " " << id;
      out_ << "\n";
    }
  };
  print(top, 1);
}

namespace {

std::string Number(double v) {
  if (std::fabs(v) < 5e-7) v = 0;  // no "-0"
  std::ostringstream text;
  text << std::setprecision(6) << v;
  return text.str();
}

std::string Vector(const host::Vec3& v) { return "(" + Number(v[0]) + " " + Number(v[1]) + " " + Number(v[2]) + ")"; }

}  // namespace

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
  if (!top || top->type != host::ModelType::Assembly) {
    *error = "components needs an assembly in session" + (name.empty() ? std::string(" as the current model") : ": " + name);
    return false;
  }
  out_ << "components of " << top->DisplayName() << ":\n";
  std::function<void(const host::Model*, const host::Transform&, int)> print =
      [&](const host::Model* model, const host::Transform& frame, int depth) {
        const std::string indent(static_cast<size_t>(depth) * 2, ' ');
        for (const auto& f : model->features) {
          if (!f->component) continue;
          const host::Component& c = *f->component;
          const host::Transform placed = c.placement.Then(frame);
          out_ << indent << f->id << " " << (c.model ? c.model->DisplayName() : host::NormalizeName(c.model_name));
          if (f->status != host::FeatureStatus::Active) out_ << " (" << host::FeatureStatusName(f->status) << ")";
          out_ << (c.placed ? "  placed" : "  unplaced") << "  at " << Vector(placed.origin) << " x "
               << Vector(placed.x) << " y " << Vector(placed.y) << " z " << Vector(placed.z) << "\n";
          for (const auto& k : c.constraints) {
            out_ << indent << "    " << k.type;
            if (!k.asm_ref.empty()) out_ << " " << k.asm_ref;
            if (!k.comp_ref.empty()) out_ << " / " << k.comp_ref;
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
  out_ << "dimensions of " << model.DisplayName() << " (regenerations: " << model.regenerations << "):\n";
  for (const auto& d : model.dimensions) {
    out_ << "  " << d.symbol << " = " << Number(d.value);
    if (d.reldriven) out_ << " (driven by a relation)";
    out_ << "\n";
  }
}

void SessionRunner::PrintSummary() {
  host::Session& session = host::TheSession();
  out_ << "session ended; message area:\n";
  for (const auto& text : session.messages().Texts()) out_ << "  " << text << "\n";
  if (session.CurrentModel()) PrintTree("");
}

}  // namespace tarnis_host
