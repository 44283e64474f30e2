#include "host/files/model_file.h"

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <exception>
#include <optional>
#include <sstream>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/model/assembly.h"
#include "host/model/flat_set.h"
#include "host/model/geometry.h"
#include "host/files/json_checks.h"
#include "host/files/model_file_internal.h"
#include "host/relations/relations.h"
#include "host/solids/solids.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace host {

using nlohmann::json;

namespace {

// The ids a model file gives its features, items and dimensions, each claimed once.
std::uint64_t SpreadId(std::int64_t id) { return static_cast<std::uint64_t>(id); }
using ClaimedIds = host::FlatSet<std::int64_t, INT64_MIN, SpreadId>;  // no int's value is INT64_MIN

// After a text past this size is read, the heap is trimmed: simdjson's buffers for it (the
// largest, its tape, eight bytes for each byte of text, half a megabyte at this size) would
// otherwise stay resident in glibc's heap (ParseModel).
constexpr size_t kLargeText = size_t{1} << 16;
// A text past this size is parsed by nlohmann's parser, its features and groups read one by
// one (ParseModel).
constexpr size_t kStreamedText = size_t{1} << 20;

// A value simdjson parsed, as the value nlohmann's parser makes of its text: a whole number
// not below 0 unsigned, one below 0 signed, others floating (simdjson takes none past 64
// bits); an object keeps the last of two members of one name.
json AsNlohmann(simdjson::dom::element value) {
  using simdjson::dom::element_type;
  switch (value.type()) {
    case element_type::OBJECT: {
      json object = json::object();
      for (const simdjson::dom::key_value_pair member : simdjson::dom::object(value))
        object[std::string(member.key)] = AsNlohmann(member.value);
      return object;
    }
    case element_type::ARRAY: {
      json list = json::array();
      for (const simdjson::dom::element element : simdjson::dom::array(value)) list.push_back(AsNlohmann(element));
      return list;
    }
    case element_type::STRING:
      return json(std::string(std::string_view(value)));
    case element_type::INT64: {
      const std::int64_t number = std::int64_t(value);
      return number >= 0 ? json(static_cast<json::number_unsigned_t>(number)) : json(number);
    }
    case element_type::UINT64:
      return json(static_cast<json::number_unsigned_t>(std::uint64_t(value)));
    case element_type::DOUBLE:
      return json(double(value));
    case element_type::BOOL:
      return json(bool(value));
    case element_type::NULL_VALUE:
      break;
  }
  return json(nullptr);
}

// A value of a document simdjson parsed, read as nlohmann's value of the same text reads
// (AsNlohmann): the reader's checks ask both the same questions (find, is_..., get, size), so
// that a file is read without a value of nlohmann's made for each of its own. An object's
// member found by name is the last of that name; its keys listed (items) stand in order of
// their bytes, once each. A list's elements are gathered once, when first asked for, so that
// the n-th is found at once. Views live no longer than the parser's document.
class JsonView {
 public:
  class const_iterator;

  JsonView() = default;
  explicit JsonView(simdjson::dom::element value) : value_(value), set_(true) {}

  bool is_null() const { return Type() == Kind::NULL_VALUE; }
  bool is_object() const { return Type() == Kind::OBJECT; }
  bool is_array() const { return Type() == Kind::ARRAY; }
  bool is_string() const { return Type() == Kind::STRING; }
  bool is_boolean() const { return Type() == Kind::BOOL; }
  bool is_number() const { return is_number_integer() || Type() == Kind::DOUBLE; }
  bool is_number_integer() const { return Type() == Kind::INT64 || Type() == Kind::UINT64; }
  bool is_number_unsigned() const {
    return Type() == Kind::UINT64 || (Type() == Kind::INT64 && std::int64_t(value_) >= 0);
  }

  template <class T>
  T get() const {
    if constexpr (std::is_same_v<T, std::string>) {
      return is_string() ? std::string(std::string_view(value_)) : std::string();
    } else {
      switch (Type()) {
        case Kind::INT64: return static_cast<T>(std::int64_t(value_));
        case Kind::UINT64: return static_cast<T>(std::uint64_t(value_));
        case Kind::DOUBLE: return static_cast<T>(double(value_));
        case Kind::BOOL: return static_cast<T>(bool(value_));
        default: return T();
      }
    }
  }

  // As nlohmann's values count: a list's elements, an object's names, 0 for null, else 1.
  std::size_t size() const {
    if (is_array()) return elements_ ? elements_->size() : simdjson::dom::array(value_).size();
    if (is_object()) return items().size();
    return is_null() ? 0 : 1;
  }
  bool empty() const { return size() == 0; }
  // A list's element (null past its end). The first few are walked to, as a point's three
  // numbers are; past them the elements are gathered once, so that a walk through a long
  // list by index takes each at once.
  JsonView operator[](std::size_t index) const {
    if (!is_array()) return JsonView();
    if (!elements_ && index < kWalked) {
      simdjson::dom::element element;
      return simdjson::dom::array(value_).at(index).get(element) == simdjson::SUCCESS ? JsonView(element) : JsonView();
    }
    const auto& elements = Elements();
    return index < elements->size() ? (*elements)[index] : JsonView();
  }
  // A list's elements; nothing for any other value.
  const_iterator begin() const;
  const_iterator end() const;
  const_iterator find(std::string_view key) const;
  bool contains(std::string_view key) const;
  // An object's names in order of their bytes, each once with its last value.
  std::vector<std::pair<std::string, JsonView>> items() const {
    std::vector<std::pair<std::string, JsonView>> members;
    if (!is_object()) return members;
    for (const simdjson::dom::key_value_pair member : simdjson::dom::object(value_))
      members.emplace_back(std::string(member.key), JsonView(member.value));
    std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Of one name, the last stands.
    std::vector<std::pair<std::string, JsonView>> once;
    for (size_t i = 0; i < members.size(); ++i)
      if (i + 1 == members.size() || members[i + 1].first != members[i].first) once.push_back(std::move(members[i]));
    return once;
  }
  // The first name in order of bytes that `known` does not take.
  template <class Known>
  bool FirstUnknown(const Known& known, std::string* unknown) const {
    bool any = false;
    for (const simdjson::dom::key_value_pair member : simdjson::dom::object(value_))
      if (!known(member.key) && (!any || member.key < std::string_view(*unknown))) {
        *unknown = std::string(member.key);
        any = true;
      }
    return any;
  }

  json AsValue() const { return set_ ? AsNlohmann(value_) : json(nullptr); }
  // The value written by simdjson, without spaces.
  std::string minified() const { return set_ ? simdjson::to_string(value_) : std::string("null"); }

 private:
  using Kind = simdjson::dom::element_type;
  static constexpr std::size_t kWalked = 4;
  Kind Type() const { return set_ ? value_.type() : Kind::NULL_VALUE; }
  // A value other than a list has none, and is not changed for it (a view of null may be
  // shared by the reads going on at once).
  const std::shared_ptr<const std::vector<JsonView>>& Elements() const {
    static const std::shared_ptr<const std::vector<JsonView>> kNone = std::make_shared<const std::vector<JsonView>>();
    if (!is_array()) return kNone;
    if (!elements_) {
      auto list = std::make_shared<std::vector<JsonView>>();
      for (const simdjson::dom::element element : simdjson::dom::array(value_)) list->emplace_back(element);
      elements_ = std::move(list);
    }
    return elements_;
  }

  simdjson::dom::element value_;
  bool set_ = false;
  mutable std::shared_ptr<const std::vector<JsonView>> elements_;
};

class JsonView::const_iterator {
 public:
  const_iterator() = default;
  const_iterator(std::shared_ptr<const std::vector<JsonView>> list, std::size_t index)
      : list_(std::move(list)), index_(index) {}
  explicit const_iterator(const JsonView& one) : one_(one), single_(true) {}
  const JsonView& operator*() const { return single_ ? one_ : (*list_)[index_]; }
  const JsonView* operator->() const { return &**this; }
  const_iterator& operator++() {
    if (single_) single_ = false;
    else ++index_;
    return *this;
  }
  bool operator==(const const_iterator& other) const {
    if (AtEnd() || other.AtEnd()) return AtEnd() == other.AtEnd();
    return single_ == other.single_ && list_ == other.list_ && index_ == other.index_;
  }
  bool operator!=(const const_iterator& other) const { return !(*this == other); }

 private:
  bool AtEnd() const { return !single_ && (!list_ || index_ >= list_->size()); }
  std::shared_ptr<const std::vector<JsonView>> list_;
  std::size_t index_ = 0;
  JsonView one_;
  bool single_ = false;
};

JsonView::const_iterator JsonView::begin() const { return const_iterator(Elements(), 0); }
JsonView::const_iterator JsonView::end() const { return const_iterator(); }
JsonView::const_iterator JsonView::find(std::string_view key) const {
  if (!is_object()) return end();
  bool found = false;
  simdjson::dom::element last;
  for (const simdjson::dom::key_value_pair member : simdjson::dom::object(value_))
    if (member.key == key) {
      last = member.value;
      found = true;
    }
  return found ? const_iterator(JsonView(last)) : end();
}
bool JsonView::contains(std::string_view key) const { return find(key) != end(); }

template <class Known>
bool FirstUnknownKey(const JsonView& object, const Known& known, std::string* unknown) {
  return object.FirstUnknown(known, unknown);
}

// A value as nlohmann's, for what reads only those: a solid's description, a message's quote.
const json& AsNlohmann(const json& value) { return value; }
json AsNlohmann(const JsonView& value) { return value.AsValue(); }

// The model file's own objects, read with the host's strict JSON checks, from nlohmann's values
// or from views of a document simdjson parsed.
template <class Json>
class ReaderOf : public JsonReader {
 public:
  using json = Json;
  ReaderOf(std::string* error, std::vector<std::string>* dropped) : JsonReader(error), dropped_(dropped) {}

  bool Parameters(const json& object, const JsonPlace& where, std::vector<Parameter>* out) {
    auto it = object.find("parameters");
    if (it == object.end()) return true;
    if (!it->is_array()) return Fail(where, "\"parameters\" must be a list");
    // The names so far, letters folded: each name is looked up once, however long the list.
    NameIndex names;
    for (size_t k = 0; k < out->size(); ++k) names.Add((*out)[k].name, k);
    for (size_t i = 0; i < it->size(); ++i) {
      const json& p = (*it)[i];
      const JsonPlace at(where, "parameters", i);
      if (!Keys(p, at, {"name", "type", "value", "written"})) return false;
      Parameter param;
      std::string type_name;
      if (!Name(p, "name", at, &param.name, true) || !Text(p, "type", at, &type_name, true) ||
          !Bool(p, "written", at, &param.written))
        return false;
      if (param.name.empty() || param.name.size() > kMaxNameLength)
        return Fail(at, "a parameter name has 1 to 31 characters");
      if (!ParamTypeFromName(type_name, &param.value.type)) return Fail(at, "unknown parameter type \"" + type_name + "\"");
      auto value = p.find("value");
      if (value == p.end()) return Fail(at, "missing \"value\"");
      switch (param.value.type) {
        case ParamType::Real:
          if (!value->is_number()) return Fail(at, "a real parameter needs a number");
          param.value.real = value->template get<double>();
          break;
        case ParamType::Integer:
          if (!IsInt(*value)) return Fail(at, "an integer parameter needs a whole number an int holds");
          param.value.integer = value->template get<int>();
          break;
        case ParamType::Boolean:
          if (!value->is_boolean()) return Fail(at, "a boolean parameter needs true or false");
          param.value.boolean = value->template get<bool>();
          break;
        case ParamType::String:
          if (!value->is_string()) return Fail(at, "a string parameter needs a text");
          param.value.text = value->template get<std::string>();
          // Characters, as the host's string value holds them (a Chinese text takes 3 bytes
          // a character in the file).
          if (win32::Utf8ToWide(param.value.text).size() > kMaxStringParamLength)
            return Fail(at, "a string parameter holds at most 80 characters");
          break;
      }
      if (names.Find(param.name) != NameIndex::kNone) return Fail(at, "parameter \"" + param.name + "\" twice");
      names.Add(param.name, out->size());
      out->push_back(std::move(param));
    }
    return true;
  }

