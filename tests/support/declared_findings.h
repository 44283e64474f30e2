// The findings a walk meets and declares (the catalogue walk, tests/addin/moldbase/dialog/mold_walk_test.cpp;
// the designer-workflow walk, tests/apps/sessions/workflow_walk_session_test.cpp): each kind
// once, with the lines of the mold check it shows as (a fault, and the clash it makes where the
// check names that apart), and why it stands. A kind stands for one of two reasons, and states which:
// - a command's own value forces it, which nothing of ours may change: `command` names the command
//   or dialog as the designer knows it, `value` that value in its own words (what it writes or
//   keeps, and how much);
// - its mend on our ground (a template, a catalogue, the host, the walk's own designer) is still
//   to come: `pending` says what will mend it, and so take the declaration away.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A line of the mold check that holds both texts.
struct DeclaredLine {
  const char* text;
  const char* also = "";
};

struct DeclaredKind {
  std::vector<DeclaredLine> lines;
  std::string why;
  const char* command = "";  // the command whose own value forces it
  const char* value = "";    // that value
  const char* pending = "";  // the mend still to come, where no command's value forces it
  const char* base = "";     // only on the bases whose description holds this text
  const char* with = "";     // only while another line of the same check holds this text
};

// Whether a line of a check on a base (its description; "" where the walk has none) is of the
// kind; `others` are the check's lines, for `with`.
inline bool OfDeclaredKind(const DeclaredKind& kind, const std::string& line, const std::string& base = "",
                           const std::vector<std::string>& others = {}) {
  if (base.find(kind.base) == std::string::npos) return false;
  bool holds = false;
  for (const DeclaredLine& l : kind.lines)
    holds = holds || (line.find(l.text) != std::string::npos && line.find(l.also) != std::string::npos);
  if (!holds || !*kind.with) return holds;
  for (const std::string& other : others)
    if (other.find(kind.with) != std::string::npos) return true;
  return false;
}

// The declared kind a line is of, or null.
inline const DeclaredKind* DeclaredKindOf(const std::vector<DeclaredKind>& kinds, const std::string& line,
                                          const std::string& base = "", const std::vector<std::string>& others = {}) {
  for (const DeclaredKind& kind : kinds)
    if (OfDeclaredKind(kind, line, base, others)) return &kind;
  return nullptr;
}

// The declarations of a list that do not state why they stand as above: no line or no why, or
// neither (or both) of a command with its value and a mend to come; one line each.
inline std::vector<std::string> UnstatedDeclarations(const std::vector<DeclaredKind>& kinds) {
  std::vector<std::string> unstated;
  for (const DeclaredKind& kind : kinds) {
    const std::string name = kind.lines.empty() ? kind.why : std::string(kind.lines[0].text) + kind.lines[0].also;
    const bool forced = *kind.command && *kind.value, pending = *kind.pending;
    if (kind.lines.empty() || kind.why.empty())
      unstated.push_back(name + ": no line or no why");
    else if (forced == pending)
      unstated.push_back(name + (forced ? ": both forced and pending" : ": neither a command's value nor a mend to come"));
    else if (!forced && (*kind.command || *kind.value))
      unstated.push_back(name + ": a command without its value, or a value without its command");
  }
  return unstated;
}

}  // namespace testing_support
