#include "host/files/model_file.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/files/json_checks.h"
#include "host/files/model_file_internal.h"
#include "win32/encoding.h"

namespace host {

using nlohmann::json;

namespace {

// ---------------------------------------------------------------------------------------
// Writing. One walk goes through everything a model's file keeps, in the file's layout, and
// hands it to a sink: TextSink writes the file's text as it goes, FingerprintSink the
// fingerprint that tells whether a save would write anything else. Being the same walk,
// nothing the file keeps can escape the fingerprint.

// Writes the file's JSON text straight from the walk, in the walk's order: each key of the
// model on a line of its own, each element of the model's lists (features, dimensions ...)
// on a line of its own, everything below them on that line. A value the file cannot hold (a
// text that is not UTF-8, a number that is not finite, an embedded text that is not JSON)
// stops the walk's output: failed() says so, and why.
class TextSink {
 public:
  explicit TextSink(std::string* out) : out_(*out) {
    out_.clear();
    out_ += '{';
    open_.push_back({false, 0});
  }
  // The text once the walk is over.
  void Finish() { out_ += "\n}\n"; }
  bool failed() const { return !why_.empty(); }
  const std::string& why() const { return why_; }

  void Begin(const char* key) {
    Key(key);
    out_ += '{';
    open_.push_back({false, 0});
  }
  void BeginList(const char* key) {
    Key(key);
    out_ += '[';
    open_.push_back({true, 0});
  }
  void End() {
    const Open closed = open_.back();
    open_.pop_back();
    // A list of the model's own keeps its elements on lines of their own.
    if (closed.list && open_.size() == 1 && closed.count > 0) out_ += "\n  ";
    out_ += closed.list ? ']' : '}';
  }
  void Put(const char* key, const std::string& text) {
    Key(key);
    String(text);
  }
  void Put(const char* key, const char* text) {
    Key(key);
    String(std::string_view(text));
  }
  void Put(const char* key, int value) {
    Key(key);
    Integer(value);
  }
  void Put(const char* key, double value) {
    Key(key);
    Number(value, key);
  }
  void Put(const char* key, bool value) {
    Key(key);
    out_ += value ? "true" : "false";
  }
  // A number under a key the model holds (a prompt's name), which may need escapes.
  void PutNamed(const std::string& key, double value) {
    Key(nullptr, &key);
    Number(value, key.c_str());
  }
  void Put(const char* key, const Vec3& v) {
    Key(key);
    List(v, [&](double value) { Number(value, key); });
  }
  void Put(const char* key, const std::vector<int>& values) {
    Key(key);
    List(values, [&](int value) { Integer(value); });
  }
  void Put(const char* key, const std::vector<std::string>& texts) {
    Key(key);
    List(texts, [&](const std::string& text) { String(text); });
  }
  // A JSON text kept as it is (a feature's solid): written as it stands, once it is known to be
  // one JSON value.
  void Embed(const char* key, const DescriptionText& text) {
    Key(key);
    if (!AcceptedDescriptions().Known(text.stamp())) {
      if (json::accept(text.str())) AcceptedDescriptions().Add(text.stamp());
      else Fail(std::string("\"") + key + "\" holds no JSON value");
    }
    out_ += text.str();
  }

 private:
  struct Open {
    bool list;
    size_t count;
  };
  std::string& out_;
  std::vector<Open> open_;
  std::string why_;

