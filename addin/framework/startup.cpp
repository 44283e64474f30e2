/*
 * Connects the add-in to the host. On loading, user_initialize fixes the root folder, resets the
 * project settings and, if the installation check file is there, walks the rows of TarnisMenuRows
 * to register submenus, commands, buttons and icons. Each push button's row carries its callback
 * and an access function; the host keeps both and calls the access function to learn whether the
 * command can be chosen. The root folder has to be set first, because the check and the icon paths
 * are built from it. In the table a submenu has to stand before the rows that name it as parent.
 */
#include "framework/startup.h"


#include "bom/bom_setup_command.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "components/pillar_delete.h"
#include "framework/commands.h"
#include "mfc/mfc.h"
#include "placement/model_tools.h"
#include "placement/quilt_cut.h"
#include "placement/screw_tools.h"
#include "win32/file_system.h"

// A null path answers false, because the && stops before the file system is asked.
bool PathExists(const char* path) { return path && win32::PathExists(path); }

// For commands that need no current model; the mode passed by the host plays no part in the
// answer.
uiCmdAccessState AccessAlways(uiCmdAccessMode) { return ACCESS_AVAILABLE; }

// Grants a command only while the current model is a part or an assembly. With no current model,
// or with another kind such as a drawing, the command is unavailable.
uiCmdAccessState AccessModelOpen(uiCmdAccessMode) {
  ProMdl model = nullptr;
  if (ProMdlCurrentGet(&model) != PRO_TK_NO_ERROR) return ACCESS_UNAVAILABLE;
  // The result of the type query is not looked at, so the starting value matters: if the query
  // leaves it alone, PRO_MDL_UNUSED matches neither kind below and the answer is unavailable.
  ProMdlType type = PRO_MDL_UNUSED;
  ProMdlTypeGet(model, &type);
  return type == PRO_MDL_PART || type == PRO_MDL_ASSEMBLY ? ACCESS_AVAILABLE : ACCESS_UNAVAILABLE;
}

// The order of the tests decides the answer. A new project refuses editing first, even when a part
// prefix is set; then a set prefix is enough; only with an empty prefix does the current model
// count. For example, prefix "M01" with nothing open gives available, while an empty prefix with a
// part open gives unavailable.
uiCmdAccessState AccessEditProject(uiCmdAccessMode) {
  // A known part prefix makes the command available without any current model.
  if (ProjectSettings.IsNewProject) return ACCESS_UNAVAILABLE;
  // This matches CDlgProject::ReadEditedProject, which retrieves the mold base assembly by the
  // prefix and asks for the current model only when the prefix is empty.
  if (!ProjectSettings.PartPrefix.IsEmpty()) return ACCESS_AVAILABLE;
  ProMdl model = nullptr;
  if (ProMdlCurrentGet(&model) != PRO_TK_NO_ERROR) return ACCESS_UNAVAILABLE;
  ProMdlType type = PRO_MDL_UNUSED;
  ProMdlTypeGet(model, &type);
  // A part is not enough here, unlike in AccessModelOpen: without a prefix the project page can
  // read the project only from a current assembly, and it gives up on other models.
  return type == PRO_MDL_ASSEMBLY ? ACCESS_AVAILABLE : ACCESS_UNAVAILABLE;
}

