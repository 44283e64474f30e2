/*
 * Reads a UDF template from JSON text, checks it against its own contents and works out the
 * expressions it holds. LoadUdfTemplate reads the file and hands the text to ParseUdfTemplate,
 * which takes references, dimensions, features and relations in that order, because TemplateReader
 * looks up prompts, symbols and earlier component features in what the template already holds.
 * Reading stops at the first refusal, and its text names the place. WorkOutUdfProfile and
 * WorkOutUdfThread evaluate expressions in a throwaway model; the reader tries them with the
 * template's default values, and a caller can pass other values in the same order as the
 * template's dimensions.
 */
#include "host/regeneration/udf_template.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "host/files/json_checks.h"
#include "host/relations/relations.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

namespace host {

using nlohmann::json;

namespace {

// The template's own objects, read with the host's strict JSON checks.
class TemplateReader : public JsonReader {
 public:
  using JsonReader::JsonReader;

  // A text or a list of texts.
  bool Texts(const json& object, const char* key, const JsonPlace& where, std::vector<std::string>* out) {
    // A missing key is no error and leaves the list as it was, as does an empty list, so a caller
    // that needs at least one text must test for that itself. Texts are appended, never replaced.
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (it->is_string()) {
      out->push_back(it->get<std::string>());
      return true;
    }
    if (!it->is_array()) return Fail(where, std::string("\"") + key + "\" must be a text or a list of texts");
    for (const auto& t : *it) {
      if (!t.is_string()) return Fail(where, std::string("\"") + key + "\" must be a text or a list of texts");
      out->push_back(t.get<std::string>());
    }
    return true;
  }

  // The references and variable dimensions of the template must be in place before this runs,
  // since each prompt and symbol is looked up there. Features and items share this reading, so a
  // rule means the same keys for both.
  bool Rule(const json& j, const JsonPlace& at, const UdfTemplate& udf, UdfPlacementRule* rule) {
    if (!Texts(j, "at", at, &rule->at) || !Text(j, "along", at, &rule->along, false) ||
        !Text(j, "frame", at, &rule->frame, false))
      return false;
    if (auto r = j.find("reverse"); r != j.end()) {
      if (!r->is_boolean()) return Fail(at, "\"reverse\" must be true or false");
      rule->reverse = r->get<bool>();
    }
    if (rule->at.size() > 3)
      return Fail(at, "\"at\" names one reference, a point or line and a plane, or three planes");
    if (auto o = j.find("offsets"); o != j.end()) {
      if (!o->is_object()) return Fail(at, "\"offsets\" must map prompts of \"at\" to variable dimensions");
      for (const auto& [prompt, symbol] : o->items()) {
        // An offset shifts one of the references the rule stands on, so its prompt has to be
        // listed in "at" too. This is why "at" is read first.
        if (std::find(rule->at.begin(), rule->at.end(), prompt) == rule->at.end())
          return Fail(at, "\"offsets\" names \"" + prompt + "\", which is not a reference of \"at\"");
        // The lookup drops a leading minus, while the list below keeps the text as written. For
        // "-d5" the dimension "d5" must exist, and "-d5" is stored so that OffsetAgainstNormal can
        // still tell the direction.
        if (!symbol.is_string() || !udf.FindDimension(OffsetSymbol(symbol.get<std::string>())))
          return Fail(at, "the offset of \"" + prompt + "\" is not the symbol of a variable dimension");
        rule->offsets.emplace_back(prompt, symbol.get<std::string>());
      }
    }
    // An empty "along" or "frame" means that none was given, so only those filled in join the
    // prompts of "at" for the check.
    std::vector<std::string> prompts = rule->at;
    if (!rule->along.empty()) prompts.push_back(rule->along);
    if (!rule->frame.empty()) prompts.push_back(rule->frame);
    for (const auto& p : prompts)
      if (!udf.FindReference(p)) return Fail(at, "no reference \"" + p + "\"");
    return true;
  }

  // Checks the pattern that ExpandUdfName fills in later. With "PIN_{AXIS}" the prompt "AXIS" must
  // be a reference of the template. A "}" without a "{" before it is plain text and passes.
  bool Placeholders(const std::string& pattern, const JsonPlace& at, const UdfTemplate& udf) {
    size_t from = 0;
    while ((from = pattern.find('{', from)) != std::string::npos) {
      size_t close = pattern.find('}', from);
      if (close == std::string::npos) return Fail(at, "an unclosed \"{\" in \"" + pattern + "\"");
      std::string prompt = pattern.substr(from + 1, close - from - 1);
      if (!udf.FindReference(prompt)) return Fail(at, "no reference \"" + prompt + "\" for \"" + pattern + "\"");
      from = close + 1;
    }
    return true;
  }

