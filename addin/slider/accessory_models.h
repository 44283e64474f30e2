// The models a slider accessory placer prepares in the host's memory (a screw, a plate part,
// a plate assembly): a model the host can retrieve under its project name is reused as it
// is (even of another size: its name says what it is), otherwise it is made from its
// template in the installation folder and sized by the caller. Nothing is saved.
//
// The templates refer to their members by generic names ("screw", "sap", "balance_plate"
// ...), and the UDFs bring their components in by those names, so a reused model carries the
// generic name while the placer works. Every model taken gets its project name on every way
// out: at the end of a placement, and, should a step stop, when this object ends, so that
// no project model is left under a template's name for the next run to take as the
// template (and no template copy left under it either, sized for something else).
#pragma once

#include <vector>

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The message boxes, each followed by the name concerned.
extern const char* const kAccessoryNameMessage;         // a project name the host cannot take
extern const char* const kGenericNameTakenMessage;      // another model holds the generic name
extern const char* const kProjectNameNotGivenMessage;   // the host refused the project name back
extern const char* const kAccessoryRenameFailedMessage; // the host refused a new name

// Whether the host can take the name; a message box kAccessoryNameMessage when not.
bool CheckAccessoryName(const CString& name);

class AccessoryModels {
 public:
  AccessoryModels() = default;
  AccessoryModels(const AccessoryModels&) = delete;
  AccessoryModels& operator=(const AccessoryModels&) = delete;
  ~AccessoryModels() { GiveProjectNames(); }

  // The model `project_name` (without extension) when the host can retrieve it, renamed to
  // `generic_name` (*reused true); otherwise the template at `template_path` below the
  // root folder (*reused false), which the caller sizes. Null when the template cannot be
  // retrieved (nothing said), or when the reused model cannot take the generic name (said
  // with a message box; it keeps its project name).
  ProMdl Take(const CString& project_name, ProMdlType type, const CString& generic_name, const CString& template_path,
              bool* reused);
  // A model the caller has already: it gets the project name on every way out.
  void Keep(ProMdl model, const CString& project_name);

  // Gives every model taken its project name, the last taken first. False when the host
  // refused one (said with a message box; the others are renamed all the same). A second
  // call renames nothing.
  bool GiveProjectNames();

 private:
  struct Taken {
    ProMdl model;
    CString project_name;
  };
  std::vector<Taken> taken_;
};
