// The host's message area and its message files.
//
// A message file lies in the text folder of the application's text path
// (TEXT_PATH/text/NAME). It is a sequence of entries of four lines: the key, the English
// text, the translation (an empty line or a lone "#" when there is none), and a line
// starting with "#" that ends the entry. Lines starting with "#" between entries are
// comments. The host shows the translation when there is one, else the English text.
// In a text, %0s, %1s ... (also w, d, f, e, g) stand for the caller's arguments.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace host {

struct MessageEntry {
  std::string key;
  std::string text;
  std::string translation;
  const std::string& Shown() const { return translation.empty() ? text : translation; }
};

// One parsed message file. Parse returns false with a reason for a malformed file.
class MessageFile {
 public:
  bool Parse(const std::string& utf8_text, std::string* error);
  const MessageEntry* Find(const std::string& key) const;
  const std::vector<MessageEntry>& Entries() const { return entries_; }

 private:
  std::vector<MessageEntry> entries_;
};

// An argument of a message: text or a number, as the format letter asks.
struct MessageArg {
  enum class Kind { Text, Integer, Real } kind = Kind::Text;
  std::string text;
  long integer = 0;
  double real = 0.0;
};

// Fills the %N<letter> places of a message text. False when a place names an argument
// that was not given or a letter the host does not know.
bool FormatMessageText(const std::string& format, const std::vector<MessageArg>& args, std::string* out);

class MessageArea {
 public:
  // Loads (once) and returns a message file of the text folder; null when it is missing or
  // malformed (the reason is in *error).
  const MessageFile* File(const std::string& text_path, const std::string& file_name, std::string* error = nullptr);
  void Show(const std::string& text);  // records and journals a text
  const std::vector<std::string>& Texts() const { return texts_; }
  std::string Last() const { return texts_.empty() ? std::string() : texts_.back(); }
  void Clear();  // forgets the texts and the loaded files

 private:
  std::map<std::string, MessageFile> files_;
  std::vector<std::string> texts_;
};

}  // namespace host
