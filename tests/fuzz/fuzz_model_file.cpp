// Model files (platform/host/files/MODEL_FORMAT.md): any text is read or refused with a reason;
// a model read is written back, what is written reads back to a model that holds what the
// first one held (its features and their geometry with curve kinds and quilt boxes, its
// dimensions with what they drive, layers with their saved display, UDF group records and
// where a group's references place (and slide) its components, the parts an assembly cut
// intersects, the items a designer's datum point or coordinate system was made on,
// the models a drawing shows, its box), and writing that again gives the same text. A model
// file read is a text the JSON library reads; the quick parser and nlohmann's read it alike.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "host/files/json_checks.h"
#include "host/files/model_file.h"

namespace {

using host::Model;

std::string Text(const host::Vec3& v) {
  return "[" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) + "]";
}

bool SameBox(const host::Box& a, const host::Box& b) { return a.valid == b.valid && (!a.valid || (a.min == b.min && a.max == b.max)); }

bool SamePath(const host::RecordedPath& a, const host::RecordedPath& b) { return a.owner == b.owner && a.ids == b.ids; }

bool SameParameters(const std::vector<host::Parameter>& a, const std::vector<host::Parameter>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const host::ParamValue &x = a[i].value, &y = b[i].value;
    if (a[i].name != b[i].name || x.type != y.type) return false;
    switch (x.type) {
      case host::ParamType::Real: if (x.real != y.real) return false; break;
      case host::ParamType::Integer: if (x.integer != y.integer) return false; break;
      case host::ParamType::Boolean: if (x.boolean != y.boolean) return false; break;
      case host::ParamType::String: if (x.text != y.text) return false; break;
    }
  }
  return true;
}

// What of an item its file holds: a point's direction and the axes of anything but a
// coordinate system mean nothing and are not written.
void CheckItem(const host::GeomItem& a, const host::GeomItem& b, const std::string& at) {
  FUZZ_CHECK(a.id == b.id && a.type == b.type && a.name == b.name, at + ": the item's id, type and name");
  FUZZ_CHECK(a.origin == b.origin, at + ": the origin " + Text(a.origin) + " became " + Text(b.origin));
  if (a.type != host::ItemType::Point)
    FUZZ_CHECK(a.direction == b.direction, at + ": the direction " + Text(a.direction) + " became " + Text(b.direction));
  if (a.type == host::ItemType::Csys)
    FUZZ_CHECK(a.x_axis == b.x_axis && a.y_axis == b.y_axis, at + ": the axes of a coordinate system");
  FUZZ_CHECK(a.surface == b.surface && a.diameter == b.diameter, at + ": the surface kind and diameter");
  FUZZ_CHECK(a.curve == b.curve, at + ": the curve kind");
  FUZZ_CHECK(SameBox(a.extent, b.extent), at + ": the quilt's box");
  FUZZ_CHECK(a.on == b.on, at + ": the face the item lies on");
  FUZZ_CHECK(a.outline_feature == b.outline_feature && a.outline_member == b.outline_member,
             at + ": the component whose outline the quilt closes off");
  const host::DatumBasis &m = *a.made_on, &n = *b.made_on;
  bool same_basis = m.surface == n.surface && m.origin == n.origin;
  for (size_t k = 0; k < 2; ++k)
    same_basis = same_basis && m.axes[k].axis == n.axes[k].axis && m.axes[k].item == n.axes[k].item &&
                 m.axes[k].reverse == n.axes[k].reverse && (m.axes[k].item || m.axes[k].along == n.axes[k].along);
  FUZZ_CHECK(same_basis, at + ": the items the designer's datum was made on");
  FUZZ_CHECK(a.turned == b.turned && (!a.turned || (a.rest->origin == b.rest->origin && a.rest->direction == b.rest->direction &&
                                                    a.rest->x == b.rest->x && a.rest->y == b.rest->y)),
             at + ": where the turned item stands unturned");
}

