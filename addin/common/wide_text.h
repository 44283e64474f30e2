// Bounded conversions between the system's text and the host's wide-text buffers. The
// toolkit's own converters write as far as the text goes; these never write past the
// buffer they are given.
#pragma once

#include <cstddef>
#include <string>

// Copies as much of the text as fits into a buffer of `size` wide characters (terminator
// included) and returns true when all of it fitted. A character is never split.
bool ToWideBuffer(const std::string& text, wchar_t* buffer, size_t size);
std::wstring ToWide(const std::string& text);
std::string FromWide(const wchar_t* text);
