#pragma once
#include "moldbase/record/moldbase_record.h"
#include "slider/slider.h"
#include "moldcheck/mold_check.h"