  void Fail(const std::string& why) {
    if (why_.empty()) why_ = why;
  }
  // A list of plain values on one line.
  template <class Values, class Write>
  void List(const Values& values, Write write) {
    out_ += '[';
    bool first = true;
    for (const auto& value : values) {
      if (!first) out_ += ", ";
      first = false;
      write(value);
    }
    out_ += ']';
  }
  // Before a value: the separator from the one before, the line it starts, and its key in an
  // object (a list's elements have none).
  void Key(const char* key, const std::string* named = nullptr) {
    Open& open = open_.back();
    const bool own_line = open_.size() == 1 || (open_.size() == 2 && open.list);
    if (open.count++) out_ += own_line ? "," : ", ";
    if (own_line) out_ += open_.size() == 1 ? "\n  " : "\n    ";
    if (named) {
      String(*named);
      out_ += ": ";
    } else if (!open.list) {
      // The walk's own keys are plain ASCII that needs no escape.
      out_ += '"';
      if (key) out_ += key;
      out_ += "\": ";
    }
  }
  void Integer(int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
  }
  // The shortest text that reads back as the same number, with a decimal point or an exponent
  // so that it reads back as a real.
  void Number(double value, const char* key) {
    if (!std::isfinite(value)) {
      Fail(std::string("\"") + key + "\" holds a number that is not finite");
      out_ += '0';
      return;
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, end);
    if (std::find_if(buffer, end, [](char c) { return c == '.' || c == 'e'; }) == end) out_ += ".0";
  }
  // Whether any of eight bytes is a control character, a quote, a backslash or not ASCII: a
  // text is mostly plain, and is looked at a word at a time.
  static bool WordNeedsLook(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const auto zero_in = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    const std::uint64_t below_space = (word - kOnes * 0x20) & ~word & kHighs;
    return ((word & kHighs) | below_space | zero_in(word ^ (kOnes * '"')) | zero_in(word ^ (kOnes * '\\'))) != 0;
  }
  void String(std::string_view text) {
    // Plain runs go over whole; the first byte that needs a look ends the fast scan.
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      if (WordNeedsLook(word)) break;
    }
    const bool ascii = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && !win32::IsValidUtf8(std::string(text))) {
      Fail("a text that is not UTF-8");
      out_ += "\"\"";
      return;
    }
    out_ += '"';
    // The characters that need no escape go over in runs, not one at a time.
    size_t plain = 0;
    for (; i < text.size(); ++i) {
      const char c = text[i];
      const auto byte = static_cast<unsigned char>(c);
      if (byte >= 0x20 && c != '"' && c != '\\') continue;
      out_.append(text.data() + plain, i - plain);
      plain = i + 1;
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default: {
          static const char kHex[] = "0123456789abcdef";
          out_ += "\\u00";
          out_ += kHex[byte >> 4];
          out_ += kHex[byte & 15];
        }
      }
    }
    out_.append(text.data() + plain, text.size() - plain);
    out_ += '"';
  }
};

// Hashes what the walk hands over as it comes, each value with its key and a mark of its kind
// (numbers as their bits: a number written otherwise is another number), a word at a time, with
// the rounds and the final mixing of a well-tried 64-bit hash (XXH64's), nothing copied.
class FingerprintSink {
 public:
  ModelFingerprint Result() const {
    std::uint64_t hash = acc_ ^ length_;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return {hash, length_};
  }
  void Begin(const char* key) { Mark('{', key); }
  void BeginList(const char* key) { Mark('[', key); }
  void End() { Raw(']'); }
  void Put(const char* key, const std::string& text) {
    Mark('s', key);
    Text(text.data(), text.size());
  }
  void Put(const char* key, const char* text) {
    Mark('s', key);
    Text(text, std::strlen(text));
  }
  void Put(const char* key, int value) {
    Mark('i', key);
    Raw(value);
  }
  void Put(const char* key, double value) {
    Mark('d', key);
    Raw(value);
  }
  void Put(const char* key, bool value) { Mark(value ? 't' : 'f', key); }
  // A key the model holds is hashed by its text, not its address.
  void PutNamed(const std::string& key, double value) {
    Mark('n', nullptr);
    Text(key.data(), key.size());
    Raw(value);
  }
  void Put(const char* key, const Vec3& v) {
    Mark('v', key);
    Raw(v);
  }
  void Put(const char* key, const std::vector<int>& values) {
    Mark('I', key);
    Raw(values.size());
    Append(values.data(), values.size() * sizeof(int));
  }
  void Put(const char* key, const std::vector<std::string>& texts) {
    Mark('S', key);
    Raw(texts.size());
    for (const std::string& text : texts) Text(text.data(), text.size());
  }
  void Embed(const char* key, const DescriptionText& text) {
    Mark('j', key);
    Text(text.str().data(), text.str().size());
  }

