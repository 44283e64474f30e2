// The built-in window classes (dialog, Button, Edit, Static, ListBox, ComboBox) and the
// helpers their procedures share. Internal to the headless UI.
#pragma once

#include <string>

#include "mfc/window_manager.h"

namespace mfc::detail {

// Registers the classes below; called once, on the first look-up of a class.
void RegisterBuiltinWindowClasses();

extern const char kDialogClass[];  // "#32770", as in Win32

LRESULT DialogDefProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The temporary wrappers CWnd::FromHandle hands out (controls.cpp): a CButton for a
// button and so on, so that casting GetDlgItem's result to the control class is sound.
CWnd* NewButtonWrapper();
CWnd* NewEditWrapper();
CWnd* NewStaticWrapper();
CWnd* NewListBoxWrapper();
CWnd* NewComboBoxWrapper();

// Typing into a combo box's edit part, as the designer does: the text replaced, the
// selection follows an item of exactly that text, CBN_EDITUPDATE and CBN_EDITCHANGE.
void TypeIntoComboBox(HWND combo, const std::string& text);
bool ComboBoxHasEdit(HWND combo);

void RegisterDialogClass();
void RegisterButtonClass();
void RegisterEditClass();
void RegisterStaticClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
// The list view, tree view and tab control (common_controls_detail.cpp).
void RegisterCommonControlClasses();

// Copies text into a caller's buffer of maxCount bytes (the NUL included), never cutting
// a UTF-8 character in two; returns the bytes copied. maxCount < 0: the buffer is big
// enough (LB_GETTEXT's contract).
int CopyTextOut(const std::string& text, LPSTR buffer, int maxCount);
// The largest UTF-8 character boundary at or before pos.
size_t Utf8Boundary(const std::string& text, size_t pos);
// Length as the original code page counted it (GBK bytes): text limits of edits and
// DDV_MaxChars count this way, so a limit allows as many Chinese characters as before.
int CodePageLength(const std::string& text);

bool IsDialogWindow(HWND hwnd);
bool HasClass(HWND hwnd, const char* class_name);

}  // namespace mfc::detail