void CheckFeature(const host::Feature& a, const host::Feature& b, const std::string& at) {
  FUZZ_CHECK(a.id == b.id && a.type == b.type && a.name == b.name && a.status == b.status,
             at + ": the feature's id, type, name and status");
  FUZZ_CHECK(a.group_id == b.group_id && a.group_name == b.group_name, at + ": the feature's group");
  FUZZ_CHECK(SameParameters(a.parameters, b.parameters), at + ": the parameters");
  FUZZ_CHECK(a.parents == b.parents, at + ": the parents");
  FUZZ_CHECK(a.intersect_parts == b.intersect_parts && a.intersect_descriptions == b.intersect_descriptions,
             at + ": the parts an assembly cut intersects");
  FUZZ_CHECK(a.items.size() == b.items.size(), at + ": the items");
  for (size_t i = 0; i < a.items.size(); ++i) CheckItem(a.items[i], b.items[i], at + ".items[" + std::to_string(i) + "]");
  FUZZ_CHECK(a.references.size() == b.references.size(), at + ": the references");
  for (size_t i = 0; i < a.references.size(); ++i) {
    const host::FeatureReference &x = a.references[i], &y = b.references[i];
    FUZZ_CHECK(x.role == y.role && x.model == y.model && x.item_type == y.item_type && x.item_id == y.item_id &&
                   x.item_name == y.item_name && x.has_path == y.has_path && (!x.has_path || SamePath(x.path, y.path)),
               at + ".references[" + std::to_string(i) + "]");
  }
  FUZZ_CHECK(!a.component == !b.component, at + ": a component feature has its component");
  if (!a.component) return;
  const host::Component &x = *a.component, &y = *b.component;
  FUZZ_CHECK(x.model_name == y.model_name && x.placed == y.placed, at + ": the component's model and state");
  FUZZ_CHECK(x.placement.origin == y.placement.origin && x.placement.x == y.placement.x &&
                 x.placement.y == y.placement.y && x.placement.z == y.placement.z,
             at + ": the component's placement");
  FUZZ_CHECK(x.turned == y.turned && (!x.turned || (x.rest.origin == y.rest.origin && x.rest.x == y.rest.x &&
                                                    x.rest.y == y.rest.y && x.rest.z == y.rest.z)),
             at + ": where the turned component stands unturned");
  const host::GroupPlacing &g = *x.by_group, &h = *y.by_group;
  FUZZ_CHECK(g.group == h.group && g.at == h.at && g.along == h.along && g.reverse == h.reverse &&
                 g.frame == h.frame && g.offsets == h.offsets && g.turn == h.turn && g.seat == h.seat &&
                 g.stretch == h.stretch && g.stretch_from == h.stretch_from && g.stretch_to == h.stretch_to &&
                 g.measured == h.measured && g.slide_across == h.slide_across && g.slide == h.slide &&
                 g.slide_plus == h.slide_plus,
             at + ": where the group's references place the component");
  FUZZ_CHECK(x.constraints.size() == y.constraints.size(), at + ": the constraints");
  for (size_t i = 0; i < x.constraints.size(); ++i) {
    const host::Constraint &p = x.constraints[i], &q = y.constraints[i];
    FUZZ_CHECK(p.type == q.type && p.asm_ref == q.asm_ref && p.comp_ref == q.comp_ref && p.offset == q.offset &&
                   p.offset_set == q.offset_set && p.offset_dimension == q.offset_dimension &&
                   p.attributes == q.attributes && p.asm_side == q.asm_side &&
                   p.comp_side == q.comp_side,
               at + ".constraints[" + std::to_string(i) + "]");
  }
}

void CheckDimension(const host::Dimension& a, const host::Dimension& b, const std::string& at) {
  FUZZ_CHECK(a.id == b.id && a.symbol == b.symbol && a.value == b.value && a.feature_id == b.feature_id &&
                 a.kind == b.kind && a.reldriven == b.reldriven && a.flipped == b.flipped,
             at + ": the dimension");
  FUZZ_CHECK(a.drive == b.drive, at + ": what the dimension drives");
}

