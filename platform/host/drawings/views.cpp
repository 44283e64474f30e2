#include "host/drawings/views.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "host/solids/clashes.h"
#include "host/drawings/drawing_layout.h"
#include "host/drawings/drawing_marks.h"
#include "host/drawings/drawing_sizes.h"
#include "host/solids/mass.h"
#include "host/session/session.h"
#include "host/solids/solids.h"

namespace host {

namespace {

// Distinct, dark enough to read on white, and the same on every machine.
const solid::Colour kPalette[] = {
    {0x1f, 0x77, 0xb4}, {0xd6, 0x27, 0x28}, {0x2c, 0xa0, 0x2c}, {0x94, 0x67, 0xbd}, {0x8c, 0x56, 0x4b},
    {0xe3, 0x77, 0xc2}, {0x7f, 0x7f, 0x7f}, {0xbc, 0xbd, 0x22}, {0x17, 0xbe, 0xcf}, {0xff, 0x7f, 0x0e},
    {0x39, 0x3b, 0x79}, {0x63, 0x79, 0x39}, {0x8c, 0x6d, 0x31}, {0x84, 0x3c, 0x39}, {0x7b, 0x41, 0x73},
    {0x31, 0x82, 0xbd}, {0xe6, 0x55, 0x0d}, {0x31, 0xa3, 0x54}, {0x75, 0x6b, 0xb1}, {0x63, 0x63, 0x63},
};

std::string NameOf(const Model& m) { return m.name(); }

// The index of each distinct part in the order the parts first stand.
std::map<const Model*, size_t> PartIndices(const std::vector<PlacedPart>& parts) {
  std::map<const Model*, size_t> index;
  for (const PlacedPart& p : parts) index.emplace(p.part, index.size());
  return index;
}

std::string ValueText(const Parameter& p) {
  char text[64];
  switch (p.value.type) {
    case ParamType::String: return p.value.text;
    case ParamType::Integer: return std::to_string(p.value.integer);
    case ParamType::Boolean: return p.value.boolean ? "YES" : "NO";
    default:
      std::snprintf(text, sizeof text, "%g", p.value.real);
      return text;
  }
}

// A straight line as path data.
std::string Line(double x1, double y1, double x2, double y2) {
  return "M" + solid::SvgNumber(x1) + " " + solid::SvgNumber(y1) + " L" + solid::SvgNumber(x2) + " " +
         solid::SvgNumber(y2);
}

std::string TextAt(double x, double y, double size, const std::string& text, const char* anchor = "start") {
  return "<text x=\"" + solid::SvgNumber(x) + "\" y=\"" + solid::SvgNumber(y) + "\" font-family=\"sans-serif\" font-size=\"" +
         solid::SvgNumber(size) + "\" text-anchor=\"" + anchor + "\" fill=\"#000000\">" + solid::SvgText(text) +
         "</text>\n";
}

// Builds the solids of the parts that have none yet, side by side (BuildSolids), before a
// picture or a STEP file takes them one by one: a mold's parts are many, and a plate's solid
// is one Boolean that gains little from the modeller's own threads.
void BuildSolidsOf(const std::vector<PlacedPart>& parts) {
  std::vector<Model*> models;
  for (const PlacedPart& p : parts) models.push_back(p.part);
  BuildSolids(models);
}

}  // namespace

std::vector<PlacedPart> PartsOf(Model* model) {
  std::vector<PlacedPart> parts;
  std::function<void(Model*, const Transform&, int)> walk = [&](Model* m, const Transform& at, int depth) {
    if (!m || depth > 64) return;
    if (m->type() == ModelType::Part) {
      parts.push_back({m, at});
      return;
    }
    if (m->type() != ModelType::Assembly) return;
    for (const auto& f : m->features())
      if (f->component && f->component->model && f->status == FeatureStatus::Active)
        walk(f->component->model, f->component->placement.Then(at), depth + 1);
  };
  walk(model, Transform(), 0);
  return parts;
}

solid::Colour PartColour(size_t n) { return kPalette[n % (sizeof kPalette / sizeof kPalette[0])]; }

namespace {

// A reference body left out of a picture or a STEP file, named once.
void NoteLeftOut(PictureChoice* choice, const Model& part) {
  if (!choice) return;
  std::vector<std::string>& left = choice->references_left_out;
  if (std::find(left.begin(), left.end(), part.DisplayName()) == left.end()) left.push_back(part.DisplayName());
}

}  // namespace

std::vector<solid::PictureItem> PictureItemsOf(Model* model, PictureChoice* choice) {
  const std::vector<PlacedPart> parts = PartsOf(model);
  const std::map<const Model*, size_t> index = PartIndices(parts);
  // The pictured model itself is drawn whatever it is; a reference body beside the mold only
  // when asked for, and then it leaves the view's extent to the mold.
  const auto reference = [&](const PlacedPart& p) { return p.part != model && IsReferenceBody(*p.part); };
  const auto left_out = [&](const PlacedPart& p) { return reference(p) && !(choice && choice->references); };
  std::vector<PlacedPart> drawn;
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(drawn), [&](const PlacedPart& p) { return !left_out(p); });
  BuildSolidsOf(drawn);
  std::vector<solid::PictureItem> items;
  for (const PlacedPart& p : parts) {
    if (left_out(p)) {
      NoteLeftOut(choice, *p.part);
      continue;
    }
    const PartSolid& s = SolidOfPart(p.part);
    if (s.shape.IsNull()) {
      if (choice) choice->without_solid.push_back(p.part->DisplayName());
      continue;
    }
    solid::PictureItem item{p.part->DisplayName(), PartColour(index.at(p.part)), s.shape, FrameOf(p.placement)};
    item.frames = !reference(p);
    items.push_back(std::move(item));
  }
  return items;
}

