// The command-line host's session: runs a session script against the add-in, printing
// what the designer would see.
#pragma once

#include <ostream>
#include <string>

#include "host/model.h"
#include "host/script.h"
#include "mfc/handles.h"
#include "module_loader.h"

namespace tarnis_host {

struct RunnerOptions {
  std::string module_path;   // the add-in module (a shared library)
  std::string install_dir;   // reported to the add-in as the application text path
  std::string work_dir;      // the host's working folder
};

class SessionRunner {
 public:
  SessionRunner(RunnerOptions options, std::ostream& out);
  ~SessionRunner();

  // Runs a whole script; returns the process exit code (0 when every step was carried
  // out, 1 after a script error, which is printed with its line).
  int Run(const std::string& script_text);

 private:
  bool RunCommandStep(const host::Step& step);
  // A path a script names: "$install/..." in the installation folder, an absolute path as it
  // stands, anything else in the working folder.
  std::string ScriptPath(const std::string& path) const;
  bool Fail(const host::Step& step, const std::string& message);
  // The "svg" dialog step: the picture of the dialog into a file (relative to the working folder).
  bool SaveSvg(HWND dialog, const std::string& file, std::string* error);
  // A file the script names: as it stands when absolute, else in the working folder (or a
  // folder below it). False with the reason for a relative name that leads out of it.
  bool InWorkingFolder(const std::string& file, std::string* path, std::string* error,
                       const char* what = "a picture") const;
  // The steps that show or export a model: "picture", "drawing", "export-step" (view_steps.cpp).
  static bool IsViewStep(const std::string& verb);
  bool RunViewStep(const host::Step& step, std::string* error);
  // A development step of the add-in ("record", "moldbase-build"); its lines are printed
  // indented.
  bool RunDevelopmentStep(const host::Step& step, std::string* error);
  void PrintMenu(const std::string& parent, int depth);
  // A model in session by its name, with its extension ("plate.prt") or without (any type).
  host::Model* ModelNamed(const std::string& name) const;
  void PrintTree(const std::string& name);
  void PrintDimensions(const host::Model& model);
  // The "components" step: the component tree of an assembly (the current model, or one in
  // session), each component with its model, where it stands in the top assembly's frame
  // (origin and axes), placed or not, and its constraints.
  bool PrintComponents(const std::string& name, std::string* error);
  void PrintSummary();

  RunnerOptions options_;
  std::ostream& out_;
  AddinModule module_;
};

}  // namespace tarnis_host
