#include "host/solids/solids.h"
#include "host/solids/solid_search.h"
