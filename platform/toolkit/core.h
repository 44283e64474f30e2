// Toolkit utilities: arrays, text conversion, the application's text path, the message
// area and the host's windows.
#pragma once

#include "toolkit/types.h"

// Toolkit arrays: a block whose elements the caller indexes directly; the toolkit keeps
// the size in front of it. Every function checks that it was handed one of its arrays.
typedef void* ProArray;
ProError ProArrayAlloc(int n_objs, int obj_size, int reallocation_size, ProArray* p_array);
ProError ProArraySizeGet(ProArray array, int* p_size);
ProError ProArrayObjectAdd(ProArray* p_array, int index, int n_objects, void* p_object);
ProError ProArrayObjectRemove(ProArray* p_array, int index, int n_objects);
ProError ProArrayFree(ProArray* p_array);

// Text conversion between the system's multibyte text (UTF-8) and wide text. As in the
// toolkit, the target must be large enough; the add-in's own helpers bound the length.
wchar_t* ProStringToWstring(wchar_t* target, const char* source);
char* ProWstringToString(char* target, const wchar_t* source);

// The application's text path (the add-in's installation folder).
ProError ProToolkitApplTextPathGet(ProPath path);
// The host's working folder, where models are saved and bare names retrieved from, with a
// separator at its end; PRO_TK_LINE_TOO_LONG when it does not fit the path buffer.
ProError ProDirectoryCurrentGet(ProPath path);

// Shows a text of a message file in the message area. Each %N of the key's text takes the
// N-th further argument, which points to its value: wchar_t text for s and w, int for d,
// double for f, e and g.
ProError ProMessageDisplay(const wchar_t* file_name, const char* key, ...);
// Asks the designer for a number within a range (a null range takes any number): a number
// step answers it (one out of range is journalled and the next step taken); "quit", a step
// of another kind or none answers PRO_TK_MSG_USER_QUIT; an empty entry (the designer presses
// Enter without typing) answers PRO_TK_GENERAL_ERROR.
ProError ProMessageDoubleRead(double range[2], double* value);

// Windows of the host.
ProError ProWindowCurrentGet(int* window_id);
ProError ProWindowActivate(int window_id);
// Window -1 (PRO_VALUE_UNUSED) is the current window.
ProError ProWindowRefresh(int window_id);
// A repaint draws the window afresh: the highlights it showed are gone.
ProError ProWindowRepaint(int window_id);
// Makes the window current (the model it shows becomes the current model); it does not
// activate it.
ProError ProWindowCurrentSet(int window_id);
// A new window for the model of that name and type (retrieved as ProMdlRetrieve does); the
// new window becomes the current one.
ProError ProObjectwindowCreate(const wchar_t* object_name, ProType object_type, int* window_id);
ProError ProTreetoolRefresh(ProMdl model);
