/*
 * Appends entries in order, passes each to the listener if one is set, and answers questions by
 * kind with a scan over the whole list.
 */
#include "designer/journal.h"

#include <utility>

namespace host {

const char* JournalKindName(JournalKind kind) {
  switch (kind) {
    case JournalKind::Command: return "command";
    case JournalKind::Dialog: return "dialog";
    case JournalKind::MessageBox: return "message box";
    case JournalKind::Message: return "message";
    case JournalKind::Window: return "window";
    case JournalKind::Selection: return "selection";
    case JournalKind::Model: return "model";
    case JournalKind::Note: return "note";
  }
  // Reached only by a value outside the enumerators.
  return "note";
}

void Journal::Add(JournalKind kind, std::string text) {
  entries_.push_back({kind, std::move(text)});
  // Called after the entry is stored, so a listener that reads the journal finds it there.
  if (listener_) listener_(entries_.back());
}

std::vector<std::string> Journal::TextsOf(JournalKind kind) const {
  std::vector<std::string> texts;
  for (const auto& entry : entries_)
    if (entry.kind == kind) texts.push_back(entry.text);
  return texts;
}

size_t Journal::CountOf(JournalKind kind) const {
  size_t count = 0;
  for (const auto& entry : entries_)
    if (entry.kind == kind) ++count;
  return count;
}

}  // namespace host