  // The feature that owns the item is still being read and is not in the template's list yet, so
  // the lookups of component features below find only those that come before it.
  bool Item(const json& j, const JsonPlace& at, const UdfTemplate& udf, UdfTemplateItem* item) {
    if (!Keys(j, at, {"type", "name", "surface", "at", "along", "reverse", "frame", "offsets", "origin", "direction",
                      "x", "y", "diameter", "outline", "solids", "clearance", "profile", "reads", "thread"}))
      return false;
    std::string type_name;
    if (!Text(j, "type", at, &type_name, true) || !Text(j, "name", at, &item->name, false) ||
        !Surface(j, "surface", at, &item->geometry.surface) || !Vector(j, "origin", at, &item->geometry.origin) ||
        !Vector(j, "direction", at, &item->geometry.direction) || !Vector(j, "x", at, &item->geometry.x_axis) ||
        !Vector(j, "y", at, &item->geometry.y_axis) || !Rule(j, at, udf, &item->rule) ||
        !Placeholders(item->name, at, udf))
      return false;
    // The type has to be settled before the diameter, outline, profile, thread and solids are
    // read, because which of them an item may have depends on it.
    if (!ItemTypeFromName(type_name, &item->geometry.type) || item->geometry.type == ItemType::Feature)
      return Fail(at, "unknown item type \"" + type_name + "\"");
    // A number goes into the geometry at once. A symbol is only remembered, since the value it
    // stands for is set by each placement.
    if (auto d = j.find("diameter"); d != j.end()) {
      if (d->is_number()) item->geometry.diameter = d->get<double>();
      else if (d->is_string() && udf.FindDimension(d->get<std::string>())) item->diameter_symbol = d->get<std::string>();
      else return Fail(at, "\"diameter\" is a number or the symbol of a variable dimension");
    }
    // The outline is read first because Profile refuses an item that already has one. Solids comes
    // last for the same reason: it refuses an item with either an outline or a profile.
    if (!Text(j, "outline", at, &item->outline, false) || !Profile(j, at, udf, item) || !Thread(j, at, udf, item))
      return false;
    if (!item->outline.empty()) {
      if (item->geometry.type != ItemType::Quilt) return Fail(at, "only a quilt closes off an \"outline\"");
      // "NAME" or "NAME/ID": a component feature, or the member of feature id ID of the
      // assembly it brings.
      const size_t slash = item->outline.find('/');
      // Without a slash the position is npos and the whole text is the component's name.
      // "SLEEVE/12" gives the component "SLEEVE" and the member id "12".
      const std::string component = item->outline.substr(0, slash);
      if (slash != std::string::npos) {
        const std::string id = item->outline.substr(slash + 1);
        // Nine digits at most keep the id within a 32-bit int: 999999999 still fits. Refusing a
        // leading zero rules out the id 0 and two spellings of the same id, such as "12" and
        // "012".
        if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos || id[0] == '0')
          return Fail(at, "\"outline\" \"" + item->outline + "\" names no member id after its \"/\"");
      }
      bool earlier = false;
      for (const auto& f : udf.features) earlier = earlier || (f.type == feature_type::kComponent && f.name == component);
      if (!earlier) return Fail(at, "\"outline\" names no earlier component feature \"" + component + "\"");
    }
    return Solids(j, at, udf, item);
  }