  bool Item(const json& j, const JsonPlace& at, GeomItem* item) {
    if (!Keys(j, at,
              {"id", "type", "name", "origin", "direction", "x", "y", "surface", "curve", "diameter", "box", "outline",
               "follows", "on", "rest", "made_on"}))
      return false;
    if (auto follows = j.find("follows"); follows != j.end()) {
      if (!follows->is_array() || follows->size() != 2 || !IsInt((*follows)[0]) || !IsInt((*follows)[1]) ||
          (*follows)[0].template get<int>() <= 0 || (*follows)[1].template get<int>() < 0)
        return Fail(at, "\"follows\" is [the component feature's id, its member's id or 0]");
      item->outline_feature = (*follows)[0].template get<int>();
      item->outline_member = (*follows)[1].template get<int>();
    }
    std::string type_name;
    if (!Int(j, "id", at, &item->id, true) || !Text(j, "type", at, &type_name, true) ||
        !Name(j, "name", at, &item->name, false) || !Vector(j, "origin", at, &item->origin) ||
        !Vector(j, "direction", at, &item->direction) || !Vector(j, "x", at, &item->x_axis) ||
        !Vector(j, "y", at, &item->y_axis) || !Surface(j, "surface", at, &item->surface) ||
        !Curve(j, "curve", at, &item->curve) || !Number(j, "diameter", at, &item->diameter, false))
      return false;
    if (!ItemTypeFromName(type_name, &item->type) || item->type == ItemType::Feature)
      return Fail(at, "unknown item type \"" + type_name + "\"");
    if (item->curve != CurveKind::None && item->type != ItemType::Curve)
      return Fail(at, "only a curve has a \"curve\" kind");
    if (item->outline_feature && item->type != ItemType::Quilt) return Fail(at, "only a quilt closes off an outline");
    if (auto box = j.find("box"); box != j.end()) {
      if (item->type != ItemType::Quilt) return Fail(at, "only a quilt has a \"box\"");
      const JsonPlace bat(at, "box");
      if (!Keys(*box, bat, {"min", "max"}) || !Vector(*box, "min", bat, &item->extent.min) ||
          !Vector(*box, "max", bat, &item->extent.max))
        return false;
      item->extent.valid = true;
    }
    if (auto outline = j.find("outline"); outline != j.end() && !Outline(*outline, JsonPlace(at, "outline"), item)) return false;
    if (!Text(j, "on", at, &item->on, false)) return false;
    int axis = 0;
    bool max_side = false;
    if (j.find("on") != j.end() && !BoxFaceFromName(item->on, &axis, &max_side))
      return Fail(at, "an item lies on a face \"+x\" ... \"-z\", not \"" + item->on + "\"");
    if (auto made_on = j.find("made_on"); made_on != j.end() && !MadeOn(*made_on, JsonPlace(at, "made_on"), item))
      return false;
    if (auto rest = j.find("rest"); rest != j.end()) {
      const JsonPlace rat(at, "rest");
      ItemRest& unturned = item->rest.Edit();
      unturned = {item->origin, item->direction, item->x_axis, item->y_axis};
      if (!Keys(*rest, rat, {"origin", "direction", "x", "y"}) || !Vector(*rest, "origin", rat, &unturned.origin) ||
          !Vector(*rest, "direction", rat, &unturned.direction) || !Vector(*rest, "x", rat, &unturned.x) ||
          !Vector(*rest, "y", rat, &unturned.y))
        return false;
      item->turned = true;
    }
    return true;
  }

  // The items of its model a designer's datum was made on (their kinds are checked once every
  // feature is read): a point's surface; a coordinate system's origin, a point or two planes,
  // and two of its axes, each along an item (a plane or an axis, maybe turned round) or a fixed
  // direction.
  bool MadeOn(const json& j, const JsonPlace& at, GeomItem* item) {
    if (!j.is_object()) return Fail(at, "\"made_on\" is an object");
    DatumBasis& basis = item->made_on.Edit();
    const auto id = [&](const json& v, int* out) {
      if (!IsInt(v) || v.template get<int>() <= 0) return Fail(at, "an item id is a positive whole number");
      *out = v.template get<int>();
      return true;
    };
    if (item->type == ItemType::Point) {
      if (!Keys(j, at, {"surface"})) return false;
      const auto surface = j.find("surface");
      return surface != j.end() ? id(*surface, &basis.surface) : Fail(at, "a point is made on a \"surface\"");
    }
    if (item->type != ItemType::Csys) return Fail(at, "only a point or a coordinate system is made on other items");
    if (!Keys(j, at, {"origin", "x", "y", "z"})) return false;
    const auto origin = j.find("origin");
    if (origin == j.end() || !origin->is_array() || origin->empty() || origin->size() > 2)
      return Fail(at, "\"origin\" is a point's id or two planes' ids");
    for (const json& v : *origin)
      if (!id(v, &basis.origin.emplace_back())) return false;
    size_t given = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const char key[2] = {static_cast<char>('x' + axis), '\0'};
      const auto direction = j.find(key);
      if (direction == j.end()) continue;
      if (given == 2) return Fail(at, "a coordinate system is made on two of its axes");
      DatumDirection& d = basis.axes[given++];
      d.axis = axis;
      const JsonPlace dat(at, key);
      if (!Keys(*direction, dat, {"item", "along", "reverse"}) || !Bool(*direction, "reverse", dat, &d.reverse))
        return false;
      const auto along = direction->find("along");
      const auto of = direction->find("item");
      if ((along == direction->end()) == (of == direction->end()))
        return Fail(dat, "an axis goes along an \"item\" or a fixed direction (\"along\")");
      if (of != direction->end() && !id(*of, &d.item)) return false;
      if (along != direction->end() && !Vector(*direction, "along", dat, &d.along)) return false;
    }
    if (given != 2) return Fail(at, "a coordinate system is made on two of its axes");
    return true;
  }

  // The components a quilt closes off: "all", or 1 to 16 feature ids, each once, and the
  // clearance around them (0 to 100 mm).
  bool Outline(const json& j, const JsonPlace& at, GeomItem* item) {
    if (item->type != ItemType::Quilt) return Fail(at, "only a quilt closes off an outline");
    if (!Keys(j, at, {"components", "clearance", "tight", "travel"})) return false;
    const auto components = j.find("components");
    item->outline_all =
        components != j.end() && components->is_string() && components->template get<std::string>() == "all";
    if (!item->outline_all &&
        (components == j.end() || !components->is_array() || components->empty() || components->size() > 16))
      return Fail(at, "\"components\" is \"all\" or a list of 1 to 16 component feature ids");
    static const json kNone;
    for (const json& id : item->outline_all ? kNone : *components) {
      if (!id.is_number_integer() || id.template get<long long>() <= 0 || id.template get<long long>() > 2147483647)
        return Fail(at, "a component feature id is a positive whole number");
      if (std::find(item->outline.begin(), item->outline.end(), id.template get<int>()) != item->outline.end())
        return Fail(at, "component " + std::to_string(id.template get<int>()) + " twice");
      item->outline.push_back(id.template get<int>());
    }
    if (!Number(j, "clearance", at, &item->clearance, false)) return false;
    if (!(item->clearance >= 0 && item->clearance <= 100)) return Fail(at, "a clearance lies between 0 and 100 mm");
    return Tight(j, at, item) && Travel(j, at, item);
  }

  // Of the components a quilt closes off, some (`key` of the outline, or of its travel): 1 to 16
  // of its ids, each once.
  bool ClosedOffIds(const json& list, const JsonPlace& at, const char* key, const GeomItem& item,
                    std::vector<int>* ids) {
    if (!list.is_array() || list.empty() || list.size() > 16)
      return Fail(at, std::string("\"") + key + "\" is a list of 1 to 16 component feature ids");
    for (const json& id : list) {
      if (!id.is_number_integer() || id.template get<long long>() <= 0 || id.template get<long long>() > 2147483647)
        return Fail(at, "a component feature id is a positive whole number");
      const int wanted = id.template get<int>();
      if (std::find(ids->begin(), ids->end(), wanted) != ids->end())
        return Fail(at, "component " + std::to_string(wanted) + " twice");
      if (!item.outline_all && std::find(item.outline.begin(), item.outline.end(), wanted) == item.outline.end())
        return Fail(at, "component " + std::to_string(wanted) + " is not one the quilt closes off");
      ids->push_back(wanted);
    }
    return true;
  }

  // Of the components a quilt closes off, those it closes off at their own size.
  bool Tight(const json& j, const JsonPlace& at, GeomItem* item) {
    const auto tight = j.find("tight");
    return tight == j.end() || ClosedOffIds(*tight, at, "tight", *item, &item->tight);
  }

  // Of the components a quilt closes off, those that travel: 1 to 16 of its ids, the
  // direction they go and the dimension of the assembly that says how far.
  bool Travel(const json& j, const JsonPlace& at, GeomItem* item) {
    const auto travel = j.find("travel");
    if (travel == j.end()) return true;
    const JsonPlace tat(at, "travel");
    if (!travel->is_object()) return Fail(tat, "\"travel\" must be {\"components\", \"along\", \"dimension\"}");
    if (!Keys(*travel, tat, {"components", "groups", "descriptions", "along", "dimension"}) ||
        !Vector(*travel, "along", tat, &item->travel_along) ||
        !Text(*travel, "dimension", tat, &item->travel_dimension, true))
      return false;
    if (item->travel_dimension.empty()) return Fail(tat, "the travel's length is a dimension, named by its symbol");
    if (!(std::fabs(item->travel_along[0]) + std::fabs(item->travel_along[1]) + std::fabs(item->travel_along[2]) > 0))
      return Fail(tat, "\"along\" is a direction, not [0, 0, 0]");
    const auto components = travel->find("components");
    static const json kNone;
    if (!ClosedOffIds(components == travel->end() ? kNone : *components, tat, "components", *item, &item->travel))
      return false;
    return TravelNames(*travel, tat, "groups", "UDF", "UDF names", 31, true, &item->travel_groups) &&
           TravelNames(*travel, tat, "descriptions", "description", "model descriptions", 79, false,
                       &item->travel_descriptions);
  }

  // A travel's list `key` of names (1 to 16, each once, of 1 to `longest` characters; upper
  // case when `upper`), when it is there.
  bool TravelNames(const json& travel, const JsonPlace& tat, const char* key, const char* one, const char* many,
                   size_t longest, bool upper, std::vector<std::string>* names) {
    const auto list = travel.find(key);
    if (list == travel.end()) return true;
    if (!list->is_array() || list->empty() || list->size() > 16)
      return Fail(tat, std::string("\"") + key + "\" is a list of 1 to 16 " + many);
    for (const json& name : *list) {
      if (!name.is_string() || name.template get<std::string>().empty() ||
          name.template get<std::string>().size() > longest)
        return Fail(tat, std::string("a name in \"") + key + "\" is a text of 1 to " + std::to_string(longest) +
                             " characters");
      std::string text = name.template get<std::string>();
      if (upper)
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (std::find(names->begin(), names->end(), text) != names->end())
        return Fail(tat, std::string(one) + " " + text + " twice");
      names->push_back(text);
    }
    return true;
  }

  bool Placement(const json& j, const JsonPlace& at, Transform* t) {
    if (!Keys(j, at, {"origin", "x", "y", "z"})) return false;
    if (!Vector(j, "origin", at, &t->origin) || !Vector(j, "x", at, &t->x) || !Vector(j, "y", at, &t->y) ||
        !Vector(j, "z", at, &t->z))
      return false;
    // No solid stands farther out (a placement there would only make the modeller spin).
    for (double c : t->origin)
      if (!(std::fabs(c) <= solid::kMaxLength))
        return Fail(at, "\"origin\" lies beyond " + std::to_string(static_cast<int>(solid::kMaxLength)) +
                            " mm of the assembly's origin");
    return true;
  }

