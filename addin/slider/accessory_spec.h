// The component specification files of the slider accessories that the placers read:
// adjustment plates ("component_info\slider\adjustment_plate\"), wear plates
// ("...\wear_plate\"), center rails ("...\CenterRail\") and balance plates
// ("component_info\balance_plt\"). Each is a per-line value file: value N is the first word
// of line N; the rest of a line describes it. The placers only read them.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// The catalogue folders, below the add-in's root folder.
extern const char* const kAdjustmentPlateFolder;  // "component_info\slider\adjustment_plate"
extern const char* const kWearPlateFolder;        // "component_info\slider\wear_plate"
extern const char* const kCenterRailFolder;       // "component_info\slider\CenterRail"
extern const char* const kBalancePlateFolder;     // "component_info\balance_plt"

// Values 1 to `count` of the file: the first word of each line, "" for a line the file
// lacks. False, with the values left as they were, when the file is missing or empty.
bool ReadSpecValues(const CString& path, int count, std::vector<CString>* values);
