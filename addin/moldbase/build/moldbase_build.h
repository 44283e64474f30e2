// The mold-base build's one entry: it turns the mold-base record and what the definition
// dialog chose into the project's models. The dialog's OK calls it (and adds nothing to
// it); so does the command-line host's development step that builds from a data file.
//
// The build never reads a dialog control. Besides the module-wide records it reads
// (MoldBaseRecord, ComponentCatalogueData, ProjectSettings), everything it needs is in one
// value, MoldBaseBuildInput, filled by MakeMoldBaseBuildInput, the one function both callers
// use.
#pragma once

#include "mfc/cstring.h"
#include "moldbase/dialog/moldbase_config.h"
#include "moldbase/record/moldbase_dialog_state.h"

// What the designer chose in the definition dialog, as its controls show it; the dialog's
// opening takes them from the record (MoldBaseChoicesFromRecord).
struct MoldBaseChoices {
  CString GateType;       // "大水口", "细水口", "简化型细水口" or "热流道" (combo 2012)
  CString PlateSupplier;  // combo 2013
  CString GuideSupplier;  // combo 2014
  CString Width;          // combo 2015, as typed or chosen
  CString Length;         // combo 2016
  bool HasTopClampPlate = true;  // false for the types AH to DH
};

// The choices as the dialog shows them when it opens: MBTYPE, MBSUPPLIER, GPSUPPLIER, MBWIDTH,
// MBLENGTH, and the top clamp plate from MOLDBASETYPE.
MoldBaseChoices MoldBaseChoicesFromRecord();

// True when an existing project was edited and its new part prefix is not applied to the
// models yet: not a new project, NewPartPrefix not empty and other than PartPrefix.
bool IsPrefixChanged();

// Everything the build reads besides the module-wide records. Extend it here, filled by
// MakeMoldBaseBuildInput, when the build needs more.
struct MoldBaseBuildInput {
  MoldBaseChoices Choices;
  bool PrefixChanged = false;
  // The add-in configuration file (options 1-10, 13, 14) and the plate model names, as the
  // dialog's opening read them.
  ConfigOptionsType Config;
  ModelNameTableType ModelNames;
  // The dialog state: the values at the dialog's opening (Start...), the accepted flags of
  // the sub-dialogs, the plate-drawing and insulating-plate switches, the eyebolt options,
  // the side-change flags and the pocket corners.
  MoldBaseDialogStateType State;
};

// The input of a build: the choices given, the prefix change, and copies of ConfigOptions,
// ModelNameTable and MoldBaseDialogState as they stand.
MoldBaseBuildInput MakeMoldBaseBuildInput(const MoldBaseChoices& choices);

enum class MoldBaseBuildOutcome {
  Built,    // the mold base was built or rebuilt
  Stopped,  // the mold-base assembly could not be retrieved ("没找到相关的3D文件")
  Refused,  // refused before any model was touched; the reason says why
};

struct MoldBaseBuildResult {
  MoldBaseBuildOutcome Outcome = MoldBaseBuildOutcome::Refused;
  CString Reason;  // what was shown to the designer when the build did not complete
};

// Builds or rebuilds the mold base. Shows its own messages; the caller only tells the
// outcomes apart.
MoldBaseBuildResult BuildMoldBase(const MoldBaseBuildInput& input);

// The message of a build that is not there yet.
extern const char* const kMoldBaseBuildMissingMessage;