  // The components whose solids a quilt closes off: 1 to 16 names of earlier component
  // features, each once, not with an outline or a profile; a clearance of 0 to 100 mm.
  bool Solids(const json& j, const JsonPlace& at, const UdfTemplate& udf, UdfTemplateItem* item) {
    // The names are checked against the features read so far, and the order of the list is kept. A
    // clearance without solids is refused, so it can't be given where nothing would use it.
    auto names = j.find("solids");
    if (names == j.end()) {
      if (j.contains("clearance")) return Fail(at, "a \"clearance\" goes with \"solids\"");
      return true;
    }
    if (item->geometry.type != ItemType::Quilt) return Fail(at, "only a quilt closes off \"solids\"");
    if (!item->outline.empty() || !item->profile.empty())
      return Fail(at, "a quilt closes off \"solids\", an \"outline\" or a \"profile\", one of them");
    if (!names->is_array() || names->empty() || names->size() > 16)
      return Fail(at, "\"solids\" is a list of 1 to 16 component feature names");
    for (const json& name : *names) {
      if (!name.is_string()) return Fail(at, "\"solids\" names component features by their names");
      const std::string component = name.get<std::string>();
      bool earlier = false;
      for (const auto& f : udf.features) earlier = earlier || (f.type == feature_type::kComponent && f.name == component);
      if (!earlier) return Fail(at, "\"solids\" names no earlier component feature \"" + component + "\"");
      if (std::find(item->solids.begin(), item->solids.end(), component) != item->solids.end())
        return Fail(at, "\"solids\" names \"" + component + "\" twice");
      item->solids.push_back(component);
    }
    if (!Number(j, "clearance", at, &item->clearance, false)) return false;
    // Written as a negated range so that a value that is not a number fails as well; both ends, 0
    // and 100, are allowed.
    if (!(item->clearance >= 0 && item->clearance <= 100)) return Fail(at, "a clearance lies between 0 and 100 mm");
    return true;
  }

  // A number or an expression of the relation language, as text.
  static bool ExpressionText(const json& v, std::string* out) {
    // Numbers become text so that fixed values and expressions take the same path through the
    // evaluator. Seventeen significant digits bring back exactly the same double: 0.1 is written
    // as 0.10000000000000001. The longest such text has 24 characters, well within the buffer.
    if (v.is_number() && std::isfinite(v.get<double>())) {
      char number[40];
      std::snprintf(number, sizeof number, "%.17g", v.get<double>());
      *out = number;
      return true;
    }
    if (!v.is_string()) return false;
    *out = v.get<std::string>();
    // The text is not examined here. Whether it is a valid expression shows when WorkOutUdfProfile
    // or WorkOutUdfThread evaluates it.
    return true;
  }

  // A cylindrical surface's tapped hole: its thread's values, each a number or an expression
  // that works out with the template's own values.
  bool Thread(const json& j, const JsonPlace& at, const UdfTemplate& udf, UdfTemplateItem* item) {
    auto t = j.find("thread");
    if (t == j.end()) return true;
    const JsonPlace tat(at, "thread");
    if (item->geometry.type != ItemType::Surface || item->geometry.surface != SurfaceKind::Cylinder)
      return Fail(at, "only a cylindrical surface cuts a \"thread\"");
    if (j.contains("profile")) return Fail(at, "a surface cuts a \"profile\" or a \"thread\", not both");
    if (!t->is_object()) return Fail(tat, "\"thread\" is an object");
    if (!Keys(*t, tat, {"diameter", "depth", "drill_depth", "pitch", "drill", "tip_angle", "spot_diameter",
                        "spot_depth", "form"}))
      return false;
    UdfTemplateItem::Thread& thread = item->thread;
    // Each key is paired with the text it fills. A further thread value has to be added here, to
    // the accepted keys above and to the matching table in WorkOutUdfThread, or it would be
    // refused or never worked out.
    const std::pair<const char*, std::string*> values[] = {
        {"diameter", &thread.diameter}, {"depth", &thread.depth}, {"drill_depth", &thread.drill_depth},
        {"pitch", &thread.pitch}, {"drill", &thread.drill}, {"tip_angle", &thread.tip_angle},
        {"spot_diameter", &thread.spot_diameter}, {"spot_depth", &thread.spot_depth}};
    for (const auto& [key, out] : values) {
      auto v = t->find(key);
      // A value left out keeps its text empty, which WorkOutUdfThread takes as not given, leaving
      // that field of the hole at its default.
      if (v == t->end()) continue;
      if (!ExpressionText(*v, out)) return Fail(tat, std::string("\"") + key + "\" is a number or an expression");
    }
    if (thread.diameter.empty() || thread.drill_depth.empty())
      return Fail(tat, "a thread needs its \"diameter\" and its \"drill_depth\"");
    // The comparison is true when exactly one of the two is given: both or neither pass, a
    // diameter without a depth does not.
    if (thread.spot_diameter.empty() != thread.spot_depth.empty())
      return Fail(tat, "a spot face needs its \"spot_diameter\" and its \"spot_depth\"");
    if (auto f = t->find("form"); f != t->end()) {
      if (!f->is_string() || (*f != "metric" && *f != "pipe")) return Fail(tat, "\"form\" is \"metric\" or \"pipe\"");
      thread.pipe = *f == "pipe";
    }
    item->has_thread = true;
    // A trial run with the template's own values and a REACH of 0 finds unknown names and bad
    // expressions when the template is read instead of at the first placement. An expression must
    // therefore also work out when REACH is 0.
    std::vector<double> defaults;
    for (const auto& d : udf.dimensions) defaults.push_back(d.value);
    solid::Hole worked;
    std::string why;
    if (!WorkOutUdfThread(udf, *item, defaults, 0, &worked, &why)) return Fail(tat, why);
    return true;
  }

