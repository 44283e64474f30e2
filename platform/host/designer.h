// The two session objects that every layer talks to: the scripted designer's queue and
// the journal of what the designer saw. The headless UI needs nothing else of the host.
#pragma once

#include "host/journal.h"
#include "host/script.h"

namespace host {

Script& TheScript();
Journal& TheJournal();

}  // namespace host