  bool Prompts(const json& j, const char* key, const JsonPlace& at, std::vector<std::string>* out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array()) return Fail(at, std::string("\"") + key + "\" must be a list of prompts");
    for (const auto& t : *it) {
      if (!t.is_string()) return Fail(at, std::string("\"") + key + "\" must be a list of prompts");
      out->push_back(t.template get<std::string>());
    }
    return true;
  }

  bool GroupPlacingOf(const json& j, const JsonPlace& at, GroupPlacing* p) {
    if (!Keys(j, at, {"group", "at", "along", "reverse", "frame", "offsets", "turn", "seat", "stretch", "slide"}) ||
        !Int(j, "group", at, &p->group, true) || !Prompts(j, "at", at, &p->at) ||
        !Text(j, "along", at, &p->along, false) || !Bool(j, "reverse", at, &p->reverse) ||
        !Text(j, "frame", at, &p->frame, false) || !Number(j, "turn", at, &p->turn, false) ||
        !Text(j, "seat", at, &p->seat, false))
      return false;
    if (p->group <= 0) return Fail(at, "a component is placed by a group of a positive id");
    if (p->at.size() > 3) return Fail(at, "\"at\" names one to three references");
    if (auto o = j.find("offsets"); o != j.end()) {
      if (!o->is_object()) return Fail(at, "\"offsets\" must map prompts to distances");
      for (const auto& [prompt, value] : o->items()) {
        if (!value.is_number() || !std::isfinite(value.template get<double>()))
          return Fail(at, "the offset of \"" + prompt + "\" must be a distance");
        p->offsets.emplace_back(prompt, value.template get<double>());
      }
    }
    if (auto st = j.find("stretch"); st != j.end()) {
      const JsonPlace sat(at, "stretch");
      if (!Keys(*st, sat, {"dimension", "from", "to", "measured"}) ||
          !Text(*st, "dimension", sat, &p->stretch, true) || !Text(*st, "from", sat, &p->stretch_from, true) ||
          !Text(*st, "to", sat, &p->stretch_to, true) || !Number(*st, "measured", sat, &p->measured, true))
        return false;
      if (p->stretch.empty()) return Fail(sat, "a length is named by its symbol");
    }
    if (auto sl = j.find("slide"); sl != j.end()) {
      const JsonPlace sat(at, "slide");
      if (!Keys(*sl, sat, {"across", "distance", "plus"}) || !Text(*sl, "across", sat, &p->slide_across, true) ||
          !Number(*sl, "distance", sat, &p->slide, true) || !Text(*sl, "plus", sat, &p->slide_plus, false))
        return false;
      if (p->slide_across.empty()) return Fail(sat, "a slide names the plane it runs square to");
    }
    return true;
  }

  bool ComponentOf(const json& j, const JsonPlace& at, Component* c) {
    if (!Keys(j, at, {"model", "placement", "placed", "constraints", "rest", "group_placing", "when"})) return false;
    if (auto g = j.find("group_placing"); g != j.end() && !GroupPlacingOf(*g, JsonPlace(at, "group_placing"), &c->by_group.Edit()))
      return false;
    if (!Text(j, "model", at, &c->model_name, true) || !Bool(j, "placed", at, &c->placed) ||
        !Text(j, "when", at, &c->when, false))
      return false;
    if (j.contains("when")) {
      ParsedRelation parsed;
      std::string why;
      if (!ParseRelation("_ = " + c->when, &parsed, &why))
        return Fail(at, "the condition \"" + c->when + "\" does not work out: " + why);
    }
    std::string stem = c->model_name;
    auto dot = stem.rfind('.');
    ModelType type;
    if (dot == std::string::npos || !ModelTypeFromExtension(stem.substr(dot), &type) ||
        (type != ModelType::Part && type != ModelType::Assembly) || !IsValidModelName(stem.substr(0, dot)))
      return Fail(at, "a component model is a part or assembly name with its extension, not \"" + c->model_name + "\"");
    if (auto p = j.find("placement"); p != j.end() && !Placement(*p, JsonPlace(at, "placement"), &c->placement)) return false;
    if (auto r = j.find("rest"); r != j.end()) {
      if (!Placement(*r, JsonPlace(at, "rest"), &c->rest)) return false;
      c->turned = true;
    }
    if (auto cs = j.find("constraints"); cs != j.end()) {
      if (!cs->is_array()) return Fail(at, "\"constraints\" must be a list");
      for (size_t i = 0; i < cs->size(); ++i) {
        const JsonPlace cat(at, "constraints", i);
        const json& cj = (*cs)[i];
        if (!Keys(cj, cat,
                  {"type", "asm_ref", "comp_ref", "offset", "offset_dimension", "attributes", "asm_side", "comp_side",
                   "asm_item", "comp_item", "context"}))
          return false;
        Constraint constraint;
        if (!Text(cj, "type", cat, &constraint.type, true) || !Text(cj, "asm_ref", cat, &constraint.asm_ref, false) ||
            !Text(cj, "comp_ref", cat, &constraint.comp_ref, false) ||
            !Number(cj, "offset", cat, &constraint.offset, false) ||
            !Text(cj, "offset_dimension", cat, &constraint.offset_dimension, false) ||
            !Text(cj, "attributes", cat, &constraint.attributes, false) ||
            !Int(cj, "asm_side", cat, &constraint.asm_side, false) ||
            !Int(cj, "comp_side", cat, &constraint.comp_side, false) ||
            !Int(cj, "asm_item", cat, &constraint.asm_item, false) ||
            !Int(cj, "comp_item", cat, &constraint.comp_item, false))
          return false;
        if (constraint.asm_item < 0 || constraint.comp_item < 0) return Fail(cat, "an item's id is 0 or more");
        constraint.offset_set = cj.find("offset") != cj.end();
        if (auto context = cj.find("context"); context != cj.end()) {
          constraint.has_context = true;
          if (!PathOf(*context, JsonPlace(cat, "context"), &constraint.context)) return false;
        }
        ConstraintKind kind;
        if (!ConstraintKindFromName(constraint.type, &kind))
          return Fail(cat, "unknown constraint type \"" + constraint.type + "\"");
        if (cj.find("offset_dimension") != cj.end() && constraint.offset_dimension.empty())
          return Fail(cat, "an offset dimension is named by its symbol");
        if (constraint.asm_side < -1 || constraint.asm_side > 1 || constraint.comp_side < -1 || constraint.comp_side > 1)
          return Fail(cat, "a datum side is 1, 0 or -1");
        c->constraints.push_back(std::move(constraint));
      }
    }
    return true;
  }

  // A feature; its solid's description, when it has one, into *description as nlohmann's value
  // (what the solid is made of is worked out from it), when `description` is given.
  // With `as_written`, the feature the text was written from: a solid description of its text,
  // known to be one the reader takes, is not checked again.
  bool FeatureOf(const json& j, const JsonPlace& at, Feature* f, nlohmann::json* description,
                 const Feature* as_written) {
    if (!Keys(j, at, {"id", "type", "name", "status", "group", "group_name", "parameters", "items", "component",
                      "parents", "references", "solid", "intersect"}))
      return false;
    std::string type_name, status = "active";
    if (!Int(j, "id", at, &f->id, true) || !Text(j, "type", at, &type_name, true) ||
        !Name(j, "name", at, &f->name, false) || !Text(j, "status", at, &status, false) ||
        !Int(j, "group", at, &f->group_id, false) || !Name(j, "group_name", at, &f->group_name, false))
      return false;
    if (f->id <= 0) return Fail(at, "feature ids are positive");
    if (!FeatureTypeFromName(type_name, &f->type)) return Fail(at, "unknown feature type \"" + type_name + "\"");
    if (!FeatureStatusFromName(status, &f->status)) return Fail(at, "unknown feature status \"" + status + "\"");
    if (!Parameters(j, at, &f->parameters)) return false;
    if (auto items = j.find("items"); items != j.end()) {
      if (!items->is_array()) return Fail(at, "\"items\" must be a list");
      for (size_t i = 0; i < items->size(); ++i) {
        GeomItem item;
        if (!Item((*items)[i], JsonPlace(at, "items", i), &item)) return false;
        f->items.push_back(item);
      }
    }
    if (auto parents = j.find("parents"); parents != j.end()) {
      if (!parents->is_array()) return Fail(at, "\"parents\" must be a list of feature ids");
      for (const auto& id : *parents) {
        if (!IsInt(id) || id.template get<int>() <= 0) return Fail(at, "\"parents\" must be a list of feature ids");
        f->parents.push_back(id.template get<int>());
      }
    }
    if (auto refs = j.find("references"); refs != j.end()) {
      if (!refs->is_array()) return Fail(at, "\"references\" must be a list");
      for (size_t i = 0; i < refs->size(); ++i) {
        const json& rj = (*refs)[i];
        const JsonPlace rat(at, "references", i);
        if (!Keys(rj, rat, {"role", "model", "item_type", "item_id", "item_name", "path"})) return false;
        FeatureReference r;
        std::string type_name;
        if (!Text(rj, "role", rat, &r.role, true) || !Text(rj, "model", rat, &r.model, true) ||
            !Text(rj, "item_type", rat, &type_name, true) || !Int(rj, "item_id", rat, &r.item_id, true) ||
            !Text(rj, "item_name", rat, &r.item_name, false))
          return false;
        if (!ItemTypeFromName(type_name, &r.item_type)) return Fail(rat, "unknown item type \"" + type_name + "\"");
        if (auto p = rj.find("path"); p != rj.end()) {
          r.has_path = true;
          if (!PathOf(*p, JsonPlace(rat, "path"), &r.path)) return false;
        }
        f->references.push_back(std::move(r));
      }
    }
    if (auto solid = j.find("solid"); solid != j.end()) {
      // Read back where it was written from a description read before (a text nlohmann's
      // values wrote), a description written the same by simdjson is that text: nlohmann's
      // value of it writes it again. Else its text is what nlohmann's value of it writes.
      std::string text;
      if constexpr (std::is_same_v<Json, JsonView>) {
        if (as_written && !description && AcceptedDescriptions().Known(as_written->solid.stamp()))
          if (std::string written = solid->minified(); as_written->solid == written) text = std::move(written);
      }
      nlohmann::json value;
      if (text.empty()) {
        value = AsNlohmann(*solid);
        text = value.dump();
      }
      const bool checked = as_written && as_written->solid == text && CheckedDescriptions().Known(as_written->solid.stamp());
      if (!checked && value.is_null()) value = AsNlohmann(*solid);
      if (!checked && !CheckSolidDescription(*this, value, JsonPlace(at, "solid"))) return false;
      if (description) *description = std::move(value);
      f->solid = std::move(text);
      AcceptedDescriptions().Add(f->solid.stamp());  // the text of a value read
      CheckedDescriptions().Add(f->solid.stamp());
      if (as_written && !checked && as_written->solid == f->solid.str()) CheckedDescriptions().Add(as_written->solid.stamp());
    }
    if (auto intersect = j.find("intersect"); intersect != j.end() && !IntersectOf(*intersect, JsonPlace(at, "intersect"), f))
      return false;
    auto component = j.find("component");
    if ((component != j.end()) != (f->type == feature_type::kComponent))
      return Fail(at, "a component feature, and only one, has a \"component\"");
    if (component != j.end()) {
      f->component = std::make_unique<Component>();
      if (!ComponentOf(*component, JsonPlace(at, "component"), f->component.get())) return false;
    }
    return true;
  }

  // An assembly cut's parts and the descriptions of the components it cuts them with.
  bool IntersectOf(const json& j, const JsonPlace& at, Feature* f) {
    if (!j.is_object()) return Fail(at, "\"intersect\" is an object");
    if (!Keys(j, at, {"parts", "descriptions"})) return false;
    if (f->type != feature_type::kCut) return Fail(at, "only a cut intersects parts");
    const auto parts = j.find("parts");
    if (parts == j.end() || !parts->is_array() || parts->empty() || parts->size() > 16)
      return Fail(at, "\"parts\" is a list of 1 to 16 component ids");
    for (const json& id : *parts) {
      if (!IsInt(id) || id.template get<int>() <= 0) return Fail(at, "\"parts\" is a list of 1 to 16 component ids");
      if (std::find(f->intersect_parts.begin(), f->intersect_parts.end(), id.template get<int>()) !=
          f->intersect_parts.end())
        return Fail(at, "part " + std::to_string(id.template get<int>()) + " twice");
      f->intersect_parts.push_back(id.template get<int>());
    }
    if (j.find("descriptions") == j.end()) return Fail(at, "\"descriptions\" is required");
    return TravelNames(j, at, "descriptions", "description", "model descriptions", 79, false,
                       &f->intersect_descriptions);
  }

  bool PathOf(const json& j, const JsonPlace& at, RecordedPath* path) {
    if (!Keys(j, at, {"owner", "ids"}) || !Text(j, "owner", at, &path->owner, true)) return false;
    auto ids = j.find("ids");
    if (ids == j.end()) return true;
    if (!ids->is_array()) return Fail(at, "\"ids\" must be a list of ids");
    for (const auto& id : *ids) {
      if (!IsInt(id)) return Fail(at, "\"ids\" must be a list of ids");
      path->ids.push_back(id.template get<int>());
    }
    return true;
  }

  bool GroupOf(const json& j, const JsonPlace& at, UdfGroup* g) {
    if (!Keys(j, at, {"id", "name", "template", "references", "values", "context", "intersections", "features",
                      "dissolved", "cuts"}))
      return false;
    if (!Int(j, "id", at, &g->id, true) || !Name(j, "name", at, &g->name, true) ||
        !Text(j, "template", at, &g->template_path, false) || !Bool(j, "dissolved", at, &g->dissolved))
      return false;
    if (g->id <= 0) return Fail(at, "group ids are positive");
    if (auto refs = j.find("references"); refs != j.end()) {
      if (!refs->is_array()) return Fail(at, "\"references\" must be a list");
      for (size_t i = 0; i < refs->size(); ++i) {
        const json& rj = (*refs)[i];
        const JsonPlace rat(at, "references", i);
        if (!Keys(rj, rat, {"prompt", "model", "item_type", "item_id", "item_name", "path", "external", "end"}))
          return false;
        UdfReference r;
        std::string type_name;
        if (!Text(rj, "prompt", rat, &r.prompt, true) || !Text(rj, "model", rat, &r.model, true) ||
            !Text(rj, "item_type", rat, &type_name, true) || !Int(rj, "item_id", rat, &r.item_id, true) ||
            !Text(rj, "item_name", rat, &r.item_name, false) || !Bool(rj, "external", rat, &r.external))
          return false;
        std::string end;
        if (!Text(rj, "end", rat, &end, false)) return false;
        if (end == "start") r.end = 1;
        else if (end == "end") r.end = 2;
        else if (!end.empty() || rj.find("end") != rj.end()) return Fail(rat, "an edge's end is \"start\" or \"end\"");
        if (!ItemTypeFromName(type_name, &r.item_type)) return Fail(rat, "unknown item type \"" + type_name + "\"");
        if (auto p = rj.find("path"); p != rj.end()) {
          r.has_path = true;
          if (!PathOf(*p, JsonPlace(rat, "path"), &r.path)) return false;
        }
        g->references.push_back(std::move(r));
      }
    }
    if (auto values = j.find("values"); values != j.end()) {
      if (!values->is_array()) return Fail(at, "\"values\" must be a list");
      for (size_t i = 0; i < values->size(); ++i) {
        const json& vj = (*values)[i];
        const JsonPlace vat(at, "values", i);
        if (!Keys(vj, vat, {"symbol", "value", "dimension"})) return false;
        UdfValue v;
        if (!Name(vj, "symbol", vat, &v.symbol, true) || !Number(vj, "value", vat, &v.value, true) ||
            !Int(vj, "dimension", vat, &v.dimension_id, false))
          return false;
        g->values.push_back(std::move(v));
      }
    }
    if (auto context = j.find("context"); context != j.end()) {
      g->has_context = true;
      if (!PathOf(*context, JsonPlace(at, "context"), &g->context)) return false;
    }
    if (auto cuts = j.find("intersections"); cuts != j.end()) {
      if (!cuts->is_array()) return Fail(at, "\"intersections\" must be a list");
      for (size_t i = 0; i < cuts->size(); ++i) {
        const json& ij = (*cuts)[i];
        const JsonPlace iat(at, "intersections", i);
        if (!Keys(ij, iat, {"path", "part", "visibility", "cuts"})) return false;
        UdfIntersection x;
        auto p = ij.find("path");
        if (p == ij.end()) return Fail(iat, "missing \"path\"");
        if (!PathOf(*p, JsonPlace(iat, "path"), &x.path) || !Text(ij, "part", iat, &x.part, false) ||
            !Int(ij, "visibility", iat, &x.visibility, false))
          return false;
        if (auto ids = ij.find("cuts"); ids != ij.end()) {
          if (!ids->is_array()) return Fail(iat, "\"cuts\" must be a list of feature ids");
          for (const auto& id : *ids) {
            if (!IsInt(id) || id.template get<int>() <= 0) return Fail(iat, "\"cuts\" must be a list of feature ids");
            x.cuts.push_back(id.template get<int>());
          }
        }
        g->intersections.push_back(std::move(x));
      }
    }
    if (auto features = j.find("features"); features != j.end()) {
      if (!features->is_array()) return Fail(at, "\"features\" must be a list of ids");
      for (const auto& id : *features) {
        if (!IsInt(id)) return Fail(at, "\"features\" must be a list of ids");
        g->feature_ids.push_back(id.template get<int>());
      }
    }
    if (auto cuts = j.find("cuts"); cuts != j.end()) {
      if (!cuts->is_array()) return Fail(at, "\"cuts\" must be a list of the group's features");
      for (const auto& id : *cuts) {
        if (!IsInt(id)) return Fail(at, "\"cuts\" must be a list of the group's features");
        if (std::find(g->feature_ids.begin(), g->feature_ids.end(), id.template get<int>()) == g->feature_ids.end()) {
          // A cut the group no longer has among its features (written by a host that let a
          // deletion leave it) is a stale entry: dropped and named where the reader may mend.
          if (!dropped_) return Fail(at, "\"cuts\" must be a list of the group's features");
          dropped_->push_back(at.Text() + " (" + g->name + "): the cut " + std::to_string(id.template get<int>()) +
                              " is none of the group's features");
          continue;
        }
        g->cuts.push_back(id.template get<int>());
      }
    }
    return true;
  }

  // Where stale entries are dropped and named, else null: they are refused.
  std::vector<std::string>* dropped() const { return dropped_; }

 private:
  std::vector<std::string>* dropped_ = nullptr;

};