 private:
  static constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
  static constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
  static constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
  std::uint64_t acc_ = kPrime3;
  size_t length_ = 0;  // bytes hashed
  void Round(std::uint64_t word) {
    acc_ += word * kPrime2;
    acc_ = (acc_ << 31) | (acc_ >> 33);
    acc_ *= kPrime1;
  }
  // A piece's whole words, then its last bytes in one word with their count above them.
  void Append(const void* data, size_t size) {
    const char* bytes = static_cast<const char*>(data);
    length_ += size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, 8);
      Round(word);
    }
    if (i == size) return;
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    Round(tail | (static_cast<std::uint64_t>(size - i) << 56));
  }
  // A key is one of the walk's own texts, each at its own address for the life of the
  // process (fingerprints are never kept beyond it): the address tells the keys apart.
  void Mark(char kind, const char* key) {
    Raw(kind);
    Raw(key);
  }
  template <class T>
  void Raw(const T& value) {
    Append(&value, sizeof value);
  }
  void Text(const char* text, size_t size) {
    Raw(size);
    Append(text, size);
  }
};

template <class Sink>
void WritePath(Sink& out, const char* key, const RecordedPath& path) {
  out.Begin(key);
  out.Put("owner", path.owner);
  out.Put("ids", path.ids);
  out.End();
}

template <class Sink>
void WriteParameters(Sink& out, const std::vector<Parameter>& params) {
  out.BeginList("parameters");
  for (const auto& p : params) {
    out.Begin(nullptr);
    out.Put("name", p.name);
    out.Put("type", ParamTypeName(p.value.type));
    switch (p.value.type) {
      case ParamType::Real: out.Put("value", p.value.real); break;
      case ParamType::Integer: out.Put("value", p.value.integer); break;
      case ParamType::Boolean: out.Put("value", p.value.boolean); break;
      case ParamType::String: out.Put("value", p.value.text); break;
    }
    if (p.written) out.Put("written", true);
    out.End();
  }
  out.End();
}

// What a dimension drives, in the shortest form that reads back the same (ReadDrives).
template <class Sink>
void WriteDrive(Sink& out, const Drive& drive) {
  auto along = [](int axis, bool positive) { return std::string(positive ? "+" : "-") + static_cast<char>('x' + axis); };
  switch (drive.kind) {
    case DriveKind::None: return;
    case DriveKind::Face:
      if (drive.base == 0.0 && drive.from.empty() && drive.positive == drive.face_max)
        return out.Put("drives", along(drive.face_axis, drive.face_max));
      break;
    case DriveKind::Size: {
      std::string axes;
      for (size_t i = 0; i < 3; ++i)
        if (drive.size_axes[i]) axes += static_cast<char>('x' + i);
      return out.Put("drives", axes);
    }
    case DriveKind::Datum: break;
    case DriveKind::Turn:
      out.Begin("drives");
      if (!drive.turned.empty()) out.Put("turn", drive.turned);
      if (!drive.components.empty()) out.Put("components", drive.components);
      if (!drive.stored_components.empty()) out.Put("stored_components", drive.stored_components);
      out.Put("about", drive.about);
      return out.End();
  }
  out.Begin("drives");
  if (drive.kind == DriveKind::Face) out.Put("face", along(drive.face_axis, drive.face_max));
  else out.Put("datum", drive.datum);
  out.Put("along", along(drive.axis, drive.positive));
  if (drive.base != 0.0) out.Put("base", drive.base);
  if (!drive.from.empty()) out.Put("from", drive.from);
  out.End();
}