namespace {

// Whether a bill of materials lists the part: not when its BUY is "no" (no part of the mold to
// make or buy) or "mb" (bought with the mold base).
bool Listed(const Model& part) {
  const Parameter* buy = part.FindParameter("BUY");
  if (!buy) return true;
  const std::string code = ValueText(*buy);
  return code != "no" && code != "mb";
}

// Whether the part is of the mold: listed, or bought with the mold base.
bool OfTheMold(const Model& part) {
  const Parameter* buy = part.FindParameter("BUY");
  return !buy || ValueText(*buy) != "no";
}

}  // namespace

std::vector<BomRow> BomRowsOf(Model* model) {
  std::vector<BomRow> rows;
  std::map<const Model*, size_t> row_of;
  for (const PlacedPart& p : PartsOf(model)) {
    if (!Listed(*p.part)) continue;
    const auto [at, added] = row_of.emplace(p.part, rows.size());
    if (added) rows.push_back({p.part, 0});
    ++rows[at->second].quantity;
  }
  return rows;
}

bool BomWeightOf(Model* part, double* kilograms) {
  MassProperties mass;
  if (!MassOf(part, &mass)) return false;
  *kilograms = mass.density == 1.0 ? mass.mass * 7.85 / 1000000 : mass.mass;
  return true;
}

BomWeights BomWeightsOf(Model* model, bool with_base) {
  BomWeights w;
  std::map<const Model*, std::pair<double, Vec3>> weighed;  // each part model once
  for (const PlacedPart& p : PartsOf(model)) {
    if (!(with_base ? OfTheMold(*p.part) : Listed(*p.part))) continue;
    auto known = weighed.find(p.part);
    if (known == weighed.end()) {
      MassProperties mass;
      double kilograms = 0;
      if (!BomWeightOf(p.part, &kilograms) || !MassOf(p.part, &mass)) continue;
      known = weighed.emplace(p.part, std::make_pair(kilograms, mass.centre)).first;
    }
    const double kilograms = known->second.first;
    w.total += kilograms;
    (p.placement.Apply(known->second.second)[2] >= 0 ? w.cavity : w.core) += kilograms;
  }
  return w;
}

bool StepTreeOf(Model* model, solid::AssemblyNode* root, std::string* failure, std::vector<std::string>* unbuilt,
                PictureChoice* choice) {
  if (!model || (model->type() != ModelType::Part && model->type() != ModelType::Assembly)) {
    *failure = "only a part or an assembly is written as STEP";
    return false;
  }
  const std::vector<PlacedPart> parts = PartsOf(model);
  const std::map<const Model*, size_t> index = PartIndices(parts);
  // A reference body beside the mold (the workpiece, the machine's platen) is written only
  // when asked for, as a picture draws it; the written model itself whatever it is.
  const auto left_out = [&](const Model* part) {
    return part != model && IsReferenceBody(*part) && !(choice && choice->references);
  };
  std::vector<PlacedPart> written;
  std::copy_if(parts.begin(), parts.end(), std::back_inserter(written),
               [&](const PlacedPart& p) { return !left_out(p.part); });
  BuildSolidsOf(written);
  std::set<const Model*> named;
  // A node of the model placed at `at` in its parent; false when it holds nothing to write.
  std::function<bool(Model*, const Transform&, int, solid::AssemblyNode*)> node =
      [&](Model* m, const Transform& at, int depth, solid::AssemblyNode* out) {
        if (depth > 64) return false;
        out->name = NameOf(*m);
        out->frame = FrameOf(at);
        if (m->type() == ModelType::Part) {
          if (left_out(m)) {
            NoteLeftOut(choice, *m);
            return false;
          }
          const PartSolid& s = SolidOfPart(m);
          if (s.shape.IsNull()) return false;
          if (unbuilt && named.insert(m).second)
            for (const std::string& why : s.failures) unbuilt->push_back(m->DisplayName() + ": " + why);
          out->shape = s.shape;
          out->colour = PartColour(index.at(m));
          return true;
        }
        for (const auto& f : m->features()) {
          if (!f->component || !f->component->model || f->status != FeatureStatus::Active) continue;
          Model* child = f->component->model;
          if (child->type() != ModelType::Part && child->type() != ModelType::Assembly) continue;
          solid::AssemblyNode c;
          if (node(child, f->component->placement, depth + 1, &c)) out->children.push_back(std::move(c));
        }
        return !out->children.empty();
      };
  if (!node(model, Transform(), 0, root)) {
    *failure = model->DisplayName() + " has no solid to write";
    return false;
  }
  return true;
}

