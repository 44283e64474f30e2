#include "script_parser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "host/model/selection.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace tarnis_host {

namespace {

struct VerbRule {
  host::StepKind kind;
  size_t min_args;
  size_t max_args;
};

// Every verb a script may use, the kind of step it is and how many words follow it.
const std::map<std::string, VerbRule>& Verbs() {
  using K = host::StepKind;
  static const std::map<std::string, VerbRule> verbs = {
      // The runner's own steps.
      {"start", {K::Command, 0, 0}},
      {"stop", {K::Command, 0, 0}},
      {"quit", {K::Command, 0, 0}},
      {"menu", {K::Command, 0, 0}},
      {"open", {K::Command, 1, 2}},
      {"run", {K::Command, 1, 1}},
      {"messages", {K::Command, 0, 0}},
      {"models", {K::Command, 0, 0}},
      {"tree", {K::Command, 0, 5}},
      {"points", {K::Command, 0, 8}},
      {"datum-point", {K::Command, 5, 7}},
      {"datum-axis", {K::Command, 5, 7}},
      {"datum-csys", {K::Command, 8, 9}},
      {"dimensions", {K::Command, 1, 1}},
      {"components", {K::Command, 0, 1}},
      {"save", {K::Command, 0, 1}},
      {"regenerate", {K::Command, 0, 1}},
      {"delete", {K::Command, 2, 2}},
      {"suppress", {K::Command, 2, 2}},
      {"resume", {K::Command, 2, 2}},
      {"copy", {K::Command, 2, 2}},
      {"show", {K::Command, 1, 1}},
      {"expect", {K::Command, 1, 4}},
      {"clashes", {K::Command, 0, 3}},
      {"picture", {K::Command, 2, 7}},
      {"drawing", {K::Command, 2, 2}},
      {"export-step", {K::Command, 2, 3}},
      // The designer in a dialog.
      {"set", {K::Dialog, 2, 2}},
      {"select", {K::Dialog, 2, 2}},
      {"dblclick", {K::Dialog, 2, 2}},
      {"click", {K::Dialog, 1, 1}},
      {"click-cell", {K::Dialog, 3, 3}},
      {"click-at", {K::Dialog, 3, 3}},
      {"expand", {K::Dialog, 2, 2}},
      {"check", {K::Dialog, 1, 2}},
      {"close", {K::Dialog, 0, 0}},
      {"key", {K::Dialog, 1, 1}},
      {"move", {K::Dialog, 2, 7}},  // a dialog by X Y, or a datum point (below)
      {"minimize", {K::Dialog, 0, 0}},
      {"restore", {K::Dialog, 0, 0}},
      {"focus", {K::Dialog, 1, 1}},
      {"mouse", {K::Dialog, 3, 3}},
      {"svg", {K::Dialog, 1, 2}},
      {"controls", {K::Dialog, 0, 0}},
      {"list", {K::Dialog, 1, 1}},
      {"text", {K::Dialog, 1, 40}},
      // Development steps of the add-in: in a dialog, or between commands; or between
      // commands only.
      {"record", {K::Dialog, 0, 400}},
      {"moldbase-build", {K::Command, 1, 1}},
      {"moldbase-stack", {K::Command, 1, 1}},
      {"check-mold", {K::Command, 0, 5}},
      // Answers to what the add-in asks on the way.
      {"answer", {K::Answer, 1, 1}},
      {"pick", {K::Pick, 1, 7}},
      {"number", {K::Number, 1, 1}},
      {"file", {K::FilePath, 1, 1}},
      {"redefine", {K::Redefine, 1, 1}},
  };
  return verbs;
}

// How the steps that act are written, shown when one has the wrong number of words.
const std::map<std::string, std::string>& StepSyntax() {
  static const std::map<std::string, std::string> syntax = {
      {"open", "open PATH [part|assembly|drawing]"},
      {"run", "run COMMAND"},
      {"set", "set ID TEXT (a TEXT with blanks in double quotes; a list's cell: click-cell LIST ROW COLUMN, "
              "then set EDIT TEXT)"},
      {"select", "select ID ITEM"},
      {"dblclick", "dblclick ID ITEM"},
      {"click", "click ID"},
      {"click-cell", "click-cell LIST ROW COLUMN"},
      {"check", "check ID [on|off]"},
      {"key", "key enter|escape"},
      {"move", "move X Y (the dialog) | move MODEL POINT X Y Z [on SURFACE] (a datum point)"},
      {"delete", "delete MODEL ITEM"},
      {"suppress", "suppress MODEL ITEM"},
      {"resume", "resume MODEL ITEM"},
      {"focus", "focus IDD"},
      {"list", "list ID"},
      {"answer", "answer ok|cancel|yes|no|retry|abort|ignore"},
      {"pick", "pick KIND NAME [PATH] [at X Y Z] | pick cancel | pick done"},
      {"number", "number VALUE|quit|\"\""},
      {"file", "file PATH|cancel"},
      {"save", "save [MODEL]"},
      {"check-mold", "check-mold [ASSEMBLY] [STEEL] [wall WALL] [holes]"},
      {"clashes", "clashes [ASSEMBLY [TOLERANCE]] [references]"},
      {"picture", "picture MODEL FILE.svg [front|top|right|iso] [section AXIS OFFSET] [references]"},
      {"export-step", "export-step MODEL FILE.step [references]"},
      {"copy", "copy PATH NAME"},
      {"datum-point", "datum-point MODEL NAME X Y Z [on SURFACE]"},
      {"datum-axis", "datum-axis MODEL NAME X Y Z on PLANE"},
      {"datum-csys", "datum-csys MODEL NAME at POINT AXIS DIRECTION AXIS DIRECTION | datum-csys MODEL NAME edge PLANE "
                     "PLANE AXIS DIRECTION AXIS DIRECTION"},
  };
  return syntax;
}

// Words a newcomer types for a step that has another name, and that step.
const std::map<std::string, std::string>& VerbsMeant() {
  static const std::map<std::string, std::string> meant = {
      {"edit", "set"},        {"type", "set"},      {"enter", "set"},     {"write", "set"},
      {"input", "set"},       {"press", "click"},   {"push", "click"},    {"ok", "click"},
      {"choose", "select"},   {"tick", "check"},    {"load", "open"},     {"command", "run"},
      {"interference", "clashes"}, {"export", "export-step"}, {"screenshot", "svg"},
  };
  return meant;
}

// What to write instead of an unknown verb: the step it means, the nearest verbs, or where
// the steps are listed.
std::string SuggestVerb(const std::string& verb) {
  std::vector<std::string> known;
  for (const auto& [name, rule] : Verbs()) known.push_back(name);
  std::vector<std::string> nearest = host::NearestWords(verb, known);
  std::string lower = verb;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (auto meant = VerbsMeant().find(lower); meant != VerbsMeant().end()) {
    nearest.erase(std::remove(nearest.begin(), nearest.end(), meant->second), nearest.end());
    nearest.insert(nearest.begin(), meant->second);
  }
  if (!nearest.empty()) return "; did you mean " + host::QuotedChoices(nearest) + "?";
  return "; the steps are listed in docs/SCRIPT_FORMAT.md";
}

// The lines of a script: CR LF, a bare LF and a bare CR each end a line (a script saved
// with old Mac line ends reads as it looks); a byte-order mark at the start is no part of
// the first line.
std::vector<std::string> ScriptLines(const std::string& text) {
  const std::string bom = "\xEF\xBB\xBF";
  const size_t from = text.compare(0, bom.size(), bom) == 0 ? bom.size() : 0;
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Where a text stops being UTF-8: "byte 0xFF at column 12" (columns counted in bytes).
std::string FirstNonUtf8(const std::string& text) {
  size_t at = 0;
  while (at < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (at + length > text.size() || !win32::IsValidUtf8(text.substr(at, length))) break;
    at += length;
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", at < text.size() ? static_cast<unsigned char>(text[at]) : 0u);
  return "byte " + std::string(hex) + " at column " + std::to_string(at + 1);
}

}  // namespace

std::string EscapeControlBytes(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
  words->clear();
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          word += d;
        }
      }
      if (!closed) {
        *error = "a quoted word is not closed";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    }
    words->push_back(word);
  }
  return true;
}

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
  text->clear();
  // Read as every file from outside is (a regular file only, never waited on, within a bound).
  std::uint64_t larger = 0;
  if (!win32::ReadFileBytes(path, *text, kMaxScriptBytes, &larger)) {
    *error = larger > 0 ? path + " is larger than " + std::to_string(kMaxScriptBytes) +
                              " bytes, far more than any session (" + std::to_string(larger) + "): not read"
                        : "cannot read " + path + ": " + win32::ReadFailureReason(errno);
    text->clear();
    return false;
  }
  size_t line = 1, length = 0;  // the line being read and its bytes so far
  char previous = 0;
  for (const char c : *text) {
    if (c == '\n' || c == '\r') {
      if (!(c == '\n' && previous == '\r')) ++line;
      length = 0;
    } else if (++length > kMaxScriptLineBytes) {
      *error = "line " + std::to_string(line) + ": longer than " + std::to_string(kMaxScriptLineBytes) + " bytes";
      text->clear();
      return false;
    }
    previous = c;
  }
  return true;
}

