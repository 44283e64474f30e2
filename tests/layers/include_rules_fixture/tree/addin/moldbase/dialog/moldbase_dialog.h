#pragma once
#include "moldbase/accessories/plate_dialog.h"
#include "moldbase/builder/moldbase_build.h"
