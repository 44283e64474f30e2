#pragma once
#include "moldbase/dialog/moldbase_dialog.h"
#include "moldbase/accessories/plate_dialog.h"