template <class Sink>
void WriteItem(Sink& out, const GeomItem& item) {
  out.Begin(nullptr);
  out.Put("id", item.id);
  out.Put("type", ItemTypeName(item.type));
  if (!item.name.empty()) out.Put("name", item.name);
  out.Put("origin", item.origin);
  if (item.type != ItemType::Point) out.Put("direction", item.direction);
  if (item.type == ItemType::Csys) {
    out.Put("x", item.x_axis);
    out.Put("y", item.y_axis);
  }
  if (item.surface != SurfaceKind::None) out.Put("surface", SurfaceKindName(item.surface));
  if (item.curve != CurveKind::None) out.Put("curve", CurveKindName(item.curve));
  if (item.diameter != 0.0) out.Put("diameter", item.diameter);
  if (item.outline_feature) out.Put("follows", std::vector<int>{item.outline_feature, item.outline_member});
  if (item.extent.valid) {
    out.Begin("box");
    out.Put("min", item.extent.min);
    out.Put("max", item.extent.max);
    out.End();
  }
  if (!item.outline.empty() || item.outline_all) {
    out.Begin("outline");
    if (item.outline_all) out.Put("components", "all");
    else out.Put("components", item.outline);
    if (item.clearance != 0.0) out.Put("clearance", item.clearance);
    if (!item.tight.empty()) out.Put("tight", item.tight);
    if (!item.travel.empty()) {
      out.Begin("travel");
      out.Put("components", item.travel);
      if (!item.travel_groups.empty()) out.Put("groups", item.travel_groups);
      if (!item.travel_descriptions.empty()) out.Put("descriptions", item.travel_descriptions);
      out.Put("along", item.travel_along);
      out.Put("dimension", item.travel_dimension);
      out.End();
    }
    out.End();
  }
  if (!item.on.empty()) out.Put("on", item.on);
  if (!item.made_on->empty()) {
    const DatumBasis& basis = *item.made_on;
    out.Begin("made_on");
    if (basis.surface) out.Put("surface", basis.surface);
    if (!basis.origin.empty()) {
      out.Put("origin", basis.origin);
      for (const DatumDirection& d : basis.axes) {
        // The keys are the text's own: the fingerprint hashes a key by where it stands.
        out.Begin(d.axis == 0 ? "x" : d.axis == 1 ? "y" : "z");
        if (d.item) out.Put("item", d.item);
        else out.Put("along", d.along);
        if (d.reverse) out.Put("reverse", true);
        out.End();
      }
    }
    out.End();
  }
  if (item.turned) {
    out.Begin("rest");
    out.Put("origin", item.rest->origin);
    out.Put("direction", item.rest->direction);
    out.Put("x", item.rest->x);
    out.Put("y", item.rest->y);
    out.End();
  }
  out.End();
}

template <class Sink>
void WritePlacement(Sink& out, const char* key, const Transform& t) {
  out.Begin(key);
  out.Put("origin", t.origin);
  out.Put("x", t.x);
  out.Put("y", t.y);
  out.Put("z", t.z);
  out.End();
}