// What a dimension drives (MODEL_FORMAT.md, "Dimensions"): a face of the outline ("+z"), a
// centred size ("x", "xy" ...), a coordinate of a datum or a face measured from a base and a
// datum or face ({"datum" | "face", "along", "base", "from"}), or, for an angle, datums and
// components turned about an axis ({"turn", "components", "about"}). What it names must be
// in the model.
template <class Json>
bool ReadDrives(JsonReader& reader, const Json& j, const JsonPlace& at, Model& model, Dimension* d) {
  const JsonPlace where(at, "drives");
  Drive& drive = d->drive;
  const bool angle = d->kind == DimensionKind::Angular;
  if (j.is_string()) {
    const std::string name = j.template get<std::string>();
    if (angle) return reader.Fail(where, "an angle turns datums or components: {\"turn\", \"about\"}");
    if (BoxFaceFromName(name, &drive.face_axis, &drive.face_max)) {
      drive.kind = DriveKind::Face;
      drive.axis = drive.face_axis;
      drive.positive = drive.face_max;
      return true;
    }
    bool valid = !name.empty() && name.size() <= 3;
    for (char c : name) {
      if (c < 'x' || c > 'z' || drive.size_axes[static_cast<size_t>(c - 'x')]) valid = false;
      else drive.size_axes[static_cast<size_t>(c - 'x')] = true;
    }
    if (!valid)
      return reader.Fail(where, "a dimension drives a face \"+x\" ... \"-z\" or a centred size \"x\", \"xy\" ..., not \"" +
                                    name + "\"");
    drive.kind = DriveKind::Size;
    return true;
  }
  if (!j.is_object()) return reader.Fail(where, "a dimension drives a face, a size, a datum or a turn");
  if (j.find("turn") != j.end() || j.find("components") != j.end() || j.find("stored_components") != j.end() ||
      j.find("about") != j.end()) {
    if (!angle) return reader.Fail(where, "only an angle dimension turns datums or components");
    if (!reader.Keys(j, where, {"turn", "components", "stored_components", "about"}) ||
        !reader.Text(j, "about", where, &drive.about, true))
      return false;
    drive.kind = DriveKind::Turn;
    if (!model.FindItemByName(drive.about, ItemType::Axis))
      return reader.Fail(where, "no axis \"" + drive.about + "\" to turn about");
    if (auto names = j.find("turn"); names != j.end()) {
      if (!names->is_array()) return reader.Fail(where, "\"turn\" must be a list of datum names");
      for (const auto& name : *names) {
        const GeomItem* item = name.is_string() ? FindDrivenDatum(model, name.template get<std::string>()) : nullptr;
        if (!item)
          return reader.Fail(where, "\"turn\" names a datum that is not there: " + JsonReader::Brief(AsNlohmann(name)));
        if (win32::EqualsNoCase(item->name, drive.about) && item->type == ItemType::Axis)
          return reader.Fail(where, "the axis \"" + drive.about + "\" does not turn about itself");
        if (!item->turned)
          model.PlaceItems([item](const Model::ItemWriter& write) {
            GeomItem& turned = write(*item);
            turned.turned = true;
            turned.rest.Edit() = {turned.origin, turned.direction, turned.x_axis, turned.y_axis};
          });
        drive.turned.push_back(name.template get<std::string>());
      }
    }
    if (auto ids = j.find("components"); ids != j.end()) {
      if (!ids->is_array()) return reader.Fail(where, "\"components\" must be a list of component ids");
      for (const auto& id : *ids) {
        const Feature* f = JsonReader::IsInt(id) ? model.FindFeature(id.template get<int>()) : nullptr;
        if (!f || !f->component)
          return reader.Fail(where, "\"components\" names no component " + JsonReader::Brief(AsNlohmann(id)));
        if (!f->component->turned)
          model.NoteComponent(f->id, [](Component& c) {
            c.turned = true;
            c.rest = c.placement;
          });
        drive.components.push_back(id.template get<int>());
      }
    }
    if (auto names = j.find("stored_components"); names != j.end()) {
      if (!names->is_array()) return reader.Fail(where, "\"stored_components\" must be a list of parameter names");
      for (const auto& name : *names) {
        if (!name.is_string() || name.template get<std::string>().empty())
          return reader.Fail(where, "\"stored_components\" must be a list of parameter names");
        drive.stored_components.push_back(name.template get<std::string>());
      }
    }
    return true;
  }
  if (angle) return reader.Fail(where, "an angle turns datums or components: {\"turn\", \"about\"}");
  const bool face = j.find("face") != j.end();
  std::string along, target;
  if (!reader.Keys(j, where, {face ? "face" : "datum", "along", "base", "from"}) ||
      !reader.Text(j, face ? "face" : "datum", where, &target, true) || !reader.Text(j, "along", where, &along, true) ||
      !reader.Number(j, "base", where, &drive.base, false) || !reader.Text(j, "from", where, &drive.from, false))
    return false;
  if (!BoxFaceFromName(along, &drive.axis, &drive.positive))
    return reader.Fail(where, "a dimension drives along \"+x\" ... \"-z\", not \"" + along + "\"");
  if (face) {
    if (!BoxFaceFromName(target, &drive.face_axis, &drive.face_max))
      return reader.Fail(where, "a face is \"+x\" ... \"-z\", not \"" + target + "\"");
    if (drive.face_axis != drive.axis) return reader.Fail(where, "a face moves along its own axis");
    drive.kind = DriveKind::Face;
  } else {
    if (!FindDrivenDatum(model, target))
      return reader.Fail(where, "no axis, coordinate system, plane or point \"" + target + "\"");
    drive.kind = DriveKind::Datum;
    drive.datum = target;
  }
  int from_axis = 0;
  bool from_max = false;
  if (!drive.from.empty()) {
    if (BoxFaceFromName(drive.from, &from_axis, &from_max)) {
      if (from_axis != drive.axis) return reader.Fail(where, "a face is measured from along its own axis");
    } else if (!FindDrivenDatum(model, drive.from)) {
      return reader.Fail(where, "no axis, coordinate system, plane or point \"" + drive.from + "\"");
    }
  }
  return true;
}

