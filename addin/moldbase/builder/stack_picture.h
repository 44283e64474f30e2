// A picture of the plate stack a build left, as built: an SVG side view across the mold
// base's width, each plate of the stack a band where it stands in the model (along Z, the
// parting plane at 0, the cavity side above; across the width as wide as it is); beside each
// band the plate's model, thickness and Z range, for an optional plate what the build did to
// it (added, kept, not found), and for a plate that stands elsewhere than the record says the
// record's thickness and Z range, its place outlined dashed; a plate the model lacks dashed
// red at the record's place; below the stack the optional plates the build removed and
// where the stack as built differs from the record (the build's result: its stack as built,
// its record's stack and the findings on the plates).
#pragma once

#include <string>

#include "moldbase/builder/moldbase_build.h"

// The SVG document (UTF-8) of the stack of a build's result.
std::string StackPictureSvg(const MoldBaseBuildResult& result);

// Writes it to a file (replaced when it exists); false with the reason when it cannot.
bool WriteStackPicture(const MoldBaseBuildResult& result, const std::string& path, std::string* error);

// The word of a plate change in the picture and the printed result ("added", "kept",
// "removed", "not found"; "" for none).
const char* PlateChangeName(PlateChange change);
