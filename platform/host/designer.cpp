/*
 * Hands every caller the same script and journal.
 */
#include "host/designer.h"

namespace host {

Script& TheScript() {
  // Built on first call, so other files' static initialisers can use it.
  static Script script;
  return script;
}

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace host
