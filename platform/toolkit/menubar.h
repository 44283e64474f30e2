// Toolkit functions that extend the host's menu bar with menus, push buttons and the
// command actions behind them.
#pragma once

#include "toolkit/types.h"

// Lets an application add menus, commands and push buttons to the host's menu bar. ProCmdActionAdd
// ties an action function, and if wanted an access function, to a command id; that id is then
// passed to ProMenubarmenuPushbuttonAdd and ProCmdIconSet, so the action has to be added before
// either.
typedef int uiCmdCmdId;
typedef void uiCmdValue;
typedef enum : int {
  ACCESS_REMOVE = 0,
  ACCESS_UNAVAILABLE = 1,
  ACCESS_INVISIBLE = 2,
  ACCESS_AVAILABLE = 3,
} uiCmdAccessState;
typedef int uiCmdAccessMode;
typedef int uiCmdPriority;

// An action added with ProCmdActionAdd gets its own command id and null for both pointers, so it
// must not read through them.
typedef int (*uiCmdCmdActFn)(uiCmdCmdId command, uiCmdValue* value, void* push_command_data);
typedef uiCmdAccessState (*uiCmdAccessFn)(uiCmdAccessMode mode);

ProError ProMenubarMenuAdd(const char* menu_name, const char* label_key, const char* neighbour,
                           ProBoolean add_after, const wchar_t* message_file);
ProError ProMenubarmenuMenuAdd(const char* parent_menu, const char* menu_name, const char* label_key,
                               const char* neighbour, ProBoolean add_after, const wchar_t* message_file);
// The access function may be null; the action and command_id may not.
ProError ProCmdActionAdd(const char* action_name, uiCmdCmdActFn action, uiCmdPriority priority,
                         uiCmdAccessFn access, ProBoolean non_active_window, ProBoolean accessory_window,
                         uiCmdCmdId* command_id);
ProError ProMenubarmenuPushbuttonAdd(const char* parent_menu, const char* button_name, const char* label_key,
                                     const char* help_key, const char* neighbour, ProBoolean add_after,
                                     uiCmdCmdId command_id, const wchar_t* message_file);
ProError ProCmdIconSet(uiCmdCmdId command_id, const char* icon_file);
