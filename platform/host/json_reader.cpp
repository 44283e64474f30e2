#include "host/json_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include <locale.h>

namespace host {

namespace {
std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }

// A key looked up as a view of known length: the object's keys are compared with it without
// measuring it again at every comparison, as a plain char pointer would have it.
template <typename Value>
auto Find(const Value& object, const char* key) {
  return object.find(std::string_view(key));
}
}  // namespace

template <typename Value>
bool JsonReader::IsInt(const Value& value) {
  if (value.is_number_unsigned()) return value.template get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (!value.is_number_integer()) return false;
  const std::int64_t number = value.template get<std::int64_t>();
  return number >= INT_MIN && number <= INT_MAX;
}

std::string JsonReader::Brief(const JsonView& value) {
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return Brief(value.ToJson());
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

// One JSON text read into a JsonIndex, by the grammar of RFC 8259 as nlohmann's library takes
// it: a text's bytes are UTF-8 by the RFC's ranges, an escape \uXXXX of half a surrogate pair
// stands only with its other half, a whole number without a sign is unsigned, one with a minus
// signed, each kept as a floating number when its type cannot hold it, and a floating number
// beyond a double's range is refused. A key written twice keeps its last value.
class JsonIndexBuilder {
 public:
  using Entry = JsonIndex::Entry;
  using Kind = JsonIndex::Kind;
  JsonIndexBuilder(const std::string& text, int limit, JsonIndex* index)
      : begin_(text.data()), p_(text.data()), end_(text.data() + text.size()), limit_(limit), index_(*index) {
    index_.text_ = begin_;
    index_.decoded_.clear();
    index_.entries_.clear();
    index_.children_.clear();
    // A file's values take a few bytes of its text each: one reservation for most files.
    index_.entries_.reserve(text.size() / 8 + 4);
    index_.children_.reserve(text.size() / 8 + 4);
  }

  bool Document(bool* too_deep) {
    // The library passes over a byte order mark (and refuses a text that starts as one that is not).
    if (end_ - p_ >= 1 && static_cast<unsigned char>(*p_) == 0xEF) {
      if (end_ - p_ < 3 || static_cast<unsigned char>(p_[1]) != 0xBB || static_cast<unsigned char>(p_[2]) != 0xBF)
        return false;
      p_ += 3;
    }
    const bool read = Value(0);
    *too_deep = too_deep_;
    if (!read) return false;
    SkipBlanks();
    return p_ == end_;
  }

 private:
  const char* const begin_;
  const char* p_;
  const char* const end_;
  const int limit_;
  JsonIndex& index_;
  bool too_deep_ = false;
  // The entries of the lists and objects open, each a run from its start: an object's as
  // pairs of key and value.
  std::vector<std::uint32_t> pending_;

  std::uint32_t Add(Kind kind) {
    index_.entries_.emplace_back();
    index_.entries_.back().kind = kind;
    return static_cast<std::uint32_t>(index_.entries_.size() - 1);
  }

  void SkipBlanks() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }

  bool Word(const char* word, size_t size) {
    if (static_cast<size_t>(end_ - p_) < size || std::memcmp(p_, word, size) != 0) return false;
    p_ += size;
    return true;
  }

  // A value at the reading place, its entry pushed on the pending run.
  bool Value(int depth) {
    SkipBlanks();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{': return Object(depth + 1);
      case '[': return List(depth + 1);
      case '"': return String();
      case 't':
        pending_.push_back(Add(Kind::True));
        return Word("true", 4);
      case 'f':
        pending_.push_back(Add(Kind::False));
        return Word("false", 5);
      case 'n':
        pending_.push_back(Add(Kind::Null));
        return Word("null", 4);
      default: return Number();
    }
  }

  // The entries pending since `start` become the children of `container`.
  void Close(std::uint32_t container, size_t start, size_t per_child) {
    std::vector<std::uint32_t>& children = index_.children_;
    Entry& entry = index_.entries_[container];
    entry.first = static_cast<std::uint32_t>(children.size());
    entry.count = static_cast<std::uint32_t>((pending_.size() - start) / per_child);
    children.insert(children.end(), pending_.begin() + static_cast<std::ptrdiff_t>(start), pending_.end());
    pending_.resize(start);
  }

  std::string_view KeyOf(std::uint32_t entry) const { return index_.TextOf(index_.entries_[entry]); }

  // An object's members, pending from `start` as pairs, put in the order of their keys, a key
  // written twice keeping its last value (as nlohmann's map of members keeps them).
  void SortMembers(size_t start) {
    struct Member {
      std::uint32_t key, value;
    };
    static_assert(sizeof(Member) == 2 * sizeof(std::uint32_t));
    Member* const first = reinterpret_cast<Member*>(pending_.data() + start);
    const size_t count = (pending_.size() - start) / 2;
    Member* const last = first + count;
    if (count < 2) return;
    if (count <= kFewMembers) {
      SortFewMembers(first, count);
      return;
    }
    const auto before = [this](const Member& a, const Member& b) { return KeyOf(a.key) < KeyOf(b.key); };
    bool sorted = true;
    bool distinct = true;
    for (size_t i = 1; i < count; ++i) {
      const int order = KeyOf(first[i - 1].key).compare(KeyOf(first[i].key));
      if (order > 0) sorted = false;
      if (order == 0) distinct = false;
    }
    if (sorted && distinct) return;
    std::stable_sort(first, last, before);
    // Of each run of one key, the last written stays.
    Member* out = first;
    for (Member* m = first; m != last; ++m) {
      if (m + 1 != last && KeyOf(m->key) == KeyOf(m[1].key)) continue;
      *out++ = *m;
    }
    pending_.resize(start + 2 * static_cast<size_t>(out - first));
  }

  // Every object of a model file has a few members, most of them written in another order
  // than their keys': sorted in place, each key compared by its first eight bytes as one
  // number (in the bytes' order, as the keys compare) and in full only where those are alike.
  static constexpr size_t kFewMembers = 16;
  template <typename Member>
  void SortFewMembers(Member* first, size_t count) {
    struct Keyed {
      std::uint64_t prefix;
      std::string_view key;
      Member member;
    };
    Keyed keyed[kFewMembers];
    for (size_t i = 0; i < count; ++i) {
      const std::string_view key = KeyOf(first[i].key);
      std::uint64_t prefix = 0;
      if (key.size() >= 8) {
        std::memcpy(&prefix, key.data(), 8);
        prefix = __builtin_bswap64(prefix);
      } else {
        for (size_t b = 0; b < key.size(); ++b)
          prefix |= std::uint64_t{static_cast<unsigned char>(key[b])} << (56 - 8 * b);
      }
      keyed[i] = Keyed{prefix, key, first[i]};
    }
    const auto order = [](const Keyed& a, const Keyed& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
      return a.key.compare(b.key);
    };
    // Insertion, a later key after an equal one; then of each run of one key the last stays.
    bool moved = false, twice = false;
    for (size_t i = 1; i < count; ++i) {
      const Keyed item = keyed[i];
      size_t at = i;
      for (; at > 0; --at) {
        const int o = order(item, keyed[at - 1]);
        if (o == 0) twice = true;
        if (o >= 0) break;
        keyed[at] = keyed[at - 1];
      }
      if (at != i) {
        keyed[at] = item;
        moved = true;
      }
    }
    if (!moved && !twice) return;
    size_t out = 0;
    for (size_t i = 0; i < count; ++i) {
      if (i + 1 < count && order(keyed[i], keyed[i + 1]) == 0) continue;
      first[out++] = keyed[i].member;
    }
    pending_.resize(pending_.size() - 2 * (count - out));
  }

  bool Object(int depth) {
    const std::uint32_t object = Add(Kind::Object);
    const size_t start = pending_.size();
    bool more = false;
    if (!Open(depth, '}', &more)) return false;
    while (more) {
      SkipBlanks();
      if (p_ == end_ || *p_ != '"' || !String()) return false;
      SkipBlanks();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      if (!Value(depth) || !Next('}', &more)) return false;
    }
    SortMembers(start);
    Close(object, start, 2);
    pending_.push_back(object);
    return true;
  }

  bool List(int depth) {
    const std::uint32_t list = Add(Kind::List);
    const size_t start = pending_.size();
    bool more = false;
    if (!Open(depth, ']', &more)) return false;
    while (more)
      if (!Value(depth) || !Next(']', &more)) return false;
    Close(list, start, 1);
    pending_.push_back(list);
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

  // Passes over the plain characters of a text (none a quote, a backslash, a control
  // character or a byte of a multibyte character) eight at a time, up to the first that is not
  // one: a file's texts (relations above all) are most of its bytes.
  void SkipPlainRun() {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    while (end_ - p_ >= 8) {
      std::uint64_t block;
      std::memcpy(&block, p_, 8);
      const auto zero_byte = [](std::uint64_t x) { return (x - kOnes) & ~x & kHighs; };
      const std::uint64_t special = zero_byte(block ^ (kOnes * '"')) | zero_byte(block ^ (kOnes * '\\')) |
                                    ((block - kOnes * 0x20) & ~block & kHighs) | (block & kHighs);
      if (special) {
        // The lowest flag is exact (a borrow only ever runs towards higher bytes): the first
        // byte that is not plain.
        p_ += __builtin_ctzll(special) / 8;
        return;
      }
      p_ += 8;
    }
  }

  // A text from its opening quote, its entry pushed on the pending run: a plain one (no
  // escape, every character ASCII) a view of the file's text, taken at once; any other
  // decoded, its escapes and multibyte characters one at a time.
  bool String() {
    const char* start = ++p_;
    const std::uint32_t entry = Add(Kind::Text);
    pending_.push_back(entry);
    SkipPlainRun();
    while (p_ < end_) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        Entry& text = index_.entries_[entry];
        text.first = static_cast<std::uint32_t>(start - begin_);
        text.count = static_cast<std::uint32_t>(p_ - start);
        ++p_;
        return true;
      }
      if (c == '\\' || c < 0x20 || c >= 0x80) break;
      ++p_;
    }
    std::string* const out = &index_.decoded_;
    const size_t first = out->size();
    const auto done = [&] {
      Entry& text = index_.entries_[entry];
      text.decoded = true;
      text.first = static_cast<std::uint32_t>(first);
      text.count = static_cast<std::uint32_t>(out->size() - first);
      return true;
    };
    out->append(start, p_);
    while (p_ < end_) {
      const unsigned char c = static_cast<unsigned char>(*p_);
      if (c == '"') return ++p_, done();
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

  bool Number() {
    const char* const start = p_;
    const std::uint32_t entry = Add(Kind::Real);
    pending_.push_back(entry);
    Entry& out = index_.entries_[entry];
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
        if (std::from_chars(start, p_, value).ec == std::errc()) return out.kind = Kind::Signed, out.whole = value, true;
      } else {
        std::uint64_t value = 0;
        if (std::from_chars(start, p_, value).ec == std::errc())
          return out.kind = Kind::Unsigned, out.positive = value, true;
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
    out.real = value;
    return true;
  }
};

bool JsonIndex::Read(const std::string& text, int limit, bool* too_deep) {
  *too_deep = false;
  // The offsets of the flat table are 32 bits wide; a model file is refused long before.
  if (text.size() >= UINT32_MAX / 2) return false;
  return JsonIndexBuilder(text, limit, this).Document(too_deep);
}

JsonView JsonIndex::Root() const { return entries_.empty() ? JsonView() : JsonView(this, 0); }

std::string_view JsonView::iterator::key() const {
  return index_->TextOf(index_->entries_[at_[-1]]);
}

JsonView JsonView::operator[](std::size_t i) const {
  return JsonView(index_, index_->children_[entry().first + i]);
}

std::vector<std::pair<std::string, JsonView>> JsonView::items() const {
  std::vector<std::pair<std::string, JsonView>> members;
  for (iterator it = begin(); it != end(); ++it) members.emplace_back(std::string(it.key()), *it);
  return members;
}

std::string_view JsonView::text() const { return is_string() ? index_->TextOf(entry()) : std::string_view(); }

template <typename T>
T JsonView::get() const {
  const JsonIndex::Kind k = kind();
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text());
  } else if constexpr (std::is_same_v<T, bool>) {
    return k == JsonIndex::Kind::True;
  } else {
    if (k == JsonIndex::Kind::Signed) return static_cast<T>(entry().whole);
    if (k == JsonIndex::Kind::Unsigned) return static_cast<T>(entry().positive);
    if (k == JsonIndex::Kind::Real) return static_cast<T>(entry().real);
    return T();
  }
}
template std::string JsonView::get<std::string>() const;
template bool JsonView::get<bool>() const;
template int JsonView::get<int>() const;
template long long JsonView::get<long long>() const;
template long JsonView::get<long>() const;
template unsigned long JsonView::get<unsigned long>() const;
template double JsonView::get<double>() const;