// A sheet's views and table: each number a finite one, every area and column of some size,
// each view's projection and section axis one the host draws.
template <class Reader, class Json>
bool ReadSheetViews(Reader& reader, const Json& sheet, DrawingSheet* out) {
  auto finite = [&](const Json& object, const char* key, const JsonPlace& at, double* value, bool required) {
    if (!reader.Number(object, key, at, value, required)) return false;
    if (!std::isfinite(*value) || std::fabs(*value) > 1e6) return reader.Fail(at, std::string("\"") + key + "\" is out of range");
    return true;
  };
  if (auto views = sheet.find("views"); views != sheet.end()) {
    if (!views->is_array()) return reader.Fail("sheet", "\"views\" must be a list of views");
    for (size_t i = 0; i < views->size(); ++i) {
      const Json& v = (*views)[i];
      const JsonPlace at("sheet.views", i);
      DrawingView view;
      if (!reader.Keys(v, at, {"name", "projection", "x", "y", "width", "height", "scale", "fit", "hidden_edges",
                                "references", "balloons", "section"}) ||
          !reader.Name(v, "name", at, &view.name, false) || !reader.Text(v, "projection", at, &view.projection, true) ||
          !finite(v, "x", at, &view.x, true) || !finite(v, "y", at, &view.y, true) ||
          !finite(v, "width", at, &view.width, true) || !finite(v, "height", at, &view.height, true) ||
          !finite(v, "scale", at, &view.scale, false))
        return false;
      if (v.contains("hidden_edges") && !reader.Bool(v, "hidden_edges", at, &view.hidden_edges)) return false;
      if (v.contains("references") && !reader.Bool(v, "references", at, &view.references)) return false;
      if (v.contains("fit") && !reader.Bool(v, "fit", at, &view.fit)) return false;
      if (v.contains("balloons") && !reader.Bool(v, "balloons", at, &view.balloons)) return false;
      if (view.fit && view.scale != 0) return reader.Fail(at, "a view that fits its area has no scale of its own");
      if (view.projection != "front" && view.projection != "top" && view.projection != "right" && view.projection != "iso")
        return reader.Fail(at, "a view's projection is \"front\", \"top\", \"right\" or \"iso\", not \"" + view.projection + "\"");
      if (!(view.width > 0) || !(view.height > 0) || view.scale < 0 || view.scale > 1000)
        return reader.Fail(at, "a view's area has a width and a height above 0 and its scale lies from 0 (the sheet's) to 1000");
      if (auto section = v.find("section"); section != v.end()) {
        const JsonPlace sat(at, "section");
        if (!reader.Keys(*section, sat, {"axis", "offset", "through_holes"}) ||
            !reader.Text(*section, "axis", sat, &view.section_axis, true) ||
            !finite(*section, "offset", sat, &view.section_offset, false))
          return false;
        if (section->contains("through_holes") &&
            !reader.Bool(*section, "through_holes", sat, &view.section_through_holes))
          return false;
        if (view.section_axis != "x" && view.section_axis != "y" && view.section_axis != "z")
          return reader.Fail(sat, "a section's axis is \"x\", \"y\" or \"z\"");
        view.has_section = true;
      }
      out->views.push_back(std::move(view));
    }
  }
  if (auto table = sheet.find("table"); table != sheet.end()) {
    DrawingTable& t = out->table;
    if (!reader.Keys(*table, "sheet.table", {"x", "y", "row_height", "upward", "columns"}) ||
        !finite(*table, "x", "sheet.table", &t.x, true) || !finite(*table, "y", "sheet.table", &t.y, true) ||
        !finite(*table, "row_height", "sheet.table", &t.row_height, false))
      return false;
    if (!(t.row_height >= 3)) return reader.Fail("sheet.table", "a table's rows are 3 mm high or more");
    if (table->contains("upward") && !reader.Bool(*table, "upward", "sheet.table", &t.upward)) return false;
    auto columns = table->find("columns");
    if (columns == table->end() || !columns->is_array() || columns->empty())
      return reader.Fail("sheet.table", "a table has a list of columns");
    for (size_t i = 0; i < columns->size(); ++i) {
      const Json& c = (*columns)[i];
      const JsonPlace at("sheet.table.columns", i);
      TableColumn column;
      if (!reader.Keys(c, at, {"title", "kind", "parameter", "width"}) || !reader.Text(c, "title", at, &column.title, true) ||
          !reader.Text(c, "kind", at, &column.kind, false) || !reader.Text(c, "parameter", at, &column.parameter, false) ||
          !finite(c, "width", at, &column.width, false))
        return false;
      if (column.kind != "parameter" && column.kind != "mass" && column.kind != "quantity" && column.kind != "index" &&
          column.kind != "model")
        return reader.Fail(at, "a column's kind is \"parameter\", \"mass\", \"quantity\", \"index\" or \"model\"");
      if ((column.kind == "parameter") != !column.parameter.empty())
        return reader.Fail(at, "a column of kind \"parameter\" names its parameter, and only such a column does");
      if (!(column.width > 0)) return reader.Fail(at, "a column is wider than 0");
      t.columns.push_back(std::move(column));
    }
    t.valid = true;
  }
  return true;
}

// A fixed direction an axis of a designer's coordinate system goes along: finite, of some length.
bool DatumDirectionFits(const Vec3& v, std::string* why) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (std::isfinite(length) && length > 1e-12) return true;
  *why = "an axis goes along a direction of some length";
  return false;
}

// A datum point the designer could have made stands where the datum point tool takes one (a
// point of a datum point feature that no group placed: what a template or the designer made,
// within the solids' reach, DatumPointFits), and what a designer's datum was made on is there
// and of its kind. Points that groups placed stand where their references put them, and are
// left to them.
bool DesignerDatumReads(const Model& model, const Feature& f, const GeomItem& item, std::string* why) {
  if (f.type == feature_type::kDatumPoint && f.group_id == 0 && item.type == ItemType::Point &&
      !DatumPointFits(item.origin, why))
    return false;
  const DatumBasis& on = *item.made_on;
  if (on.empty()) return true;
  const auto kind = [&](int id, const char* what, bool (*fits)(const GeomItem&)) {
    const GeomItem* found = model.FindItem(id);
    if (found && found != &item && fits(*found)) return true;
    *why = "made on " + std::to_string(id) + ", which is no " + what + " of the model";
    return false;
  };
  const auto plane = [](const GeomItem& i) {
    return i.type == ItemType::Surface && SurfaceKindOf(i) == SurfaceKind::Plane;
  };
  const auto surface = [](const GeomItem& i) {
    return i.type == ItemType::Surface &&
           (SurfaceKindOf(i) == SurfaceKind::Plane || SurfaceKindOf(i) == SurfaceKind::Cylinder);
  };
  const auto point = [](const GeomItem& i) { return i.type == ItemType::Point; };
  const auto direction = [](const GeomItem& i) {
    return i.type == ItemType::Axis || (i.type == ItemType::Surface && SurfaceKindOf(i) == SurfaceKind::Plane);
  };
  if (on.surface) return kind(on.surface, "plane or cylinder", surface);
  if (on.origin.size() == 1 ? !kind(on.origin[0], "point", point)
                            : !kind(on.origin[0], "plane", plane) || !kind(on.origin[1], "plane", plane))
    return false;
  if (on.axes[0].axis == on.axes[1].axis) {
    *why = "made on one axis twice";
    return false;
  }
  for (const DatumDirection& d : on.axes)
    if (d.item ? !kind(d.item, "plane or axis", direction) : !DatumDirectionFits(d.along, why)) return false;
  return true;
}

// A number as a message quotes it.
std::string Quoted(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// An outline within the solids' reach of the model's origin. Its faces may stand crossed: a
// mirrored part's dimensions drive them so, and its solid is its features'; a plate's sizes
// are its dimensions' (DimensionTakes).
bool BoxReads(const Box& box, std::string* why) {
  static const char* const kAxes[] = {"x", "y", "z"};
  for (size_t axis = 0; axis < 3; ++axis)
    for (const double c : {box.min[axis], box.max[axis]})
      if (!(std::fabs(c) <= solid::kMaxLength)) {
        *why = std::string("the outline's ") + kAxes[axis] + " " + Quoted(c) + " lies beyond " +
               Quoted(solid::kMaxLength) + " mm of the model's origin";
        return false;
      }
  return true;
}

// Where a text written from a model holds that model's relations: the member
// `,\n  "relations": [...]` whose list holds the texts as JSON writes them (each character as
// it is but a quote and a backslash, escaped; a text beyond ASCII only where the library takes
// it as a JSON text, valid UTF-8), standing where a member of the model's object begins and
// ends (the top value an object, a value before the member, a comma or the object's end after
// it). The text is then a JSON document just when it is one without that member, and reads as
// that document with the member's list of texts: [*begin, *end) is the member.
bool HoldsRelations(const std::string& text, const std::vector<std::string>& relations, size_t* begin, size_t* end) {
  static constexpr std::string_view kMember = ",\n  \"relations\": ";
  if (relations.empty()) return false;
  const size_t at = text.find(kMember);
  if (at == std::string::npos) return false;
  size_t p = at + kMember.size();
  const auto next = [&](char c) {
    if (p >= text.size() || text[p] != c) return false;
    ++p;
    return true;
  };
  if (!next('[')) return false;
  for (size_t i = 0; i < relations.size(); ++i) {
    if (i > 0 && !(next(',') && next(' '))) return false;
    const size_t quote = p;
    if (!next('"')) return false;
    bool ascii = true;
    for (const char c : relations[i]) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20) return false;  // written as an escape of its own
      if (byte >= 0x80) ascii = false;
      if ((c == '"' || c == '\\') && !next('\\')) return false;
      if (!next(c)) return false;
    }
    if (!next('"')) return false;
    const auto from = text.begin() + static_cast<std::ptrdiff_t>(quote);
    if (!ascii && !json::accept(from, from + static_cast<std::ptrdiff_t>(p - quote))) return false;
  }
  if (!next(']')) return false;
  static constexpr const char* kSpace = " \t\n\r";
  const size_t first = text.find_first_not_of(kSpace, text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0);
  const size_t before = at == 0 ? std::string::npos : text.find_last_not_of(kSpace, at - 1);
  const size_t after = text.find_first_not_of(kSpace, p);
  if (first == std::string::npos || text[first] != '{' || before == std::string::npos || before == first ||
      after == std::string::npos || (text[after] != ',' && text[after] != '}') || !JsonReader::AtFirstLevel(text, at))
    return false;
  *begin = at;
  *end = p;
  return true;
}

// Builds a model file's document as the library's parser does (its own document builder, fed
// the same events), but for the elements of the top object's "features" and "groups" lists:
// each element, once whole, is handed to `take` with its list and its place there and dropped,
// and the list stays empty in the document. An assembly's components and the groups that
// placed them, most of its file, never stand in memory as values all at once. A second member
// of one of those names starts its list again (`restart`): the document keeps the last of two
// members of one name. A list or an object opened deeper than `max_depth` levels ends the parse
// (deeper_ then set), so that no document of a text nested too deep is built: in a JSON
// document the brackets outside texts are its lists and objects, so that a text parsed whole
// nests no deeper than JsonReader::NestsDeeperThan measures.
enum class ListApart { kNone, kFeatures, kGroups };
template <class Take, class Restart>
class ListsApart {
 public:
  using Dom = nlohmann::detail::json_sax_dom_parser<json>;
  ListsApart(json* doc, Take take, Restart restart, int max_depth)
      : doc_(*doc, false), take_(take), restart_(restart), max_depth_(max_depth) {}

