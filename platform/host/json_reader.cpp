#include "host/json_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <locale.h>

namespace host {

namespace {
std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

// A key looked up as a view of known length: the object's keys are compared with it without
// measuring it again at every comparison, as a plain char pointer would have it.
JsonReader::json::const_iterator Find(const JsonReader::json& object, const char* key) {
  return object.find(std::string_view(key));
}
}  // namespace

bool JsonReader::IsInt(const json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX;
}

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

bool JsonReader::NestsDeeperThan(const std::string& text, int limit) {
  // A file's texts (relations, descriptions) are most of its characters: each is passed over
  // to its closing quote at once, not a character at a time.
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  int depth = 0;
  for (const char* p = begin; p < end; ++p) {
    const char c = *p;
    if (c == '"') {
      // The closing quote: the next one not escaped (after an even run of backslashes).
      for (;;) {
        const char* quote = static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(end - p - 1)));
        if (!quote) return false;
        const char* before = quote;
        while (before > p + 1 && before[-1] == '\\') --before;
        p = quote;
        if ((quote - before) % 2 == 0) break;
      }
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

namespace {

// One JSON text read into nlohmann's values, by the grammar of RFC 8259 as that library takes
// it: a text's bytes are UTF-8 by the RFC's ranges, an escape \uXXXX of half a surrogate pair
// stands only with its other half, a whole number without a sign is unsigned, one with a minus
// signed, each kept as a floating number when its type cannot hold it, and a floating number
// beyond a double's range is refused. A key written twice keeps its last value.
class JsonText {
 public:
  using json = nlohmann::json;
  JsonText(const std::string& text, int limit) : p_(text.data()), end_(text.data() + text.size()), limit_(limit) {}

  bool Document(json* doc, bool* too_deep) {
    // The library passes over a byte order mark (and refuses a text that starts as one that is not).
    if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
      if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
        return false;
      p_ += 3;
    }
    const bool read = Value(doc, 0);
    *too_deep = too_deep_;
    if (!read) return false;
    SkipBlanks();
    return p_ == end_;
  }

 private:
  const char* p_;
  const char* const end_;
  const int limit_;
  bool too_deep_ = false;

  void SkipBlanks() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Word(const char* word, size_t size) {
    if (static_cast<size_t>(end_ - p_) < size || std::memcmp(p_, word, size) != 0) return false;
    p_ += size;
    return true;
  }

  bool Value(json* out, int depth) {
    SkipBlanks();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(out, depth + 1);
      case '[': return List(out, depth + 1);
      case '"': {
        std::string text;
        if (!String(&text)) return false;
        *out = std::move(text);
        return true;
      }
      case 't':
        *out = true;
        return Word("true", 4);
      case 'f':
        *out = false;
        return Word("false", 5);
      case 'n':
        *out = nullptr;
        return Word("null", 4);
      default: return Number(out);
    }
  }

  bool Object(json* out, int depth) {
    *out = json::object();
    json::object_t& object = out->get_ref<json::object_t&>();
    bool more = false;
    if (!Open(depth, '}', &more)) return false;
    while (more) {
      SkipBlanks();
      std::string key;
      if (p_ == end_ || *p_ != '"' || !String(&key)) return false;
      SkipBlanks();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      if (!Value(&object[std::move(key)], depth) || !Next('}', &more)) return false;
    }
    return true;
  }

  bool List(json* out, int depth) {
    *out = json::array();
    json::array_t& list = out->get_ref<json::array_t&>();
    bool more = false;
    if (!Open(depth, ']', &more)) return false;
    while (more) {
      list.emplace_back();
      if (!Value(&list.back(), depth) || !Next(']', &more)) return false;
    }
    return true;
  }

  // An object's or a list's opening bracket, at a nesting level of `depth`: *more tells
  // whether a member or an element follows (else the closing bracket is taken).
  bool Open(int depth, char closer, bool* more) {
    if (depth > limit_) return too_deep_ = true, false;
    ++p_;
    SkipBlanks();
    *more = p_ == end_ || *p_ != closer;
    if (!*more) ++p_;
    return true;
  }

  // After a member or an element: a "," (*more: another follows) or the closing bracket.
  bool Next(char closer, bool* more) {
    SkipBlanks();
    if (p_ == end_ || (*p_ != ',' && *p_ != closer)) return false;
    *more = *p_++ == ',';
    return true;
  }

  static bool Continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
  }

