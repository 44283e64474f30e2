// Deletes the support pillars standing at the points of a picked datum point's feature of
// the core assembly: every group a pillar placement made for those points, in the four
// models that received them (components/pillar_placement.h). A point whose pillars are gone
// already is passed over; the pillar and screw parts stay.
#pragma once

#include "common/menu_command.h"

TARNIS_COMMAND(DeletePillars);