  // Whether the parse ended at a list or an object opened deeper than the limit.
  bool deeper() const { return deeper_; }

  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(json::number_integer_t value) { return Value(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Value(value); }
  bool number_float(json::number_float_t value, const json::string_t&) { return Value(value); }
  bool string(json::string_t& value) { return Value(value); }
  bool binary(json::binary_t& value) { return Value(std::move(value)); }
  bool start_object(std::size_t size) { return Open(size, false); }
  bool start_array(std::size_t size) { return Open(size, true); }
  bool end_object() { return Close(false); }
  bool end_array() { return Close(true); }
  bool key(json::string_t& name) {
    if (element_depth_ > 0) return element_->key(name);
    if (depth_ == 1)
      list_next_ = name == "features" ? ListApart::kFeatures : name == "groups" ? ListApart::kGroups : ListApart::kNone;
    return doc_.key(name);
  }
  template <class Exception>
  bool parse_error(std::size_t at, const std::string& token, const Exception& error) {
    return doc_.parse_error(at, token, error);
  }

 private:
  bool InList() const { return in_list_ != ListApart::kNone && depth_ == 2 && element_depth_ == 0; }
  template <class V>
  bool Value(V&& value) {
    if (element_depth_ > 0) return Forward(*element_, std::forward<V>(value));
    if (InList()) {
      take_(in_list_, json(std::forward<V>(value)), index_++);
      return true;
    }
    if (depth_ == 1) list_next_ = ListApart::kNone;
    return Forward(doc_, std::forward<V>(value));
  }
  bool Open(std::size_t size, bool list) {
    if (depth_ + element_depth_ >= max_depth_) {
      deeper_ = true;
      return false;
    }
    if (element_depth_ == 0 && InList()) {
      element_value_ = json();
      element_.emplace(element_value_, false);
    }
    if (element_.has_value()) {
      ++element_depth_;
      return list ? element_->start_array(size) : element_->start_object(size);
    }
    if (depth_ == 1) {
      in_list_ = list ? list_next_ : ListApart::kNone;
      list_next_ = ListApart::kNone;
      if (in_list_ != ListApart::kNone) {
        index_ = 0;
        restart_(in_list_);
      }
    }
    ++depth_;
    return list ? doc_.start_array(size) : doc_.start_object(size);
  }
  bool Close(bool list) {
    if (element_depth_ > 0) {
      const bool closed = list ? element_->end_array() : element_->end_object();
      if (--element_depth_ == 0) {
        element_.reset();
        take_(in_list_, std::move(element_value_), index_++);
      }
      return closed;
    }
    if (--depth_ == 1) in_list_ = ListApart::kNone;
    return list ? doc_.end_array() : doc_.end_object();
  }
  template <class V>
  static bool Forward(Dom& dom, V&& value) {
    if constexpr (std::is_same_v<std::decay_t<V>, std::nullptr_t>) return dom.null();
    else if constexpr (std::is_same_v<std::decay_t<V>, bool>) return dom.boolean(value);
    else if constexpr (std::is_same_v<std::decay_t<V>, json::number_integer_t>) return dom.number_integer(value);
    else if constexpr (std::is_same_v<std::decay_t<V>, json::number_unsigned_t>) return dom.number_unsigned(value);
    else if constexpr (std::is_same_v<std::decay_t<V>, json::number_float_t>) return dom.number_float(value, {});
    else if constexpr (std::is_same_v<std::decay_t<V>, json::string_t>) return dom.string(value);
    else return dom.binary(value);
  }

  Dom doc_;
  Take take_;
  Restart restart_;
  std::optional<Dom> element_;
  json element_value_;
  int max_depth_;
  bool deeper_ = false;
  int depth_ = 0;
  int element_depth_ = 0;
  ListApart list_next_ = ListApart::kNone;
  ListApart in_list_ = ListApart::kNone;
  std::size_t index_ = 0;
};

// The reading of one model file, step by step: each step reads one part of the document into
// the model, or checks what the parts read before it name, and refuses the file (false, the
// reader's error saying where and why) at the first fault.
template <class Json>
class ModelRead {
 public:
  using json = Json;
  using Reader = ReaderOf<Json>;
  ModelRead(Model* model, std::string* error, std::vector<std::string>* dropped, const ParseHints& hints)
      : model_(model), error_(error), reader_(error, dropped), dropped_(dropped), hints_(hints) {}

  // Whether the read failed only because simdjson did not take the text (nothing read yet).
  bool refused_by_parser() const { return refused_by_parser_; }

  bool Run(const std::string& text) {
    return Document(text) && Head() && Features() && FeatureLinks() && Dimensions() && ConstraintOffsets() &&
           Relations() && Layers() && Groups() && GroupPlacings() && ShownModels() && Sheet() && Mass() && Outline() &&
           ItemsOnFaces() && LayerIds();
  }

 private:
  // The text within the size and nesting limits, a JSON document of the model's keys.
  bool Document(const std::string& text) {
    if (text.size() > kMaxModelFileBytes)
      return reader_.Fail("model file", "larger than " + std::to_string(kMaxModelFileBytes) + " bytes");
    // A text nested too deep is refused for that, whether or not it is a JSON document.
    bool too_deep = false, parsed = false;
    // A text written from the model at hand holds its relations, most of the characters of
    // many a model's file, as that model holds them: where the text is shown to, the rest is
    // parsed and the relations are that model's texts. The member's list of texts nests two
    // deep, so that the rest nests too deep just when the text does.
    // simdjson parses the texts at a small part of that cost: its document holds them.
    size_t begin = 0, end = 0;
    if (!std::is_same_v<Json, JsonView> && hints_.written &&
        HoldsRelations(text, hints_.written->relations(), &begin, &end)) {
      std::string rest;
      rest.reserve(text.size() - (end - begin));
      rest.append(text, 0, begin).append(text, end, std::string::npos);
      parsed = Parse(rest, &too_deep);
      relations_written_ = parsed && doc_.find("relations") == doc_.end();
      // A second member of that name: which of the two the document holds is the library's.
      if (parsed && !relations_written_) parsed = Parse(text, &too_deep);
    } else {
      parsed = Parse(text, &too_deep);
    }
    // A text simdjson does not take is left to nlohmann's parser, which judges and words it.
    if constexpr (std::is_same_v<Json, JsonView>) {
      if (!parsed) {
        refused_by_parser_ = true;
        return false;
      }
    }
    if (too_deep)
      return reader_.Fail("model file",
                          "lists and objects nested deeper than " + std::to_string(kMaxFileNesting) + " levels");
    if (!parsed) return reader_.Fail("model file", "not a JSON document: " + JsonReader::SyntaxError(text));
    return reader_.Keys(doc_, "model",
                        {"format", "name", "type", "parameters", "features", "dimensions", "relations", "layers",
                         "groups", "box", "models", "mass", "sheet"});
  }

  // The document of a text within the nesting limit, its features read into read_: by simdjson
  // (false for a text it does not take), or by nlohmann's parser as it parses (ListsApart, its
  // groups read into read_groups_ too; *too_deep when the text nests deeper than the limit,
  // false for a text that is no JSON document). A text nlohmann's parser refuses is measured whole, so that one nested too deep
  // is refused for that wherever its syntax fails.
  bool Parse(const std::string& text, bool* too_deep) {
    *too_deep = false;
    read_.clear();
    const auto take = [this](const json& element, std::size_t i) {
      ReadFeature& read = read_.emplace_back();
      read.feature = std::make_unique<Feature>();
      const Feature* as_written =
          hints_.written && i < hints_.written->features().size() ? hints_.written->features()[i] : nullptr;
      Reader reader(&read.error, dropped_);
      if (!reader.FeatureOf(element, JsonPlace("features", i), read.feature.get(),
                            hints_.keep_descriptions ? &read.description : nullptr, as_written) &&
          read.error.empty())
        read.error = "features[" + std::to_string(i) + "]: refused";
    };
    if constexpr (std::is_same_v<Json, JsonView>) {
      // The whole document at once, which simdjson keeps compact; its features read from it.
      simdjson::dom::element root;
      if (!parser_) parser_ = std::make_unique<simdjson::dom::parser>();
      if (parser_->allocate(text.size(), kMaxFileNesting) != simdjson::SUCCESS ||
          parser_->parse(text).get(root) != simdjson::SUCCESS || root.type() != simdjson::dom::element_type::OBJECT)
        return false;
      doc_ = JsonView(root);
      const auto features = doc_.find("features");
      if (features != doc_.end() && features->is_array()) {
        std::size_t i = 0;
        for (const JsonView& element : *features) take(element, i++);
      }
      return true;
    } else {
      // A group is read as it comes too, what it names checked once the model's features are
      // (Groups): its refusal and the entries it drops wait there to be told in their turn.
      read_groups_.clear();
      groups_apart_ = false;
      const auto take_group = [this](const json& element, std::size_t i) {
        ReadGroup& read = read_groups_.emplace_back();
        Reader reader(&read.error, dropped_ ? &read.dropped : nullptr);
        if (!reader.GroupOf(element, JsonPlace("groups", i), &read.group) && read.error.empty())
          read.error = "groups[" + std::to_string(i) + "]: refused";
      };
      const auto take_listed = [&](ListApart list, const json& element, std::size_t i) {
        if (list == ListApart::kFeatures) take(element, i);
        else take_group(element, i);
      };
      const auto restart = [this](ListApart list) {
        if (list == ListApart::kFeatures) {
          read_.clear();
        } else {
          read_groups_.clear();
          groups_apart_ = true;
        }
      };
      ListsApart<decltype(take_listed), decltype(restart)> sax(&doc_, take_listed, restart, kMaxFileNesting);
      // The parser would end the text at a NUL byte: a document and a NUL, and anything after
      // it, is no model file.
      if (JsonReader::NulAt(text) == std::string::npos && json::sax_parse(text, &sax)) return true;
      *too_deep = sax.deeper() || JsonReader::NestsDeeperThan(text, kMaxFileNesting);
      return false;
    }
  }

  // The format, the model's name and type, its own parameters.
  bool Head() {
    std::string format, name, type_name;
    if (!reader_.Text(doc_, "format", "model", &format, true) || !reader_.Text(doc_, "name", "model", &name, true) ||
        !reader_.Text(doc_, "type", "model", &type_name, true))
      return false;
    if (format != "tarnis-model 1") return reader_.Fail("model", "unknown format \"" + format + "\"");
    if (!IsValidModelName(name)) return reader_.Fail("model", "invalid model name \"" + name + "\"");
    model_->SetName(NormalizeName(name));
    ModelType type = ModelType::Part;
    if (!ModelTypeFromName(type_name, &type)) return reader_.Fail("model", "unknown model type \"" + type_name + "\"");
    model_->SetType(type);
    std::vector<Parameter> parameters;
    if (!reader_.Parameters(doc_, "model", &parameters)) return false;
    model_->SetParameters(std::move(parameters));
    return true;
  }

  // An id of the model's one id space, claimed once.
  bool Claim(int id, const JsonPlace& at) {
    if (!ids_.insert(id)) return reader_.Fail(at, "id " + std::to_string(id) + " is used twice");
    return true;
  }

  // The features in order, each with its items' ids claimed; components only in an assembly.
  bool Features() {
    auto features = doc_.find("features");
    if (features == doc_.end()) return true;
    if (!features->is_array()) return reader_.Fail("model", "\"features\" must be a list");
    size_t components = 0;
    // Each was read as the document was parsed; the first refused is the file's refusal.
    for (size_t i = 0; i < read_.size(); ++i) {
      const JsonPlace at("features", i);
      if (!read_[i].error.empty()) {
        if (error_ && error_->empty()) *error_ = read_[i].error;
        return false;
      }
      std::unique_ptr<Feature> feature = std::move(read_[i].feature);
      nlohmann::json description = std::move(read_[i].description);
      if (!Claim(feature->id, at)) return false;
      // What its solid is made of is worked out from the description read here, not read again.
      if (!description.is_null() && model_->type() == ModelType::Part)
        KeepReadDescription(model_, *feature, std::move(description));
      for (const auto& item : feature->items)
        if (!Claim(item.id, at)) return false;
      if (feature->component && model_->type() != ModelType::Assembly)
        return reader_.Fail(at, "only an assembly has components");
      if (feature->component && ++components > kMaxComponents)
        return reader_.Fail(at, "more than " + std::to_string(kMaxComponents) + " components in one model");
      if (!feature->intersect_parts.empty() && model_->type() != ModelType::Assembly)
        return reader_.Fail(JsonPlace(at, "intersect"), "only an assembly's cut intersects parts");
      model_->AppendFeature(std::move(feature));
    }
    read_.clear();
    return true;
  }

