#pragma once
#include "win32/file_api.h"
#include "moldbase/record/moldbase_record.h"
