// The designer's picks as the commands ask for them.
#pragma once

#include "toolkit/toolkit.h"

// One pick with the filter ("point", "sldface" ...); null when the designer cancelled or
// nothing was picked. The selection is the host's and lives until the next pick: copy what
// must be kept.
ProSelection PickOne(const char* filter);