nlohmann::json JsonView::ToJson() const {
  switch (kind()) {
    case JsonIndex::Kind::Null: return nullptr;
    case JsonIndex::Kind::False: return false;
    case JsonIndex::Kind::True: return true;
    case JsonIndex::Kind::Signed: return entry().whole;
    case JsonIndex::Kind::Unsigned: return entry().positive;
    case JsonIndex::Kind::Real: return entry().real;
    case JsonIndex::Kind::Text: return std::string(text());
    case JsonIndex::Kind::List: {
      nlohmann::json list = nlohmann::json::array();
      nlohmann::json::array_t& elements = list.get_ref<nlohmann::json::array_t&>();
      elements.reserve(size());
      for (const JsonView element : *this) elements.push_back(element.ToJson());
      return list;
    }
    case JsonIndex::Kind::Object: {
      nlohmann::json object = nlohmann::json::object();
      nlohmann::json::object_t& members = object.get_ref<nlohmann::json::object_t&>();
      // In the order of their keys: each goes in at the map's end.
      for (iterator it = begin(); it != end(); ++it) members.emplace_hint(members.end(), std::string(it.key()), (*it).ToJson());
      return object;
    }
  }
  return nullptr;
}

std::string JsonView::dump() const {
  std::string out;
  DumpTo(&out);
  return out;
}

