// The cut with a quilt: every part the quilt passes through is cut by it.
#pragma once

#include "framework/commands.h"

TARNIS_COMMAND(RunCutWithQuilt);