  // A quilt's profile: 3 to 200 [radius, along] points, each a number or an expression that
  // works out with the template's own values.
  bool Profile(const json& j, const JsonPlace& at, const UdfTemplate& udf, UdfTemplateItem* item) {
    auto p = j.find("profile");
    if (p == j.end()) {
      if (j.contains("reads")) return Fail(at, "\"reads\" goes with a \"profile\"");
      return true;
    }
    // The item's type and surface kind are already known here. Besides a quilt, a cylindrical
    // surface may carry a profile, but no other surface may.
    const bool cylinder = item->geometry.type == ItemType::Surface && item->geometry.surface == SurfaceKind::Cylinder;
    if (item->geometry.type != ItemType::Quilt && !cylinder)
      return Fail(at, "only a quilt or a cylindrical surface closes off a \"profile\"");
    if (!item->outline.empty()) return Fail(at, "a quilt closes off an \"outline\" or a \"profile\", not both");
    if (!p->is_array() || p->size() < 3 || p->size() > 200)
      return Fail(at, "\"profile\" must be a list of 3 to 200 [radius, along] points");
    // Points keep the order of the list, radius first and then the distance along. They stay as
    // text because their values depend on the dimensions of each placement.
    for (const json& point : *p) {
      std::pair<std::string, std::string> entry;
      if (!point.is_array() || point.size() != 2 || !ExpressionText(point[0], &entry.first) || !ExpressionText(point[1], &entry.second))
        return Fail(at, "a point of \"profile\" is [radius, along], each a number or an expression");
      item->profile.push_back(entry);
    }
    if (!Text(j, "reads", at, &item->reads, false)) return false;
    if (!item->reads.empty()) {
      bool earlier = false;
      for (const auto& f : udf.features) earlier = earlier || (f.type == feature_type::kComponent && f.name == item->reads);
      if (!earlier) return Fail(at, "\"reads\" names no earlier component feature \"" + item->reads + "\"");
      // What the component's model holds is known only where the group is placed.
      return true;
    }
    // The same trial as for a thread, with the default values and a REACH of 0. A profile that
    // reads from a component has already returned above, as the names it uses would not be found
    // here.
    std::vector<double> defaults;
    for (const auto& d : udf.dimensions) defaults.push_back(d.value);
    std::vector<std::pair<double, double>> worked;
    std::string why;
    if (!WorkOutUdfProfile(udf, *item, defaults, 0, &worked, &why)) return Fail(at, "\"profile\": " + why);
    return true;
  }

