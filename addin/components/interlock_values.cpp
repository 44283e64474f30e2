/*
 * Defines the one shared InterlockValues record, with no screws chosen yet.
 */
#include "components/interlock_values.h"

InterlockValuesRecord InterlockValues;
