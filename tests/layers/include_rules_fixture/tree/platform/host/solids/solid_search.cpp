#include "host/solids/solid_search.h"
#include "host/solids/solids.h"