void CheckGroup(const host::UdfGroup& a, const host::UdfGroup& b, const std::string& at) {
  FUZZ_CHECK(a.id == b.id && a.name == b.name && a.template_path == b.template_path && a.dissolved == b.dissolved,
             at + ": the group");
  FUZZ_CHECK(a.references.size() == b.references.size(), at + ": the group's references");
  for (size_t i = 0; i < a.references.size(); ++i) {
    const host::UdfReference &x = a.references[i], &y = b.references[i];
    FUZZ_CHECK(x.prompt == y.prompt && x.model == y.model && x.item_type == y.item_type && x.item_id == y.item_id &&
                   x.item_name == y.item_name && x.external == y.external && x.end == y.end &&
                   x.has_path == y.has_path &&
                   (!x.has_path || SamePath(x.path, y.path)),
               at + ".references[" + std::to_string(i) + "]");
  }
  FUZZ_CHECK(a.values.size() == b.values.size(), at + ": the group's values");
  for (size_t i = 0; i < a.values.size(); ++i)
    FUZZ_CHECK(a.values[i].symbol == b.values[i].symbol && a.values[i].value == b.values[i].value &&
                   a.values[i].dimension_id == b.values[i].dimension_id,
               at + ".values[" + std::to_string(i) + "]");
  FUZZ_CHECK(a.has_context == b.has_context && (!a.has_context || SamePath(a.context, b.context)),
             at + ": the group's context");
  FUZZ_CHECK(a.intersections.size() == b.intersections.size(), at + ": the group's intersections");
  for (size_t i = 0; i < a.intersections.size(); ++i)
    FUZZ_CHECK(SamePath(a.intersections[i].path, b.intersections[i].path) &&
                   a.intersections[i].part == b.intersections[i].part &&
                   a.intersections[i].visibility == b.intersections[i].visibility &&
                   a.intersections[i].cuts == b.intersections[i].cuts,
               at + ".intersections[" + std::to_string(i) + "]");
  FUZZ_CHECK(a.feature_ids == b.feature_ids && a.cuts == b.cuts, at + ": the group's features and cuts");
}

void CheckModel(const Model& a, const Model& b) {
  FUZZ_CHECK(a.name() == b.name() && a.type() == b.type(), "the model's name and type");
  FUZZ_CHECK(SameParameters(a.parameters(), b.parameters()), "the model's parameters");
  FUZZ_CHECK(a.features().size() == b.features().size(), "the features");
  for (size_t i = 0; i < a.features().size(); ++i)
    CheckFeature(*a.features()[i], *b.features()[i], "features[" + std::to_string(i) + "]");
  FUZZ_CHECK(a.relations() == b.relations(), "the relations");
  FUZZ_CHECK(a.dimensions().size() == b.dimensions().size(), "the dimensions");
  for (size_t i = 0; i < a.dimensions().size(); ++i)
    CheckDimension(a.dimensions()[i], b.dimensions()[i], "dimensions[" + std::to_string(i) + "]");
  FUZZ_CHECK(a.layers().size() == b.layers().size(), "the layers");
  for (size_t i = 0; i < a.layers().size(); ++i) {
    const host::Layer &x = a.layers()[i], &y = b.layers()[i];
    FUZZ_CHECK(x.id == y.id && x.name == y.name && x.item_ids == y.item_ids && x.saved_display == y.saved_display &&
                   y.display == y.saved_display,
               "layers[" + std::to_string(i) + "]: the layer, its items and its saved display");
  }
  FUZZ_CHECK(a.groups().size() == b.groups().size(), "the UDF groups");
  for (size_t i = 0; i < a.groups().size(); ++i) CheckGroup(a.groups()[i], b.groups()[i], "groups[" + std::to_string(i) + "]");
  FUZZ_CHECK(a.drawing_models().size() == b.drawing_models().size(), "the models a drawing shows");
  for (size_t i = 0; i < a.drawing_models().size(); ++i)
    FUZZ_CHECK(a.drawing_models()[i].model_name == b.drawing_models()[i].model_name,
               "models[" + std::to_string(i) + "]: \"" + a.drawing_models()[i].model_name + "\" became \"" +
                   b.drawing_models()[i].model_name + "\"");
  FUZZ_CHECK(SameBox(a.box(), b.box()), "the model's box");
  FUZZ_CHECK(a.next_id() == b.next_id(), "new ids start at the same place");
}