  // The feature is checked against the template as read so far, which does not include the feature
  // itself. The keys are not read in the order of the checks: some combinations, such as a slide
  // without an "along", can be judged only once the rule and the type are known.
  bool FeatureOf(const json& j, const JsonPlace& at, const UdfTemplate& udf, UdfTemplateFeature* f) {
    if (!Keys(j, at,
              {"type", "name", "dimensions", "items", "model", "at", "along", "reverse", "frame", "offsets", "seat", "turn",
               "stretch", "slide"}))
      return false;
    if (auto s = j.find("slide"); s != j.end()) {
      const JsonPlace sat(at, "slide");
      if (!s->is_object()) return Fail(sat, "\"slide\" must be {\"by\", \"across\", \"plus\"}");
      if (!Keys(*s, sat, {"by", "across", "plus"}) || !Text(*s, "by", sat, &f->slide_by, true) ||
          !Text(*s, "across", sat, &f->slide_across, true) || !Text(*s, "plus", sat, &f->slide_plus, false))
        return false;
      // "by" must be a variable dimension and "across" a reference. "plus" is optional and only
      // read as text here.
      if (!udf.FindDimension(f->slide_by)) return Fail(sat, "no variable dimension \"" + f->slide_by + "\"");
      const UdfTemplateReference* across = udf.FindReference(f->slide_across);
      if (!across) return Fail(sat, "no reference \"" + f->slide_across + "\"");
    }
    if (auto s = j.find("stretch"); s != j.end()) {
      const JsonPlace sat(at, "stretch");
      if (!s->is_object()) return Fail(sat, "\"stretch\" must be {\"dimension\", \"from\", \"to\"}");
      if (!Keys(*s, sat, {"dimension", "from", "to"}) || !Text(*s, "dimension", sat, &f->stretch, true) ||
          !Text(*s, "from", sat, &f->stretch_from, true) || !Text(*s, "to", sat, &f->stretch_to, true))
        return false;
      if (f->stretch.empty()) return Fail(sat, "a length is named by its symbol");
      // Both ends of the stretch must be references of the template. The length itself is not
      // looked up, because it belongs to the component's model and not to the template.
      for (const std::string* p : {&f->stretch_from, &f->stretch_to})
        if (!udf.FindReference(*p)) return Fail(sat, "no reference \"" + *p + "\"");
    }
    if (auto t = j.find("turn"); t != j.end()) {
      if (!t->is_number() || !std::isfinite(t->get<double>())) return Fail(at, "\"turn\" must be a number of degrees");
      f->turn = t->get<double>();
    }
    std::string type_name;
    if (!Text(j, "type", at, &type_name, true) || !Text(j, "name", at, &f->name, false) ||
        !Text(j, "seat", at, &f->seat, false) ||
        !Texts(j, "dimensions", at, &f->dimensions) || !Text(j, "model", at, &f->model, false) ||
        !Rule(j, at, udf, &f->rule) || !Placeholders(f->name, at, udf))
      return false;
    if (!FeatureTypeFromName(type_name, &f->type)) return Fail(at, "unknown feature type \"" + type_name + "\"");
    bool component = f->type == feature_type::kComponent;
    // The two sides differ exactly when the feature is wrong: a component without a model, or
    // another type of feature with one.
    if (component != !f->model.empty()) return Fail(at, "a component feature, and only one, names a \"model\"");
    if (component) {
      // The last dot splits the name, and the extension keeps its dot: "SLD_SLIDER_01.ASM" gives
      // ".ASM" and "SLD_SLIDER_01". Only the form is checked here, not whether such a model
      // exists.
      auto dot = f->model.rfind('.');
      ModelType type;
      if (dot == std::string::npos || !ModelTypeFromExtension(f->model.substr(dot), &type) ||
          (type != ModelType::Part && type != ModelType::Assembly) || !IsValidModelName(f->model.substr(0, dot)))
        return Fail(at, "a component model is a part or assembly name with its extension, not \"" + f->model + "\"");
    } else if (!f->rule.at.empty() || !f->rule.along.empty() || !f->rule.frame.empty() || !f->seat.empty() ||
               f->turn != 0 || !f->stretch.empty() || !f->slide_by.empty()) {
      // Offsets need no test of their own: they can name only prompts of "at", so a feature with
      // offsets has a filled "at" and is refused already.
      return Fail(at, "only a component feature is placed by \"at\", \"along\" or \"frame\"");
    }
    // Tested after the rule is read, since "along" is not known yet where the slide itself is
    // taken.
    if (!f->slide_by.empty() && f->rule.along.empty())
      return Fail(JsonPlace(at, "slide"), "a component slides down the plane of its \"along\"");
    for (const auto& symbol : f->dimensions)
      if (!udf.FindDimension(symbol)) return Fail(at, "no variable dimension \"" + symbol + "\"");
    if (auto items = j.find("items"); items != j.end()) {
      if (!items->is_array()) return Fail(at, "\"items\" must be a list");
      for (size_t i = 0; i < items->size(); ++i) {
        UdfTemplateItem item;
        if (!Item((*items)[i], JsonPlace(at, "items", i), udf, &item)) return false;
        f->items.push_back(std::move(item));
      }
    }
    return true;
  }

};

}  // namespace

// Prompts are compared with their case, so "Axis" and "AXIS" are two references. The pointer leads
// into the vector and must not be kept while references are still being added.
const UdfTemplateReference* UdfTemplate::FindReference(const std::string& prompt) const {
  for (const auto& r : references)
    if (r.prompt == prompt) return &r;
  return nullptr;
}