namespace {

constexpr double kMargin = 10;
constexpr double kCellHeight = 7;
constexpr double kNoteLine = 3.5;  // a note's line over the title block

constexpr double kLabelWidth = 25, kValueWidth = 65;

// A parameter's value as a title block shows it: the first non-empty one of the model's own
// parameters and then its features' (the project's values stand on a feature of the mold
// base and of the injector model).
std::string ValueOn(const Model& m, const std::string& name) {
  if (const Parameter* p = m.FindParameter(name)) {
    const std::string text = ValueText(*p);
    if (!text.empty()) return text;
  }
  for (const auto& f : m.features())
    if (const Parameter* p = f->FindParameter(name)) {
      const std::string text = ValueText(*p);
      if (!text.empty()) return text;
    }
  return "";
}

// What the host fills a title block's cell with where it names one of its own values: "&scale"
// the sheet's scale, "&model" the shown model's name, "&date" the day the drawing is rendered
// (the one SOURCE_DATE_EPOCH gives where it is set, as for a build that is to come out the same),
// "&sheet" the sheet of how many, "&extent" the size of what the shown model holds (its parts'
// outline, width x length x height in whole millimetres).
struct HostValues {
  std::string scale, model, date, extent;
  // The assemblies in session that hold the shown model, the nearest first, then those below
  // it: a part's drawing takes the project's values (its mold number, its designer) from the
  // mold that holds it, the drawing assembly's from the mold below it.
  std::vector<Model*> holders;
};

// The assemblies in session whose tree holds `shown`, those with fewer levels between them
// and it first.
std::vector<Model*> HoldersOf(Model* shown) {
  std::vector<std::pair<int, Model*>> found;
  if (!shown) return {};
  for (Model* m : TheSession().Models()) {
    if (m == shown || m->type() != ModelType::Assembly) continue;
    int depth = -1;
    std::function<void(Model*, int)> walk = [&](Model* at, int level) {
      if (level > 64 || (depth >= 0 && level >= depth)) return;
      for (const auto& f : at->features()) {
        if (!f->component || !f->component->model) continue;
        if (f->component->model == shown) {
          depth = level;
          return;
        }
        if (f->component->model->type() == ModelType::Assembly) walk(f->component->model, level + 1);
      }
    };
    walk(m, 1);
    if (depth > 0) found.emplace_back(depth, m);
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Model*> holders;
  for (const auto& [depth, m] : found) holders.push_back(m);
  return holders;
}

// The assemblies below an assembly, level by level (the drawing assembly's top assembly, then
// the mold base's ...).
std::vector<Model*> AssembliesBelow(Model* shown) {
  std::vector<Model*> below;
  if (!shown || shown->type() != ModelType::Assembly) return below;
  std::vector<Model*> level{shown};
  for (int depth = 0; depth < 64 && !level.empty(); ++depth) {
    std::vector<Model*> next;
    for (Model* m : level)
      for (const auto& f : m->features())
        if (f->component && f->component->model && f->component->model->type() == ModelType::Assembly &&
            std::find(below.begin(), below.end(), f->component->model) == below.end()) {
          below.push_back(f->component->model);
          next.push_back(f->component->model);
        }
    level = std::move(next);
  }
  return below;
}

std::string Today() {
  std::time_t now = std::time(nullptr);
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char* end = nullptr;
    const long long seconds = std::strtoll(epoch, &end, 10);
    if (end != epoch && *end == '\0' && seconds >= 0) now = static_cast<std::time_t>(seconds);
  }
  std::tm day{};
  gmtime_r(&now, &day);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &day);
  return text;
}

std::string ExtentText(const solid::Box& box) {
  if (box.empty) return "";
  const solid::Vec3 size = box.Size();
  char text[96];
  std::snprintf(text, sizeof text, "%.0fx%.0fx%.0f", size[0], size[1], size[2]);
  return text;
}

// The text a cell of the title block shows: for each parameter it names in turn ("PROJECT|
// MOLD_NO"), its value on the drawing, else on the shown model, or the host's own value of an
// "&" name; the first that has one.
std::string CellValue(const TitleBlockCell& cell, const Model& drawing, Model* shown, const HostValues& host) {
  size_t from = 0;
  while (from < cell.parameter.size()) {
    size_t bar = cell.parameter.find('|', from);
    if (bar == std::string::npos) bar = cell.parameter.size();
    const std::string name = cell.parameter.substr(from, bar - from);
    from = bar + 1;
    if (name.empty()) continue;
    std::string text;
    if (name == "&scale") text = host.scale;
    else if (name == "&model") text = host.model;
    else if (name == "&date") text = host.date;
    else if (name == "&sheet") text = "1/1";
    else if (name == "&extent") text = host.extent;
    else {
      text = ValueOn(drawing, name);
      if (text.empty() && shown) text = ValueOn(*shown, name);
      // The project's own values only: a part's name or material is never its mold's.
      const bool project_value = name == "PROJECT" || name == "PARTPREFIX" || name == "DESIGNER" || name == "CUSTOMER";
      for (size_t h = 0; project_value && text.empty() && h < host.holders.size(); ++h)
        text = ValueOn(*host.holders[h], name);
    }
    if (!text.empty()) return text;
  }
  return "";
}

// The whole mold the shown model belongs to: of the assemblies in session that no other holds,
// the one whose bill of materials lists every part the shown model's lists, the one that lists
// most (the top assembly for the mold base, which shares its plate and component assemblies);
// else the shown model itself.
Model* MoldOf(Model* shown) {
  if (!shown) return nullptr;
  const std::vector<BomRow> own = BomRowsOf(shown);
  std::set<const Model*> held;
  const std::vector<Model*> models = TheSession().Models();
  for (Model* m : models)
    if (m->type() == ModelType::Assembly)
      for (const auto& f : m->features())
        if (f->component && f->component->model) held.insert(f->component->model);
  Model* mold = shown;
  size_t most = own.size();
  for (Model* m : models) {
    if (m == shown || m->type() != ModelType::Assembly || held.count(m)) continue;
    const std::vector<BomRow> rows = BomRowsOf(m);
    if (rows.size() <= most) continue;
    std::set<const Model*> listed;
    for (const BomRow& r : rows) listed.insert(r.part);
    if (std::all_of(own.begin(), own.end(), [&](const BomRow& r) { return listed.count(r.part) != 0; }))
      mold = m, most = rows.size();
  }
  return mold;
}

// The item number of each part the bill of materials lists of the shown model: its row in the
// bill of materials of the whole mold (MoldOf: the mold-base assembly's drawing numbers each
// part as the mold's drawings do); a part the mold's rows lack comes after them.
// What tells one ordered part from another in a parts list: its name, size, material, heat
// treatment and supplier ("" for a part without a name or a size, which stands alone).
std::string OrderedAs(const Model& part) {
  std::string key;
  for (const char* name : {"PART_NAME", "ORD_NUMBER", "MATERIAL", "COMMENT", "HEAT_TREATMENT", "SUPPLIER", "ERP_NO"}) {
    const Parameter* p = part.FindParameter(name);
    const std::string value = p ? ValueText(*p) : "";
    if ((std::string(name) == "PART_NAME" || std::string(name) == "ORD_NUMBER") && value.empty()) return "";
    key += value + '\n';
  }
  return key;
}

