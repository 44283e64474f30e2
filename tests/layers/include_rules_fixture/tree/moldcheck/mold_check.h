#pragma once
#include "moldbase/builder/moldbase_build.h"
#include "host/session/session.h"