// As nlohmann's dump() writes a value with no indent: members in the order of their keys,
// texts escaped as that library escapes them (its characters are valid UTF-8, as read), a
// number with no fraction written as an integer, a real as that library's shortest form.
void JsonView::DumpTo(std::string* out) const {
  switch (kind()) {
    case JsonIndex::Kind::Null: out->append("null"); return;
    case JsonIndex::Kind::False: out->append("false"); return;
    case JsonIndex::Kind::True: out->append("true"); return;
    case JsonIndex::Kind::Signed:
    case JsonIndex::Kind::Unsigned: {
      char digits[24];
      const std::to_chars_result written = kind() == JsonIndex::Kind::Signed
                                                ? std::to_chars(digits, digits + sizeof digits, entry().whole)
                                                : std::to_chars(digits, digits + sizeof digits, entry().positive);
      out->append(digits, static_cast<size_t>(written.ptr - digits));
      return;
    }
    case JsonIndex::Kind::Real: {
      const double real = entry().real;
      if (!std::isfinite(real)) {
        out->append("null");
        return;
      }
      std::array<char, 64> buffer{};
      const char* const end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), real);
      out->append(buffer.data(), static_cast<size_t>(end - buffer.data()));
      return;
    }
    case JsonIndex::Kind::Text: {
      static constexpr char kHex[] = "0123456789abcdef";
      const std::string_view characters = text();
      out->push_back('"');
      // Runs of characters that need no escape go in at once: a description's texts are
      // expressions, a character escaped is rare.
      size_t run = 0;
      for (size_t i = 0; i < characters.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(characters[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out->append(characters.data() + run, i - run);
        run = i + 1;
        switch (c) {
          case '"': out->append("\\\""); break;
          case '\\': out->append("\\\\"); break;
          case '\b': out->append("\\b"); break;
          case '\f': out->append("\\f"); break;
          case '\n': out->append("\\n"); break;
          case '\r': out->append("\\r"); break;
          case '\t': out->append("\\t"); break;
          default: {
            const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            out->append(escape, sizeof escape);
          }
        }
      }
      out->append(characters.data() + run, characters.size() - run);
      out->push_back('"');
      return;
    }
    case JsonIndex::Kind::List: {
      out->push_back('[');
      bool first = true;
      for (const JsonView element : *this) {
        if (!first) out->push_back(',');
        first = false;
        element.DumpTo(out);
      }
      out->push_back(']');
      return;
    }
    case JsonIndex::Kind::Object: {
      out->push_back('{');
      bool first = true;
      for (iterator it = begin(); it != end(); ++it) {
        if (!first) out->push_back(',');
        first = false;
        JsonView(index_, it.at_[-1]).DumpTo(out);  // the key, a text
        out->push_back(':');
        (*it).DumpTo(out);
      }
      out->push_back('}');
      return;
    }
  }
}

