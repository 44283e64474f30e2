// Where the modeller's own messages go. Open CASCADE prints to standard output by default
// (the STEP writer prints statistics, algorithms print warnings); once any call of this
// library has run, every such message goes to the journal set here, one line per message,
// and to nothing else. Without a journal they are dropped.
#pragma once

#include <functional>
#include <string>

namespace solid {

using Journal = std::function<void(const std::string& line)>;

// Sets the journal (or none, with nullptr) for the whole process. Safe from any thread.
void SetJournal(Journal journal);

}  // namespace solid