  // What the features name among themselves: the components a cut intersects, the components
  // a quilt closes off, the items a designer's datum was made on, the parents.
  bool FeatureLinks() {
    for (const Feature* f : model_->features())
      for (int id : f->intersect_parts) {
        const Feature* part = model_->FindFeature(id);
        if (!part || !part->component)
          return reader_.Fail("feature " + std::to_string(f->id) + ".intersect",
                              "part " + std::to_string(id) + " is no component of the assembly");
      }
    for (const Feature* f : model_->features())
      for (const auto& item : f->items)
        if (item.outline_feature) {
          const Feature* outlined = model_->FindFeature(item.outline_feature);
          if (!outlined || !outlined->component)
            return reader_.Fail("feature " + std::to_string(f->id), "no component " +
                                                                        std::to_string(item.outline_feature) +
                                                                        " whose outline it closes off");
        }
    for (const Feature* f : model_->features())
      for (const auto& item : f->items) {
        std::string why;
        if (!DesignerDatumReads(*model_, *f, item, &why))
          return reader_.Fail("feature " + std::to_string(f->id), "item " + std::to_string(item.id) + ": " + why);
      }
    for (const Feature* f : model_->features())
      for (int parent : f->parents) {
        const Feature* p = model_->FindFeature(parent);
        if (!p || p == f)
          return reader_.Fail("feature " + std::to_string(f->id),
                              "parent " + std::to_string(parent) + " is not another feature");
      }
    return true;
  }

  // The dimensions, each of its feature, with what it drives and a value the solids take.
  bool Dimensions() {
    auto dims = doc_.find("dimensions");
    if (dims == doc_.end()) return true;
    if (!dims->is_array()) return reader_.Fail("model", "\"dimensions\" must be a list");
    for (size_t i = 0; i < dims->size(); ++i) {
      const JsonPlace at("dimensions", i);
      const json& j = (*dims)[i];
      if (!reader_.Keys(j, at, {"id", "symbol", "value", "feature", "kind", "reldriven", "flipped", "written", "drives"}))
        return false;
      Dimension d;
      std::string kind = "linear";
      if (!reader_.Int(j, "id", at, &d.id, true) || !reader_.Name(j, "symbol", at, &d.symbol, true) ||
          !reader_.Number(j, "value", at, &d.value, true) || !reader_.Int(j, "feature", at, &d.feature_id, true) ||
          !reader_.Text(j, "kind", at, &kind, false) || !reader_.Bool(j, "reldriven", at, &d.reldriven) ||
          !reader_.Bool(j, "flipped", at, &d.flipped) || !reader_.Bool(j, "written", at, &d.written))
        return false;
      if (!DimensionKindFromName(kind, &d.kind)) return reader_.Fail(at, "unknown dimension kind \"" + kind + "\"");
      if (auto drives = j.find("drives"); drives != j.end() && !ReadDrives(reader_, *drives, at, *model_, &d))
        return false;
      if (std::string why; !DimensionTakes(d, d.value, d.flipped, &why))
        return reader_.Fail(at, model_->DisplayName() + ": dimension " + d.symbol + ": " + why);
      if (!model_->FindFeature(d.feature_id)) return reader_.Fail(at, "no feature " + std::to_string(d.feature_id));
      if (!Claim(d.id, at)) return false;
      model_->AddDimension(std::move(d));
    }
    return true;
  }

  // The dimensions the components' offsets name are there.
  bool ConstraintOffsets() {
    for (const Feature* f : model_->features())
      if (f->component)
        for (const auto& k : f->component->constraints)
          if (!k.offset_dimension.empty() && !model_->FindDimensionBySymbol(k.offset_dimension))
            return reader_.Fail("feature " + std::to_string(f->id),
                                "no dimension \"" + k.offset_dimension + "\" for a constraint's offset");
    return true;
  }

  // The relations, parsed once and kept with the model and its copies: the regenerations that
  // follow read the same parse (ParsedRelationsOf), and a line another model holds too is
  // shared with it (SharedParse). Their blocks pair up.
  bool Relations() {
    const std::vector<std::string>* held = relations_written_ ? &hints_.written->relations() : nullptr;
    auto relations = doc_.find("relations");
    if (!held && relations == doc_.end()) return true;
    if (!held && !relations->is_array()) return reader_.Fail("model", "\"relations\" must be a list of texts");
    const size_t count = held ? held->size() : relations->size();
    auto parsed = std::make_shared<ParsedRelations>();
    parsed->lines.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      const JsonPlace at("relations", i);
      std::string text;
      if (held) {
        text = (*held)[i];
      } else {
        const json& r = (*relations)[i];
        if (!r.is_string()) return reader_.Fail(at, "a relation is a text");
        text = r.template get<std::string>();
      }
      const ParsedRelations* known = hints_.relations;
      if (known && i < known->texts.size() && i < known->lines.size() && known->texts[i] == text) {
        parsed->lines.push_back(known->lines[i]);
      } else {
        std::string why;
        std::shared_ptr<const ParsedRelation> line = SharedParse(text, &why);
        if (!line) return reader_.Fail(at, why);
        parsed->lines.push_back(std::move(line));
      }
      model_->AddRelation(std::move(text));
    }
    RelationBlocks blocks;
    std::string why;
    for (size_t i = 0; i < parsed->lines.size(); ++i)
      if (!blocks.Add(parsed->lines[i]->line, &why)) return reader_.Fail("relations[" + std::to_string(i) + "]", why);
    if (!blocks.Close(&why)) return reader_.Fail("relations[" + std::to_string(parsed->lines.size()) + "]", why);
    parsed->texts = model_->relations();
    model_->parsed_relations = std::move(parsed);
    return true;
  }

  // The layers: each name once, each id claimed (a layer without one takes one at the end).
  bool Layers() {
    auto layers = doc_.find("layers");
    if (layers == doc_.end()) return true;
    if (!layers->is_array()) return reader_.Fail("model", "\"layers\" must be a list");
    for (size_t i = 0; i < layers->size(); ++i) {
      const JsonPlace at("layers", i);
      const json& j = (*layers)[i];
      if (!reader_.Keys(j, at, {"id", "name", "items", "display"})) return false;
      Layer layer;
      std::string display = "normal";
      if (!reader_.Int(j, "id", at, &layer.id, false) || !reader_.Name(j, "name", at, &layer.name, true) ||
          !reader_.Text(j, "display", at, &display, false))
        return false;
      if (layer.name.empty() || layer.name.size() > kMaxNameLength)
        return reader_.Fail(at, "a layer name has 1 to 31 characters");
      if (model_->FindLayer(layer.name)) return reader_.Fail(at, "layer \"" + layer.name + "\" twice");
      if (!LayerDisplayFromName(display, &layer.display))
        return reader_.Fail(at, "unknown layer display \"" + display + "\"");
      layer.saved_display = layer.display;
      if (j.find("id") != j.end()) {
        if (layer.id <= 0) return reader_.Fail(at, "layer ids are positive");
        if (!Claim(layer.id, at)) return false;
      }
      if (auto items = j.find("items"); items != j.end()) {
        if (!items->is_array()) return reader_.Fail(at, "\"items\" must be a list of ids");
        for (const auto& id : *items) {
          if (!JsonReader::IsInt(id)) return reader_.Fail(at, "\"items\" must be a list of ids");
          layer.item_ids.push_back(id.template get<int>());
        }
      }
      model_->AddLayer(std::move(layer));
    }
    return true;
  }

  // The groups' records, each of the model's features; a stale one dropped where the reader mends.
  bool Groups() {
    auto groups = doc_.find("groups");
    if (groups == doc_.end()) return true;
    if (!groups->is_array()) return reader_.Fail("model", "\"groups\" must be a list");
    // Read as the document was parsed (the list then stands empty in it), or read here.
    const size_t count = groups_apart_ ? read_groups_.size() : groups->size();
    for (size_t i = 0; i < count; ++i) {
      const JsonPlace at("groups", i);
      UdfGroup group;
      if (groups_apart_) {
        ReadGroup& read = read_groups_[i];
        if (!read.error.empty()) {
          if (error_ && error_->empty()) *error_ = read.error;
          return false;
        }
        if (dropped_) dropped_->insert(dropped_->end(), read.dropped.begin(), read.dropped.end());
        group = std::move(read.group);
      } else if (!reader_.GroupOf((*groups)[i], at, &group)) {
        return false;
      }
      if (!Claim(group.id, at)) return false;
      for (int id : group.feature_ids)
        if (!model_->FindFeature(id)) return reader_.Fail(at, "no feature " + std::to_string(id));
      // A group left with no features, no cuts in other parts and no component standing on it
      // is a record of what is gone: it goes too.
      const bool placing = std::any_of(model_->features().begin(), model_->features().end(), [&](const Feature* f) {
        return f->component && f->component->by_group->group == group.id;
      });
      if (dropped_ && group.feature_ids.empty() && group.intersections.empty() && !placing) {
        dropped_->push_back(at.Text() + " (" + group.name + "): the group " + std::to_string(group.id) +
                            " has no features left");
        continue;
      }
      model_->AddGroup(std::move(group));
    }
    return true;
  }

  // A component a group placed names a group of the model.
  bool GroupPlacings() {
    for (const Feature* f : model_->features())
      if (f->component && f->component->by_group->group && !model_->FindGroup(f->component->by_group->group))
        return reader_.Fail("feature " + std::to_string(f->id),
                            "no group " + std::to_string(f->component->by_group->group) + " it was placed by");
    return true;
  }

  // A drawing's shown models, a manufacturing model's one assembly.
  bool ShownModels() {
    auto shown = doc_.find("models");
    if (shown == doc_.end()) return true;
    const bool mfg = model_->type() == ModelType::Manufacturing;
    if (model_->type() != ModelType::Drawing && !mfg)
      return reader_.Fail("model", "only a drawing or a manufacturing model lists models");
    if (!shown->is_array()) return reader_.Fail("model", "\"models\" must be a list of model names");
    if (mfg && shown->size() != 1) return reader_.Fail("models", "a manufacturing model is made on one assembly");
    for (const auto& entry : *shown) {
      std::string name = entry.is_string() ? entry.template get<std::string>() : std::string();
      auto dot = name.rfind('.');
      ModelType type;
      const bool named = dot != std::string::npos && ModelTypeFromExtension(name.substr(dot), &type) &&
                         IsValidModelName(name.substr(0, dot));
      if (mfg && (!named || type != ModelType::Assembly))
        return reader_.Fail("models", "a manufacturing model is made on an assembly named with its extension, not \"" +
                                          name + "\"");
      if (!named || (type != ModelType::Part && type != ModelType::Assembly))
        return reader_.Fail("models", "a drawing shows parts and assemblies named with their extension, not \"" +
                                          name + "\"");
      model_->AddDrawingModel({nullptr, name});
    }
    return true;
  }

