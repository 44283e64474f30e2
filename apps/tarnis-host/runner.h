// The command-line host's session: runs a session script against the add-in, printing
// what the designer would see.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "designer/script.h"
#include "host/regeneration/datum_point.h"
#include "host/session/integrity.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "mfc/handles.h"
#include "module_loader.h"

namespace tarnis_host {

struct RunnerOptions {
  std::string module_path;   // the add-in module (a shared library)
  std::string install_dir;   // reported to the add-in as the application text path
  std::string work_dir;      // the host's working folder
  bool tree_at_end = false;  // print the current model's tree when the session ends
  bool svg_ids = false;      // every `svg` picture tags the controls with their ids
  // When the session ends (at the script's end or its `quit` step), every model changed since
  // it was last saved or opened is saved; without it they are named as unsaved.
  bool save_on_exit = false;
};

// Whether the host refuses `work` as its working folder, and why: the installation folder
// (or one inside it) always, since the session would write over the shipped files; the
// repository's own folders (`repository`, or one inside it other than the build folders
// build*/) unless `anywhere`, since a session leaves its models there.
bool RefusedWorkingFolder(const std::string& work, const std::string& repository, const std::string& install,
                          bool anywhere, std::string* why);

// Whether the host refuses `install` as the installation folder, and why, naming what it
// looked for: a folder that is missing, no folder, empty, named by a path that is not UTF-8
// (the add-in forms every path in UTF-8), or without the menu's message file
// (text/Tarnis.txt), which an installation always has. The add-in would start on any of
// them and show an empty menu.
bool RefusedInstallFolder(const std::string& install, std::string* why);

class SessionRunner {
 public:
  SessionRunner(RunnerOptions options, std::ostream& out);
  ~SessionRunner();

  // Runs a whole script; returns the process exit code: 0 when every step was carried out
  // and every save of the session succeeded, 1 after a script error (printed with its line)
  // or a save that failed, 2 when the working folder is another host's (nothing is run).
  int Run(const std::string& script_text);

 private:
  // A step of the session's own (not a dialog's): the member its verb names in CommandSteps,
  // else an edit or view step; false after Fail.
  bool RunCommandStep(const host::Step& step);
  using StepRun = bool (SessionRunner::*)(const host::Step&);
  static const std::map<std::string, StepRun>& CommandSteps();
  bool StartStep(const host::Step& step);
  bool QuitStep(const host::Step& step);
  bool StopStep(const host::Step& step);
  bool MenuStep(const host::Step& step);
  bool OpenStep(const host::Step& step);
  bool RunStep(const host::Step& step);
  bool MessagesStep(const host::Step& step);
  bool ModelsStep(const host::Step& step);
  bool TreeStep(const host::Step& step);
  bool PointsStep(const host::Step& step);
  bool DatumStep(const host::Step& step);
  bool ShowStep(const host::Step& step);
  bool DimensionsStep(const host::Step& step);
  bool ComponentsStep(const host::Step& step);
  // "clashes" and "check-mold" without an assembly named run on the current window's (with
  // "references" when `references`).
  bool OnCurrentAssembly(const host::Step& step, bool references);
  bool ClashesStep(const host::Step& step);
  bool CheckMoldStep(const host::Step& step);
  // "moldbase-build" and a named "check-mold": RunDevelopmentStep.
  bool DevelopmentStep(const host::Step& step);
  bool MoldbaseStackStep(const host::Step& step);
  bool CopyStep(const host::Step& step);
  bool SaveStep(const host::Step& step);
  bool RegenerateStep(const host::Step& step);
  bool ExpectStep(const host::Step& step);
  // A path a script names: "$install/..." in the installation folder, an absolute path as it
  // stands, anything else in the working folder.
  std::string ScriptPath(const std::string& path) const;
  bool Fail(const host::Step& step, const std::string& message);
  // The "svg" dialog step: the picture of the dialog into a file (relative to the working folder).
  bool SaveSvg(HWND dialog, const std::string& file, bool ids, std::string* error);
  // A file the script names: as it stands when absolute, else in the working folder (or a
  // folder below it). False with the reason for a relative name that leads out of it.
  bool InWorkingFolder(const std::string& file, std::string* path, std::string* error,
                       const char* what = "a picture") const;
  // The steps that show or export a model: "picture", "drawing", "export-step" (view_steps.cpp).
  static bool IsViewStep(const std::string& verb);
  // The steps whose work is the modeller's across the whole mold (the checks, the mold base's
  // build, the view steps): once such a step is over, the memory its threads freed is given
  // back (solid/threads.h), so that what a session holds between steps is what it keeps.
  static bool ModellerStep(const std::string& verb);
  bool RunViewStep(const host::Step& step, std::string* error);
  // delete, suppress, resume and move of a datum point (edit_steps.cpp).
  static bool IsEditStep(const host::Step& step);
  bool RunEditStep(const host::Step& step, std::string* error);
  // What a refusal of a drawing without a sheet adds: the drawings that have one.
  std::string DrawingsWithSheets() const;
  // A development step of the add-in ("record", "moldbase-build"); its lines are printed
  // indented.
  bool RunDevelopmentStep(const host::Step& step, std::string* error);
  void PrintMenu(const std::string& parent, int depth);
  // The "tree" step: [MODEL] [depth N] [kind TYPE[,TYPE...]]. False with the reason for
  // words it cannot take.
  bool PrintTree(const std::vector<std::string>& words, std::string* error);
  // The "points" step: the datum items of a model and of the components below it.
  bool PrintPoints(const std::vector<std::string>& words, std::string* error);
  // The "datum-point" step (MODEL NAME X Y Z [on SURFACE]), the "datum-axis" step (MODEL
  // NAME X Y Z on PLANE) and the "datum-csys" step (MakeCsys): the designer's datums.
  bool MakeDatum(const host::Step& step, std::string* error);
  // The "datum-csys" step: MODEL NAME at POINT AXIS DIRECTION AXIS DIRECTION, or MODEL NAME edge
  // PLANE PLANE AXIS DIRECTION AXIS DIRECTION.
  bool MakeCsys(const host::Step& step, std::string* error);
  // NAME X Y Z [on SURFACE] after a step's MODEL (datum-point, datum-axis, move of a datum
  // point), as the datum tools take them. False with the reason for words that are no numbers.
  static bool DatumRequest(const host::Step& step, host::DatumPointRequest* request, std::string* error);
  // The "controls" and "list" dialog steps.
  bool PrintControls(HWND dialog);
  bool PrintList(HWND dialog, const host::Step& step, std::string* error);
  // Why a dialog step finds no dialog open: what the last command did.
  std::string NoDialogReason(const host::Step& step) const;
  // "; did you mean ..." for a command the menu lacks.
  std::string SuggestCommand(const std::string& name) const;
  // A model in session by its name, with its extension ("plate.prt") or without (any type).
  host::Model* ModelNamed(const std::string& name) const;
  // The model tree of a model (the current one for ""), down to `depth` levels of components
  // (0: all), showing only features of the types in `kinds` and what leads to them (empty:
  // every feature, and the layers).
  void PrintTree(const std::string& name, int depth = 0, const std::vector<int>& kinds = {});
  void PrintDimensions(const host::Model& model);
  // The "components" step: the component tree of an assembly (the current model, or one in
  // session), each component with its model, where it stands in the top assembly's frame
  // (origin and axes), placed or not, and its constraints.
  bool PrintComponents(const std::string& name, std::string* error);
  void PrintSummary();
  // The end of the session, as a CAD host closes: the models changed since they were last
  // saved or opened are saved (--save-on-exit, unless the session stopped at an error) or
  // named, with how to save them. Returns what to print last.
  std::string CloseSession(bool stopped_at_error);
  // What the session's end says of its saves that failed ("" for none).
  static std::string FailedSaves(int failed);