template <class Sink>
void WriteComponent(Sink& out, const Component& c) {
  out.Begin("component");
  // The name of the model as it is now: a component renamed in session is listed by its new name.
  out.Put("model", c.model ? c.model->FileName() : c.model_name);
  if (!c.placement.IsIdentity()) WritePlacement(out, "placement", c.placement);
  if (!c.placed) out.Put("placed", false);
  if (c.turned) WritePlacement(out, "rest", c.rest);
  if (!c.when.empty()) out.Put("when", c.when);
  if (c.by_group->group) {
    const GroupPlacing& p = *c.by_group;
    out.Begin("group_placing");
    out.Put("group", p.group);
    if (!p.at.empty()) out.Put("at", p.at);
    if (!p.along.empty()) out.Put("along", p.along);
    if (p.reverse) out.Put("reverse", true);
    if (!p.frame.empty()) out.Put("frame", p.frame);
    if (!p.offsets.empty()) {
      out.Begin("offsets");
      for (const auto& [prompt, value] : p.offsets) out.PutNamed(prompt, value);
      out.End();
    }
    if (p.turn != 0) out.Put("turn", p.turn);
    if (!p.seat.empty()) out.Put("seat", p.seat);
    if (!p.stretch.empty()) {
      out.Begin("stretch");
      out.Put("dimension", p.stretch);
      out.Put("from", p.stretch_from);
      out.Put("to", p.stretch_to);
      out.Put("measured", p.measured);
      out.End();
    }
    if (!p.slide_across.empty()) {
      out.Begin("slide");
      out.Put("across", p.slide_across);
      out.Put("distance", p.slide);
      if (!p.slide_plus.empty()) out.Put("plus", p.slide_plus);
      out.End();
    }
    out.End();
  }
  if (!c.constraints.empty()) {
    out.BeginList("constraints");
    for (const auto& k : c.constraints) {
      out.Begin(nullptr);
      out.Put("type", k.type);
      if (!k.asm_ref.empty()) out.Put("asm_ref", k.asm_ref);
      if (!k.comp_ref.empty()) out.Put("comp_ref", k.comp_ref);
      if (k.offset_set || k.offset != 0.0) out.Put("offset", k.offset);
      if (!k.offset_dimension.empty()) out.Put("offset_dimension", k.offset_dimension);
      if (!k.attributes.empty()) out.Put("attributes", k.attributes);
      if (k.asm_side != 0) out.Put("asm_side", k.asm_side);
      if (k.comp_side != 0) out.Put("comp_side", k.comp_side);
      if (k.asm_item != 0) out.Put("asm_item", k.asm_item);
      if (k.comp_item != 0) out.Put("comp_item", k.comp_item);
      if (k.has_context) WritePath(out, "context", k.context);
      out.End();
    }
    out.End();
  }
  out.End();
}

template <class Sink>
void WriteFeature(Sink& out, const Feature& f) {
  out.Begin(nullptr);
  out.Put("id", f.id);
  out.Put("type", FeatureTypeName(f.type));
  if (!f.name.empty()) out.Put("name", f.name);
  if (f.status != FeatureStatus::Active) out.Put("status", FeatureStatusName(f.status));
  if (f.group_id) out.Put("group", f.group_id);
  if (!f.group_name.empty()) out.Put("group_name", f.group_name);
  if (!f.parameters.empty()) WriteParameters(out, f.parameters);
  if (!f.items.empty()) {
    out.BeginList("items");
    for (const auto& item : f.items) WriteItem(out, item);
    out.End();
  }
  if (!f.parents.empty()) out.Put("parents", f.parents);
  if (!f.solid.empty()) out.Embed("solid", f.solid);
  if (!f.intersect_parts.empty()) {
    out.Begin("intersect");
    out.Put("parts", f.intersect_parts);
    out.Put("descriptions", f.intersect_descriptions);
    out.End();
  }
  if (!f.references.empty()) {
    out.BeginList("references");
    for (const auto& r : f.references) {
      out.Begin(nullptr);
      out.Put("role", r.role);
      out.Put("model", r.model);
      out.Put("item_type", ItemTypeName(r.item_type));
      out.Put("item_id", r.item_id);
      if (!r.item_name.empty()) out.Put("item_name", r.item_name);
      if (r.has_path) WritePath(out, "path", r.path);
      out.End();
    }
    out.End();
  }
  if (f.component) WriteComponent(out, *f.component);
  out.End();
}

