// What a menu command tells the components dialog it opens (the wedges, the die springs,
// the hydraulic cylinder, the gear): each flag keeps the value of the command that wrote it
// last, and the dialog reads it when it opens and when it builds.
#pragma once

struct CommandModeFlags {
  bool WedgeHorizontalMode = false;  // horizontal wedges; else vertical
  bool SpringDefineMode = false;     // define new springs; else redefine a picked one
  bool CylinderDefineMode = false;   // define a new hydraulic cylinder; else redefine
  bool GearDefineMode = false;       // define a new gear; else redefine
};

extern CommandModeFlags CommandModes;
