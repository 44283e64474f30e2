#pragma once
#include "common/texts.h"
#include "moldbase/dialog/moldbase_dialog.h"