std::map<const Model*, int> ItemNumbers(Model* shown) {
  std::map<const Model*, int> numbers;
  if (!shown) return numbers;
  // Parts ordered alike (two screw models of one size) share their number.
  std::map<std::string, int> by_order;
  int next = 0;
  const auto number = [&](const Model* part) {
    const std::string key = OrderedAs(*part);
    if (!key.empty()) {
      const auto [found, added] = by_order.emplace(key, next + 1);
      if (!added) return found->second;
    }
    return ++next;
  };
  for (const BomRow& row : BomRowsOf(MoldOf(shown))) numbers.emplace(row.part, number(row.part));
  for (const BomRow& row : BomRowsOf(shown))
    if (!numbers.count(row.part)) numbers.emplace(row.part, number(row.part));
  return numbers;
}

// The table's rows: the bill of materials' rows of the shown model, each numbered by its item
// number.
std::vector<std::vector<std::string>> TableRows(const DrawingTable& table, Model* shown,
                                                const std::map<const Model*, int>& numbers) {
  std::vector<std::vector<std::string>> rows;
  if (!shown) return rows;
  // The parts of one item number (ordered alike) one row, their quantities added, each model named.
  std::vector<BomRow> bom;
  std::map<int, std::vector<Model*>> models;
  std::map<int, size_t> row_of;
  for (const BomRow& row : BomRowsOf(shown)) {
    const int number = numbers.at(row.part);
    const auto [found, added] = row_of.emplace(number, bom.size());
    if (added) bom.push_back(row);
    else bom[found->second].quantity += row.quantity;
    models[number].push_back(row.part);
  }
  for (size_t r = 0; r < bom.size(); ++r) {
    Model* part = bom[r].part;
    std::vector<std::string> row;
    for (const TableColumn& c : table.columns) {
      if (c.kind == "index") {
        row.push_back(std::to_string(numbers.at(part)));
      } else if (c.kind == "quantity") {
        row.push_back(std::to_string(bom[r].quantity));
      } else if (c.kind == "model") {
        std::string names;
        for (const Model* m : models[numbers.at(part)]) names += (names.empty() ? "" : ", ") + m->name();
        row.push_back(names);
      } else if (c.kind == "mass") {
        double kilograms = 0;
        char text[64] = "-";
        if (BomWeightOf(part, &kilograms)) std::snprintf(text, sizeof text, "%.3f", kilograms);
        row.push_back(text);
      } else {
        // The first of the parameters it names ("COMMENT|HEAT_TREATMENT") that has a value.
        std::string text;
        for (size_t from = 0; text.empty() && from <= c.parameter.size();) {
          const size_t bar = std::min(c.parameter.find('|', from), c.parameter.size());
          const Parameter* p = part->FindParameter(c.parameter.substr(from, bar - from));
          if (p) text = ValueText(*p);
          from = bar + 1;
        }
        row.push_back(text);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string Kilograms(double kilograms) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", kilograms);
  return text;
}

// The weights under a table with a mass column: what its rows hold (each row's weight as many
// times as its quantity), then the whole mold's with the parts bought with the mold base,
// which the rows leave out, and each of its halves'.
std::vector<std::pair<std::string, std::string>> TotalRows(Model* shown) {
  const BomWeights listed = BomWeightsOf(shown, false), whole = BomWeightsOf(shown, true);
  return {{"表中零件总质量 (kg)", Kilograms(listed.total)},
          {"模具总质量 (kg, 含随模架购入件)", Kilograms(whole.total)},
          {"定模质量 (kg, 含随模架购入件)", Kilograms(whole.cavity)},
          {"动模质量 (kg, 含随模架购入件)", Kilograms(whole.core)}};
}

// The box of the parts of a model (the reference bodies apart), in its frame.
solid::Box PartsBox(Model* model) {
  solid::Box box;
  for (const PlacedPart& p : PartsOf(model)) {
    if (p.part != model && IsReferenceBody(*p.part)) continue;
    const PartSolid& s = SolidOfPart(p.part);
    if (!s.shape.IsNull()) box = solid::Union(box, solid::BoundingBox(s.shape, FrameOf(p.placement)));
  }
  return box;
}

// What rendering a drawing works out before it writes the sheet, step by step (RenderDrawing):
// the views as laid out, what stands round them, and the scales they are drawn at.
struct SheetPlan {
  explicit SheetPlan(Model* d) : drawing(d), sheet(d->sheet()) {}
  Model* drawing;
  const DrawingSheet& sheet;
  Model* shown = nullptr;
  bool part = false;
  std::vector<DrawingView> views;
  PartSizes sizes;
  bool hole_table = false;
  std::vector<Model*> holders;
  std::map<const Model*, int> numbers;
  size_t mass_column = 0;
  // The title block: in the sheet's bottom-right corner, two cells to a row.
  double block_w = 0, block_h = 0, block_top = 0;
  // The sheet's notes just over the title block, and the top of what they take: what stands
  // over the block (the hole table, a parts list) stands over them.
  double notes_top = 0;
  DrawingTable table;
  std::vector<solid::PictureItem> items, with_references;
  std::vector<solid::Projection> projections;
  std::vector<double> marks;
  bool top_and_front = false;
  HoleTableLayout holes_laid;
  double hole_rows_height = 0;
  double arranged = 0;
  std::vector<double> view_scales;
  double scale = 0;
  std::vector<SheetView> placed_views;

  // The views that carry the overall dimensions (OverallDimensions): the top and front views, and
  // the view from the right where one of them is missing.
  bool Dimensioned(const DrawingView& v) const {
    return sheet.dimensions &&
           (v.projection == "top" || v.projection == "front" || (v.projection == "right" && !top_and_front));
  }
  ViewMargin MarginOf(size_t i) const {
    return ViewMargin{3 + marks[i] + (Dimensioned(views[i]) ? kDimensionBand : 0), 8};
  }
};

// Why a model is not a drawing that can be rendered ("" when it is).
std::string SheetRefusal(Model* drawing) {
  if (!drawing || drawing->type() != ModelType::Drawing) return "only a drawing is rendered";
  if (!drawing->sheet().valid) return drawing->DisplayName() + " has no sheet";
  const DrawingSheet& sheet = drawing->sheet();
  if (!(sheet.width >= 50 && sheet.height >= 50 && sheet.width <= 5000 && sheet.height <= 5000))
    return "the sheet must be 50 to 5000 mm each way";
  return "";
}

// The views as this drawing lays them out: the template's, a section through the shown
// part's holes where it asks for one, each in the area the host gives it where the sheet
// asks the host to arrange them.
void PlanViews(SheetPlan* plan) {
  const DrawingSheet& sheet = plan->sheet;
  Model* drawing = plan->drawing;
  plan->shown = drawing->drawing_models().empty() ? nullptr : drawing->drawing_models().front().model;
  plan->part = plan->shown && plan->shown->type() == ModelType::Part;
  const bool part = plan->part;
  std::vector<DrawingView>& views = plan->views;
  views = sheet.views;
  if (part && (sheet.dimensions || std::any_of(views.begin(), views.end(), [](const DrawingView& v) {
                 return v.has_section && v.section_through_holes;
               })))
    plan->sizes = SizesOfPart(plan->shown, &sheet.fits);
  for (DrawingView& v : views)
    if (part && v.has_section && v.section_through_holes)
      v.section_offset = SectionThroughHoles(plan->sizes, v.section_axis, v.section_offset);
  plan->hole_table = part && sheet.dimensions && (!plan->sizes.kinds.empty() || !plan->sizes.pockets.empty());
  plan->holders = HoldersOf(plan->shown);
  plan->numbers = ItemNumbers(plan->shown);
}

// The table's rows and weights, before the views: a parts list over the title block takes
// room the views then leave it.
void PlanTable(SheetPlan* plan, RenderedDrawing* out) {
  const DrawingSheet& sheet = plan->sheet;
  plan->mass_column = sheet.table.columns.size();
  if (sheet.table.valid) {
    const DrawingTable& t = sheet.table;
    out->table_rows = TableRows(t, plan->shown, plan->numbers);
    for (size_t c = 0; c < t.columns.size(); ++c)
      if (t.columns[c].kind == "mass") plan->mass_column = c;
    if (plan->shown && plan->mass_column < t.columns.size() && plan->mass_column > 0) out->totals = TotalRows(plan->shown);
  }
  plan->block_w = 2 * (kLabelWidth + kValueWidth);
  plan->block_h = static_cast<double>((sheet.title_block.size() + 1) / 2) * kCellHeight;
  plan->block_top = sheet.height - kMargin - plan->block_h;
  plan->notes_top = plan->block_top - (sheet.notes.empty() ? 0 : static_cast<double>(sheet.notes.size()) * kNoteLine + 1.5);
  plan->table = sheet.table;
  if (plan->table.upward && plan->table.y > plan->notes_top) plan->table.y = plan->notes_top;
}

// The views worked out, to be drawn at the sheet's scale later. The mold's parts frame every
// view; a view that asks for the reference bodies draws them beside it. False with the
// failure of a view that cannot be drawn.
bool ProjectSheetViews(SheetPlan* plan, RenderedDrawing* out) {
  const std::vector<DrawingView>& views = plan->views;
  if (plan->shown && !views.empty()) {
    plan->items = PictureItemsOf(plan->shown, nullptr);
    if (std::any_of(views.begin(), views.end(), [](const DrawingView& v) { return v.references; })) {
      PictureChoice references;
      references.references = true;
      plan->with_references = PictureItemsOf(plan->shown, &references);
    }
  }
  std::vector<solid::ViewAsked> asked;
  for (const DrawingView& v : views) {
    solid::ViewAsked a;
    a.items = v.references ? &plan->with_references : &plan->items;
    a.view = *solid::ViewByName(v.projection);
    if (v.has_section) a.section = solid::Section{*solid::AxisByName(v.section_axis), v.section_offset};
    a.hidden_edges = v.hidden_edges;
    asked.push_back(a);
  }
  plan->projections = solid::ProjectViews(asked);
  for (size_t i = 0; i < views.size(); ++i) {
    const DrawingView& v = views[i];
    if (!plan->projections[i].failure().empty()) {
      out->failure =
          "the view " + (v.name.empty() ? v.projection : v.name) + " cannot be drawn: " + plan->projections[i].failure();
      return false;
    }
  }
  return true;
}

// The room round each view: its item numbers' band, its dimensions', its name under it.
// The band a view's marks take beside what it draws: the balloons', the cutting lines'
// ends and arrows (of the sections whose plane it sees edge-on), then its dimensions'.
void PlanMarks(SheetPlan* plan) {
  const std::vector<DrawingView>& views = plan->views;
  plan->marks.assign(views.size(), 0);
  for (size_t i = 0; i < views.size(); ++i) {
    bool cut_seen = false;
    const solid::Vec3 looks = plan->projections[i].Direction();
    for (size_t j = 0; j < views.size(); ++j)
      if (j != i && views[j].has_section && !views[i].has_section && views[i].projection != "iso")
        cut_seen = cut_seen || std::fabs(looks[views[j].section_axis == "x" ? 0 : views[j].section_axis == "y" ? 1 : 2]) < 1e-9;
    plan->marks[i] = (views[i].balloons ? kBalloonBand : 0) + (cut_seen && plan->sheet.dimensions ? 8 : 0);
  }
  const auto has = [&](const char* projection) {
    return std::any_of(views.begin(), views.end(), [&](const DrawingView& v) { return v.projection == projection; });
  };
  plan->top_and_front = has("top") && has("front");
}

// The hole table over the title block, as wide, its rows as high as leave the pictorial view
// room above it; then the views arranged where the sheet asks the host to.
void ArrangeSheetViews(SheetPlan* plan, const RenderedDrawing& out) {
  const DrawingSheet& sheet = plan->sheet;
  std::vector<DrawingView>& views = plan->views;
  if (plan->hole_table) plan->holes_laid = LayOutHoleTable(plan->sizes, plan->notes_top - kMargin - 6, 70);
  plan->hole_rows_height = plan->holes_laid.Height();
  if (!sheet.arrange) return;
  std::vector<ViewMargin> margins;
  for (size_t i = 0; i < views.size(); ++i) margins.push_back(plan->MarginOf(i));
  // What stands over the title block, as wide: the parts list, the hole table.
  double over_block = plan->notes_top - 3;
  if (plan->table.valid && plan->table.upward)
    over_block = std::min(over_block, plan->table.y - static_cast<double>(out.table_rows.size() + 1 + out.totals.size()) *
                                                          plan->table.row_height - 3);
  if (plan->hole_table) over_block -= plan->hole_rows_height + 3;
  const SheetRoom sheet_room{kMargin + 2, kMargin + 2, sheet.width - kMargin - 2, sheet.height - kMargin - 2};
  if (sheet.title_block.empty()) {
    plan->arranged = ArrangeViews(&views, plan->projections, margins, sheet_room, nullptr);
    return;
  }
  // Left of the title block's column, the pictorial view over the block; or over the block
  // and the sheet wide: whichever draws the projections larger.
  SheetRoom beside = sheet_room, above = sheet_room;
  beside.right = sheet.width - kMargin - plan->block_w - 2;
  above.bottom = over_block;
  const SheetRoom side{sheet.width - kMargin - plan->block_w, kMargin, sheet.width - kMargin, over_block};
  std::vector<DrawingView> other = views;
  plan->arranged = ArrangeViews(&views, plan->projections, margins, beside, &side);
  const double over = ArrangeViews(&other, plan->projections, margins, above, nullptr);
  if (over > plan->arranged * 1.0001) plan->arranged = over, views = std::move(other);
}

// Each view's own scale: the one it is given, the largest at which it fits its area, or 0
// for the sheet's: the largest at which every such view fits (a sheet of fitting views alone
// names the smallest of theirs).
void ChooseScales(SheetPlan* plan, RenderedDrawing* out) {
  double scale = 0, smallest_fit = 0;
  for (size_t i = 0; i < plan->views.size(); ++i) {
    const DrawingView& v = plan->views[i];
    const solid::Projection& p = plan->projections[i];
    // A view that carries item numbers leaves them a band round it.
    const double band = v.balloons ? 2 * kBalloonBand : 0;
    const double fits = solid::FittingScale(p.width(), p.height(), v.width - band, v.height - band);
    plan->view_scales.push_back(v.scale != 0 ? v.scale : v.fit ? fits : 0);
    if (v.fit && (smallest_fit == 0 || fits < smallest_fit)) smallest_fit = fits;
    if (v.scale == 0 && !v.fit && (scale == 0 || fits < scale)) scale = fits;
  }
  if (scale == 0) scale = smallest_fit;
  if (plan->arranged > 0) scale = plan->arranged;
  if (scale == 0) scale = 1;
  plan->scale = scale;
  out->scale = scale;
  out->scale_text = solid::ScaleText(scale);
}

// The sheet's picture opened: its size, its title, the border, and the format's name in its
// bottom-left corner.
std::string SheetFrame(const SheetPlan& plan) {
  const DrawingSheet& sheet = plan.sheet;
  const std::string w = solid::SvgNumber(sheet.width), h = solid::SvgNumber(sheet.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w +
         " " + h + "\">\n";
  svg += "<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n";
  svg += "<title>" + solid::SvgText(plan.drawing->DisplayName()) + "</title>\n";
  svg += "<path class=\"border\" d=\"" + Line(kMargin, kMargin, sheet.width - kMargin, kMargin) + " L" +
         solid::SvgNumber(sheet.width - kMargin) + " " + solid::SvgNumber(sheet.height - kMargin) + " L" +
         solid::SvgNumber(kMargin) + " " + solid::SvgNumber(sheet.height - kMargin) +
         " Z\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.7\"/>\n";
  if (!sheet.format.empty()) svg += TextAt(kMargin + 2, sheet.height - kMargin - 2, 2.5, sheet.format);
  return svg;
}

// Each view as it stands on the sheet, for the marks round them; and the parts its item numbers
// name, each by its first place in the shown model.
std::vector<ItemToNumber> PlaceViews(SheetPlan* plan) {
  const std::vector<DrawingView>& views = plan->views;
  for (size_t i = 0; i < views.size(); ++i) {
    const DrawingView& v = views[i];
    plan->placed_views.push_back({&v, &plan->projections[i], plan->view_scales[i] != 0 ? plan->view_scales[i] : plan->scale,
                                  v.x + v.width / 2, v.y + v.height / 2});
  }
  std::vector<ItemToNumber> to_number;
  if (plan->shown && std::any_of(views.begin(), views.end(), [](const DrawingView& v) { return v.balloons; })) {
    // One balloon a number: the first part of the parts ordered alike that share it.
    std::set<int> seen;
    for (const BomRow& row : BomRowsOf(plan->shown))
      if (seen.insert(plan->numbers.at(row.part)).second)
        to_number.push_back({plan->numbers.at(row.part), row.part->name(), row.part->DisplayName()});
  }
  return to_number;
}

// The item numbers of the parts view i draws that no view before numbered, and on a section
// of the parts it cuts; `numbered` gains them.
std::string NumberView(const SheetPlan& plan, size_t i, const std::string& picture, const std::vector<ItemToNumber>& to_number,
                       std::set<int>* numbered, RenderedDrawing* out) {
  const DrawingView& v = plan.views[i];
  const std::map<std::string, DrawnPart> drawn = DrawnParts(picture);
  std::vector<ItemToNumber> here;
  for (const ItemToNumber& item : to_number) {
    const auto part_drawn = drawn.find(item.title);
    const bool cut = v.has_section && part_drawn != drawn.end() && !part_drawn->second.sections.empty();
    if (!numbered->count(item.number) || cut) here.push_back(item);
  }
  std::vector<int> ballooned;
  const std::string svg = Balloons(plan.placed_views[i], here, drawn, &ballooned);
  std::sort(ballooned.begin(), ballooned.end());
  out->items[i] = ballooned;
  numbered->insert(ballooned.begin(), ballooned.end());
  return svg;
}

// The views drawn, each with its marks: the cutting lines of the sections it sees edge-on, its
// item numbers, a part's hole tags and pocket sizes, and its name.
std::string DrawViews(SheetPlan* plan, RenderedDrawing* out) {
  const std::vector<ItemToNumber> to_number = PlaceViews(plan);
  const std::vector<DrawingView>& views = plan->views;
  const std::vector<SheetView>& placed_views = plan->placed_views;
  out->items.resize(views.size());
  out->cutting_lines.resize(views.size());
  std::string svg;
  bool tagged = false;
  std::set<int> numbered;
  for (size_t i = 0; i < views.size(); ++i) {
    const DrawingView& v = views[i];
    const solid::Projection& p = plan->projections[i];
    const double view_scale = placed_views[i].scale;
    const std::string id = "view" + std::to_string(i);
    svg += "<g class=\"view\" id=\"" + id + "\">\n<title>" + solid::SvgText(v.name) + "</title>\n";
    // The view stands in the middle of its area; reference bodies beside it are cut off at
    // the area's edge.
    if (v.references)
      svg += "<clipPath id=\"" + id + "_area\"><rect x=\"" + solid::SvgNumber(v.x) + "\" y=\"" + solid::SvgNumber(v.y) +
             "\" width=\"" + solid::SvgNumber(v.width) + "\" height=\"" + solid::SvgNumber(v.height) +
             "\"/></clipPath>\n<g clip-path=\"url(#" + id + "_area)\">\n";
    const std::string picture = p.Svg(view_scale, v.x + v.width / 2, v.y + v.height / 2, "v" + std::to_string(i) + "_");
    svg += picture;
    if (v.references) svg += "</g>\n";
    // The cutting lines of the sections it sees edge-on, and the item numbers of the parts it
    // draws that no view before numbered, and on a section of the parts it cuts.
    for (const SheetView& other : placed_views)
      if (other.view->has_section && &other != &placed_views[i]) {
        const std::string line = SectionLines(placed_views[i], {other});
        if (!line.empty()) out->cutting_lines[i].push_back(other.view->name);
        svg += line;
      }
    if (v.balloons) svg += NumberView(*plan, i, picture, to_number, &numbered, out);
    // A part's holes tagged on its first top view; its pockets sized on the views that look
    // into them (a section's cut shows no opening).
    if (plan->hole_table && !tagged && v.projection == "top") {
      svg += PartTags(placed_views[i], plan->sizes, SectionMarkBoxes(placed_views[i], placed_views));
      tagged = true;
    }
    if (plan->hole_table) svg += SectionHoleTags(placed_views[i], plan->sizes);
    // Its name (a section's letters) just under what it draws (and its item numbers), not under
    // the whole area.
    std::string label = v.name;
    if (view_scale != plan->scale) label += (label.empty() ? "" : "  ") + solid::ScaleText(view_scale);
    const double drawn_bottom = v.y + v.height / 2 + std::min(p.height() * view_scale, v.height) / 2 +
                                (v.balloons ? kBalloonBand : 0) +
                                (plan->Dimensioned(v) ? kDimensionBand + plan->marks[i] - (v.balloons ? kBalloonBand : 0) : 0);
    if (!label.empty()) svg += TextAt(v.x + v.width / 2, drawn_bottom + 6, 3.5, label, "middle");
    svg += "</g>\n";
    out->views.push_back({v.name, p.solids_drawn(), p.hatched_faces(), view_scale});
  }
  return svg;
}

// The overall dimensions on the views; a part's hole table over the title block.
std::string DimensionsAndHoleTable(const SheetPlan& plan) {
  std::string svg;
  if (plan.sheet.dimensions && plan.shown) {
    std::vector<double> outside;
    for (size_t i = 0; i < plan.views.size(); ++i) outside.push_back(plan.marks[i]);
    svg += OverallDimensions(plan.placed_views, plan.part ? plan.sizes.box : PartsBox(plan.shown), outside);
  }
  if (plan.hole_table)
    svg += HoleTable(plan.sizes, plan.holes_laid, plan.sheet.width - kMargin - plan.block_w,
                     plan.notes_top - 3 - plan.hole_rows_height, plan.block_w);
  return svg;
}

// The sheet's notes over the title block, a line each, from its left edge.
std::string SheetNotes(const SheetPlan& plan) {
  const DrawingSheet& sheet = plan.sheet;
  if (sheet.notes.empty()) return "";
  const double left = sheet.width - kMargin - plan.block_w;
  std::string svg = "<g class=\"sheet-notes\">\n";
  for (size_t i = 0; i < sheet.notes.size(); ++i)
    svg += TextAt(left + 1, plan.notes_top + 0.5 + kNoteLine * (static_cast<double>(i) + 0.8), 2.5, sheet.notes[i]);
  return svg + "</g>\n";
}

// The table: a header row, then one row per part, then the weights where it has a mass
// column: the whole bill of materials' and each half's. Downward from its top-left corner, or
// upward from its bottom-left one as a parts list over a title block.
std::string PartsTable(const SheetPlan& plan, const RenderedDrawing& out) {
  if (!plan.table.valid) return "";
  const DrawingTable& t = plan.table;
  const size_t mass_column = plan.mass_column;
  double width = 0;
  for (const TableColumn& c : t.columns) width += c.width;
  const size_t parts = out.table_rows.size() + 1, rows = parts + out.totals.size();
  auto top = [&t](size_t r) {
    return t.upward ? t.y - static_cast<double>(r + 1) * t.row_height : t.y + static_cast<double>(r) * t.row_height;
  };
  std::string grid;
  for (size_t r = 0; r <= rows; ++r) {
    const double y = t.upward ? t.y - static_cast<double>(r) * t.row_height : top(r);
    grid += (grid.empty() ? "" : " ") + Line(t.x, y, t.x + width, y);
  }
  // The far edge of the parts' rows and of the weights' rows.
  const double last = t.upward ? top(parts - 1) : top(parts), end = t.upward ? top(rows - 1) : top(rows);
  double x = t.x;
  for (size_t c = 0; c <= t.columns.size(); ++c) {
    // The weights' rows: a label over the columns before the mass, the weight under it.
    const bool through = c == 0 || c == t.columns.size() || c == mass_column || c == mass_column + 1;
    grid += " " + Line(x, t.y, x, through && !out.totals.empty() ? end : last);
    if (c < t.columns.size()) x += t.columns[c].width;
  }
  std::string svg = "<g class=\"table\">\n<path d=\"" + grid + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.25\"/>\n";
  const double text_size = std::min(3.5, t.row_height * 0.5);
  auto baseline = [&](size_t r) { return top(r) + t.row_height * 0.7; };
  x = t.x;
  double mass_x = t.x;
  for (size_t c = 0; c < t.columns.size(); ++c) {
    const double middle = x + t.columns[c].width / 2;
    if (c == mass_column) mass_x = middle;
    svg += TextAt(middle, baseline(0), text_size, t.columns[c].title, "middle");
    for (size_t r = 0; r < out.table_rows.size(); ++r)
      svg += TextAt(middle, baseline(r + 1), text_size, out.table_rows[r][c], "middle");
    x += t.columns[c].width;
  }
  for (size_t k = 0; k < out.totals.size(); ++k) {
    svg += "<g class=\"weight\">" + TextAt(t.x + 2, baseline(parts + k), text_size, out.totals[k].first) +
           TextAt(mass_x, baseline(parts + k), text_size, out.totals[k].second, "middle") + "</g>\n";
  }
  svg += "</g>\n";
  return svg;
}

// The title block: in the sheet's bottom-right corner, two cells to a row.
std::string TitleBlock(const SheetPlan& plan, const RenderedDrawing& out) {
  const DrawingSheet& sheet = plan.sheet;
  if (sheet.title_block.empty()) return "";
  Model* shown = plan.shown;
  HostValues host_values{out.scale_text, shown ? shown->name() : "", Today(), "", plan.holders};
  for (Model* m : AssembliesBelow(shown)) host_values.holders.push_back(m);
  if (shown && std::any_of(sheet.title_block.begin(), sheet.title_block.end(), [](const TitleBlockCell& c) {
        return c.parameter.find("&extent") != std::string::npos;
      }))
    host_values.extent = ExtentText(PartsBox(shown));
  const size_t rows = (sheet.title_block.size() + 1) / 2;
  const double block_w = plan.block_w, left = sheet.width - kMargin - block_w, top = plan.block_top;
  std::string grid = Line(left, top, left + block_w, top);
  for (size_t r = 1; r < rows; ++r) {
    const double y = top + static_cast<double>(r) * kCellHeight;
    grid += " " + Line(left, y, left + block_w, y);
  }
  for (double x : {left, left + kLabelWidth, left + kLabelWidth + kValueWidth, left + 2 * kLabelWidth + kValueWidth})
    grid += " " + Line(x, top, x, top + plan.block_h);
  std::string svg =
      "<g class=\"title-block\">\n<path d=\"" + grid + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"0.35\"/>\n";
  for (size_t i = 0; i < sheet.title_block.size(); ++i) {
    const TitleBlockCell& cell = sheet.title_block[i];
    const double x = left + static_cast<double>(i % 2) * (kLabelWidth + kValueWidth);
    const double y = top + static_cast<double>(i / 2) * kCellHeight + kCellHeight * 0.7;
    svg += TextAt(x + 1.5, y, 3, cell.label);
    const std::string value = CellValue(cell, *plan.drawing, shown, host_values);
    if (!value.empty()) svg += TextAt(x + kLabelWidth + 1.5, y, 3, value);
  }
  svg += "</g>\n";
  return svg;
}

}  // namespace

RenderedDrawing RenderDrawing(Model* drawing) {
  RenderedDrawing out;
  out.failure = SheetRefusal(drawing);
  if (!out.failure.empty()) return out;
  SheetPlan plan(drawing);
  PlanViews(&plan);
  PlanTable(&plan, &out);
  if (!ProjectSheetViews(&plan, &out)) return out;
  PlanMarks(&plan);
  ArrangeSheetViews(&plan, out);
  ChooseScales(&plan, &out);
  std::string svg = SheetFrame(plan);
  svg += DrawViews(&plan, &out);
  svg += DimensionsAndHoleTable(plan);
  svg += SheetNotes(plan);
  svg += PartsTable(plan, out);
  svg += TitleBlock(plan, out);
  svg += "</svg>\n";
  out.svg = std::move(svg);
  return out;
}

}  // namespace host
