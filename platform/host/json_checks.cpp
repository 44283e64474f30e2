/*
 * Turns raw text into a JSON document and reads typed values out of it, reporting what is wrong
 * and where. Parse measures the nesting on the raw characters before the parser runs; when it
 * fails on syntax, SyntaxError can parse the same text again to get a line and column. The value
 * readers look a key up, check its type, and write to the caller's variable only after that. Their
 * failures go through Fail, which shares one error text among them and keeps the first message,
 * prefixed with the path a JsonPlace chain spells out.
 */
#include "host/json_checks.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace host {

namespace {
std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

// A key looked up as a view, not a text made for it.
auto Find(const nlohmann::json& object, const char* key) { return object.find(std::string_view(key)); }
}  // namespace

// Unsigned values are tested first, as unsigned: read as a signed 64-bit number,
// 18446744073709551615 would turn into -1 and pass the range test. A number written with a
// fraction, such as 3.0, is not an integer here.
bool JsonReader::IsInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX;
}

// Gives a short form of a value for messages. Lists and objects are only named, since their dump
// could be of any length; numbers, booleans and null are dumped whole.
std::string JsonReader::Brief(const json& value) {
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  if (!value.is_string()) return value.dump();
  const std::string& text = value.get_ref<const std::string&>();
  // Cut at a character's start, so that the message stays UTF-8.
  size_t end = 0;
  // Counts characters, not bytes: each round takes one lead byte and then its continuation bytes
  // (10xxxxxx), so 40 two-byte letters keep 80 bytes.
  for (int characters = 0; end < text.size() && characters < 40; ++characters) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  // Dumping the cut text adds the quotes and escapes. The replace handler matters for bytes that
  // are not valid UTF-8, on which a plain dump would throw. The dots stand after the closing
  // quote, so they can't be taken for part of the text.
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
    // In "a\"b" the second quote has one backslash before it, an odd run, so the search goes on
    // from there and ends at the third, which has none.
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
      // Leaves p on the closing quote; the loop's own step then moves past it, so that quote isn't
      // taken for the opening of another text.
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

// A text left unclosed gives -1 and so counts as not too deep; the parser is then the one to
// refuse it.
bool JsonReader::NestsDeeperThan(const std::string& text, int limit) {
  return DepthAt(text.data(), text.data() + text.size(), limit) > limit;
}

// Tells whether the offset lies directly inside the outermost list or object. In {"a":[1]} offset
// 5 does (depth 1), offset 6 is within the list (depth 2), and offset 2 is within a text (-1).
bool JsonReader::AtFirstLevel(const std::string& text, size_t at) {
  return at <= text.size() && DepthAt(text.data(), text.data() + at, INT_MAX) == 1;
}

// When the text is too deep, the parser is never run and doc stays as it was. False with too_deep
// unset means malformed text, since the parse is asked to return a discarded value instead of
// throwing.
bool JsonReader::Parse(const std::string& text, int limit, json* doc, bool* too_deep) {
  *too_deep = NestsDeeperThan(text, limit);
  if (*too_deep) return false;
  *doc = json::parse(text, nullptr, false);
  return !doc->is_discarded();
}

std::string JsonReader::SyntaxError(const std::string& text) {
  try {
    // Parsed for its exception alone (the library marks the result not to be dropped).
    const json parsed = json::parse(text);
    static_cast<void>(parsed);
    return "";
  } catch (const json::parse_error& e) {
    const size_t at = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i < at; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    // What the parser says, without its own place and the bytes it last read (which may be
    // anything the file holds).
    std::string what = e.what();
    // If "column " isn't found, the second search starts at npos and finds nothing either, which
    // leads to the plain "syntax error".
    const size_t colon = what.find(": ", what.find("column "));
    what = colon == std::string::npos ? "syntax error" : what.substr(colon + 2);
    what = what.substr(0, what.find("; last read"));
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
  } catch (const std::exception&) {
    return "syntax error";
  }
}

// Writes the outermost place first by recursing into the parent before adding its own part: a list
// "parts" at index 2 with a child "name" gives parts[2].name.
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

// Always returns false, so that a reader can report and leave in one statement. Later failures
// don't replace the first message, and the path is only built when it will be stored.
bool JsonReader::Fail(const JsonPlace& where, const std::string& what) {
  if (error_ && error_->empty()) *error_ = where.Text() + ": " + what;
  return false;
}

bool JsonReader::Keys(const json& object, const JsonPlace& where, const std::set<std::string>& allowed) {
  if (!object.is_object()) return Fail(where, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!allowed.count(std::string(it.key()))) return Fail(where, "unknown key " + Brief(json(std::string(it.key()))));
  return true;
}

// Searches the list in order without building a set, which suits a short list written at the call.
bool JsonReader::Keys(const json& object, const JsonPlace& where, std::initializer_list<std::string_view> allowed) {
  if (!object.is_object()) return Fail(where, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
      return Fail(where, "unknown key " + Brief(json(std::string(it.key()))));
  return true;
}

// An absent optional key succeeds and leaves out untouched, so the caller's value set beforehand
// acts as the default. A key present with null is not absent: it fails the type test.
bool JsonReader::Text(const json& object, const char* key, const JsonPlace& where, std::string* out,
                      bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_string()) return Fail(where, Quoted(key) + " must be a text");
  *out = it->get<std::string>();
  return true;
}

bool JsonReader::Int(const json& object, const char* key, const JsonPlace& where, int* out, bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_number_integer()) return Fail(where, Quoted(key) + " must be a whole number");
  // Separate from the type test so that a whole number too large for an int gets a message about
  // its range.
  if (!IsInt(*it)) return Fail(where, Quoted(key) + " lies outside -2147483648 to 2147483647");
  *out = it->get<int>();
  return true;
}

