// Inside the library only: the entries of the STEP module (libtarnis_step), a library of its
// own that the modeller's library loads when a STEP file is first written or read, so that a
// program that never writes one carries none of Open CASCADE's exchange and document libraries
// (a tenth of a host's memory). The module finds the modeller's own functions in the process.
#pragma once

#include "solid/step.h"

extern "C" {
void TarnisWriteStep(const solid::AssemblyNode* root, const char* path, solid::StepWritten* written);
void TarnisReadStep(const char* path, solid::StepContents* contents);
}
