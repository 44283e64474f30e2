#include "components/interlock_position.h"

// "a" until the dialog says otherwise, so that the placer never reads an empty letter.
CString InterlockPosition = "a";