template <class Sink>
void WriteGroup(Sink& out, const UdfGroup& g) {
  out.Begin(nullptr);
  out.Put("id", g.id);
  out.Put("name", g.name);
  if (!g.template_path.empty()) out.Put("template", g.template_path);
  out.BeginList("references");
  for (const auto& r : g.references) {
    out.Begin(nullptr);
    out.Put("prompt", r.prompt);
    out.Put("model", r.model);
    out.Put("item_type", ItemTypeName(r.item_type));
    out.Put("item_id", r.item_id);
    if (!r.item_name.empty()) out.Put("item_name", r.item_name);
    if (r.has_path) WritePath(out, "path", r.path);
    if (r.external) out.Put("external", true);
    if (r.end) out.Put("end", r.end == 1 ? "start" : "end");
    out.End();
  }
  out.End();
  out.BeginList("values");
  for (const auto& v : g.values) {
    out.Begin(nullptr);
    out.Put("symbol", v.symbol);
    out.Put("value", v.value);
    if (v.dimension_id) out.Put("dimension", v.dimension_id);
    out.End();
  }
  out.End();
  if (g.has_context) WritePath(out, "context", g.context);
  if (!g.intersections.empty()) {
    out.BeginList("intersections");
    for (const auto& x : g.intersections) {
      out.Begin(nullptr);
      WritePath(out, "path", x.path);
      out.Put("part", x.part);
      out.Put("visibility", x.visibility);
      if (!x.cuts.empty()) out.Put("cuts", x.cuts);
      out.End();
    }
    out.End();
  }
  out.Put("features", g.feature_ids);
  if (!g.cuts.empty()) out.Put("cuts", g.cuts);
  if (g.dissolved) out.Put("dissolved", true);
  out.End();
}

// A range of sizes of a sheet's tolerance class, with its deviations.
template <class Sink>
void WriteFitRange(Sink& out, const SheetFit::Range& r) {
  out.Begin(nullptr);
  for (const auto& [key, value] : {std::pair<const char*, double>{"over", r.over}, {"to", r.to}, {"lower", r.lower},
                                   {"upper", r.upper}})
    out.Put(key, value);
  out.End();
}

template <class Sink>
void WriteSheet(Sink& out, const DrawingSheet& sheet) {
  out.Begin("sheet");
  out.Put("size", sheet.size);
  out.Put("width", sheet.width);
  out.Put("height", sheet.height);
  if (!sheet.format.empty()) out.Put("format", sheet.format);
  if (!sheet.title_block.empty()) {
    out.BeginList("title_block");
    for (const auto& cell : sheet.title_block) {
      out.Begin(nullptr);
      out.Put("label", cell.label);
      if (!cell.parameter.empty()) out.Put("parameter", cell.parameter);
      out.End();
    }
    out.End();
  }
  if (!sheet.views.empty()) {
    out.BeginList("views");
    for (const DrawingView& v : sheet.views) {
      out.Begin(nullptr);
      if (!v.name.empty()) out.Put("name", v.name);
      out.Put("projection", v.projection);
      out.Put("x", v.x);
      out.Put("y", v.y);
      out.Put("width", v.width);
      out.Put("height", v.height);
      if (v.scale != 0) out.Put("scale", v.scale);
      if (v.fit) out.Put("fit", true);
      if (!v.hidden_edges) out.Put("hidden_edges", false);
      if (v.references) out.Put("references", true);
      if (v.balloons) out.Put("balloons", true);
      if (v.has_section) {
        out.Begin("section");
        out.Put("axis", v.section_axis);
        out.Put("offset", v.section_offset);
        if (v.section_through_holes) out.Put("through_holes", true);
        out.End();
      }
      out.End();
    }
    out.End();
  }
  if (sheet.table.valid) {
    out.Begin("table");
    out.Put("x", sheet.table.x);
    out.Put("y", sheet.table.y);
    out.Put("row_height", sheet.table.row_height);
    if (sheet.table.upward) out.Put("upward", true);
    out.BeginList("columns");
    for (const TableColumn& c : sheet.table.columns) {
      out.Begin(nullptr);
      out.Put("title", c.title);
      out.Put("kind", c.kind);
      if (!c.parameter.empty()) out.Put("parameter", c.parameter);
      out.Put("width", c.width);
      out.End();
    }
    out.End();
    out.End();
  }
  if (sheet.arrange) out.Put("arrange", true);
  if (sheet.dimensions) out.Put("dimensions", true);
  if (!sheet.notes.empty()) out.Put("notes", sheet.notes);
  if (!sheet.fits.empty()) {
    out.BeginList("fits");
    for (const SheetFit& f : sheet.fits) {
      out.Begin(nullptr);
      out.Put("class", f.name);
      out.BeginList("sizes");
      for (const SheetFit::Range& r : f.ranges) WriteFitRange(out, r);
      out.End();
      out.End();
    }
    out.End();
  }
  if (!sheet.made_from.empty()) out.Put("template", sheet.made_from);
  out.End();
}

