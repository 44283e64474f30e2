// The mold-base data file: one whole mold-base record as text, so that a designer can keep
// a mold base under a name and load it into a later one. The same format holds the default
// mold base of every new project, "moldbase\moldbase_info\moldbase_info.txt".
//
// Format: 335 lines, line N for field N: the value as the record holds it, the separator
// (two blanks; one for lines 167 and 312), the field's description, CR LF. No header.
//
// Saved files lie in "moldbase\UserDFMoldBase" of the installation folder or a folder
// below it, named by the designer: folder, "\", model name, ".txt". The save and load
// dialogs keep the folder as a full path (the saved-files root, or a folder of its tree);
// the functions below do their non-UI half: the name checks, the save, the choice of the
// file to load. Folder and model names are one path component each, so nothing is written
// or read outside the saved-files root.
#pragma once

#include "mfc/cstring.h"

struct MoldBaseRecordType;

// Relative paths below AddInRootFolder.
extern const char* const kDefaultMoldBaseDataFile;  // "moldbase\moldbase_info\moldbase_info.txt"
extern const char* const kSavedMoldBaseFolder;      // "moldbase\UserDFMoldBase"

// Messages of the save and load dialogs.
extern const char* const kNoModelNameMessage;        // "请填写模架型号。"
extern const char* const kNoFolderNameMessage;       // "请填写新目录名称。"
extern const char* const kNoModelChosenMessage;      // "请选择模架型号。"
extern const char* const kBadModelNameMessage;
extern const char* const kBadFolderNameMessage;
extern const char* const kFolderOutsideMessage;
extern const char* const kValueNotSavableMessage;    // followed by the field's name
extern const char* const kSaveFailedMessage;         // followed by the file's path
extern const char* const kFolderNotCreatedMessage;   // followed by the folder's path
extern const char* const kModelFileMissingMessage;   // followed by the file's path

// The full path of the file chosen in the load dialog; empty while none is chosen. The
// load dialog empties it when it opens and sets it on OK; its opener loads the file when
// it is not empty.
extern CString MoldBaseLoadPath;

// AddInRootFolder + kSavedMoldBaseFolder: the root of the saved mold bases (no "\" at the end).
CString SavedMoldBaseRoot();

// The data file's text for a record.
CString MoldBaseDataFileText(const MoldBaseRecordType& record);

// Writes MoldBaseRecord to the file at path (an existing file is replaced whole; no folder
// is created). Returns 0 when written; PRO_TK_BAD_INPUTS, writing nothing, when a value
// is not one the file can hold (IsLineValue: a line end or "^" would move every later
// value to another field, a leading byte-order mark would be lost);
// PRO_TK_CANT_WRITE when the file cannot be written. Shows nothing.
int WriteMoldBaseDataFile(const CString& path);

// Replaces every field of MoldBaseRecord with the values of the file at path: field N
// takes the value of line N, everything before its description (ValueBeforeDescription);
// lines after 335 are ignored. A file that is missing, unreadable or empty changes nothing
// and gives PRO_TK_E_NOT_FOUND. A damaged file changes nothing either and gives
// PRO_TK_BAD_INPUTS, *fault naming its first bad field (line, name and what is wrong): a
// file cut short lacks the lines of its last fields, and a value that is a number but no
// finite one ("nan", "inf", "1e999") would be read as 0 and build a mold base of no size.
// Otherwise 0. Shows nothing.
int LoadMoldBaseDataFile(const CString& path, CString* fault = nullptr);

// The refusal of a damaged data file: kMoldBaseFileDamagedMessage, the file and its fault.
extern const char* const kMoldBaseFileDamagedMessage;
CString DamagedMoldBaseFileText(const CString& path, const CString& fault);

// True when `folder` is the saved-files root or a folder below it whose every component
// below the root is one safe path component.
bool IsSavedMoldBaseFolder(const CString& folder);

// The save dialog's OK: writes MoldBaseRecord as folder + "\" + modelName + ".txt", replacing
// a file of that name. Refuses, with a message box and nothing written: an empty model name
// (kNoModelNameMessage), a name that is not one path component (kBadModelNameMessage), a
// folder outside the saved-files root (kFolderOutsideMessage), a value the file cannot hold
// (kValueNotSavableMessage and the field). A write that fails shows kSaveFailedMessage with
// the path. Returns true only when the file was written (the dialog may close).
bool SaveMoldBaseData(const CString& folder, const CString& modelName);

// The save dialog's new folder: creates parent + "\" + name. Refuses with a message box an
// empty name (kNoFolderNameMessage), a name that is not one path component
// (kBadFolderNameMessage) and a parent outside the saved-files root; a folder that cannot be
// made (it exists already, or the parent is gone) shows kFolderNotCreatedMessage. Returns
// true when the folder was made.
bool CreateMoldBaseFolder(const CString& parent, const CString& name);

// The load dialog's OK: sets MoldBaseLoadPath to folder + "\" + fileName. The file name is
// the name on disk of the file the dialog's model tree lists (RealItemName), not the text it
// shows, so a file "CI~2530.txt" shown as "CI/2530" loads as itself. Refuses with a message
// box, leaving MoldBaseLoadPath as it was: an empty name (kNoModelChosenMessage), a name that
// is not one path component (kBadModelNameMessage), a folder outside the saved-files root
// (kFolderOutsideMessage), a name that is no file there (kModelFileMissingMessage and the
// path). Returns true when the path was set.
bool ChooseMoldBaseToLoad(const CString& folder, const CString& fileName);
