// tarnis-host: the command-line CAD host. It loads the add-in, reports the installation
// folder as the application text path, and runs a session script (see docs/SCRIPT_FORMAT.md).
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "runner.h"
#include "script_parser.h"
#include "signals.h"
#include "solid/threads.h"

namespace {

void Usage() {
  std::cerr << "usage: tarnis-host [--install DIR] [--work DIR] [--module FILE] [--tree] [--svg-ids] [--save-on-exit] "
               "SCRIPT\n"
               "  --install DIR  the add-in's installation folder (default: the project's install/)\n"
               "  --work DIR     the working folder for models and files (default: the current folder);\n"
               "                 a folder of the repository or of the installation is refused\n"
               "  --allow-work-in-repository\n"
               "                 take a working folder inside the repository all the same\n"
               "  --module FILE  the add-in module to load (default: the one built beside this host)\n"
               "  --tree         print the current model's tree when the session ends\n"
               "  --svg-ids      tag the controls with their ids in every svg picture\n"
               "  --save-on-exit save every model changed since it was last saved or opened when the\n"
               "                 session ends (without it they are named as not saved)\n"
               "The steps of a session script: docs/SCRIPT_FORMAT.md\n";
}

}  // namespace

// Exit status is 2 for whatever is wrong before the session starts (options, script file, folders)
// and otherwise what the runner returns. The folders are made absolute, judged, and the working
// folder created, in that order, so a refused folder is never created.
int main(int argc, char** argv) {
  solid::LimitAllocatorArenas();
  tarnis_host::TakeSignals();
  tarnis_host::RunnerOptions options;
  options.module_path = TARNIS_DEFAULT_MODULE;
  options.install_dir = TARNIS_DEFAULT_INSTALL;
  // When the current folder cannot be read, the error overload gives an empty path instead of
  // throwing. Unless --work names a folder, the test for empty names further down then ends the
  // run.
  std::error_code here_failed;
  options.work_dir = std::filesystem::current_path(here_failed).string();
  std::string script_path;
  bool anywhere = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next word as the option's value and moves i past it, so the loop does not read it
    // again as an option or a script. With no word left it returns false, which leads to the usage
    // text and status 2.
    auto value = [&](std::string* target) {
      if (i + 1 >= argc) return false;
      *target = argv[++i];
      return true;
    };
    bool ok = true;
    if (arg == "--install") ok = value(&options.install_dir);
    else if (arg == "--work") ok = value(&options.work_dir);
    else if (arg == "--module") ok = value(&options.module_path);
    else if (arg == "--tree") options.tree_at_end = true;
    else if (arg == "--svg-ids") options.svg_ids = true;
    else if (arg == "--save-on-exit") options.save_on_exit = true;
    else if (arg == "--allow-work-in-repository") anywhere = true;
    else if (arg == "--help" || arg == "-h") {
      // Help ends the run with status 0 at once; words after it are not looked at.
      Usage();
      return 0;
    } else if (!arg.empty() && arg[0] == '-') ok = false;
    else if (script_path.empty()) script_path = arg;
    else ok = false;
    // A missing value, an unknown option and a second script all arrive here.
    if (!ok) {
      Usage();
      return 2;
    }
  }
  if (script_path.empty()) {
    Usage();
    return 2;
  }
  // A folder is named by a word: an empty one names none (the current folder is the default
  // only when the option is left out).
  for (const auto& [option, folder] : {std::pair<const char*, std::string*>{"--install", &options.install_dir},
                                       std::pair<const char*, std::string*>{"--work", &options.work_dir}}) {
    if (!folder->empty()) continue;
    std::cerr << "tarnis-host: " << option << " needs a folder, not an empty word\n";
    return 2;
  }
  std::string text, why;
  if (!tarnis_host::ReadScriptFile(script_path, &text, &why)) {
    std::cerr << "tarnis-host: " << (why.compare(0, 5, "line ") == 0 ? script_path + ": " : std::string()) << why << "\n";
    return 2;
  }
  // The check of the working folder compares paths part by part, which needs both in absolute
  // form.
  for (std::string* folder : {&options.install_dir, &options.work_dir}) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(*folder, failed);
    if (failed) {
      std::cerr << "tarnis-host: cannot find the folder " << *folder << ": " << failed.message() << "\n";
      return 2;
    }
    *folder = absolute.string();
  }
  if (tarnis_host::RefusedInstallFolder(options.install_dir, &why)) {
    std::cerr << "tarnis-host: " << why << "\n";
    return 2;
  }
  if (tarnis_host::RefusedWorkingFolder(options.work_dir, TARNIS_SOURCE_DIR, options.install_dir, anywhere, &why)) {
    std::cerr << "tarnis-host: " << why << "\n";
    return 2;
  }
  std::error_code made;
  // A folder that exists already is no error here; missing parents are made as well.
  std::filesystem::create_directories(options.work_dir, made);
  if (made) {
    std::cerr << "tarnis-host: cannot make the working folder " << options.work_dir << ": " << made.message() << "\n";
    return 2;
  }
  std::cout << "working folder: " << options.work_dir << "\n";
  tarnis_host::SessionRunner runner(options, std::cout);
  return runner.Run(text);
}