  // A text from its opening quote: its plain run taken at once, escapes and multibyte
  // characters one at a time.
  bool String(std::string* out) {
    const char* start = ++p_;
    while (p_ < end_) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out->assign(start, p_);
        ++p_;
        return true;
      }
      if (c == '\\' || c < 0x20 || c >= 0x80) break;
      ++p_;
    }
    out->assign(start, p_);
    while (p_ < end_) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') return ++p_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      if (c < 0x80) {
        out->push_back(static_cast<char>(c));
        ++p_;
        continue;
      }
      // A character of two, three or four bytes, by the ranges of RFC 3629.
      const auto at = [this](std::ptrdiff_t i) { return p_ + i < end_ ? static_cast<unsigned char>(p_[i]) : 0; };
      std::ptrdiff_t size = 0;
      if (c >= 0xC2 && c <= 0xDF) size = Continuation(at(1)) ? 2 : 0;
      else if (c == 0xE0) size = Continuation(at(1), 0xA0) && Continuation(at(2)) ? 3 : 0;
      else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) size = Continuation(at(1)) && Continuation(at(2)) ? 3 : 0;
      else if (c == 0xED) size = Continuation(at(1), 0x80, 0x9F) && Continuation(at(2)) ? 3 : 0;
      else if (c == 0xF0) size = Continuation(at(1), 0x90) && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
      else if (c >= 0xF1 && c <= 0xF3) size = Continuation(at(1)) && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
      else if (c == 0xF4) size = Continuation(at(1), 0x80, 0x8F) && Continuation(at(2)) && Continuation(at(3)) ? 4 : 0;
      if (size == 0) return false;
      out->append(p_, static_cast<size_t>(size));
      p_ += size;
    }
    return false;
  }

  bool Hex4(unsigned* out) {
    if (end_ - p_ < 4) return false;
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      value <<= 4;
      if (c >= '0' && c <= '9') value |= static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f') value |= static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') value |= static_cast<unsigned>(c - 'A' + 10);
      else return false;
    }
    *out = value;
    return true;
  }

  bool Escape(std::string* out) {
    ++p_;
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': out->push_back('"'); return true;
      case '\\': out->push_back('\\'); return true;
      case '/': out->push_back('/'); return true;
      case 'b': out->push_back('\b'); return true;
      case 'f': out->push_back('\f'); return true;
      case 'n': out->push_back('\n'); return true;
      case 'r': out->push_back('\r'); return true;
      case 't': out->push_back('\t'); return true;
      case 'u': break;
      default: return false;
    }
    unsigned code = 0;
    if (!Hex4(&code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      unsigned low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      if (!Hex4(&low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (code < 0x80) {
      out->push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out->push_back(static_cast<char>(0xC0 | (code >> 6)));
      out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out->push_back(static_cast<char>(0xE0 | (code >> 12)));
      out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out->push_back(static_cast<char>(0xF0 | (code >> 18)));
      out->push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number(json* out) {
    const char* const start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !Digit(*p_)) return false;
    if (*p_ == '0') ++p_;
    else
      while (p_ < end_ && Digit(*p_)) ++p_;
    bool whole = true;
    if (p_ < end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (whole) {
      if (negative) {
        std::int64_t value = 0;
        if (std::from_chars(start, p_, value).ec == std::errc()) return *out = value, true;
      } else {
        std::uint64_t value = 0;
        if (std::from_chars(start, p_, value).ec == std::errc()) return *out = value, true;
      }
    }
    double value = 0;
    const std::from_chars_result read = std::from_chars(start, p_, value);
    if (read.ec == std::errc::result_out_of_range) {
      // Beyond a double's reach: too small reads as the C library reads it (0 or the nearest
      // subnormal), too large is refused below.
      static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
      value = strtod_l(std::string(start, p_).c_str(), nullptr, c_locale);
    } else if (read.ec != std::errc()) {
      return false;
    }
    if (!std::isfinite(value)) return false;
    *out = value;
    return true;
  }
};

}  // namespace

bool JsonReader::Parse(const std::string& text, int limit, json* doc, bool* too_deep) {
  *too_deep = false;
  return JsonText(text, limit).Document(doc, too_deep);
}

bool JsonReader::Fail(const std::string& where, const std::string& what) {
  if (error_ && error_->empty()) *error_ = where + ": " + what;
  return false;
}

bool JsonReader::Keys(const json& object, const std::string& where, const std::set<std::string>& allowed) {
  if (!object.is_object()) return Fail(where, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!allowed.count(it.key())) return Fail(where, "unknown key " + Brief(json(it.key())));
  return true;
}

bool JsonReader::Keys(const json& object, const std::string& where, std::initializer_list<std::string_view> allowed) {
  if (!object.is_object()) return Fail(where, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
      return Fail(where, "unknown key " + Brief(json(it.key())));
  return true;
}

bool JsonReader::Text(const json& object, const char* key, const std::string& where, std::string* out,
                      bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_string()) return Fail(where, Quoted(key) + " must be a text");
  *out = it->get<std::string>();
  return true;
}

bool JsonReader::Int(const json& object, const char* key, const std::string& where, int* out, bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_number_integer()) return Fail(where, Quoted(key) + " must be a whole number");
  if (!IsInt(*it)) return Fail(where, Quoted(key) + " lies outside -2147483648 to 2147483647");
  *out = it->get<int>();
  return true;
}

bool JsonReader::Number(const json& object, const char* key, const std::string& where, double* out,
                        bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_number()) return Fail(where, Quoted(key) + " must be a number");
  *out = it->get<double>();
  return true;
}

bool JsonReader::OptionalNumber(const json& object, const char* key, const std::string& where, double* out,
                                bool* present) {
  *present = Find(object, key) != object.end();
  return Number(object, key, where, out, false);
}

bool JsonReader::Bool(const json& object, const char* key, const std::string& where, bool* out) {
  auto it = Find(object, key);
  if (it == object.end()) return true;
  if (!it->is_boolean()) return Fail(where, Quoted(key) + " must be true or false");
  *out = it->get<bool>();
  return true;
}

bool JsonReader::Vector(const json& object, const char* key, const std::string& where, Vec3* out) {
  auto it = Find(object, key);
  if (it == object.end()) return true;
  if (!it->is_array() || it->size() != 3) return Fail(where, Quoted(key) + " must be [x, y, z]");
  for (size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return Fail(where, Quoted(key) + " must hold numbers");
    (*out)[i] = (*it)[i].get<double>();
  }
  return true;
}

bool JsonReader::Surface(const json& object, const char* key, const std::string& where, SurfaceKind* out) {
  std::string name;
  if (!Text(object, key, where, &name, false)) return false;
  if (name.empty()) return true;
  for (SurfaceKind kind : {SurfaceKind::Plane, SurfaceKind::Cylinder, SurfaceKind::Cone, SurfaceKind::Other})
    if (name == SurfaceKindName(kind)) {
      *out = kind;
      return true;
    }
  return Fail(where, "unknown surface kind \"" + name + "\"");
}

bool JsonReader::Curve(const json& object, const char* key, const std::string& where, CurveKind* out) {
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
