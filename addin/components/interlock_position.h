// The mounting-position letter of the tapered-lock dialog: "a", "b", "c" or "d". The
// dialog's position buttons set it (its opening resets it to "a"); the taper-lock UDF
// placer appends it to the template name "taperlock_".
#pragma once

#include "mfc/mfc.h"

extern CString InterlockPosition;