// Symbols are compared without their case, so "d1" finds "D1". As with references, the pointer is
// good only until the vector grows.
const UdfTemplateDimension* UdfTemplate::FindDimension(const std::string& symbol) const {
  for (const auto& d : dimensions)
    if (win32::EqualsNoCase(d.symbol, symbol)) return &d;
  return nullptr;
}

// A minus as the first character of a written offset turns it against the normal. The empty text
// has no sign.
bool OffsetAgainstNormal(const std::string& written) { return !written.empty() && written[0] == '-'; }

// Only the one leading minus is dropped: "-d7" gives "d7", while "d7" comes back unchanged.
std::string OffsetSymbol(const std::string& written) {
  return OffsetAgainstNormal(written) ? written.substr(1) : written;
}

// Used for the template's defaults, and fit for any other value of the dimension. Both limits are
// inclusive: with a least value of 5, 5 fits and 4.9 does not. The reason is optional, so a caller
// that needs only the answer may pass null.
bool UdfValueFits(const UdfTemplateDimension& d, double value, std::string* why) {
  auto refuse = [&](const std::string& text) {
    if (why) *why = text;
    return false;
  };
  if ((d.kind == DimensionKind::Diameter || d.kind == DimensionKind::Radius) && !(value > 0.0))
    return refuse(std::string("a ") + DimensionKindName(d.kind) + " is above 0");
  if (d.has_min && value < d.min) return refuse("below the least value " + std::to_string(d.min));
  if (d.has_max && value > d.max) return refuse("above the greatest value " + std::to_string(d.max));
  return true;
}

namespace {

// The model the expressions of a template's item are worked out in: the template's variable
// dimensions with the values of a placement, and the parameter REACH.
void ScratchModel(const UdfTemplate& udf, const std::vector<double>& values, double reach,
                  const std::vector<std::pair<std::string, double>>& read, Model* scratch_model) {
  // The caller hands over an empty model. Values read from elsewhere become real parameters beside
  // REACH, so an expression can name them in the same way.
  Model& scratch = *scratch_model;
  Parameter reach_parameter;
  reach_parameter.name = "REACH";
  reach_parameter.value.type = ParamType::Real;
  reach_parameter.value.real = reach;
  scratch.AddParameter(reach_parameter);
  for (const auto& [name, value] : read) {
    Parameter p = reach_parameter;
    p.name = name;
    p.value.real = value;
    scratch.AddParameter(p);
  }
  // Values belong to dimensions by position, not by symbol. If the list is shorter, the remaining
  // dimensions are left out, and an expression that names one of them has nothing to find. The ids
  // start at 1 and matter only within this model.
  for (size_t i = 0; i < udf.dimensions.size() && i < values.size(); ++i) {
    Dimension d;
    d.id = static_cast<int>(i) + 1;
    d.symbol = udf.dimensions[i].symbol;
    d.kind = udf.dimensions[i].kind;
    d.value = values[i];
    scratch.AddDimension(d);
  }
}

}  // namespace

bool WorkOutUdfProfile(const UdfTemplate& udf, const UdfTemplateItem& item, const std::vector<double>& values,
                       double reach, std::vector<std::pair<double, double>>* profile, std::string* why,
                       const std::vector<std::pair<std::string, double>>& read) {
  // The expressions are worked out by the relation language in a model that holds the
  // template's variable dimensions and the parameter REACH, nothing else.
  Model scratch;
  ScratchModel(udf, values, reach, read, &scratch);
  // Old points are dropped first, so the result never mixes two runs. If a point fails, the ones
  // before it remain, and the list must be used only when the function returns true. A radius of
  // "d1/2" with d1 at 12 gives the radius 6.
  profile->clear();
  for (const auto& [radius, along] : item.profile) {
    std::pair<double, double> point;
    if (!EvaluateExpression(&scratch, radius, &point.first, why) ||
        !EvaluateExpression(&scratch, along, &point.second, why))
      return false;
    profile->push_back(point);
  }
  return true;
}

