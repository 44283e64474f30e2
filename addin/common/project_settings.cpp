/*
 * Defines the shared settings record and the two path globals; the reset restores all of them
 * except AddInRootFolder, which keeps its value.
 */
#include "common/project_settings.h"

ProjectSettingsRecord ProjectSettings;
CString AddInRootFolder;
CString HelpFilePath;

void ResetProjectSettings() {
  HelpFilePath.Empty();
  ProjectSettings.ProjectName.Empty();
  ProjectSettings.PartPrefix.Empty();
  ProjectSettings.Designer.Empty();
  ProjectSettings.NewPartPrefix.Empty();
  ProjectSettings.Customer = "common";
  ProjectSettings.IsNewProject = false;
  ProjectSettings.LoadPartingTemplate = true;
  ProjectSettings.SingleCavityLayout = true;
}