bool JsonReader::Parse(const std::string& text, int limit, json* doc, bool* too_deep) {
  JsonIndex index;
  if (!index.Read(text, limit, too_deep)) return false;
  *doc = index.Root().ToJson();
  return true;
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

template <typename Value>
bool JsonReader::Keys(const Value& object, const JsonPlace& where, const std::set<std::string>& allowed) {
  if (!object.is_object()) return Fail(where, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!allowed.count(std::string(it.key()))) return Fail(where, "unknown key " + Brief(json(std::string(it.key()))));
  return true;
}

template <typename Value>
bool JsonReader::Keys(const Value& object, const JsonPlace& where, std::initializer_list<std::string_view> allowed) {
  if (!object.is_object()) return Fail(where, "expected an object");
  for (auto it = object.begin(); it != object.end(); ++it)
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
      return Fail(where, "unknown key " + Brief(json(std::string(it.key()))));
  return true;
}

template <typename Value>
bool JsonReader::Text(const Value& object, const char* key, const JsonPlace& where, std::string* out,
                      bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_string()) return Fail(where, Quoted(key) + " must be a text");
  *out = it->template get<std::string>();
  return true;
}

template <typename Value>
bool JsonReader::Int(const Value& object, const char* key, const JsonPlace& where, int* out, bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_number_integer()) return Fail(where, Quoted(key) + " must be a whole number");
  if (!IsInt(*it)) return Fail(where, Quoted(key) + " lies outside -2147483648 to 2147483647");
  *out = it->template get<int>();
  return true;
}