  RunnerOptions options_;
  std::ostream& out_;
  std::string refused_;  // why the working folder is not this host's ("" when it is)
  AddinModule module_;
  // The last command run: its name and what it showed while it ran, to say why a dialog
  // step after it finds no dialog.
  struct CommandTrace {
    std::string name;  // "" before any command
    int line = 0;
    bool running = false;
    bool not_run = false;  // unavailable: the host did not run it
    int dialogs_opened = 0;
    std::string last_words;   // the last message or message box it showed
    std::string last_dialog;  // the last "[dialog] closed ..." entry
  };
  CommandTrace last_command_;
  // What the last `check-mold` and the last `clashes` found, for the expectations after them
  // (`expect consistent`, `expect no clashes`, `expect finding TEXT because REASON`).
  struct CheckFindings {
    bool ran = false;
    int line = 0;
    std::vector<std::string> findings;
    std::vector<bool> declared;  // one a finding: an `expect finding` since names it
    // The texts of the declarations that named a clash among check-mold's findings ("clash: "):
    // a clash is declared once, at the mold check, and stands declared for the `clashes` after it.
    std::vector<std::string> clash_texts;
    void Start(int at) {
      ran = true;
      line = at;
      findings.clear();
      declared.clear();
      clash_texts.clear();
    }
  };
  CheckFindings check_mold_, clashes_;
  // The assembly a check-mold step names, when it is in session (null otherwise).
  host::Model* MoldTop(const std::vector<std::string>& args) const;
  // What is wrong with the models of the assembly a check-mold step named (and the models
  // below it): their records, references and files (host/session/integrity.h).
  std::vector<std::string> IntegrityOfMold(const std::vector<std::string>& args) const;
  CheckFindings* last_check_ = nullptr;  // the one of the two that ran last
  // The expectations on what a check found: false with the reason when they do not hold.
  bool ExpectOfCheck(const host::Step& step, std::string* error);
  bool quit_ = false;  // the script's `quit` step ended the session
  // Model::LastRevision when the Debug builds' check after a step last found the models whole.
  unsigned long long whole_at_ = 0;
  // A command's saves are going on (host::Session::BeginSaves): from its step to the close of
  // its last dialog, what it saves is put in place at once, as one save, by EndCommandSaves.
  bool saves_open_ = false;
  int saves_line_ = 0;  // the line of the step the command's saves are named by when they fail
  void EndCommandSaves(const host::Step& step);
  // The models in session when the last command started, by name, with what each held: the
  // command's end (its last dialog closed) names those it changed and those it made, and the
  // components that stood then and that a condition of their assembly took away since (a
  // rebuild's new sizes leaving a part no room), so that none goes unsaid.
  struct ModelSnapshot {
    std::string command;  // "" when nothing is waiting to be told
    std::map<std::string, host::ModelFingerprint> before;
    std::map<unsigned long long, std::vector<int>> standing;  // by the model's identity, sorted
  };
  ModelSnapshot changes_;
  void TakeModelSnapshot(const std::string& command);
  void ReportChangedModels();
};

}  // namespace tarnis_host
