#pragma once
#include "moldbase/record/moldbase_record.h"
#include "moldbase/builder/moldbase_build.h"
