#pragma once
#include "moldbase/record/moldbase_record.h"
#include "host/session/session.h"