bool WorkOutUdfThread(const UdfTemplate& udf, const UdfTemplateItem& item, const std::vector<double>& values,
                      double reach, solid::Hole* hole, std::string* why) {
  // The result is built in a local hole and handed over at the end, so a failing expression leaves
  // the caller's hole as it was.
  Model scratch;
  ScratchModel(udf, values, reach, {}, &scratch);
  const UdfTemplateItem::Thread& t = item.thread;
  solid::Hole h;
  h.through = false;
  h.thread_form = t.pipe ? solid::ThreadForm::Pipe : solid::ThreadForm::Metric;
  // The keys of the template and the fields of the hole differ in places: "depth" is the depth of
  // the thread, "drill_depth" that of the whole hole, and the spot face is made as a counterbore.
  const std::pair<const std::string*, double*> values_of[] = {
      {&t.diameter, &h.thread_diameter}, {&t.depth, &h.thread_depth},         {&t.drill_depth, &h.depth},
      {&t.pitch, &h.thread_pitch},       {&t.drill, &h.drill_diameter},      {&t.tip_angle, &h.tip_angle},
      {&t.spot_diameter, &h.counterbore_diameter}, {&t.spot_depth, &h.counterbore_depth}};
  for (const auto& [text, out] : values_of)
    if (!text->empty() && !EvaluateExpression(&scratch, *text, out, why)) return false;
  // The hole takes the thread's diameter, not the drill's. This has to follow the loop, which
  // works that diameter out.
  h.diameter = h.thread_diameter;
  if (!t.spot_diameter.empty()) h.form = solid::HoleForm::Counterbored;
  *hole = h;
  return true;
}

// Fills in the prompts of a name: "PIN_{AXIS}" with "A_1" for AXIS becomes "PIN_A_1". The text put
// in is not scanned again, so braces inside it stay as they are.
std::string ExpandUdfName(const std::string& pattern, const std::vector<std::pair<std::string, std::string>>& names) {
  std::string result;
  size_t from = 0;
  while (from < pattern.size()) {
    size_t open = pattern.find('{', from);
    // With no "{" left, the close position is npos too, so a single test covers both the plain
    // tail and an unclosed brace; in either case the rest is copied unchanged.
    size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open);
    if (close == std::string::npos) {
      result += pattern.substr(from);
      break;
    }
    result += pattern.substr(from, open - from);
    std::string prompt = pattern.substr(open + 1, close - open - 1);
    // The first pair with the prompt wins. A prompt that the list does not hold adds nothing, so
    // the placeholder simply drops out of the name.
    for (const auto& [p, text] : names)
      if (p == prompt) {
        result += text;
        break;
      }
    from = close + 1;
  }
  return result;
}

