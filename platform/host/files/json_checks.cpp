#include "host/files/json_checks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace host {

std::string JsonReader::Brief(const json& value) {
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  if (!value.is_string()) return value.dump();
  const std::string& text = value.get_ref<const std::string&>();
  // Cut at a character's start, so that the message stays UTF-8.
  size_t end = 0;
  for (int characters = 0; end < text.size() && characters < 40; ++characters) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return json(text.substr(0, end)).dump(-1, ' ', false, json::error_handler_t::replace) +
         (end < text.size() ? "..." : "");
}

namespace {

// The closing quote of the text that opens at `quote`: the next quote not escaped (after an
// even run of backslashes); null when there is none.
const char* TextEnd(const char* quote, const char* end) {
  for (const char* p = quote;;) {
    const char* next = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(end - p - 1)));
    if (!next) return nullptr;
    const char* before = next;
    while (before > quote + 1 && before[-1] == '\\') --before;
    if ((next - before) % 2 == 0) return next;
    p = next;
  }
}

// The depth of lists and objects at `stop` (brackets counted outside texts), walking no
// further once it passes `limit`; -1 when `stop` stands within a text.
int DepthAt(const char* begin, const char* stop, int limit) {
  int depth = 0;
  // A file's texts (relations, descriptions) are most of its characters: each is passed over
  // to its closing quote at once, not a character at a time.
  for (const char* p = begin; p < stop; ++p) {
    const char c = *p;
    if (c == '"') {
      p = TextEnd(p, stop);
      if (!p) return -1;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return depth;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return depth;
}

}  // namespace

bool JsonReader::NestsDeeperThan(const std::string& text, int limit) {
  return DepthAt(text.data(), text.data() + text.size(), limit) > limit;
}

bool JsonReader::AtFirstLevel(const std::string& text, size_t at) {
  return at <= text.size() && DepthAt(text.data(), text.data() + at, INT_MAX) == 1;
}

bool JsonReader::Parse(const std::string& text, int limit, json* doc, bool* too_deep) {
  *too_deep = NestsDeeperThan(text, limit);
  if (*too_deep) return false;
  *doc = Document(text);
  return !doc->is_discarded();
}

JsonReader::json JsonReader::Document(const std::string& text) {
  if (NulAt(text) != std::string::npos) return json(json::value_t::discarded);
  return json::parse(text, nullptr, false);
}

namespace {

// "line 3, column 14" of the byte `at` of a text; the column counts characters.
std::string PlaceInText(const std::string& text, size_t at) {
  size_t line = 1, column = 1;
  for (size_t i = 0; i < at && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

std::string JsonReader::SyntaxError(const std::string& text) {
  try {
    // Parsed for its exception alone (the library marks the result not to be dropped).
    const json parsed = json::parse(text);
    static_cast<void>(parsed);
    // The parser ended the text at a NUL byte after a whole document.
    if (const size_t nul = NulAt(text); nul != std::string::npos)
      return PlaceInText(text, nul) + ": a NUL byte, which no JSON text holds";
    return "";
  } catch (const json::parse_error& e) {
    const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    // What the parser says, without its own place and the bytes it last read (which may be
    // anything the file holds).
    std::string what = e.what();
    const size_t colon = what.find(": ", what.find("column "));
    what = colon == std::string::npos ? "syntax error" : what.substr(colon + 2);
    what = what.substr(0, what.find("; last read"));
    return PlaceInText(text, at) + ": " + what;
  } catch (const std::exception&) {
    return "syntax error";
  }
}

void JsonPlace::AppendTo(std::string* out) const {
  if (parent_) {
    parent_->AppendTo(out);
    if (!key_.empty()) out->push_back('.');  // a list's element follows its list at once
  }
  out->append(key_);
  if (indexed_) {
    out->push_back('[');
    out->append(std::to_string(index_));
    out->push_back(']');
  }
}

std::string JsonPlace::Text() const {
  std::string text;
  AppendTo(&text);
  return text;
}

bool JsonReader::Fail(const JsonPlace& where, const std::string& what) {
  if (error_ && error_->empty()) *error_ = where.Text() + ": " + what;
  return false;
}

bool JsonReader::SurfaceNamed(const std::string& name, const JsonPlace& where, SurfaceKind* out) {
  for (SurfaceKind kind : {SurfaceKind::Plane, SurfaceKind::Cylinder, SurfaceKind::Cone, SurfaceKind::Other})
    if (name == SurfaceKindName(kind)) {
      *out = kind;
      return true;
    }
  return Fail(where, "unknown surface kind \"" + name + "\"");
}

bool JsonReader::CurveNamed(const std::string& name, const JsonPlace& where, CurveKind* out) {
  for (CurveKind kind : {CurveKind::Line, CurveKind::Arc, CurveKind::Spline})
    if (name == CurveKindName(kind)) {
      *out = kind;
      return true;
    }
  return Fail(where, "unknown curve kind \"" + name + "\"");
}

const char* CurveKindName(CurveKind kind) {
  switch (kind) {
    case CurveKind::Line: return "line";
    case CurveKind::Arc: return "arc";
    case CurveKind::Spline: return "spline";
    case CurveKind::None: break;
  }
  return "";
}

const char* SurfaceKindName(SurfaceKind kind) {
  switch (kind) {
    case SurfaceKind::Plane: return "plane";
    case SurfaceKind::Cylinder: return "cylinder";
    case SurfaceKind::Cone: return "cone";
    case SurfaceKind::Other: return "other";
    case SurfaceKind::None: break;
  }
  return "";
}

}  // namespace host
