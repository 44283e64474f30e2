// Reading the host's JSON files (model files, UDF templates, solid descriptions) strictly,
// through nlohmann's values: every object is checked against the keys it may hold and every
// value against the kind it must be, so that a misspelt key in a hand-written file is refused
// with its place instead of being ignored. The first failure is kept as "where: what".
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "host/model/model.h"

namespace host {

// Where in a file a value stands, as a refusal names it ("features[3].items[0].box"): a
// place within another is made on the stack from its parent's place, a key and an index, and
// its text is written only when a refusal needs it (every object of every file read has a
// place, few are ever refused). A place refers to its parent and to the text it was made
// from, so it lives no longer than they do: made for a call, never kept.
class JsonPlace {
 public:
  // A place written out stands for itself ("model", "sheet.table").
  JsonPlace(const char* text) : key_(text) {}
  JsonPlace(const std::string& text) : key_(text) {}
  // The file's list `key`'s element `index`: "key[index]".
  JsonPlace(const char* key, std::size_t index) : key_(key), index_(index), indexed_(true) {}
  // The member `key` of the value at `parent`: "parent.key".
  JsonPlace(const JsonPlace& parent, std::string_view key) : parent_(&parent), key_(key) {}
  // The element `index` of the list `key` of the value at `parent`: "parent.key[index]".
  JsonPlace(const JsonPlace& parent, std::string_view key, std::size_t index)
      : parent_(&parent), key_(key), index_(index), indexed_(true) {}
  // The element `index` of the list at `parent`: "parent[index]".
  JsonPlace(const JsonPlace& parent, std::size_t index) : parent_(&parent), index_(index), indexed_(true) {}
  JsonPlace(const JsonPlace&) = delete;
  JsonPlace& operator=(const JsonPlace&) = delete;

  std::string Text() const;

 private:
  void AppendTo(std::string* out) const;
  const JsonPlace* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  bool indexed_ = false;
};

// The first key of an object of nlohmann's (its keys stand in order of their bytes) that
// `known` does not take, into *unknown; false when it takes every key.
template <class Known>
bool FirstUnknownKey(const nlohmann::json& object, const Known& known, std::string* unknown) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known(std::string_view(it.key()))) {
      *unknown = it.key();
      return true;
    }
  return false;
}

class JsonReader {
 public:
  using json = nlohmann::json;

  explicit JsonReader(std::string* error) : error_(error) {}

  // Whether a value is a whole number that an int holds (a larger one is refused, not cut).
  template <class J>
  static bool IsInt(const J& value) {
    if (value.is_number_unsigned()) return value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
    if (!value.is_number_integer()) return false;
    const std::int64_t number = value.template get<std::int64_t>();
    return number >= INT_MIN && number <= INT_MAX;
  }
  // A value as an error message quotes it: a number, true, false or null as written, a text
  // quoted and cut after 40 characters, a list or an object by its kind alone, so that no
  // value of a hostile file makes a message long (or its writing deep).
  static std::string Brief(const json& value);
  // Whether a text's lists and objects nest deeper than `limit` levels, counting brackets
  // outside strings: a file is measured before it is parsed (a model file only once its parse,
  // which stops at the limit, refuses it), so that no reader, writer or message walks down a
  // nesting it cannot afford.
  static bool NestsDeeperThan(const std::string& text, int limit);
  // Whether the byte `at` of a text stands at the first level of its top value, outside every
  // text, counting as NestsDeeperThan does: where a member of a top object may begin or end.
  static bool AtFirstLevel(const std::string& text, size_t at);
  // Parses a JSON text into *doc (a byte order mark before it skipped); false for a text that
  // is no JSON document, and for one whose lists and objects nest deeper than `limit`, which is
  // not parsed (*too_deep then set).
  static bool Parse(const std::string& text, int limit, json* doc, bool* too_deep);
  // The document a JSON text is, discarded when it is none. A text is one document and nothing
  // after it but white space: nlohmann's parser takes a NUL byte for the text's end, so that a
  // text holding one (which no JSON text may, within a text or outside) is refused first.
  static json Document(const std::string& text);
  // Where a text holds a NUL byte; std::string::npos when it holds none.
  static size_t NulAt(const std::string& text) { return text.find('\0'); }
  // Where a text stops being a JSON document, for a message that refuses it: "line 3, column
  // 14: " and what is wrong there ("syntax error while parsing object - unexpected '}'"); ""
  // for a JSON document. The column counts characters.
  static std::string SyntaxError(const std::string& text);

