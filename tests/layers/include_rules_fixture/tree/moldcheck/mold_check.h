#pragma once
#include "moldbase/builder/moldbase_build.h"
#include "host/session/session.h"
#include "moldbase/dialog/moldbase_dialog.h"
#include "host/solids/solid_search.h"
