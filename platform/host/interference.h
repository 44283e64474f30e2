// Interference between solids placed in one assembly, in the frame of the assembly at the top
// of their component paths: their boxes first, then, where the boxes meet, the common volume
// of their solids (host/solids.h); solids that are not parts (assemblies) by their boxes.
#pragma once

#include <vector>

#include "host/assembly.h"
#include "host/model.h"

namespace host {

struct Interference {
  Model* first = nullptr;   // the two solids that overlap
  Model* second = nullptr;
  Box overlap;              // their common box, in the top's frame
  double volume = 0.0;
};

// What takes part in an interference: the solid at the end of a component path, or, when
// `extent` is given, only that space of it (a quilt's extent, in the solid's own frame).
struct Occurrence {
  ModelPath path;
  const Box* extent = nullptr;
};

// Whether the outlines of two occurrences share some space: no interference without.
bool OutlinesMeet(const Occurrence& first, const Occurrence& second);

// The interference of the solids at the ends of two component paths from the same top.
// kOk with one entry when they share some volume (above the modeller's clash volume), none
// when they do not (or a solid has no outline); kBadInputs when a path does not lead to a part or an assembly;
// kBadContext when the paths start from different tops.
int ComputeInterference(const Occurrence& first, const Occurrence& second, std::vector<Interference>* found);
// The same as far as it is told without the modeller measuring the solids (their boxes, the
// sections of round parts, the boxes a plate is made of near them: host/solids.h): `known`
// false (with kOk) where the modeller must tell, and ComputeInterference then does. A search
// of many pairs asks this first, and builds side by side only the solids of the pairs left.
int ComputeInterferenceWithoutTheModeller(const Occurrence& first, const Occurrence& second,
                                          std::vector<Interference>* found, bool* known);

}  // namespace host