// The relations a text's member `,\n  "relations": [...]` lists on its line, when the line
// lists texts: those of the model a save would have written the text from.
std::vector<std::string> ListedRelations(const std::string& text) {
  const std::string member = ",\n  \"relations\": ";
  const size_t at = text.find(member);
  if (at == std::string::npos) return {};
  std::string line = text.substr(at + member.size(), text.find('\n', at + 1) - at - member.size());
  if (!line.empty() && line.back() == ',') line.pop_back();
  const nlohmann::json list = nlohmann::json::parse(line, nullptr, false);
  std::vector<std::string> texts;
  if (!list.is_array()) return {};
  for (const auto& entry : list) {
    if (!entry.is_string()) return {};
    texts.push_back(entry.get<std::string>());
  }
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = fuzz::Text(data, size);
  Model model;
  std::string error;
  // Opened in a session, a file's stale group entries are dropped and named instead; what is
  // left is a model its file writes whole, and a file the strict reader takes loses nothing.
  {
    Model mended;
    std::vector<std::string> dropped;
    std::string why;
    if (host::ParseModel(text, &mended, &why, &dropped)) {
      for (const std::string& entry : dropped) FUZZ_CHECK(!entry.empty(), "a dropped entry is named");
      Model strict;
      FUZZ_CHECK(host::ParseModel(host::SerializeModel(mended), &strict, &why), "the mended model reads back: " + why);
      if (dropped.empty()) FUZZ_CHECK(host::SerializeModel(strict) == host::SerializeModel(mended), "nothing dropped");
    }
  }
  // Parsed by nlohmann's parser alone, which words every refusal, a text gives the verdict, the
  // reason, the entries dropped and the model it gives parsed by the quick parser.
  {
    host::ParseHints plain_parse;
    plain_parse.quick_parse = false;
    Model quick, plain;
    std::string quick_why, plain_why;
    std::vector<std::string> quick_dropped, plain_dropped;
    const bool reads = host::ParseModel(text, &quick, &quick_why, &quick_dropped);
    FUZZ_CHECK(host::ParseModel(text, &plain, &plain_why, &plain_dropped, plain_parse) == reads &&
                   plain_why == quick_why && plain_dropped == quick_dropped,
               "parsed by nlohmann's parser alone: " + plain_why + "; quickly: " + quick_why);
    if (reads) FUZZ_CHECK(host::SerializeModel(plain) == host::SerializeModel(quick), "parsed alike, the same model");
  }
  // Read back by a save, with the model it was written from at hand (one that holds the
  // relations the text's member lists), a text gives the verdict, the reason and the relations
  // it gives read alone.
  {
    Model holder;
    holder.SetRelations(ListedRelations(text));
    host::ParseHints hints;
    hints.written = &holder;
    Model alone, held;
    std::string alone_why, held_why;
    const bool reads = host::ParseModel(text, &alone, &alone_why);
    FUZZ_CHECK(host::ParseModel(text, &held, &held_why, nullptr, hints) == reads && held_why == alone_why,
               "read with the model at hand: " + held_why + "; alone: " + alone_why);
    FUZZ_CHECK(held.relations() == alone.relations(), "read with the model at hand, the same relations");
  }
  // A JSON text reads as its document: written out whole (one member of each name, the last
  // standing), it gives the verdict and the reason it gives, where the document written reads
  // as the same document (a number beyond a double's range is written as null).
  if (const nlohmann::json doc = host::JsonReader::Document(text);
      !doc.is_discarded() && !host::JsonReader::NestsDeeperThan(text, host::kMaxFileNesting)) {
    const std::string whole_text = doc.dump();
    if (nlohmann::json::parse(whole_text, nullptr, false) == doc) {
      Model alone, whole;
      std::string alone_why, whole_why;
      const bool reads = host::ParseModel(text, &alone, &alone_why);
      FUZZ_CHECK(host::ParseModel(whole_text, &whole, &whole_why) == reads && whole_why == alone_why,
                 "read as its document: " + whole_why + "; as the text: " + alone_why);
    }
  }
  if (!host::ParseModel(text, &model, &error)) {
    FUZZ_CHECK(!error.empty(), "a refused model file says why");
    // However long or deep the value or key it names, the reason stays within a bound: it
    // quotes a key cut short and a list or an object by its kind (texts of the model's own,
    // a name or a relation, are bounded by the file's own rules).
    FUZZ_CHECK(error.size() < 2000 || error.size() < size / 2,
               "a refusal's message is short: " + std::to_string(error.size()) + " bytes");
    return 0;
  }
  FUZZ_CHECK(!nlohmann::json::parse(text, nullptr, false).is_discarded(), "a model file read is a JSON text");
  const std::string written = host::SerializeModel(model);
  Model again;
  FUZZ_CHECK(host::ParseModel(written, &again, &error), "the written model reads back: " + error);
  CheckModel(model, again);
  FUZZ_CHECK(host::SerializeModel(again) == written, "the written model reads back the same");
  host::ParseHints hints;
  hints.written = &model;
  Model held;
  FUZZ_CHECK(host::ParseModel(written, &held, &error, nullptr, hints), "the written model reads back with it at hand: " + error);
  FUZZ_CHECK(host::SerializeModel(held) == written, "the written model reads back the same with it at hand");
  return 0;
}