template <typename Value>
bool JsonReader::Number(const Value& object, const char* key, const JsonPlace& where, double* out,
                        bool required) {
  auto it = Find(object, key);
  if (it == object.end()) return required ? Fail(where, "missing " + Quoted(key)) : true;
  if (!it->is_number()) return Fail(where, Quoted(key) + " must be a number");
  *out = it->template get<double>();
  return true;
}

template <typename Value>
bool JsonReader::OptionalNumber(const Value& object, const char* key, const JsonPlace& where, double* out,
                                bool* present) {
  *present = Find(object, key) != object.end();
  return Number(object, key, where, out, false);
}

template <typename Value>
bool JsonReader::Bool(const Value& object, const char* key, const JsonPlace& where, bool* out) {
  auto it = Find(object, key);
  if (it == object.end()) return true;
  if (!it->is_boolean()) return Fail(where, Quoted(key) + " must be true or false");
  *out = it->template get<bool>();
  return true;
}

template <typename Value>
bool JsonReader::Vector(const Value& object, const char* key, const JsonPlace& where, Vec3* out) {
  auto it = Find(object, key);
  if (it == object.end()) return true;
  if (!it->is_array() || it->size() != 3) return Fail(where, Quoted(key) + " must be [x, y, z]");
  for (size_t i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return Fail(where, Quoted(key) + " must hold numbers");
    (*out)[i] = (*it)[i].template get<double>();
  }
  return true;
}

template <typename Value>
bool JsonReader::Surface(const Value& object, const char* key, const JsonPlace& where, SurfaceKind* out) {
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

template <typename Value>
bool JsonReader::Curve(const Value& object, const char* key, const JsonPlace& where, CurveKind* out) {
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

// Each reading call for nlohmann's values and for a JsonIndex's.
#define TARNIS_JSON_READER_CALLS(Value)                                                                            \
  template bool JsonReader::IsInt<Value>(const Value&);                                                             \
  template bool JsonReader::Keys<Value>(const Value&, const JsonPlace&, const std::set<std::string>&);             \
  template bool JsonReader::Keys<Value>(const Value&, const JsonPlace&, std::initializer_list<std::string_view>); \
  template bool JsonReader::Text<Value>(const Value&, const char*, const JsonPlace&, std::string*, bool);         \
  template bool JsonReader::Int<Value>(const Value&, const char*, const JsonPlace&, int*, bool);                  \
  template bool JsonReader::Number<Value>(const Value&, const char*, const JsonPlace&, double*, bool);            \
  template bool JsonReader::OptionalNumber<Value>(const Value&, const char*, const JsonPlace&, double*, bool*);   \
  template bool JsonReader::Bool<Value>(const Value&, const char*, const JsonPlace&, bool*);                       \
  template bool JsonReader::Vector<Value>(const Value&, const char*, const JsonPlace&, Vec3*);                     \
  template bool JsonReader::Surface<Value>(const Value&, const char*, const JsonPlace&, SurfaceKind*);             \
  template bool JsonReader::Curve<Value>(const Value&, const char*, const JsonPlace&, CurveKind*);
TARNIS_JSON_READER_CALLS(JsonReader::json)
TARNIS_JSON_READER_CALLS(JsonView)
#undef TARNIS_JSON_READER_CALLS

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
