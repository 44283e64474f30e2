// The callback of a push button of the top menu, as the host's menu bar calls it. The menu's
// command table (framework/startup.cpp) names the callbacks; a subsystem whose command needs
// no dialog of its own defines its callback with this, beside its work.
#pragma once

#include "toolkit/toolkit.h"

#define TARNIS_COMMAND(name) \
  int name([[maybe_unused]] uiCmdCmdId command, [[maybe_unused]] uiCmdValue* value, \
           [[maybe_unused]] void* push_command_data)
