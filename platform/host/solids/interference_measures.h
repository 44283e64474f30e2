// Within the host: what the interference reports (interference.cpp) ask of the measures told
// without the modeller (interference_measures.cpp).
#pragma once

#include <vector>

#include "host/solids/interference.h"

namespace host {

// What two occurrences share when it can be told without the modeller (host/solids/solids.h): true
// with the answer given to `found`, false when the modeller must tell. `a` and `b` are the
// parts at the ends of their paths, placed by `place_a` and `place_b`; `common` the box both
// outlines share.
bool MeasuredWithoutTheModeller(const Occurrence& first, const Occurrence& second, Model* a, Model* b,
                                const Transform& place_a, const Transform& place_b, const Box& common,
                                std::vector<Interference>* found);

// The outline of an occurrence whose path ends at `end`, placed by `placement`.
bool BoxOfOccurrence(const Occurrence& o, const Model* end, const Transform& placement, Box* box);

}  // namespace host
