// Reading the host's JSON files (model files, UDF templates) strictly: every object is
// checked against the keys it may hold and every value against the kind it must be, so
// that a misspelt key in a hand-written file is refused with its place instead of being
// ignored. The first failure is kept as "where: what".
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/model.h"

namespace host {

class JsonView;

// A JSON text's values, read once into one flat table (no value of its own on the heap): each
// value an entry, a list's elements and an object's members listed by their entries, an
// object's members in the order of their keys, a key written twice by its last value (as
// the JSON library keeps them), a text that needs no decoding a view of the file's own
// characters. Read by the rules of JsonReader::Parse. The text read must outlive the index.
class JsonIndex {
 public:
  // False for a text that is no JSON document; *too_deep tells a nesting deeper than `limit`.
  bool Read(const std::string& text, int limit, bool* too_deep);
  JsonView Root() const;

 private:
  friend class JsonView;
  friend class JsonIndexBuilder;
  enum class Kind : std::uint8_t { Null, False, True, Signed, Unsigned, Real, Text, List, Object };
  struct Entry {
    Kind kind = Kind::Null;
    bool decoded = false;     // a text's characters: in decoded_, not in the file's text
    std::uint32_t first = 0;  // a text's first character; a list's or object's first child
    std::uint32_t count = 0;  // a text's length; a list's elements; an object's members
    union {
      double real;
      std::int64_t whole;
      std::uint64_t positive;
    };
    Entry() : real(0) {}
  };
  std::string_view TextOf(const Entry& entry) const {
    return std::string_view((entry.decoded ? decoded_.data() : text_) + entry.first, entry.count);
  }
  const char* text_ = nullptr;
  std::string decoded_;
  std::vector<Entry> entries_;
  // A list's elements, an object's members as pairs (its key's entry, its value's).
  std::vector<std::uint32_t> children_;
};

// A value of a JsonIndex, read through the calls of nlohmann's values that the host's readers
// use (find, end, size, get, items ...), so that one reader's code takes either. A view made
// by default is a null value that holds nothing.
class JsonView {
 public:
  class iterator;
  using const_iterator = iterator;

  JsonView() = default;

  bool is_null() const { return kind() == JsonIndex::Kind::Null; }
  bool is_boolean() const { return kind() == JsonIndex::Kind::False || kind() == JsonIndex::Kind::True; }
  bool is_number() const { return is_number_integer() || kind() == JsonIndex::Kind::Real; }
  bool is_number_integer() const { return kind() == JsonIndex::Kind::Signed || is_number_unsigned(); }
  bool is_number_unsigned() const { return kind() == JsonIndex::Kind::Unsigned; }
  bool is_number_float() const { return kind() == JsonIndex::Kind::Real; }
  bool is_string() const { return kind() == JsonIndex::Kind::Text; }
  bool is_array() const { return kind() == JsonIndex::Kind::List; }
  bool is_object() const { return kind() == JsonIndex::Kind::Object; }
  // As nlohmann counts: a list's elements, an object's members, 0 for null, else 1.
  std::size_t size() const;
  bool empty() const { return size() == 0; }

  // A list's elements, or an object's values in the order of their keys.
  iterator begin() const;
  iterator end() const;
  // An object's member; end() when there is none (or the value is no object).
  iterator find(std::string_view key) const;
  bool contains(std::string_view key) const;
  // A list's element (there must be one at `i`).
  JsonView operator[](std::size_t i) const;
  // An object's members, key and value, in the order of their keys.
  std::vector<std::pair<std::string, JsonView>> items() const;

  // A text's characters (empty for any other value).
  std::string_view text() const;
  // The value as nlohmann's get<T> gives it: a number converted as that library converts it.
  template <typename T>
  T get() const;

  // The same value as nlohmann's, and its text as that library writes it (written from the
  // index, no value of that library made for it).
  nlohmann::json ToJson() const;
  std::string dump() const;

 private:
  friend class JsonIndex;
  void DumpTo(std::string* out) const;
  JsonView(const JsonIndex* index, std::uint32_t entry) : index_(index), entry_(entry) {}
  JsonIndex::Kind kind() const { return index_ ? index_->entries_[entry_].kind : JsonIndex::Kind::Null; }
  const JsonIndex::Entry& entry() const { return index_->entries_[entry_]; }
  const JsonIndex* index_ = nullptr;
  std::uint32_t entry_ = 0;
};

class JsonView::iterator {
 public:
  iterator() = default;
  JsonView operator*() const { return JsonView(index_, *at_); }
  struct Arrow {
    JsonView value;
    const JsonView* operator->() const { return &value; }
  };
  Arrow operator->() const { return Arrow{**this}; }
  iterator& operator++() {
    at_ += step_;
    return *this;
  }
  bool operator==(const iterator& other) const { return at_ == other.at_; }
  bool operator!=(const iterator& other) const { return at_ != other.at_; }
  std::string_view key() const;  // an object's member's

