// The scripted designer of the simulated host: the queue of what the designer does next and
// the journal of what the designer saw, the two session objects that every layer talks to.
// The headless UI (platform/mfc) needs nothing else of the host.
#pragma once

#include <functional>

#include "designer/journal.h"
#include "designer/script.h"

namespace host {

Script& TheScript();
Journal& TheJournal();

// What a layer above the host (the headless UI) must forget when the session starts afresh:
// registered here, run by the session's Reset (RunResetHooks) before it empties the script
// and the journal.
void AddResetHook(std::function<void()> hook);
void RunResetHooks();

}  // namespace host