bool JsonReader::Number(const json& object, const char* key, const JsonPlace& where, double* out,
                        bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_number()) return Fail(where, Quoted(key) + " must be a number");
  *out = it->get<double>();
  return true;
}

// A key with a value of the wrong type still sets present to true, while the call itself returns
// false.
bool JsonReader::OptionalNumber(const json& object, const char* key, const JsonPlace& where, double* out,
                                bool* present) {
  *present = Find(object, key) != object.end();
  return Number(object, key, where, out, false);
}

bool JsonReader::Bool(const json& object, const char* key, const JsonPlace& where, bool* out) {
  auto it = Find(object, key);
  if (it == object.end()) return true;
  if (!it->is_boolean()) return Fail(where, Quoted(key) + " must be true or false");
  *out = it->get<bool>();
  return true;
}

// Elements are stored as they pass, so a failure on the second leaves the first already written.
bool JsonReader::Vector(const json& object, const char* key, const JsonPlace& where, Vec3* out) {
  auto it = Find(object, key);
  if (it == object.end()) return true;
  if (!it->is_array() || it->size() != 3) return Fail(where, Quoted(key) + " must be [x, y, z]");
  for (size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return Fail(where, Quoted(key) + " must hold numbers");
    (*out)[i] = (*it)[i].get<double>();
  }
  return true;
}

bool JsonReader::Surface(const json& object, const char* key, const JsonPlace& where, SurfaceKind* out) {
  std::string name;
  if (!Text(object, key, where, &name, false)) return false;
  // An absent key and an empty name both end here with out unchanged.
  if (name.empty()) return true;
  // Names are matched through SurfaceKindName, so reading and writing share one spelling. A new
  // kind has to be added both to this list and to that switch to be readable.
  for (SurfaceKind kind : {SurfaceKind::Plane, SurfaceKind::Cylinder, SurfaceKind::Cone, SurfaceKind::Other})
    if (name == SurfaceKindName(kind)) {
      *out = kind;
      return true;
    }
  return Fail(where, "unknown surface kind \"" + name + "\"");
}

bool JsonReader::Curve(const json& object, const char* key, const JsonPlace& where, CurveKind* out) {
  std::string name;
  if (!Text(object, key, where, &name, false)) return false;
  if (name.empty()) return true;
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
    // None has no name: it falls out of the switch to the empty text, which Curve in turn treats
    // as nothing given.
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
