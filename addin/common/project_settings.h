// The project settings: module-wide values that tie one mold design together, and the
// two module-wide paths (the add-in's root folder and the help file being shown).
#pragma once

#include "mfc/mfc.h"

struct ProjectSettingsRecord {
  CString ProjectName;
  CString PartPrefix;     // every model the system creates is named by it
  CString Designer;
  CString Customer;       // a folder under "mold_model\" with the customer's templates
  CString NewPartPrefix;  // typed while an existing project is edited; adopted at the next build
  bool IsNewProject = false;
  bool LoadPartingTemplate = true;
  bool SingleCavityLayout = true;
};

extern ProjectSettingsRecord ProjectSettings;

// The application's text path and "\": the prefix of every catalogue, template and
// configuration path. Set once at start-up.
extern CString AddInRootFolder;
// The text file the operating-instructions viewer shows next; empty otherwise.
extern CString HelpFilePath;

// The start-up defaults: every text empty, the customer "common", no new project, the
// parting template and the single-cavity layout switched on.
void ResetProjectSettings();
