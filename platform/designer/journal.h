// The session journal: everything the designer would have seen, in order.
//
// Dialogs opened and closed, message boxes and their answers, texts of the message area,
// windows activated and refreshed, commands chosen. The command-line host prints each
// entry as it is added; tests read the entries afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

enum class JournalKind {
  Command,     // a menu command was chosen (or refused as unavailable)
  Dialog,      // a dialog opened, was shown, closed or destroyed
  MessageBox,  // a message box was shown and answered
  Message,     // a text appeared in the host's message area
  Window,      // the host's window was activated, refreshed or repainted
  Selection,   // the designer was asked to pick, and what was picked
  Model,       // a model was retrieved, saved, renamed, erased
  Note,        // anything else worth showing
};

const char* JournalKindName(JournalKind kind);

struct JournalEntry {
  JournalKind kind;
  std::string text;
};

class Journal {
 public:
  using Listener = std::function<void(const JournalEntry&)>;

  void Add(JournalKind kind, std::string text);
  const std::vector<JournalEntry>& Entries() const { return entries_; }
  std::vector<std::string> TextsOf(JournalKind kind) const;
  size_t CountOf(JournalKind kind) const;
  void Clear() { entries_.clear(); }
  void SetListener(Listener listener) { listener_ = std::move(listener); }

 private:
  std::vector<JournalEntry> entries_;
  Listener listener_;
};

}  // namespace host