// Everything the model's file keeps, in its layout (MODEL_FORMAT.md).
template <class Sink>
void WriteModel(Sink& out, const Model& model) {
  out.Put("format", "tarnis-model 1");
  out.Put("name", win32::AsciiLower(model.name()));
  out.Put("type", ModelTypeName(model.type()));
  if (!model.parameters().empty()) WriteParameters(out, model.parameters());
  out.BeginList("features");
  for (const auto& f : model.features()) WriteFeature(out, *f);
  out.End();
  if (!model.relations().empty()) out.Put("relations", model.relations());
  if (!model.dimensions().empty()) {
    out.BeginList("dimensions");
    for (const auto& d : model.dimensions()) {
      out.Begin(nullptr);
      out.Put("id", d.id);
      out.Put("symbol", d.symbol);
      out.Put("value", d.value);
      out.Put("feature", d.feature_id);
      if (d.kind != DimensionKind::Linear) out.Put("kind", DimensionKindName(d.kind));
      if (d.reldriven) out.Put("reldriven", true);
      if (d.flipped) out.Put("flipped", true);
      if (d.written) out.Put("written", true);
      WriteDrive(out, d.drive);
      out.End();
    }
    out.End();
  }
  if (!model.layers().empty()) {
    out.BeginList("layers");
    for (const auto& layer : model.layers()) {
      out.Begin(nullptr);
      out.Put("id", layer.id);
      out.Put("name", layer.name);
      out.Put("items", layer.item_ids);
      // The display status saved with the layers: one set since is not the file's yet.
      if (layer.saved_display != LayerDisplay::Normal) out.Put("display", LayerDisplayName(layer.saved_display));
      out.End();
    }
    out.End();
  }
  if (!model.groups().empty()) {
    out.BeginList("groups");
    for (const auto& g : model.groups()) WriteGroup(out, g);
    out.End();
  }
  if (model.box().valid) {
    out.Begin("box");
    out.Put("min", model.box().min);
    out.Put("max", model.box().max);
    out.End();
  }
  if (!model.drawing_models().empty()) {
    std::vector<std::string> shown;
    for (const auto& d : model.drawing_models()) shown.push_back(d.model ? d.model->FileName() : d.model_name);
    out.Put("models", shown);
  }
  if (model.sheet().valid) WriteSheet(out, model.sheet());
  if (model.mass().density != 1.0 || model.mass().has_mass) {
    out.Begin("mass");
    out.Put("density", model.mass().density);
    if (model.mass().has_mass) out.Put("mass", model.mass().mass);
    out.End();
  }
}

}  // namespace

bool SerializeModel(const Model& model, std::string* text, std::string* error) {
  TextSink sink(text);
  WriteModel(sink, model);
  sink.Finish();
  if (!sink.failed()) return true;
  if (error) *error = sink.why();
  return false;
}

std::string SerializeModel(const Model& model) {
  std::string text, error;
  return SerializeModel(model, &text, &error) ? text : std::string();
}

ModelFingerprint FingerprintModel(const Model& model) {
  FingerprintSink sink;
  WriteModel(sink, model);
  return sink.Result();
}

}  // namespace host