// Expects an empty template: everything is appended, and prompts or symbols left from an earlier
// read would count as given twice. After a refusal the template may be partly filled and must not
// be used.
bool ParseUdfTemplate(const std::string& text, UdfTemplate* udf, std::string* error) {
  if (error) error->clear();
  TemplateReader reader(error);
  json doc = JsonReader::Document(text);
  if (doc.is_discarded()) return reader.Fail("UDF template", "not a JSON document: " + JsonReader::SyntaxError(text));
  if (!reader.Keys(doc, "template", {"format", "name", "references", "dimensions", "features", "relations"}))
    return false;
  std::string format;
  if (!reader.Text(doc, "format", "template", &format, true) || !reader.Text(doc, "name", "template", &udf->name, true))
    return false;
  if (format != "tarnis-udf 1") return reader.Fail("template", "unknown format \"" + format + "\"");
  if (udf->name.empty()) return reader.Fail("template", "the name is empty");

  if (auto refs = doc.find("references"); refs != doc.end()) {
    if (!refs->is_array()) return reader.Fail("template", "\"references\" must be a list");
    for (size_t i = 0; i < refs->size(); ++i) {
      const JsonPlace at("references", i);
      const json& j = (*refs)[i];
      UdfTemplateReference r;
      std::vector<std::string> kinds;
      if (!reader.Keys(j, at, {"prompt", "kind"}) || !reader.Text(j, "prompt", at, &r.prompt, true) ||
          !reader.Texts(j, "kind", at, &kinds))
        return false;
      if (r.prompt.empty()) return reader.Fail(at, "the prompt is empty");
      if (udf->FindReference(r.prompt)) return reader.Fail(at, "prompt \"" + r.prompt + "\" twice");
      // This catches a missing key as well as an empty list, both of which Texts lets through.
      if (kinds.empty()) return reader.Fail(at, "missing \"kind\"");
      for (const auto& k : kinds) {
        ItemType type;
        if (!ItemTypeFromName(k, &type) || type == ItemType::Feature) return reader.Fail(at, "unknown kind \"" + k + "\"");
        r.kinds.push_back(type);
      }
      udf->references.push_back(std::move(r));
    }
  }
  if (auto dims = doc.find("dimensions"); dims != doc.end()) {
    if (!dims->is_array()) return reader.Fail("template", "\"dimensions\" must be a list");
    for (size_t i = 0; i < dims->size(); ++i) {
      const JsonPlace at("dimensions", i);
      const json& j = (*dims)[i];
      UdfTemplateDimension d;
      // Holds when the template gives no kind, as the optional read below leaves the text alone if
      // the key is missing.
      std::string kind = "linear";
      if (!reader.Keys(j, at, {"symbol", "value", "kind", "min", "max"}) ||
          !reader.Text(j, "symbol", at, &d.symbol, true) || !reader.Number(j, "value", at, &d.value, true) ||
          !reader.Text(j, "kind", at, &kind, false) || !reader.OptionalNumber(j, "min", at, &d.min, &d.has_min) ||
          !reader.OptionalNumber(j, "max", at, &d.max, &d.has_max))
        return false;
      if (d.symbol.empty()) return reader.Fail(at, "the symbol is empty");
      // The lookup ignores case, so "D1" after "d1" is refused; relations and features could not
      // tell the two apart.
      if (udf->FindDimension(d.symbol)) return reader.Fail(at, "symbol \"" + d.symbol + "\" twice");
      if (!DimensionKindFromName(kind, &d.kind)) return reader.Fail(at, "unknown dimension kind \"" + kind + "\"");
      std::string why;
      // Comes after the kind and the limits are read, since the test uses them. The default has to
      // fit its own limits because the trial runs of profiles and threads rely on it.
      if (!UdfValueFits(d, d.value, &why)) return reader.Fail(at, "the value " + std::to_string(d.value) + " is " + why);
      udf->dimensions.push_back(std::move(d));
    }
  }
  auto features = doc.find("features");
  if (features == doc.end() || !features->is_array() || features->empty())
    return reader.Fail("template", "\"features\" must list the features the group creates");
  for (size_t i = 0; i < features->size(); ++i) {
    UdfTemplateFeature f;
    if (!reader.FeatureOf((*features)[i], JsonPlace("features", i), *udf, &f)) return false;
    // Added only once it is read in full. A later feature can thus refer to this one, while this
    // one can't refer to itself or to any that follow.
    udf->features.push_back(std::move(f));
  }
  if (!reader.Texts(doc, "relations", "template", &udf->relations)) return false;
  // Each relation is tested alone for its form, and the parsed result is dropped. The pairing of
  // blocks needs the whole list and is tested afterwards.
  for (const std::string& relation : udf->relations) {
    ParsedRelation parsed;
    std::string why;
    if (!ParseRelation(relation, &parsed, &why)) return reader.Fail("relations", "\"" + relation + "\": " + why);
  }
  // Its relations join the target's: an IF the group opens, the group closes.
  size_t unpaired = 0;
  if (std::string why; !CheckRelationBlocks(udf->relations, &unpaired, &why)) return reader.Fail("relations", why);
  // Every variable dimension belongs to exactly one feature.
  for (const auto& d : udf->dimensions) {
    // Counts mentions, not features, so a symbol listed twice by the same feature gives 2 and is
    // refused too. A dimension used only in an expression, a slide or an offset counts 0 and still
    // needs a feature that lists it.
    int owners = 0;
    for (const auto& f : udf->features)
      for (const auto& symbol : f.dimensions) owners += win32::EqualsNoCase(symbol, d.symbol) ? 1 : 0;
    if (owners != 1) return reader.Fail("dimensions", "\"" + d.symbol + "\" must belong to exactly one feature");
  }
  return true;
}

bool LoadUdfTemplate(const std::string& system_path, UdfTemplate* udf, std::string* error) {
  std::string text;
  if (!win32::ReadTextFile(system_path, text)) {
    if (error) *error = system_path + ": cannot be read (" + win32::ReadFailureReason(errno) + ")";
    return false;
  }
  std::string why;
  if (!ParseUdfTemplate(text, udf, &why)) {
    if (error) *error = system_path + ": " + why;
    return false;
  }
  std::string leaf = win32::PathLeaf(system_path);
  // The name inside has to match the file's, ignoring case, so a copied or renamed file is refused
  // until its "name" is changed as well. By then the template is already filled in, so the return
  // value decides whether it may be used.
  if (!win32::EqualsNoCase(leaf, udf->name + kUdfTemplateExtension)) {
    if (error) *error = system_path + ": the file holds the template \"" + udf->name + "\"";
    return false;
  }
  return true;
}

}  // namespace host
