// Standard models of the mold base that the build resizes from catalogue data instead of
// placing new ones: the eyebolts of the A and B plates, and the project's support pillars.
// Both address dimensions by their position in the collected array (the host's visiting
// order, dimensions driven by relations left out) and never write past its end.
#pragma once

#include "moldbase/builder/build_context.h"

// The eyebolt data file of a diameter: "component_info\eyebolt\eyeblot" + the bare diameter
// + "Data.txt" (the system's own spelling). Lines 1 to 11 hold a size each in field 1.
CString EyeboltDataFile(const CString& diameter);

// Sets the eyebolt part's sizes from the data file of the diameter: line n into collected
// dimension n for lines 1 to 4, into dimension n + 1 for lines 5 to 11 (the fifth dimension
// is the part's own), then regenerates the part. A line that is missing or not a number
// leaves its dimension as it is, and so does a part with too few dimensions; each is a line
// of the summary. A diameter that names no data file (none there, or not one file name)
// changes nothing and is named in the summary.
void UpdateEyeboltModel(ProMdl eyebolt, const CString& diameter, BuildLog& log);

// For every catalogue file of "component_info\support_pillar" (one per pillar diameter, in
// the folder's order), the project's pillar part prefix + "_SRB" + the file's title + ".prt"
// gets the space-block thickness as its second dimension, is regenerated and saved. A title
// that cannot make a model name, and a pillar part the project does not have, are passed over.
void UpdatePillarModel(const CString& prefix, const CString& spaceBlockThickness, BuildLog& log);