// Builds the table on the first call and returns the same vector from then on, so references to
// its rows stay valid. A submenu row fills only its first four fields, since registration reads
// nothing else from it. The number at the end of a row is its position, not its action number:
// "CavScrew" is row 17 but action 15. Action numbers have gaps and follow no order, but they must
// differ between push buttons, because each one becomes part of a command name.
const std::vector<MenuRow>& TarnisMenuRows() {
  static const std::vector<MenuRow> rows = {
    {true, "Tarnis", "ProJect", "CProJect", nullptr, 0, nullptr, nullptr, nullptr},  // 1
    {false, "ProJect", "NewProJect", "CNewProJect", "New ProJect", 1, RunNewProject, AccessAlways, "project_new.gif"},  // 2
    {false, "ProJect", "EditProJect", "CEditProJect", "Edit ProJect", 2, RunEditProject, AccessEditProject, "project_edit.gif"},  // 3
    {false, "ProJect", "ChangeProJect", "CChangeProJect", "Purge ProJect Data", 3, RunPurgeProjectData, AccessAlways, "project_change.gif"},  // 4
    {true, "Tarnis", "MoldBase", "CMoldBase", nullptr, 0, nullptr, nullptr, nullptr},  // 5
    {false, "MoldBase", "MoldBaseDF", "CNewMoldBaseDF", "MoldBase Define", 5, RunMoldBaseDefine, AccessAlways, "moldbase_define.gif"},  // 6
    {true, "Tarnis", "SprueSystem", "SprueSystem", nullptr, 0, nullptr, nullptr, nullptr},  // 7
    {false, "SprueSystem", "DFLocatingRing", "CDFLocatingRing", "Locating Ring Define", 6, RunLocatingRingDefine, AccessModelOpen, "locating_ring.gif"},  // 8
    {false, "SprueSystem", "DFSprueBushing", "CDFSprueBushing", "SprueBushing Define", 7, RunSprueBushingDefine, AccessModelOpen, "sprue_bushing.gif"},  // 9
    {false, "SprueSystem", "RunnerLockPin", "CRunnerLockPin", "Runner Lock Pins Define", 8, RunRunnerLockPinsDefine, AccessModelOpen, "locking_pin.gif"},  // 10
    {true, "Tarnis", "EjSystem", "EjSystem", nullptr, 0, nullptr, nullptr, nullptr},  // 11
    {false, "EjSystem", "NewEjPin", "CNewEjPin", "Ejector Pins Define", 9, RunEjectorPinsDefine, AccessModelOpen, "ejector_pin_define.gif"},  // 12
    {false, "EjSystem", "RedfEjector", "CRedfEjector", "Ejector Redefine", 10, RunEjectorRedefine, AccessModelOpen, "ejector_pin_redefine.gif"},  // 13
    {true, "Tarnis", "CoolingSystem", "CoolingSystem", nullptr, 0, nullptr, nullptr, nullptr},  // 14
    {false, "CoolingSystem", "CoolingDF", "CNewWaterLine", "Water Lines Define", 11, RunWaterLinesDefine, AccessModelOpen, "cooling_define.gif"},  // 15
    {true, "Tarnis", "Screw", "CScrew", nullptr, 0, nullptr, nullptr, nullptr},  // 16
    {false, "Screw", "CavScrew", "NewScrew", "Screw Define", 15, RunScrewDefine, AccessModelOpen, "cav_screw_define.gif"},  // 17
    {false, "Screw", "PtScrew", "NewPtScrew", "New Screw Define", 16, RunNewScrewDefine, AccessModelOpen, "screw_define.gif"},  // 18
    {false, "Screw", "DelScrew", "CDeleteScrew", "Delete Insert Screw", 17, DeleteInsertScrew, AccessModelOpen, "cav_screw_delete.gif"},  // 19
    {false, "Screw", "DelCommonScrew", "CDeleteCommonScrew", "Delete Common Screw", 69, DeleteCommonScrew, AccessModelOpen, "screw_delete.gif"},  // 20
    {true, "Tarnis", "MoldComp", "CMoldComp", nullptr, 0, nullptr, nullptr, nullptr},  // 21
    {false, "MoldComp", "TaperedLock", "CTaperedLock", "Tapered Lock Define", 80, RunTaperedLockDefine, AccessModelOpen, "tapered_lock_define.gif"},  // 22
    {true, "MoldComp", "Wedge", "CWedge", nullptr, 0, nullptr, nullptr, nullptr},  // 23
    {false, "Wedge", "Wedge_H", "CWedge_H", "Horizontal Wedge for Insert Define", 18, RunHorizontalWedgeDefine, AccessModelOpen, "wedge_x.gif"},  // 24
    {false, "Wedge", "Wedge_V", "CWedge_V", "Vertical Wedge for Insert Define", 19, RunVerticalWedgeDefine, AccessModelOpen, "wedge_y.gif"},  // 25
    {false, "MoldComp", "PartingLock", "CPartingLock", "Parting Lock Define", 20, RunPartingLockDefine, AccessModelOpen, "parting_lock_define.gif"},  // 26
    {false, "MoldComp", "BalancePlt", "CBalancePlt", "Balance Plate Define", 21, RunBalancePlateDefine, AccessModelOpen, "balance_plt.gif"},  // 27
    {true, "Tarnis", "Pillar", "CPillar", nullptr, 0, nullptr, nullptr, nullptr},  // 28
    {false, "Pillar", "NewPillar", "CNewPillar", "Pillars Define", 22, RunPillarsDefine, AccessModelOpen, "pillar.gif"},  // 29
    {false, "Pillar", "delPillar", "CdelPillar", "Delete Pillars", 23, DeletePillars, AccessModelOpen, "pillar_delete.gif"},  // 30
    {true, "Tarnis", "Spring", "CSpring", nullptr, 0, nullptr, nullptr, nullptr},  // 31
    {false, "Spring", "NewRTSpring", "CNewRTSpring", "Return Springs Define", 25, RunReturnSpringsDefine, AccessModelOpen, "return_spring.gif"},  // 32
    {false, "Spring", "NewSpring", "CNewSpring", "Spring Define", 26, RunSpringDefine, AccessAlways, "spring.gif"},  // 33
    {false, "Spring", "DFSpring", "CDFSpring", "Spring Redefine", 27, RunSpringRedefine, AccessModelOpen, "spring_redefine.gif"},  // 34
    {true, "Tarnis", "ToolBox", "CToolBox", nullptr, 0, nullptr, nullptr, nullptr},  // 35
    {false, "ToolBox", "InsertClassify", "CInsertclassify", "Insert Classify", 31, RunInsertClassify, AccessAlways, "insert_classify.gif"},  // 36
    {false, "ToolBox", "QuiltClassify", "CQuiltClassify", "Quilt Copy", 32, RunQuiltCopy, AccessAlways, "quilt_copy.gif"},  // 37
    {false, "ToolBox", "QuiltCut", "CQuiltCut", "Cut with quilt", 70, RunCutWithQuilt, AccessModelOpen, "cut_by_quilt.gif"},  // 38
    {false, "ToolBox", "EraseCorner", "CEraseCorner", "Erase pocket corner", 78, ErasePocketCorner, AccessModelOpen, "erase_corner.gif"},  // 39
    {false, "ToolBox", "Datumsymbol", "CDatumsymbol", "Make datum symbol", 68, MakeDatumSymbols, AccessModelOpen, "datum_symbol.gif"},  // 40
    {false, "ToolBox", "ScrewHole", "CScrewHole", "Add Screw Hole", 72, AddScrewHole, AccessModelOpen, "screw_hole.gif"},  // 41
    {false, "ToolBox", "SurReplace", "CSurReplace", "Surface Replace", 73, ReplaceSurface, AccessModelOpen, "surface_replace.gif"},  // 42
    {false, "ToolBox", "PurgeComp", "CPurgeComp", "Purge Suppressed Component in the Assembly", 71, PurgeSuppressedComponents, AccessModelOpen, nullptr},  // 43
    {true, "Tarnis", "BOM", "CBOM", nullptr, 0, nullptr, nullptr, nullptr},  // 44
    {false, "BOM", "BOMList", "CBOMList", "Bill of Material", 28, RunBillOfMaterial, AccessAlways, "bom.gif"},  // 45
    {false, "BOM", "BOMSetup", "CBOMSetup", "BOM Parameters Setup", 29, RunBomParametersSetup, AccessModelOpen, "bom_search.gif"},  // 46
    {false, "BOM", "BomParameter", "BomParameter", "Bill of Material Define", 30, RunBillOfMaterialDefine, AccessModelOpen, "bom_edit.gif"},  // 47
    {true, "Tarnis", "TarnisTool", "CTool", nullptr, 0, nullptr, nullptr, nullptr},  // 48
    {false, "TarnisTool", "UserLibCompDf", "CUserLibCompDf", "User library component define", 76, RunUserLibComponentDefine, AccessAlways, "library_define.gif"},  // 49
    {false, "TarnisTool", "EditData", "CEditData", "Edit File Data", 35, RunEditFileData, AccessAlways, nullptr},  // 50
    {true, "Tarnis", "PwHelp", "CPwHelp", nullptr, 0, nullptr, nullptr, nullptr},  // 51
    {false, "PwHelp", "AboutTarnis", "CAboutTarnis", "About Tarnis", 36, RunAbout, AccessAlways, nullptr},  // 52
    {false, "PwHelp", "OperatingInstruction", "COperatingInstruction", "Operating Instruction", 37, RunOperatingInstruction, AccessAlways, "help_userguide.gif"},  // 53
    {false, "Tarnis", "jiange", "Cjiange", "Jiange", 38, RunNoAction, AccessAlways, nullptr},  // 54
    {true, "Tarnis", "Slider", "CSlider", nullptr, 0, nullptr, nullptr, nullptr},  // 55
    {false, "Slider", "NewSlider", "CNewSlider", "Sliders Define", 39, RunSlidersDefine, AccessAlways, "slide.gif"},  // 56
    {false, "Slider", "AddWearPlt", "AddWearPlt", "Add Wear Plate", 50, RunAddWearPlate, AccessModelOpen, "wear_plate.gif"},  // 57
    {false, "Slider", "DfWearPlt", "DfWearPlt", "Redefine Wear Plate", 51, RunRedefineWearPlate, AccessModelOpen, "wear_plate_redefine.gif"},  // 58
    {false, "Slider", "AddSAP", "AddSAP", "Add SAP Plate", 52, RunAddSapPlate, AccessModelOpen, "sap.gif"},  // 59
    {false, "Slider", "CenterRail", "CenterRail", "Add Center Rails", 53, RunAddCenterRails, AccessModelOpen, "center_rail.gif"},  // 60
    {true, "Tarnis", "Lifter", "CLifter", nullptr, 0, nullptr, nullptr, nullptr},  // 61
    {false, "Lifter", "NewLifterA", "CNewLifterA", "Lifters Define Type A", 55, RunLifterADefine, AccessAlways, "lifter_a.gif"},  // 62
    {false, "Lifter", "NewLifterB", "CNewLifterB", "Lifters Define Type B", 56, RunLifterBDefine, AccessAlways, "lifter_b.gif"},  // 63
    {true, "Lifter", "VectorForm", "CVectorForm", nullptr, 0, nullptr, nullptr, nullptr},  // 64
    {false, "VectorForm", "VF_SS", "CVF_SS", "DME VectorForm_SS Lifters Define", 57, RunVectorFormSsDefine, AccessAlways, "vectorform_ss.gif"},  // 65
    {false, "VectorForm", "VF_JS", "CVF_JS", "DME VectorForm_JS Lifters Define", 58, RunVectorFormJsDefine, AccessAlways, "vectorform_js.gif"},  // 66
    {false, "VectorForm", "VF_US", "CVF_US", "DME VectorForm_US Lifters Define", 59, RunVectorFormUsDefine, AccessAlways, "vectorform_us.gif"},  // 67
    {true, "Tarnis", "UserLib", "CUserLib", nullptr, 0, nullptr, nullptr, nullptr},  // 68
    {false, "UserLib", "UserLibComp", "CUserLibComp", "User library component", 75, RunUserLibComponent, AccessModelOpen, "library_component.gif"},  // 69
    {true, "Tarnis", "HydroCylinder", "CHydroCylinder", nullptr, 0, nullptr, nullptr, nullptr},  // 70
    {false, "HydroCylinder", "NewHydroCylinder", "CNewHydroCylinder", "Hydro Cylinder Define", 60, RunHydroCylinderDefine, AccessAlways, "hydro_cylinder.gif"},  // 71
    {false, "HydroCylinder", "HydroCylinderDF", "CHydroCylinderDF", "Hydro Cylinder Redefine", 61, RunHydroCylinderRedefine, AccessModelOpen, "hydro_cylinder_redf.gif"},  // 72
    {true, "Tarnis", "Gear", "CGear", nullptr, 0, nullptr, nullptr, nullptr},  // 73
    {false, "Gear", "NewCylinderGear", "CNewCylinderGear", "Cylinder Gear Define", 62, RunCylinderGearDefine, AccessAlways, "gear.gif"},  // 74
    {false, "Gear", "CylinderGearDF", "CCylinderGearDF", "Cylinder Gear Redefine", 63, RunCylinderGearRedefine, AccessModelOpen, "gear_redefine.gif"},  // 75
    {true, "Tarnis", "Latch", "CLatch", nullptr, 0, nullptr, nullptr, nullptr},  // 76
    {false, "Latch", "NewLatch", "CNewLatch", "HASCO Latch Define", 65, RunLatchDefine, AccessAlways, "latch_lock.gif"},  // 77
    {true, "Tarnis", "Drawing", "CDrawing", nullptr, 0, nullptr, nullptr, nullptr},  // 78
    {false, "Drawing", "NewDrawing", "CNewDrawing", "Crease New Drawings", 66, RunNewDrawings, AccessModelOpen, "new_drawing.gif"},  // 79
  };
  return rows;
}

