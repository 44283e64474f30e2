/*
 * Keeps UI faults in one process-wide list and journals each as a note; a failed ASSERT becomes
 * such a fault, its text starting with file and line.
 */
#include "mfc/ui_faults.h"

#include "designer/designer.h"
#include "mfc/afx_basics.h"

namespace mfc {
namespace {
std::vector<std::string>& Faults() {
  static auto* faults = new std::vector<std::string>;
  return *faults;
}
}  // namespace

void RecordFault(const std::string& text) {
  Faults().push_back(text);
  host::TheJournal().Add(host::JournalKind::Note, "UI fault: " + text);
}

const std::vector<std::string>& UiFaults() { return Faults(); }
// Journal notes already written stay.
void ClearUiFaults() { Faults().clear(); }

void AssertFailed(const char* expression, const char* file, int line) {
  RecordFault(std::string(file) + ":" + std::to_string(line) + ": ASSERT(" + expression + ") failed");
}

}  // namespace mfc
