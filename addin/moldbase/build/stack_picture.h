// A picture of the plate stack a build left: an SVG side view across the mold base's width,
// each plate of the stack a band at its place along Z (the parting plane at 0, the cavity
// side above), the clamp plates as wide as their clamp edges, the space blocks at the sides
// with the ejector plates between them; beside each band the plate's model, thickness and Z
// range, and for an optional plate what the build did to it (added, kept, not found); the
// optional plates the build removed listed below the stack. It is drawn from the build's
// result alone (the places the build worked out from the record: the host regenerates no
// plate geometry), so it is cheap.
#pragma once

#include <string>

#include "moldbase/build/moldbase_build.h"

// The SVG document (UTF-8) of the stack of a build's result.
std::string StackPictureSvg(const MoldBaseBuildResult& result);

// Writes it to a file (replaced when it exists); false with the reason when it cannot.
bool WriteStackPicture(const MoldBaseBuildResult& result, const std::string& path, std::string* error);

// The word of a plate change in the picture and the printed result ("added", "kept",
// "removed", "not found"; "" for none).
const char* PlateChangeName(PlateChange change);
