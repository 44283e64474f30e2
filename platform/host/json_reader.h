// Reading the host's JSON files (model files, UDF templates) strictly: every object is
// checked against the keys it may hold and every value against the kind it must be, so
// that a misspelt key in a hand-written file is refused with its place instead of being
// ignored. The first failure is kept as "where: what".
#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>

#include "host/model.h"

namespace host {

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
  // outside strings: a file is measured before it is parsed, so that no reader, writer or
  // message walks down a nesting it cannot afford.
  static bool NestsDeeperThan(const std::string& text, int limit);
  // Parses a JSON text into *doc as nlohmann's parser does (the same values, each number of the
  // same kind, the same texts refused, a byte order mark before the text skipped), in one pass
  // that puts each value in its place: several times faster than the library's own parser,
  // which takes a file's text a character at a time. Lists and objects nested deeper than
  // `limit` are not read: false, and *too_deep set. False for a text that is no JSON
  // document (*doc is then no document's).
  static bool Parse(const std::string& text, int limit, json* doc, bool* too_deep);

  bool Fail(const std::string& where, const std::string& what);
  bool Keys(const json& object, const std::string& where, const std::set<std::string>& allowed);
  // The same for keys written out at the call: searched as they stand, no set built for them
  // (every object of every file read passes here).
  bool Keys(const json& object, const std::string& where, std::initializer_list<std::string_view> allowed);
  bool Text(const json& object, const char* key, const std::string& where, std::string* out, bool required);
  // A whole number that an int holds.
  bool Int(const json& object, const char* key, const std::string& where, int* out, bool required);
  bool Number(const json& object, const char* key, const std::string& where, double* out, bool required);
  // An optional number; *present tells whether the object holds it.
  bool OptionalNumber(const json& object, const char* key, const std::string& where, double* out, bool* present);
  bool Bool(const json& object, const char* key, const std::string& where, bool* out);
  bool Vector(const json& object, const char* key, const std::string& where, Vec3* out);
  // "plane", "cylinder", "cone" or "other"; an absent key leaves the kind as it is.
  bool Surface(const json& object, const char* key, const std::string& where, SurfaceKind* out);
  // "line", "arc" or "spline"; an absent key leaves the kind as it is.
  bool Curve(const json& object, const char* key, const std::string& where, CurveKind* out);

 private:
  std::string* error_;
};

const char* SurfaceKindName(SurfaceKind kind);  // "" for SurfaceKind::None
const char* CurveKindName(CurveKind kind);      // "" for CurveKind::None

}  // namespace host
