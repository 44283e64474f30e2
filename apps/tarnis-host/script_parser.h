// Session scripts of the command-line host. The format is written down in
// docs/SCRIPT_FORMAT.md.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "designer/script.h"

namespace tarnis_host {

// Splits one line into words: blanks separate words, a word in double quotes may hold
// blanks (\" and \\ inside it stand for " and \). False with a reason for an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error);

// The longest line a script may have: far more than any step needs (a dialog's longest
// text), little enough that no search over a line (the nearest steps to an unknown one)
// takes long.
constexpr size_t kMaxScriptLineBytes = 4096;

// The largest script a host reads: some thousand times the longest example.
constexpr size_t kMaxScriptBytes = 16u << 20;

// Reads a session script: a regular file of at most kMaxScriptBytes (win32::ReadFileBytes), each
// line at most kMaxScriptLineBytes, so that a source without end (/dev/zero, a pipe) is refused,
// not read on without end. False with the reason ("line N: ..." for a line too long, what the
// path is or the system's reason for a file that cannot be read).
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);

// Parses a whole script into steps. False with "line N: reason" for the first bad line.
// A line ends at CR LF, LF or a bare CR; a byte-order mark at the start is skipped.
bool ParseScript(const std::string& text, std::vector<host::Step>* steps, std::string* error);

// The text with its control bytes written out (\t, \r, \n, else \x01 ...), so that an error
// that quotes a script's words shows them on one line, as they were typed.
std::string EscapeControlBytes(const std::string& text);

}  // namespace tarnis_host
