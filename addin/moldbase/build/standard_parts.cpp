// The standard parts of the two component assemblies: guide bushes, screws, support pins,
// puller bolts and centre sleeves on the cavity side; guide pins, return pins, ejector guide
// pins, screws and bushings on the core side. Each family is placed by the standard part
// pattern (copies at named datums, their feature ids stored in the component assembly); the
// families come with their own sources.
#include "moldbase/build/build_steps.h"

void BuildCavityStandardParts(MoldBaseBuild&) {}

void BuildCoreStandardParts(MoldBaseBuild&) {}
