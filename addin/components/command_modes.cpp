/*
 * Holds the one set of mode flags that the program shares.
 */
#include "components/command_modes.h"

CommandModeFlags CommandModes;