bool ParseScript(const std::string& text, std::vector<host::Step>* steps, std::string* error) {
  steps->clear();
  const std::vector<std::string> lines = ScriptLines(text);
  for (size_t n = 0; n < lines.size(); ++n) {
    int line_number = static_cast<int>(n + 1);
    std::string why;
    std::vector<std::string> words;
    // A line that is not UTF-8 would reach a dialog as text no keyboard types (its bytes
    // become U+FFFD in what the dialog keeps); a line longer than any step needs is refused
    // before anything works on it.
    if (lines[n].size() > kMaxScriptLineBytes) {
      *error = "line " + std::to_string(line_number) + ": longer than " + std::to_string(kMaxScriptLineBytes) +
               " bytes (" + std::to_string(lines[n].size()) + ")";
      return false;
    }
    if (!win32::IsValidUtf8(lines[n])) {
      *error = "line " + std::to_string(line_number) + ": not UTF-8 text (a session script is UTF-8: " +
               FirstNonUtf8(lines[n]) + ")";
      return false;
    }
    if (!SplitWords(lines[n], &words, &why)) {
      *error = "line " + std::to_string(line_number) + ": " + why;
      return false;
    }
    if (words.empty() || words[0][0] == '#') continue;
    auto rule = Verbs().find(words[0]);
    if (rule == Verbs().end()) {
      *error = "line " + std::to_string(line_number) + ": unknown step \"" + words[0] + "\"" + SuggestVerb(words[0]);
      return false;
    }
    size_t count = words.size() - 1;
    // "move" moves the dialog (X Y) or, between commands, a datum point the designer placed.
    const bool point_move = words[0] == "move" && (count == 5 || (count == 7 && words[6] == "on"));
    if (count < rule->second.min_args || count > rule->second.max_args ||
        (words[0] == "move" && count != 2 && !point_move)) {
      const auto syntax = StepSyntax().find(words[0]);
      *error = "line " + std::to_string(line_number) + ": \"" + words[0] + "\" takes " +
               std::to_string(rule->second.min_args) +
               (rule->second.max_args != rule->second.min_args ? " to " + std::to_string(rule->second.max_args) : "") +
               " word(s)" + (syntax != StepSyntax().end() ? ": " + syntax->second : std::string());
      return false;
    }
    host::Step step;
    step.kind = point_move ? host::StepKind::Command : rule->second.kind;
    step.line = line_number;
    // Answers, numbers and files carry their word as the verb the waiting party reads.
    switch (step.kind) {
      case host::StepKind::Answer:
      case host::StepKind::Redefine:
        step.verb = words[1];
        break;
      case host::StepKind::Number:
        step.verb = words[1] == "quit" ? "quit" : "number";
        if (words[1] != "quit") step.args.push_back(words[1]);
        break;
      case host::StepKind::FilePath:
        step.verb = words[1] == "cancel" ? "cancel" : "path";
        if (words[1] != "cancel") step.args.push_back(words[1]);
        break;
      case host::StepKind::Pick: {
        step.verb = words[0];
        step.args.assign(words.begin() + 1, words.end());
        // A pick that cannot name anything is a mistake in the script, reported before the
        // session starts; what it names is looked for when the pick is taken.
        host::PickWords pick;
        if (!host::ParsePickWords(step.args, &pick, &why)) {
          *error = "line " + std::to_string(line_number) + ": " + why;
          return false;
        }
        break;
      }
      default:
        step.verb = words[0];
        step.args.assign(words.begin() + 1, words.end());
    }
    steps->push_back(std::move(step));
  }
  return true;
}

}  // namespace tarnis_host
