// The standard parts of the two component assemblies (steps 23 and 24 of the build): guide
// bushes, screws, support pins, puller bolts and centre sleeves on the cavity side; guide
// pins, return pins, ejector guide pins, screws and bushings on the core side. Each family
// is to be placed by the standard part pattern (copies at named datums of the component
// assembly, their feature ids stored on its feature 7: StoredIdAssembly and the stored-id
// functions of plate_pattern.h). Nothing is placed yet: the README says so.
#include "moldbase/build/build_steps.h"

void BuildCavityStandardParts(MoldBaseBuild&) {}

void BuildCoreStandardParts(MoldBaseBuild&) {}