  // A drawing's sheet: its size, title block, views and table.
  bool Sheet() {
    auto sheet = doc_.find("sheet");
    if (sheet == doc_.end()) return true;
    if (model_->type() != ModelType::Drawing) return reader_.Fail("model", "only a drawing has a sheet");
    DrawingSheet out;
    if (!reader_.Keys(*sheet, "sheet",
                      {"size", "width", "height", "format", "title_block", "views", "table", "template", "arrange",
                       "dimensions", "notes", "fits"}) ||
        !reader_.Text(*sheet, "size", "sheet", &out.size, true) ||
        !reader_.Number(*sheet, "width", "sheet", &out.width, true) ||
        !reader_.Number(*sheet, "height", "sheet", &out.height, true) ||
        !reader_.Text(*sheet, "format", "sheet", &out.format, false) ||
        !reader_.Text(*sheet, "template", "sheet", &out.made_from, false))
      return false;
    if (sheet->contains("arrange") && !reader_.Bool(*sheet, "arrange", "sheet", &out.arrange)) return false;
    if (sheet->contains("dimensions") && !reader_.Bool(*sheet, "dimensions", "sheet", &out.dimensions)) return false;
    if (!(out.width > 0) || !(out.height > 0)) return reader_.Fail("sheet", "a sheet has a width and a height above 0");
    if (auto cells = sheet->find("title_block"); cells != sheet->end()) {
      if (!cells->is_array()) return reader_.Fail("sheet", "\"title_block\" must be a list of cells");
      for (size_t i = 0; i < cells->size(); ++i) {
        const JsonPlace at("sheet.title_block", i);
        TitleBlockCell cell;
        if (!reader_.Keys((*cells)[i], at, {"label", "parameter"}) ||
            !reader_.Text((*cells)[i], "label", at, &cell.label, true) ||
            !reader_.Text((*cells)[i], "parameter", at, &cell.parameter, false))
          return false;
        out.title_block.push_back(std::move(cell));
      }
    }
    if (!ReadSheetViews(reader_, *sheet, &out) || !SheetNotes(*sheet, &out)) return false;
    out.valid = true;
    model_->SetSheet(std::move(out));
    return true;
  }

  // A sheet's notes (texts, at most kMostSheetNotes) and the tolerance classes of its fits, each
  // its name and its deviations by ranges of sizes that follow one another.
  template <class J>
  bool SheetNotes(const J& sheet, DrawingSheet* out) {
    if (auto notes = sheet.find("notes"); notes != sheet.end()) {
      if (!notes->is_array() || notes->size() > kMostSheetNotes)
        return reader_.Fail("sheet", "\"notes\" must be a list of at most " + std::to_string(kMostSheetNotes) + " texts");
      for (size_t i = 0; i < notes->size(); ++i) {
        if (!(*notes)[i].is_string()) return reader_.Fail(JsonPlace("sheet.notes", i), "a note is a text");
        out->notes.push_back((*notes)[i].template get<std::string>());
      }
    }
    auto fits = sheet.find("fits");
    if (fits == sheet.end()) return true;
    if (!fits->is_array() || fits->size() > kMostSheetNotes)
      return reader_.Fail("sheet", "\"fits\" must be a list of at most " + std::to_string(kMostSheetNotes) + " classes");
    for (size_t i = 0; i < fits->size(); ++i) {
      const JsonPlace at("sheet.fits", i);
      const auto& f = (*fits)[i];
      SheetFit fit;
      if (!reader_.Keys(f, at, {"class", "sizes"}) || !reader_.Text(f, "class", at, &fit.name, true)) return false;
      auto sizes = f.find("sizes");
      if (sizes == f.end() || !sizes->is_array() || sizes->empty() || sizes->size() > 64)
        return reader_.Fail(at, "\"sizes\" must be a list of 1 to 64 ranges");
      for (size_t k = 0; k < sizes->size(); ++k) {
        const JsonPlace range_at(at, "sizes", k);
        SheetFit::Range r;
        if (!reader_.Keys((*sizes)[k], range_at, {"over", "to", "lower", "upper"}) ||
            !reader_.Number((*sizes)[k], "over", range_at, &r.over, true) ||
            !reader_.Number((*sizes)[k], "to", range_at, &r.to, true) ||
            !reader_.Number((*sizes)[k], "lower", range_at, &r.lower, true) ||
            !reader_.Number((*sizes)[k], "upper", range_at, &r.upper, true))
          return false;
        if (!(r.over >= 0 && r.to > r.over && r.to <= 10000) || (!fit.ranges.empty() && r.over != fit.ranges.back().to))
          return reader_.Fail(range_at, "a range of sizes runs up from where the one before it ends, 0 to 10000 mm");
        if (!(std::fabs(r.lower) <= 10000 && std::fabs(r.upper) <= 10000 && r.lower <= r.upper))
          return reader_.Fail(range_at, "the lower deviation is no greater than the upper, each within 10000");
        fit.ranges.push_back(r);
      }
      out->fits.push_back(std::move(fit));
    }
    return true;
  }

  // A part's or an assembly's density and mass.
  bool Mass() {
    auto mass = doc_.find("mass");
    if (mass == doc_.end()) return true;
    if (model_->type() != ModelType::Part && model_->type() != ModelType::Assembly)
      return reader_.Fail("model", "only a part or an assembly has a mass");
    MassData read;
    if (!reader_.Keys(*mass, "mass", {"density", "mass"}) ||
        !reader_.Number(*mass, "density", "mass", &read.density, false) ||
        !reader_.OptionalNumber(*mass, "mass", "mass", &read.mass, &read.has_mass))
      return false;
    if (!(read.density > 0) || !std::isfinite(read.density))
      return reader_.Fail("mass", "a density is a number above 0");
    if (read.has_mass && (!(read.mass >= 0) || !std::isfinite(read.mass)))
      return reader_.Fail("mass", "a mass is a number of 0 or above");
    model_->SetMass(read);
    return true;
  }

  // The solid's outline: a box the solids take.
  bool Outline() {
    auto box = doc_.find("box");
    if (box == doc_.end()) return true;
    Box read;
    if (!reader_.Keys(*box, "box", {"min", "max"}) || !reader_.Vector(*box, "min", "box", &read.min) ||
        !reader_.Vector(*box, "max", "box", &read.max))
      return false;
    if (std::string why; !BoxReads(read, &why)) return reader_.Fail("box", model_->DisplayName() + ": " + why);
    read.valid = true;
    model_->SetBox(read);
    return true;
  }

  // An item that lies on a face of the outline has an outline to lie on.
  bool ItemsOnFaces() {
    for (const Feature* f : model_->features())
      for (const auto& item : f->items)
        if (!item.on.empty() && !model_->box().valid)
          return reader_.Fail("feature " + std::to_string(f->id),
                              "item " + std::to_string(item.id) + " lies on a face of an outline the model does not have");
    return true;
  }

  // New ids go above every id of the file; a layer written without an id takes one of them.
  bool LayerIds() {
    if (model_->FixNextId()) return true;
    return reader_.Fail("layers", model_->DisplayName() + ": no id up to " + std::to_string(kMaxId) +
                                      " is left for its layers written without one");
  }

  // A feature of the file as it was read: the feature, its solid's description (kept with a
  // part's model), or the reason it was refused.
  struct ReadFeature {
    std::unique_ptr<Feature> feature;
    nlohmann::json description;
    std::string error;
  };
  struct ReadGroup {
    UdfGroup group;
    std::string error;
    std::vector<std::string> dropped;
  };

  Model* model_;
  std::string* error_;
  Reader reader_;
  std::vector<std::string>* dropped_;
  const ParseHints& hints_;
  // The parser whose document doc_ views, where simdjson parsed it.
  std::unique_ptr<simdjson::dom::parser> parser_;
  json doc_;
  // The text holds the relations of the model it was written from (hints_.written), left out
  // of doc_.
  bool relations_written_ = false;
  // The elements of the document's "features" list, read as it was parsed.
  std::vector<ReadFeature> read_;
  // The groups read as the document was parsed, when its parse set them apart.
  std::vector<ReadGroup> read_groups_;
  bool groups_apart_ = false;
  // simdjson did not take the text: nlohmann's parser is to judge it.
  bool refused_by_parser_ = false;
  ClaimedIds ids_;
};

}  // namespace

KnownDescriptions& AcceptedDescriptions() {
  static KnownDescriptions known;
  return known;
}

KnownDescriptions& CheckedDescriptions() {
  static KnownDescriptions known;
  return known;
}

bool ParseModel(const std::string& text, Model* model, std::string* error, std::vector<std::string>* dropped,
                const ParseHints& hints) {
  if (error) error->clear();
  // simdjson's document read through views; a text it does not take, by nlohmann's values.
  // simdjson's document of a text stands in memory whole, at several times the text: a text past
  // a megabyte (a mold's assembly of hundreds of components) is read as nlohmann's parser
  // streams it, a feature at a time, as its read-back at a check of the mold would otherwise
  // hold both the model and a document of it at once.
  if (hints.quick_parse && text.size() <= kStreamedText) {
    bool read = false, refused = false;
    {
      ModelRead<JsonView> quick(model, error, dropped, hints);
      read = quick.Run(text);
      refused = quick.refused_by_parser();
    }
    // simdjson's buffers for a large text (several times its size) go back to the system once
    // it is read: glibc, once it has given back such a block, keeps the next ones in its heap,
    // where what they held would stay resident after the read.
    if (text.size() > kLargeText) malloc_trim(0);
    if (read) {
      model->MarkSaved();
      return true;
    }
    if (!refused) return false;
  }
  if (!ModelRead<json>(model, error, dropped, hints).Run(text)) return false;
  model->MarkSaved();
  return true;
}

namespace {

// The version a file name gives after the model's file name ("a3.drw.12" after "a3.drw": 12);
// -1 when the name is not a version of it.
long long VersionOf(const std::string& name, const std::string& file_name) {
  if (name.size() <= file_name.size() + 1 || !win32::EqualsNoCase(name.substr(0, file_name.size()), file_name) ||
      name[file_name.size()] != '.')
    return -1;
  const std::string digits = name.substr(file_name.size() + 1);
  if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(digits);
}

}  // namespace

std::string FindModelFile(const std::string& system_folder, const std::string& file_name) {
  const std::string exact = system_folder + "/" + file_name;
  if (win32::FileExists(exact)) return exact;
  long long best = -1;
  std::string found;
  for (const auto& entry : win32::ListFolder(system_folder, file_name + ".*")) {
    const long long version = entry.is_directory ? -1 : VersionOf(entry.name, file_name);
    if (version > best) {
      best = version;
      found = system_folder + "/" + entry.name;
    }
  }
  return found;
}

bool LoadModelFile(const std::string& system_path, std::unique_ptr<Model>* model, std::string* error,
                   std::vector<std::string>* dropped, std::string* read) {
  std::string own;
  std::string& text = read ? *read : own;
  // A file too large to be a model is refused before it is read into memory.
  std::uint64_t larger = 0;
  if (!win32::ReadFileBytes(system_path, text, kMaxModelFileBytes, &larger)) {
    if (error && larger > 0)
      *error = system_path + ": model file: larger than " + std::to_string(kMaxModelFileBytes) + " bytes (" +
               std::to_string(static_cast<long long>(larger)) + ")";
    else if (error)
      *error = system_path + ": cannot be read (" + win32::ReadFailureReason(errno) + ")";
    return false;
  }
  return LoadModelText(text, system_path, model, error, dropped);
}

bool LoadModelText(const std::string& text, const std::string& system_path, std::unique_ptr<Model>* model,
                   std::string* error, std::vector<std::string>* dropped) {
  auto loaded = std::make_unique<Model>();
  std::string why;
  if (!ParseModel(text, loaded.get(), &why, dropped)) {
    if (error) *error = system_path + ": " + why;
    return false;
  }
  // The file's name is the model's name; a file that claims another name was copied or
  // renamed outside the host and is refused rather than loaded under the wrong name.
  std::string leaf = win32::PathLeaf(system_path);
  if (!win32::EqualsNoCase(leaf, loaded->FileName()) && VersionOf(leaf, loaded->FileName()) < 0) {
    if (error) *error = system_path + ": the file holds the model " + loaded->DisplayName();
    return false;
  }
  *model = std::move(loaded);
  return true;
}

bool SaveModelFile(const Model& model, const std::string& system_folder, std::string* error) {
  std::string path = system_folder + "/" + model.FileName();
  // A text that is not UTF-8 (a name or value set without the toolkit's checks) or a number
  // that is not finite has no place in the file: the save fails as any failed write does.
  std::string text, why;
  if (!SerializeModel(model, &text, &why)) {
    if (error) *error = path + ": cannot be written (" + why + ")";
    return false;
  }
  if (!win32::WriteFileBytes(path, text)) {
    // The system's reason: a full disk, a read-only folder, a folder in the file's place.
    if (error) *error = path + ": cannot be written (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace host
