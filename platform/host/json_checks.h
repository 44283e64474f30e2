// Reading the host's JSON files (model files, UDF templates, solid descriptions) strictly,
// through nlohmann's values: every object is checked against the keys it may hold and every
// value against the kind it must be, so that a misspelt key in a hand-written file is refused
// with its place instead of being ignored. The first failure is kept as "where: what".
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "host/model.h"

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

class JsonReader {
 public:
  using json = nlohmann::json;

  explicit JsonReader(std::string* error) : error_(error) {}

  // Whether a value is a whole number that an int holds (a larger one is refused, not cut).
  static bool IsInt(const json& value);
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
  // Where a text stops being a JSON document, for a message that refuses it: "line 3, column
  // 14: " and what is wrong there ("syntax error while parsing object - unexpected '}'"); ""
  // for a JSON document. The column counts characters.
  static std::string SyntaxError(const std::string& text);

  bool Fail(const JsonPlace& where, const std::string& what);
  bool Keys(const json& object, const JsonPlace& where, const std::set<std::string>& allowed);
  // The same for keys written out at the call, searched as they stand.
  bool Keys(const json& object, const JsonPlace& where, std::initializer_list<std::string_view> allowed);
  bool Text(const json& object, const char* key, const JsonPlace& where, std::string* out, bool required);
  // A whole number that an int holds.
  bool Int(const json& object, const char* key, const JsonPlace& where, int* out, bool required);
  bool Number(const json& object, const char* key, const JsonPlace& where, double* out, bool required);
  // An optional number; *present tells whether the object holds it.
  bool OptionalNumber(const json& object, const char* key, const JsonPlace& where, double* out, bool* present);
  bool Bool(const json& object, const char* key, const JsonPlace& where, bool* out);
  bool Vector(const json& object, const char* key, const JsonPlace& where, Vec3* out);
  // "plane", "cylinder", "cone" or "other"; an absent key leaves the kind as it is.
  bool Surface(const json& object, const char* key, const JsonPlace& where, SurfaceKind* out);
  // "line", "arc" or "spline"; an absent key leaves the kind as it is.
  bool Curve(const json& object, const char* key, const JsonPlace& where, CurveKind* out);

 private:
  std::string* error_;
};

const char* SurfaceKindName(SurfaceKind kind);  // "" for SurfaceKind::None
const char* CurveKindName(CurveKind kind);      // "" for CurveKind::None

}  // namespace host
