// The module-wide objects of the modeless dialogs. Each lives as long as the module and
// carries at most one window at a time: its command creates the window from the
// template, and the dialog's own close and cancel handlers destroy it again.
#pragma once

#include "bom/bom_parameter_set_dialog.h"
#include "bom/insert_classify_dialog.h"
#include "bom/quilt_classify_dialog.h"
#include "components/cylinder_dialog.h"
#include "components/cylinder_gear_dialog.h"
#include "components/parting_lock_dialog.h"
#include "components/pillar_dialog.h"
#include "components/runner_lock_pin_dialog.h"
#include "components/spring_dialog.h"
#include "components/tapered_lock_dialog.h"
#include "components/wedge_dialog.h"
#include "cooling/common_screw_dialog.h"
#include "cooling/cooling_dialog.h"
#include "cooling/insert_screw_dialog.h"
#include "ejection/ejector_pin_dialog.h"
#include "ejection/ejector_redefine_dialog.h"
#include "ejection/lifter_a_dialog.h"
#include "ejection/lifter_b_dialog.h"
#include "slider/add_sap_dialog.h"
#include "slider/add_wear_plate_dialog.h"
#include "slider/balance_plate_dialog.h"
#include "slider/center_rail_dialog.h"
#include "slider/slider_a_dialog.h"
#include "slider/wear_plate_redefine_dialog.h"
#include "userlib/user_lib_define_dialog.h"
#include "userlib/user_lib_dialog.h"

// Members stand in the order in which the module constructs them.
struct ModelessDialogs {
  CDlgRunnerLockPin RunnerLockPin;
  CDlgEjectorPin EjectorPin;
  CDlgEjPinRedefine EjPinRedefine;
  CDlgCoolingDF CoolingDF;
  CDlgCvCrScrewDF CvCrScrewDF;
  CDlgCommonScrewDF CommonScrewDF;
  CDlgWedge Wedge;
  CDlgPartingLock PartingLock;
  CDlgBalancePlt BalancePlt;
  CDlgPillar Pillar;
  CDlgSpring Spring;
  CDlgBOMParameterSet BOMParameterSet;
  CDlgAddWearPlt AddWearPlt;
  CDlgWearPltReDF WearPltReDF;
  CDlgAddSap AddSap;
  CDlgCenterRail CenterRail;
  CDlgCylinder Cylinder;
  CDlgCylinderGear CylinderGear;
  CDlgInsertClassify InsertClassify;
  CDlgTaperedLock TaperedLock;
  CDlgQuiltClassify QuiltClassify;
  CDlgSliderA SliderA;
  CDlgUserLib UserLib;
  CDlgUserLibDefine UserLibDefine;
  CDlgLifterA LifterA;
  CDlgLifterB LifterB;
};

extern ModelessDialogs ModelessDialogInstances;