 private:
  friend class JsonView;
  iterator(const JsonIndex* index, const std::uint32_t* at, int step) : index_(index), at_(at), step_(step) {}
  const JsonIndex* index_ = nullptr;
  const std::uint32_t* at_ = nullptr;  // a list's element, or the value of an object's member
  int step_ = 1;
};

// Inline: every key a reader asks for passes here.
inline std::size_t JsonView::size() const {
  switch (kind()) {
    case JsonIndex::Kind::Null: return 0;
    case JsonIndex::Kind::List:
    case JsonIndex::Kind::Object: return entry().count;
    default: return 1;
  }
}

inline JsonView::iterator JsonView::begin() const {
  if (!is_array() && !is_object()) return iterator();
  const std::uint32_t* first = index_->children_.data() + entry().first;
  return is_object() ? iterator(index_, first + 1, 2) : iterator(index_, first, 1);
}

inline JsonView::iterator JsonView::end() const {
  if (!is_array() && !is_object()) return iterator();
  const std::uint32_t* first = index_->children_.data() + entry().first;
  return is_object() ? iterator(index_, first + 1 + 2 * entry().count, 2)
                     : iterator(index_, first + entry().count, 1);
}

inline JsonView::iterator JsonView::find(std::string_view key) const {
  if (!is_object()) return end();
  // Members are few: a look at each, by length first.
  const std::uint32_t* member = index_->children_.data() + entry().first;
  for (std::uint32_t i = 0; i < entry().count; ++i, member += 2) {
    const JsonIndex::Entry& name = index_->entries_[member[0]];
    if (name.count == key.size() && index_->TextOf(name) == key) return iterator(index_, member + 1, 2);
  }
  return end();
}

inline bool JsonView::contains(std::string_view key) const { return find(key) != end(); }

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

  // Each reading call takes a value of nlohmann's or of a JsonIndex (JsonView) alike.

  // Whether a value is a whole number that an int holds (a larger one is refused, not cut).
  template <typename Value>
  static bool IsInt(const Value& value);
  // A value as an error message quotes it: a number, true, false or null as written, a text
  // quoted and cut after 40 characters, a list or an object by its kind alone, so that no
  // value of a hostile file makes a message long (or its writing deep).
  static std::string Brief(const json& value);
  static std::string Brief(const JsonView& value);
  // Whether a text's lists and objects nest deeper than `limit` levels, counting brackets
  // outside strings: a file is measured before it is parsed, so that no reader, writer or
  // message walks down a nesting it cannot afford.
  static bool NestsDeeperThan(const std::string& text, int limit);
  // Parses a JSON text into *doc as nlohmann's parser does (the same values, each number of the
  // same kind, the same texts refused, a byte order mark before the text skipped), through a
  // JsonIndex of the text: several times faster than the library's own parser, which takes a
  // file's text a character at a time. Lists and objects nested deeper than
  // `limit` are not read: false, and *too_deep set. False for a text that is no JSON
  // document (*doc is then no document's).
  static bool Parse(const std::string& text, int limit, json* doc, bool* too_deep);

  bool Fail(const JsonPlace& where, const std::string& what);
  template <typename Value>
  bool Keys(const Value& object, const JsonPlace& where, const std::set<std::string>& allowed);
  // The same for keys written out at the call: searched as they stand, no set built for them
  // (every object of every file read passes here).
  template <typename Value>
  bool Keys(const Value& object, const JsonPlace& where, std::initializer_list<std::string_view> allowed);
  template <typename Value>
  bool Text(const Value& object, const char* key, const JsonPlace& where, std::string* out, bool required);
  // A whole number that an int holds.
  template <typename Value>
  bool Int(const Value& object, const char* key, const JsonPlace& where, int* out, bool required);
  template <typename Value>
  bool Number(const Value& object, const char* key, const JsonPlace& where, double* out, bool required);
  // An optional number; *present tells whether the object holds it.
  template <typename Value>
  bool OptionalNumber(const Value& object, const char* key, const JsonPlace& where, double* out, bool* present);
  template <typename Value>
  bool Bool(const Value& object, const char* key, const JsonPlace& where, bool* out);
  template <typename Value>
  bool Vector(const Value& object, const char* key, const JsonPlace& where, Vec3* out);
  // "plane", "cylinder", "cone" or "other"; an absent key leaves the kind as it is.
  template <typename Value>
  bool Surface(const Value& object, const char* key, const JsonPlace& where, SurfaceKind* out);
  // "line", "arc" or "spline"; an absent key leaves the kind as it is.
  template <typename Value>
  bool Curve(const Value& object, const char* key, const JsonPlace& where, CurveKind* out);

 private:
  std::string* error_;
};

const char* SurfaceKindName(SurfaceKind kind);  // "" for SurfaceKind::None
const char* CurveKindName(CurveKind kind);      // "" for CurveKind::None

}  // namespace host