// Returns 0 when all registrations succeed and also when the check file is absent; otherwise it
// returns the first error status, which the host takes as a failed start. The error buffer is not
// filled, so the status is all that the host gets.
int user_initialize(int, char*[], char*, char*, wchar_t[80]) {
  ProPath text_path;
  // If the host gives no text path, the buffer is ended at its first character, so the conversion
  // below does not read uninitialised memory.
  if (ProToolkitApplTextPathGet(text_path) != PRO_TK_NO_ERROR) text_path[0] = L'\0';
  AddInRootFolder = FromWide(text_path).c_str();
  // The separator belongs to the root folder, because relative paths are appended to it directly.
  // A text path of "D:\tarnis" becomes "D:\tarnis\", and the gear icon is then found as
  // "D:\tarnis\text\resource\gear.gif".
  AddInRootFolder += "\\";
  // This runs before the installation check, so the settings are reset even when no menu is
  // registered.
  ResetProjectSettings();

  CString check = AddInRootFolder + kInstallationCheckFile;
  // A missing check file counts as a successful start: the host sees 0 and the add-in stays loaded
  // without a menu or commands.
  if (!PathExists(check)) return 0;

  // Every registration is attempted; the result is the first refusal the host gave, so
  // that a missing icon or label anywhere in the menu is reported, not only the last one.
  ProError result = PRO_TK_NO_ERROR;
  // Stores a status only while the result is still PRO_TK_NO_ERROR. If the calls give success,
  // PRO_TK_E_NOT_FOUND and then PRO_TK_GENERAL_ERROR, the result stays PRO_TK_E_NOT_FOUND.
  auto keep = [&result](ProError status) {
    if (result == PRO_TK_NO_ERROR && status != PRO_TK_NO_ERROR) result = status;
  };
  // The host looks up the label and help keys of the table in this message file, so a new row
  // needs its entries there as well.
  const wchar_t* message_file = L"Tarnis.txt";
  // The top menu is placed after the host's "Windows" menu. It has to exist before the loop, since
  // the first row already names "Tarnis" as its parent.
  keep(ProMenubarMenuAdd("Tarnis", "Tarnis", "Windows", PRO_B_TRUE, message_file));
  for (const MenuRow& row : TarnisMenuRows()) {
    if (row.submenu) {
      // No neighbour is named and the flag asks for a place after it, so the item goes to the end
      // of its parent menu. Buttons are added the same way, which makes the order of the table the
      // order seen in the menu.
      keep(ProMenubarmenuMenuAdd(row.parent, row.name, row.label_key, nullptr, PRO_B_TRUE, message_file));
      continue;
    }
    CString action;
    // The command name comes from the action number alone: 15 gives "PushButtonAct15". Two rows
    // with the same number would ask the host for the same name.
    action.Format("PushButtonAct%d", row.action_number);
    uiCmdCmdId command = 0;
    // The host fills in the command id, which ties together the callback, the button and the icon
    // of this row. The access function goes in here too, so availability belongs to the command
    // and not to the button.
    ProError added = ProCmdActionAdd(action, row.callback, 0, row.access, PRO_B_TRUE, PRO_B_TRUE, &command);
    // The status is also kept apart in a variable of its own, because the overall result may
    // already hold the refusal of an earlier row and says nothing about this one.
    keep(added);
    keep(ProMenubarmenuPushbuttonAdd(row.parent, row.name, row.label_key, row.help_key, nullptr, PRO_B_TRUE, command,
                                     message_file));
    // An icon needs a command id that the host really gave, so it is set only if this row's action
    // was accepted. Rows without an icon, such as "EditData", skip the step and leave the result
    // as it is.
    if (row.icon && added == PRO_TK_NO_ERROR)
      keep(ProCmdIconSet(command, AddInRootFolder + "text\\resource\\" + row.icon));
  }
  return result;
}

// Switches to this module's MFC state, and the guard object of the macro restores the previous one
// on return. Nothing registered at the start is removed here.
void user_terminate() { AFX_MANAGE_STATE(AfxGetStaticModuleState()); }
