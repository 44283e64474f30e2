// The mold-base build's one entry: it turns the mold-base record and what the definition
// dialog chose into the project's models. The dialog's OK calls it (and adds nothing to
// it); so does the command-line host's development step that builds from a data file.
//
// The build never reads a dialog control. Besides the module-wide records it reads
// (MoldBaseRecord, ComponentCatalogueData, ProjectSettings), everything it needs is in one
// value, MoldBaseBuildInput, filled by MakeMoldBaseBuildInput, the one function both callers
// use.
//
// It runs in one of three modes, fixed when it starts: a new project (ProjectSettings.
// IsNewProject) copies the customer's templates and names every model by the part prefix;
// a rebuild edits the project's models (PARTPREFIX + "_" + suffix) in place and redoes only
// what changed since the dialog opened (a value is changed when its text differs from the
// copy taken then, compared exactly: "50.0" is not "50"); a prefix change (PrefixChanged)
// is a rebuild that also renames every model from PARTPREFIX to NewPartPrefix. At its end
// the project is no longer new and PARTPREFIX is the new prefix.
//
// It returns what it did: built, stopped (the mold-base assembly could not be retrieved:
// nothing was saved and the project settings are as they were), or refused before any model
// was touched (a gate type that is none of the four, a customer that is not one folder name,
// a part prefix that would make a model name the host cannot hold), with the models it
// retrieved, renamed and saved, what failed on the way (shown once, at the end, in one
// message box) and the plate stack it left.
#pragma once

#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "moldbase/record/moldbase_config.h"
#include "moldbase/record/moldbase_dialog_state.h"
#include "toolkit/types.h"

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

// Everything the build reads besides the module-wide records.
struct MoldBaseBuildInput {
  MoldBaseChoices Choices;
  bool PrefixChanged = false;
  // The add-in configuration file (options 1-10, 13, 14; line 12 is State.PlateDrawings) and
  // the plate model names, as the dialog's opening read them.
  ConfigOptionsType Config;
  ModelNameTableType ModelNames;
  // The dialog state: the values at the dialog's opening (Start...), the accepted flags of
  // the sub-dialogs, the plate-drawing and insulating-plate switches, the eyebolt options,
  // the side-change flags (the build does not read them: a position's side is its sign) and
  // the pocket corners.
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

enum class MoldBaseBuildMode { NewProject, Rebuild, PrefixChange };
const char* MoldBaseBuildModeName(MoldBaseBuildMode mode);  // "new project", "rebuild", "prefix change"

// A model the build renamed, by the host's names before and after ("A_PLATE.PRT",
// "T1_A_PLATE.PRT").
struct RenamedModel {
  CString from, to;
};

// What this build did to an optional plate: assembled it into its sub-assembly (its id
// stored), kept the one its stored id names, removed it, or found no model to build it from.
// The plates every mold base has are never added or removed.
enum class PlateChange { None, Added, Kept, Removed, Missing };

// A plate of a stack: its project model (prefix, "_", configured name), thickness and place
// (millimetres along Z, the parting plane at 0, the cavity side above; across the width (x)
// and along the length (y) from the mold's centre), and what the build did to it. The
// record's stack is where the record puts each plate; the stack as built is where each
// stands in the model the build left.
struct StackedPlate {
  PlateKind kind;
  CString model;
  double thickness = 0;
  double bottom = 0;
  double top = 0;
  double left = 0;   // across the width: the clamp plates with their clamp edges, the space
  double right = 0;  // blocks at the sides, the ejector plates between them
  double front = 0;  // along the length, the same
  double back = 0;
  PlateChange change = PlateChange::None;
  bool built = true;  // in the stack as built: false for a plate not found in the model,
                      // shown at the record's place
};

struct MoldBaseBuildResult {
  MoldBaseBuildOutcome Outcome = MoldBaseBuildOutcome::Refused;
  MoldBaseBuildMode Mode = MoldBaseBuildMode::Rebuild;
  CString Reason;  // what was shown to the designer when the build did not complete
  std::vector<CString> Retrieved;  // each model once, by its name when first retrieved
  std::vector<RenamedModel> Renamed;
  std::vector<CString> Saved;
  std::vector<CString> Failures;  // failed renames, saves, regenerations, dimensions, data
  // The plates of the record's stack as the mold-base assembly holds them once built, each
  // where it stands in the model (the record's place for one the model lacks), and where
  // the stack as built differs from the record (the mold check's findings on the plates:
  // places, thicknesses, footprints, order, contact, total height).
  std::vector<StackedPlate> Stack;
  std::vector<std::string> StackFindings;
  std::vector<StackedPlate> RecordStack;  // where the record puts them
  std::vector<StackedPlate> Removed;  // optional plates this build removed (no place in the stack)
};

// The result of the session's last build that was carried out (Built), or null: what the
// picture of the stack shows.
const MoldBaseBuildResult* LastBuiltMoldBase();

// Reads the stack as a built mold-base assembly holds it, against the record's stack, with
// where the two differ (the result's Stack and StackFindings). The mold check, which stands
// outside the add-in, gives it when it loads; without one the result's stack is the record's.
using BuiltStackReader = std::vector<StackedPlate> (*)(ProMdl moldBase, const std::vector<StackedPlate>& record,
                                                      const ModelNameTableType& names,
                                                      std::vector<std::string>* findings);
void SetBuiltStackReader(BuiltStackReader reader);

// Builds or rebuilds the mold base. Shows its own messages (the refusal, the missing
// mold-base assembly, the summary of what failed); the caller tells the outcomes apart.
// The component-location snapshot is read at the start when there is one; discarding it is
// the caller's.
MoldBaseBuildResult BuildMoldBase(const MoldBaseBuildInput& input);

// Why the build must not start, or "": checked before any model is touched (the gate type,
// the customer folder, the part prefix, the width and length, which must be sizes a plate can
// have, and every model name the prefix and the model-name table form: a name that is no model
// name would name a file outside the working folder).
CString MoldBaseBuildRefusal(const MoldBaseBuildInput& input);

// The message-area text of the missing mold-base assembly.
extern const char* const kMoldBaseAssemblyMissingMessage;  // "没找到相关的3D文件"
