#pragma once
#include "host/solids/solid_search.h"
