// The command callbacks behind the push buttons of the top menu: each opens one dialog,
// modal or modeless, or acts on the project settings. The modeless dialogs are
// module-wide objects; some commands first tell their dialog a mode.
#pragma once

#include "common/menu_command.h"

TARNIS_COMMAND(RunNewProject);
TARNIS_COMMAND(RunEditProject);
TARNIS_COMMAND(RunPurgeProjectData);
TARNIS_COMMAND(RunMoldBaseDefine);
TARNIS_COMMAND(RunLocatingRingDefine);
TARNIS_COMMAND(RunSprueBushingDefine);
TARNIS_COMMAND(RunRunnerLockPinsDefine);
TARNIS_COMMAND(RunEjectorPinsDefine);
TARNIS_COMMAND(RunEjectorRedefine);
TARNIS_COMMAND(RunWaterLinesDefine);
TARNIS_COMMAND(RunScrewDefine);
TARNIS_COMMAND(RunNewScrewDefine);
TARNIS_COMMAND(RunTaperedLockDefine);
TARNIS_COMMAND(RunHorizontalWedgeDefine);
TARNIS_COMMAND(RunVerticalWedgeDefine);
TARNIS_COMMAND(RunPartingLockDefine);
TARNIS_COMMAND(RunBalancePlateDefine);
TARNIS_COMMAND(RunPillarsDefine);
TARNIS_COMMAND(RunReturnSpringsDefine);
TARNIS_COMMAND(RunSpringDefine);
TARNIS_COMMAND(RunSpringRedefine);
TARNIS_COMMAND(RunInsertClassify);
TARNIS_COMMAND(RunQuiltCopy);
TARNIS_COMMAND(RunBillOfMaterial);
TARNIS_COMMAND(RunBillOfMaterialDefine);
TARNIS_COMMAND(RunUserLibComponentDefine);
TARNIS_COMMAND(RunEditFileData);
TARNIS_COMMAND(RunAbout);
TARNIS_COMMAND(RunOperatingInstruction);
TARNIS_COMMAND(RunSlidersDefine);
TARNIS_COMMAND(RunAddWearPlate);
TARNIS_COMMAND(RunRedefineWearPlate);
TARNIS_COMMAND(RunAddSapPlate);
TARNIS_COMMAND(RunAddCenterRails);
TARNIS_COMMAND(RunLifterADefine);
TARNIS_COMMAND(RunLifterBDefine);
TARNIS_COMMAND(RunVectorFormSsDefine);
TARNIS_COMMAND(RunVectorFormJsDefine);
TARNIS_COMMAND(RunVectorFormUsDefine);
TARNIS_COMMAND(RunUserLibComponent);
TARNIS_COMMAND(RunHydroCylinderDefine);
TARNIS_COMMAND(RunHydroCylinderRedefine);
TARNIS_COMMAND(RunCylinderGearDefine);
TARNIS_COMMAND(RunCylinderGearRedefine);
TARNIS_COMMAND(RunLatchDefine);
TARNIS_COMMAND(RunNewDrawings);
// The separator button "jiange": chosen, it does nothing.
TARNIS_COMMAND(RunNoAction);
