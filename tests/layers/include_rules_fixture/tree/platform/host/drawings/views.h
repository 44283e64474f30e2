#pragma once
#include "host/solids/solids.h"
#include "host/regeneration/udf.h"