  bool Fail(const JsonPlace& where, const std::string& what);
  // The checks below read nlohmann's values and the model file reader's views of a parsed
  // document alike (both answer find, is_..., get and size as nlohmann's values do).
  template <class J>
  bool Keys(const J& object, const JsonPlace& where, const std::set<std::string>& allowed) {
    return KeysIn(object, where, [&](std::string_view key) { return allowed.count(std::string(key)) != 0; });
  }
  // The same for keys written out at the call, searched as they stand.
  template <class J>
  bool Keys(const J& object, const JsonPlace& where, std::initializer_list<std::string_view> allowed) {
    return KeysIn(object, where, [&](std::string_view key) {
      return std::find(allowed.begin(), allowed.end(), key) != allowed.end();
    });
  }
  template <class J>
  bool Text(const J& object, const char* key, const JsonPlace& where, std::string* out, bool required) {
    auto it = object.find(std::string_view(key));
    if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
    if (!it->is_string()) return Fail(where, Quoted(key) + " must be a text");
    *out = it->template get<std::string>();
    return true;
  }
  // A text that names something (a parameter, a feature, a layer ...): no character of it below
  // U+0020, which no name the host makes or shows holds (a NUL would end it where the toolkit
  // hands it over, a line break split the lines that list it).
  template <class J>
  bool Name(const J& object, const char* key, const JsonPlace& where, std::string* out, bool required) {
    if (!Text(object, key, where, out, required)) return false;
    if (HoldsControlCharacter(*out))
      return Fail(where, Quoted(key) + " holds a control character (below U+0020), which no name holds");
    return true;
  }
  // A whole number that an int holds.
  template <class J>
  bool Int(const J& object, const char* key, const JsonPlace& where, int* out, bool required) {
    auto it = object.find(std::string_view(key));
    if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
    if (!it->is_number_integer()) return Fail(where, Quoted(key) + " must be a whole number");
    if (!IsInt(*it)) return Fail(where, Quoted(key) + " lies outside -2147483648 to 2147483647");
    *out = it->template get<int>();
    return true;
  }
  template <class J>
  bool Number(const J& object, const char* key, const JsonPlace& where, double* out, bool required) {
    auto it = object.find(std::string_view(key));
    if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
    if (!it->is_number()) return Fail(where, Quoted(key) + " must be a number");
    *out = it->template get<double>();
    return true;
  }
  // An optional number; *present tells whether the object holds it.
  template <class J>
  bool OptionalNumber(const J& object, const char* key, const JsonPlace& where, double* out, bool* present) {
    *present = object.find(std::string_view(key)) != object.end();
    return Number(object, key, where, out, false);
  }
  template <class J>
  bool Bool(const J& object, const char* key, const JsonPlace& where, bool* out) {
    auto it = object.find(std::string_view(key));
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(where, Quoted(key) + " must be true or false");
    *out = it->template get<bool>();
    return true;
  }
  template <class J>
  bool Vector(const J& object, const char* key, const JsonPlace& where, Vec3* out) {
    auto it = object.find(std::string_view(key));
    if (it == object.end()) return true;
    if (!it->is_array() || it->size() != 3) return Fail(where, Quoted(key) + " must be [x, y, z]");
    for (size_t i = 0; i < 3; ++i) {
      if (!(*it)[i].is_number()) return Fail(where, Quoted(key) + " must hold numbers");
      (*out)[i] = (*it)[i].template get<double>();
    }
    return true;
  }
  // "plane", "cylinder", "cone" or "other"; an absent key leaves the kind as it is.
  template <class J>
  bool Surface(const J& object, const char* key, const JsonPlace& where, SurfaceKind* out) {
    std::string name;
    if (!Text(object, key, where, &name, false)) return false;
    return name.empty() || SurfaceNamed(name, where, out);
  }
  // "line", "arc" or "spline"; an absent key leaves the kind as it is.
  template <class J>
  bool Curve(const J& object, const char* key, const JsonPlace& where, CurveKind* out) {
    std::string name;
    if (!Text(object, key, where, &name, false)) return false;
    return name.empty() || CurveNamed(name, where, out);
  }

 private:
  static std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }
  bool SurfaceNamed(const std::string& name, const JsonPlace& where, SurfaceKind* out);
  bool CurveNamed(const std::string& name, const JsonPlace& where, CurveKind* out);
  // An object, each of whose keys `known` takes; else refused, naming the first key in the
  // order of nlohmann's values (by bytes) that it does not.
  template <class J, class Known>
  bool KeysIn(const J& object, const JsonPlace& where, const Known& known) {
    if (!object.is_object()) return Fail(where, "expected an object");
    std::string unknown;
    if (FirstUnknownKey(object, known, &unknown)) return Fail(where, "unknown key " + Brief(json(unknown)));
    return true;
  }

  std::string* error_;
};

const char* SurfaceKindName(SurfaceKind kind);  // "" for SurfaceKind::None
const char* CurveKindName(CurveKind kind);      // "" for CurveKind::None

}  // namespace host
