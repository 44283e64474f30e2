// Start and stop entries the host calls when it loads and unloads the add-in, the access
// functions that tell the host when a command can be chosen, and the top menu.
#pragma once

#include <vector>

#include "toolkit/toolkit.h"

extern "C" {
int user_initialize(int argc, char* argv[], char* version, char* build, wchar_t errbuf[80]);
void user_terminate();
}

// True when a file or folder exists at the path.
bool PathExists(const char* path);

uiCmdAccessState AccessAlways(uiCmdAccessMode mode);
uiCmdAccessState AccessModelOpen(uiCmdAccessMode mode);
uiCmdAccessState AccessEditProject(uiCmdAccessMode mode);

// One row of the top menu: a submenu, or a push button with its action, access function
// and icon.
struct MenuRow {
  bool submenu;
  const char* parent;
  const char* name;
  const char* label_key;
  const char* help_key;  // push buttons only
  int action_number;     // completes the action name "PushButtonAct"
  uiCmdCmdActFn callback;
  uiCmdAccessFn access;
  const char* icon;      // a file of "text\resource\", or none
};

// The rows of the top menu "Tarnis", in registration order.
const std::vector<MenuRow>& TarnisMenuRows();

// The installation check file: without it the add-in registers nothing.
constexpr const char* kInstallationCheckFile =
    "moldbase\\moldbase_info\\HASCO\\大水口\\模架配件参数\\150150ComponentParam.txt";
