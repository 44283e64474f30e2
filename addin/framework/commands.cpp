/*
 * Turns menu choices into open dialogs or changes of the project settings. Dialogs open through
 * two helpers: RunModal waits until the dialog closes, while ShowModeless returns with the window
 * still open. What a dialog must know is written into shared state (ProjectSettings, CommandModes
 * or HelpFilePath), so those assignments have to stand before the call that opens it. Two commands
 * that name the same member of ModelessDialogInstances share one window. Each command returns 0,
 * whether or not a dialog opened.
 */
#include "framework/commands.h"

#include "bom/bom_list_dialog.h"
#include "bom/create_drawing_dialog.h"
#include "bom/edit_data_dialog.h"
#include "common/messages.h"
#include "common/modal_dialog.h"
#include "common/project_settings.h"
#include "components/command_modes.h"
#include "components/hasco_latch_dialog.h"
#include "components/locating_ring_dialog.h"
#include "components/return_spring_dialog.h"
#include "components/sprue_bushing_dialog.h"
#include "ejection/vf_js_dialog.h"
#include "ejection/vf_ss_dialog.h"
#include "ejection/vf_us_dialog.h"
#include "framework/about_dialog.h"
#include "framework/modeless_dialogs.h"
#include "framework/operating_rule_dialog.h"
#include "framework/project_dialog.h"
#include "moldbase/dialog/moldbase_dialog.h"

// Each member outlasts its windows, so what a dialog object holds is still there at the next
// opening unless the dialog resets it.
ModelessDialogs ModelessDialogInstances;

namespace {

enum class Focus { KeepDialog, GiveBackToHost };

// A modal command (common/modal_dialog.h): the host's window gets the focus back when the
// dialog has closed.
template <class Dialog>
int RunModal() {
  RunModalDialog<Dialog>();
  // Has to come second, once the dialog is gone. The dialog's outcome is not passed on: OK and
  // Cancel both end in 0.
  ActivateCurrentWindow();
  return 0;
}

// A modeless command shows the one window of its module-wide object. Chosen again while
// that window is open, it brings the open window forward instead of building a second
// window on the same object, and tells the dialog no mode: the open window goes on in the
// mode it opened in (a define window never becomes a redefine window under the designer's
// hands). A new window is told its mode first, then created. An opening that refused has
// closed its window: nothing is shown then.
int ShowModeless(CDialog& dialog, UINT idd, Focus focus, bool CommandModeFlags::*mode = nullptr,
                 bool value = false) {
  // Switches MFC to this module's state until the function returns. Dialog templates are looked up
  // through that state, so without it Create could search the host's resources for idd.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  // The object may have had no window yet, or hold a handle whose window is gone; both cases go on
  // to Create.
  if (dialog.GetSafeHwnd() && ::IsWindow(dialog.GetSafeHwnd())) {
    dialog.ShowWindow(SW_SHOW);
    dialog.SetFocus();
  } else {
    // Must precede Create, which runs the dialog's OnInitDialog before it returns. A null mode
    // means that the command sets none, and value is then ignored.
    if (mode) CommandModes.*mode = value;
    if (dialog.Create(idd, nullptr)) dialog.ShowWindow(SW_SHOW);  // not a dialog whose opening refused
  }
  if (focus == Focus::GiveBackToHost) ActivateCurrentWindow();
  return 0;
}

}  // namespace

// Sets up a blank project before the dialog opens. IsNewProject decides what the dialog's OK does
// with the typed prefix: true stores it in PartPrefix at once and empties NewPartPrefix. Designer
// and Customer are left as they were.
TARNIS_COMMAND(RunNewProject) {
  ProjectSettings.ProjectName.Empty();
  ProjectSettings.PartPrefix.Empty();
  ProjectSettings.IsNewProject = true;
  ProjectSettings.LoadPartingTemplate = true;
  ProjectSettings.SingleCavityLayout = true;
  return RunModal<CDlgProjectDF>();
}

// Keeps the current name and prefix and changes only the flag. With it false, OK leaves PartPrefix
// alone: if that is AB and CD is typed, NewPartPrefix becomes CD, and the parameters go to the
// assembly retrieved for AB.
TARNIS_COMMAND(RunEditProject) {
  ProjectSettings.IsNewProject = false;
  return RunModal<CDlgProjectDF>();
}

