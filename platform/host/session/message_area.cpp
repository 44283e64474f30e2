/*
 * Reads message files into keyed entries, fills arguments into their texts, and records what is
 * shown. MessageArea::File parses a file on first use and answers from its cache afterwards; Show
 * keeps each text and also adds it to the journal. Clear drops both the cache and the texts.
 */
#include "host/session/message_area.h"

#include <cstdio>

#include "designer/designer.h"
#include "win32/file_system.h"

namespace host {

// A failure anywhere empties entries_, so a malformed file never leaves part of its entries
// behind.
bool MessageFile::Parse(const std::string& utf8_text, std::string* error) {
  entries_.clear();
  std::vector<std::string> lines = win32::SplitLines(utf8_text);
  size_t i = 0;
  auto fail = [&](size_t line, const std::string& what) {
    if (error) *error = "line " + std::to_string(line + 1) + ": " + what;
    entries_.clear();
    return false;
  };
  while (i < lines.size()) {
    if (lines[i].empty() || lines[i][0] == '#') {  // comments and blank lines between entries
      ++i;
      continue;
    }
    if (i + 2 >= lines.size()) return fail(i, "an entry needs a key, a text and a translation");
    MessageEntry entry;
    entry.key = lines[i];
    entry.text = lines[i + 1];
    // A lone "#" is stored as empty, which makes Shown fall back to the English text.
    entry.translation = lines[i + 2] == "#" ? std::string() : lines[i + 2];
    size_t end = i + 3;
    // The closing "#" line may be left off after the last entry of a file.
    if (end < lines.size() && (lines[end].empty() || lines[end][0] != '#'))
      return fail(end, "an entry ends with a line starting with \"#\"");
    if (Find(entry.key)) return fail(i, "the key \"" + entry.key + "\" is given twice");
    entries_.push_back(std::move(entry));
    // Steps past the closing line; where that is left off, i ends beyond the last line and the
    // loop stops.
    i = end + 1;
  }
  return true;
}

const MessageEntry* MessageFile::Find(const std::string& key) const {
  for (const auto& entry : entries_)
    if (entry.key == key) return &entry;
  return nullptr;
}

// Places count from zero: "%1d" takes args[1], which must be an Integer. On failure *out stays
// untouched.
bool FormatMessageText(const std::string& format, const std::vector<MessageArg>& args, std::string* out) {
  std::string result;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%') {
      result += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      result += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    size_t index = 0;
    bool digits = false;
    while (j < format.size() && format[j] >= '0' && format[j] <= '9') {
      index = index * 10 + static_cast<size_t>(format[j] - '0');
      digits = true;
      ++j;
    }
    // An optional precision such as %0(4)f is not used by this system; keep the rule small.
    if (!digits || j >= format.size() || index >= args.size()) return false;
    char letter = format[j];
    const MessageArg& arg = args[index];
    char buffer[64];
    switch (letter) {
      case 's':
      case 'w':
        if (arg.kind != MessageArg::Kind::Text) return false;
        result += arg.text;
        break;
      case 'd':
        if (arg.kind != MessageArg::Kind::Integer) return false;
        std::snprintf(buffer, sizeof buffer, "%ld", arg.integer);
        result += buffer;
        break;
      case 'f':
      case 'e':
      case 'g': {
        if (arg.kind != MessageArg::Kind::Real) return false;
        // The case labels limit the letter to f, e or g, so the format built here always matches a
        // double.
        const char fmt[] = {'%', letter, '\0'};
        std::snprintf(buffer, sizeof buffer, fmt, arg.real);
        result += buffer;
        break;
      }
      default:
        return false;
    }
    // Stops on the format letter; the loop's own increment moves past it.
    i = j;
  }
  *out = std::move(result);
  return true;
}

// Failures are not cached, so a file missing now is looked for again at the next call. A returned
// pointer stays valid while other files load, since map nodes do not move, but not after Clear.
const MessageFile* MessageArea::File(const std::string& text_path, const std::string& file_name, std::string* error) {
  // The newline keeps folder and file name apart in the key.
  std::string key = text_path + "\n" + file_name;
  auto it = files_.find(key);
  if (it != files_.end()) return &it->second;
  std::string text;
  if (!win32::ReadTextFile(text_path + "/text/" + file_name, text)) {
    if (error) *error = "message file " + file_name + " not found";
    return nullptr;
  }
  MessageFile file;
  std::string why;
  if (!file.Parse(text, &why)) {
    if (error) *error = "message file " + file_name + ": " + why;
    return nullptr;
  }
  return &files_.emplace(key, std::move(file)).first->second;
}

void MessageArea::Show(const std::string& text) {
  texts_.push_back(text);
  TheJournal().Add(JournalKind::Message, text);
}

void MessageArea::Clear() {
  files_.clear();
  texts_.clear();
}

}  // namespace host