// Resets the settings without opening a dialog. Customer goes back to "common" rather than to
// empty; LoadPartingTemplate and SingleCavityLayout keep their values.
TARNIS_COMMAND(RunPurgeProjectData) {
  ProjectSettings.ProjectName.Empty();
  ProjectSettings.PartPrefix.Empty();
  ProjectSettings.Designer.Empty();
  ProjectSettings.Customer = "common";
  ProjectSettings.NewPartPrefix.Empty();  // a prefix typed for the purged project renames nothing
  ProjectSettings.IsNewProject = false;
  ShowMessage("已成功清除项目信息");
  return 0;
}

TARNIS_COMMAND(RunMoldBaseDefine) { return RunModal<CDlgMoldbase>(); }
TARNIS_COMMAND(RunLocatingRingDefine) { return RunModal<CDlgLocatingRing>(); }
TARNIS_COMMAND(RunSprueBushingDefine) { return RunModal<CDlgSprueBushing>(); }

// This command and RunEjectorPinsDefine hand the focus back to the host while their windows stay
// open; the other modeless commands leave it with the dialog.
TARNIS_COMMAND(RunRunnerLockPinsDefine) {
  return ShowModeless(ModelessDialogInstances.RunnerLockPin, CDlgRunnerLockPin::IDD, Focus::GiveBackToHost);
}
TARNIS_COMMAND(RunEjectorPinsDefine) {
  return ShowModeless(ModelessDialogInstances.EjectorPin, CDlgEjectorPin::IDD, Focus::GiveBackToHost);
}
TARNIS_COMMAND(RunEjectorRedefine) {
  return ShowModeless(ModelessDialogInstances.EjPinRedefine, CDlgEjPinRedefine::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunWaterLinesDefine) {
  return ShowModeless(ModelessDialogInstances.CoolingDF, CDlgCoolingDF::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunScrewDefine) {
  return ShowModeless(ModelessDialogInstances.CvCrScrewDF, CDlgCvCrScrewDF::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunNewScrewDefine) {
  return ShowModeless(ModelessDialogInstances.CommonScrewDF, CDlgCommonScrewDF::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunTaperedLockDefine) {
  return ShowModeless(ModelessDialogInstances.TaperedLock, CDlgTaperedLock::IDD, Focus::KeepDialog);
}
// Shares the Wedge object with the vertical command; only the mode set before Create tells the two
// apart. If the vertical command is chosen while the horizontal window is open,
// WedgeHorizontalMode stays true.
TARNIS_COMMAND(RunHorizontalWedgeDefine) {
  return ShowModeless(ModelessDialogInstances.Wedge, CDlgWedge::IDD, Focus::KeepDialog,
                      &CommandModeFlags::WedgeHorizontalMode, true);
}
TARNIS_COMMAND(RunVerticalWedgeDefine) {
  return ShowModeless(ModelessDialogInstances.Wedge, CDlgWedge::IDD, Focus::KeepDialog,
                      &CommandModeFlags::WedgeHorizontalMode, false);
}
TARNIS_COMMAND(RunPartingLockDefine) {
  return ShowModeless(ModelessDialogInstances.PartingLock, CDlgPartingLock::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunBalancePlateDefine) {
  return ShowModeless(ModelessDialogInstances.BalancePlt, CDlgBalancePlt::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunPillarsDefine) {
  return ShowModeless(ModelessDialogInstances.Pillar, CDlgPillar::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunReturnSpringsDefine) { return RunModal<CDlgReturnSpring>(); }
TARNIS_COMMAND(RunSpringDefine) {
  return ShowModeless(ModelessDialogInstances.Spring, CDlgSpring::IDD, Focus::KeepDialog,
                      &CommandModeFlags::SpringDefineMode, true);
}
TARNIS_COMMAND(RunSpringRedefine) {
  return ShowModeless(ModelessDialogInstances.Spring, CDlgSpring::IDD, Focus::KeepDialog,
                      &CommandModeFlags::SpringDefineMode, false);
}
TARNIS_COMMAND(RunInsertClassify) {
  return ShowModeless(ModelessDialogInstances.InsertClassify, CDlgInsertClassify::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunQuiltCopy) {
  return ShowModeless(ModelessDialogInstances.QuiltClassify, CDlgQuiltClassify::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunBillOfMaterial) { return RunModal<CDlgBOMList>(); }
TARNIS_COMMAND(RunBillOfMaterialDefine) {
  return ShowModeless(ModelessDialogInstances.BOMParameterSet, CDlgBOMParameterSet::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunUserLibComponentDefine) {
  return ShowModeless(ModelessDialogInstances.UserLibDefine, CDlgUserLibDefine::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunEditFileData) { return RunModal<CDlgEditData>(); }
TARNIS_COMMAND(RunAbout) { return RunModal<CDlgAboutHalvik>(); }

// The viewer empties HelpFilePath after reading the file, so the path is set anew for each
// showing. No separator is added after AddInRootFolder, which must therefore end with one.
TARNIS_COMMAND(RunOperatingInstruction) {
  HelpFilePath = AddInRootFolder + "text\\HelpFiles\\OperatingInstruction.txt";
  return RunModal<CDlgOperatingRule>();
}

TARNIS_COMMAND(RunSlidersDefine) {
  return ShowModeless(ModelessDialogInstances.SliderA, CDlgSliderA::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunAddWearPlate) {
  return ShowModeless(ModelessDialogInstances.AddWearPlt, CDlgAddWearPlt::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunRedefineWearPlate) {
  return ShowModeless(ModelessDialogInstances.WearPltReDF, CDlgWearPltReDF::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunAddSapPlate) {
  return ShowModeless(ModelessDialogInstances.AddSap, CDlgAddSap::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunAddCenterRails) {
  return ShowModeless(ModelessDialogInstances.CenterRail, CDlgCenterRail::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunLifterADefine) {
  return ShowModeless(ModelessDialogInstances.LifterA, CDlgLifterA::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunLifterBDefine) {
  return ShowModeless(ModelessDialogInstances.LifterB, CDlgLifterB::IDD, Focus::KeepDialog);
}
// Unlike lifters A and B, the VectorForm dialogs run modally, so they have no member in
// ModelessDialogs.
TARNIS_COMMAND(RunVectorFormSsDefine) { return RunModal<CDlgVF_SS>(); }
TARNIS_COMMAND(RunVectorFormJsDefine) { return RunModal<CDlgVF_JS>(); }
TARNIS_COMMAND(RunVectorFormUsDefine) { return RunModal<CDlgVF_US>(); }
TARNIS_COMMAND(RunUserLibComponent) {
  return ShowModeless(ModelessDialogInstances.UserLib, CDlgUserLib::IDD, Focus::KeepDialog);
}
TARNIS_COMMAND(RunHydroCylinderDefine) {
  return ShowModeless(ModelessDialogInstances.Cylinder, CDlgCylinder::IDD, Focus::KeepDialog,
                      &CommandModeFlags::CylinderDefineMode, true);
}
TARNIS_COMMAND(RunHydroCylinderRedefine) {
  return ShowModeless(ModelessDialogInstances.Cylinder, CDlgCylinder::IDD, Focus::KeepDialog,
                      &CommandModeFlags::CylinderDefineMode, false);
}
// Has its own object and flag, so choosing it leaves CylinderDefineMode and an open cylinder
// window as they are.
TARNIS_COMMAND(RunCylinderGearDefine) {
  return ShowModeless(ModelessDialogInstances.CylinderGear, CDlgCylinderGear::IDD, Focus::KeepDialog,
                      &CommandModeFlags::GearDefineMode, true);
}
TARNIS_COMMAND(RunCylinderGearRedefine) {
  return ShowModeless(ModelessDialogInstances.CylinderGear, CDlgCylinderGear::IDD, Focus::KeepDialog,
                      &CommandModeFlags::GearDefineMode, false);
}
TARNIS_COMMAND(RunLatchDefine) { return RunModal<CDlgHASCOLatch>(); }
TARNIS_COMMAND(RunNewDrawings) { return RunModal<CDlgCreaceDrawing>(); }
TARNIS_COMMAND(RunNoAction) { return 0; }
