#include "host/model/model.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "solid/part.h"
#include "win32/encoding.h"

namespace host {

namespace {

struct TypeName {
  int code;
  const char* name;
};

const TypeName kFeatureTypes[] = {
    {feature_type::kFirst, "first"},
    {feature_type::kHole, "hole"},
    {feature_type::kRound, "round"},
    {feature_type::kChamfer, "chamfer"},
    {feature_type::kProtrusion, "protrusion"},
    {feature_type::kCut, "cut"},
    {feature_type::kDatumPlane, "datum_plane"},
    {feature_type::kDatumAxis, "datum_axis"},
    {feature_type::kDatumQuilt, "datum_quilt"},
    {feature_type::kDatumPoint, "datum_point"},
    {feature_type::kDatumCurve, "datum_curve"},
    {feature_type::kCsys, "csys"},
    {feature_type::kUdfPlaceholder, "udf"},
    {feature_type::kComponent, "component"},
};

const TypeName kItemTypes[] = {
    {static_cast<int>(ItemType::Edge), "edge"},       {static_cast<int>(ItemType::Feature), "feature"},
    {static_cast<int>(ItemType::Surface), "surface"}, {static_cast<int>(ItemType::Axis), "axis"},
    {static_cast<int>(ItemType::Csys), "csys"},       {static_cast<int>(ItemType::Quilt), "quilt"},
    {static_cast<int>(ItemType::Point), "point"},     {static_cast<int>(ItemType::Curve), "curve"},
};

template <size_t N>
const char* NameOf(const TypeName (&table)[N], int code, const char* fallback) {
  for (const auto& entry : table)
    if (entry.code == code) return entry.name;
  return fallback;
}

template <size_t N>
bool CodeOf(const TypeName (&table)[N], const std::string& name, int* code) {
  for (const auto& entry : table)
    if (name == entry.name) {
      *code = entry.code;
      return true;
    }
  return false;
}

Vec3 Combine(const Transform& t, const Vec3& v) {
  return {t.x[0] * v[0] + t.y[0] * v[1] + t.z[0] * v[2], t.x[1] * v[0] + t.y[1] * v[1] + t.z[1] * v[2],
          t.x[2] * v[0] + t.y[2] * v[1] + t.z[2] * v[2]};
}

}  // namespace

const char* ModelTypeExtension(ModelType type) {
  switch (type) {
    case ModelType::Assembly: return ".asm";
    case ModelType::Part: return ".prt";
    case ModelType::Drawing: return ".drw";
    case ModelType::Manufacturing: return ".mfg";
    case ModelType::Format: return ".frm";
  }
  return "";
}

const char* ModelTypeName(ModelType type) {
  switch (type) {
    case ModelType::Assembly: return "assembly";
    case ModelType::Part: return "part";
    case ModelType::Drawing: return "drawing";
    case ModelType::Manufacturing: return "manufacturing";
    case ModelType::Format: return "format";
  }
  return "";
}

bool ModelTypeFromName(const std::string& name, ModelType* type) {
  for (ModelType t : {ModelType::Assembly, ModelType::Part, ModelType::Drawing, ModelType::Manufacturing,
                      ModelType::Format})
    if (name == ModelTypeName(t)) {
      *type = t;
      return true;
    }
  return false;
}

bool ModelTypeFromExtension(const std::string& extension, ModelType* type) {
  std::string ext = win32::AsciiLower(extension);
  if (!ext.empty() && ext[0] != '.') ext = "." + ext;
  for (ModelType t : {ModelType::Assembly, ModelType::Part, ModelType::Drawing, ModelType::Manufacturing,
                      ModelType::Format})
    if (ext == ModelTypeExtension(t)) {
      *type = t;
      return true;
    }
  return false;
}

bool IsValidModelName(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameLength || name[0] == '-') return false;
  // Every text of a model file is UTF-8: a name that is not could never be saved.
  if (!win32::IsValidUtf8(name)) return false;
  for (unsigned char c : name) {
    if (c >= 0x80) continue;  // part of a multibyte character
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  }
  return true;
}

std::string NormalizeName(const std::string& name) { return win32::AsciiUpper(name); }

bool HoldsControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

const char* ParamTypeName(ParamType type) {
  switch (type) {
    case ParamType::Real: return "real";
    case ParamType::String: return "string";
    case ParamType::Integer: return "integer";
    case ParamType::Boolean: return "boolean";
  }
  return "";
}

bool ParamTypeFromName(const std::string& name, ParamType* type) {
  for (ParamType t : {ParamType::Real, ParamType::String, ParamType::Integer, ParamType::Boolean})
    if (name == ParamTypeName(t)) {
      *type = t;
      return true;
    }
  return false;
}

const char* FeatureStatusName(FeatureStatus status) {
  switch (status) {
    case FeatureStatus::Active: return "active";
    case FeatureStatus::Inactive: return "inactive";
    case FeatureStatus::FamilyTableSuppressed: return "family_table_suppressed";
    case FeatureStatus::SimplifiedRepSuppressed: return "simplified_rep_suppressed";
    case FeatureStatus::ProgramSuppressed: return "program_suppressed";
    case FeatureStatus::Suppressed: return "suppressed";
    case FeatureStatus::Unregenerated: return "unregenerated";
    case FeatureStatus::Failed: return "failed";
  }
  return "";
}

bool FeatureStatusFromName(const std::string& name, FeatureStatus* status) {
  for (FeatureStatus s : {FeatureStatus::Active, FeatureStatus::Inactive, FeatureStatus::FamilyTableSuppressed,
                          FeatureStatus::SimplifiedRepSuppressed, FeatureStatus::ProgramSuppressed,
                          FeatureStatus::Suppressed, FeatureStatus::Unregenerated, FeatureStatus::Failed})
    if (name == FeatureStatusName(s)) {
      *status = s;
      return true;
    }
  return false;
}

const char* FeatureTypeName(int type) { return NameOf(kFeatureTypes, type, "feature"); }
bool FeatureTypeFromName(const std::string& name, int* type) { return CodeOf(kFeatureTypes, name, type); }

const char* ItemTypeName(ItemType type) { return NameOf(kItemTypes, static_cast<int>(type), "item"); }
bool ItemTypeFromName(const std::string& name, ItemType* type) {
  int code = 0;
  if (!CodeOf(kItemTypes, name, &code)) return false;
  *type = static_cast<ItemType>(code);
  return true;
}

namespace {

// A number as the refusals of sizes say it.
std::string NumberWords(double n) {
  char text[48];
  std::snprintf(text, sizeof text, "%g", n);
  return text;
}

}  // namespace

bool DimensionValueFits(DimensionKind kind, double value, std::string* why) {
  if (!std::isfinite(value)) {
    *why = "the value is not a finite number";
    return false;
  }
  if (kind != DimensionKind::Angular && std::fabs(value) > solid::kMaxLength) {
    *why = "the value " + NumberWords(value) + " is above the largest length, " + NumberWords(solid::kMaxLength) + " mm";
    return false;
  }
  if ((kind == DimensionKind::Diameter || kind == DimensionKind::Radius) && !(value >= solid::kMinLength)) {
    *why = "a " + std::string(DimensionKindName(kind)) + " must be at least the smallest length, " +
           NumberWords(solid::kMinLength) + " mm, not " + NumberWords(value);
    return false;
  }
  return true;
}

bool DimensionTakes(const Dimension& d, double value, bool flipped, std::string* why) {
  if (!DimensionValueFits(d.kind, value, why)) return false;
  const Drive& drive = d.drive;
  int from_axis = 0;
  bool from_max = false;
  double size = 0;
  if (drive.kind == DriveKind::Size) {
    size = value;
  } else if (drive.kind == DriveKind::Face && BoxFaceFromName(drive.from, &from_axis, &from_max) &&
             from_axis == drive.face_axis && from_max != drive.face_max) {
    const double signed_value = flipped ? -value : value;
    size = (drive.face_max ? 1 : -1) * (drive.base + (drive.positive ? signed_value : -signed_value));
  } else {
    return true;
  }
  // The modeller builds nothing thinner than its smallest length.
  if (!(size >= solid::kMinLength)) {
    *why = "the size it drives must be at least the smallest length, " + NumberWords(solid::kMinLength) + " mm, not " +
           NumberWords(size);
    return false;
  }
  if (size > solid::kMaxLength) {
    *why = "the size it drives, " + NumberWords(size) + ", is above the largest length, 100000 mm";
    return false;
  }
  return true;
}

bool DatumPointFits(const Vec3& at, std::string* why, const char* kind) {
  for (const double c : at)
    if (!std::isfinite(c)) {
      *why = std::string("a datum ") + kind + " needs finite coordinates";
      return false;
    }
  for (const double c : at)
    if (std::fabs(c) > solid::kMaxLength) {
      *why = std::string("a datum ") + kind + " stands within " + std::to_string(static_cast<long>(solid::kMaxLength)) +
             " mm of the model's origin on each axis, not at (" + NumberWords(at[0]) + " " + NumberWords(at[1]) + " " +
             NumberWords(at[2]) + ")";
      return false;
    }
  return true;
}

const char* DimensionKindName(DimensionKind kind) {
  switch (kind) {
    case DimensionKind::Linear: return "linear";
    case DimensionKind::Radius: return "radius";
    case DimensionKind::Diameter: return "diameter";
    case DimensionKind::Angular: return "angular";
  }
  return "";
}

bool DimensionKindFromName(const std::string& name, DimensionKind* kind) {
  for (DimensionKind k : {DimensionKind::Linear, DimensionKind::Radius, DimensionKind::Diameter, DimensionKind::Angular})
    if (name == DimensionKindName(k)) {
      *kind = k;
      return true;
    }
  return false;
}

Vec3 Transform::Apply(const Vec3& p) const {
  Vec3 r = Combine(*this, p);
  return {r[0] + origin[0], r[1] + origin[1], r[2] + origin[2]};
}

Vec3 Transform::ApplyVector(const Vec3& v) const { return Combine(*this, v); }

Transform Transform::Then(const Transform& outer) const {
  Transform result;
  result.origin = outer.Apply(origin);
  result.x = outer.ApplyVector(x);
  result.y = outer.ApplyVector(y);
  result.z = outer.ApplyVector(z);
  return result;
}

bool Transform::IsIdentity() const {
  Transform identity;
  auto same = [](const Vec3& a, const Vec3& b) {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(a[i] - b[i]) > 1e-9) return false;
    return true;
  };
  return same(origin, identity.origin) && same(x, identity.x) && same(y, identity.y) && same(z, identity.z);
}

Parameter* Feature::FindParameter(const std::string& name) {
  for (auto& p : parameters)
    if (win32::EqualsNoCase(p.name, name)) return &p;
  return nullptr;
}

const Parameter* Feature::FindParameter(const std::string& name) const {
  return const_cast<Feature*>(this)->FindParameter(name);
}

DescriptionText& DescriptionText::operator=(std::string text) {
  // Stamps are handed out on any thread that writes a model; each is used once.
  static std::atomic<unsigned long long> last{0};
  if (text == text_) return *this;
  text_ = std::move(text);
  stamp_ = text_.empty() ? 0 : ++last;
  return *this;
}

GeomItem* Feature::FindItem(int item_id) {
  for (auto& item : items)
    if (item.id == item_id) return &item;
  return nullptr;
}

std::string Model::FileName() const { return win32::AsciiLower(name_) + ModelTypeExtension(type_); }

std::string Model::DisplayName() const { return NormalizeName(name_) + NormalizeName(ModelTypeExtension(type_)); }

Feature* FeatureIndex::Find(int id) const {
  if (id >= 0 && static_cast<size_t>(id) < by_id_.size() && by_id_[static_cast<size_t>(id)])
    return by_id_[static_cast<size_t>(id)];
  // An id the table had no room for when it came stays in the hash table, the table grown since.
  if (far_.empty()) return nullptr;
  auto hit = far_.find(id);
  return hit == far_.end() ? nullptr : hit->second;
}

bool FeatureIndex::Add(int id, Feature* feature) {
  if (Find(id)) return false;
  // The table grows while the ids stay within about twice the count of features (a model's own
  // ids are shared with its items and dimensions); it takes a slot a possible id.
  constexpr size_t kSlack = 64;
  const auto at = static_cast<size_t>(id);
  if (id >= 0 && (at < by_id_.size() || at < 2 * (count_ + 1) + kSlack)) {
    if (at >= by_id_.size()) by_id_.resize(std::max(at + 1, 2 * by_id_.size()), nullptr);
    by_id_[at] = feature;
  } else {
    far_.emplace(id, feature);
  }
  ++count_;
  return true;
}

void FeatureIndex::Erase(int id) {
  if (id >= 0 && static_cast<size_t>(id) < by_id_.size() && by_id_[static_cast<size_t>(id)]) {
    by_id_[static_cast<size_t>(id)] = nullptr;
    --count_;
  } else {
    count_ -= far_.erase(id);
  }
}

void FeatureIndex::Clear() {
  by_id_.clear();
  far_.clear();
  count_ = 0;
}

std::string NameIndex::Folded(std::string name) { return win32::AsciiLower(std::move(name)); }

size_t NameIndex::Find(const std::string& name) const {
  const auto hit = first_.find(Folded(name));
  return hit == first_.end() ? kNone : hit->second;
}

void NameIndex::Add(const std::string& name, size_t place) { first_.emplace(Folded(name), place); }

const Feature* Model::FindFeature(int id) const {
  std::lock_guard<std::mutex> hold(lookups_.mutex);
  // Features are added and removed only through AddFeature, AppendFeature and RemoveFeature:
  // an index of the same size as the list is the list's.
  if (feature_index_.size() == features_.size()) return feature_index_.Find(id);
  feature_index_.Clear();
  for (const auto& f : features_) feature_index_.Add(f->id, f.get());
  return feature_index_.Find(id);
}

Feature* Model::OwnFeature(int id, size_t* index) {
  // The model is not const here: its own feature is written through the look-up's pointer.
  auto* feature = const_cast<Feature*>(FindFeature(id));
  if (feature && index) {
    // From the end: the features written most are the ones made last (a group's, ungrouped
    // after its placing), found without passing the thousands before them.
    for (size_t i = features_.size(); i-- > 0;)
      if (features_[i].get() == feature) {
        *index = i;
        break;
      }
  }
  return feature;
}

bool Model::EditFeature(int id, const std::function<void(Feature&)>& edit) {
  Feature* feature = OwnFeature(id);
  if (!feature) return false;
  edit(*feature);
  Changed();
  return true;
}

bool Model::EditFeatureFromHere(int id, const std::function<void(Feature&)>& edit) {
  size_t index = 0;
  Feature* feature = OwnFeature(id, &index);
  if (!feature) return false;
  edit(*feature);
  ChangedFrom(index);
  return true;
}

bool Model::SetFeatureStatus(int id, FeatureStatus status) { return WriteStatus(id, status, true); }

bool Model::SetBuiltStatus(int id, FeatureStatus status) { return WriteStatus(id, status, false); }

bool Model::WriteStatus(int id, FeatureStatus status, bool kept_in_file) {
  Feature* feature = OwnFeature(id);
  if (!feature) return false;
  if (feature->status == status) return true;
  feature->status = status;
  if (kept_in_file) Changed();
  else Revise();
  return true;
}

namespace {

// A designer's write of another value than a default relation gave marks it written.
void WriteParamValue(Parameter* parameter, ParamValue value, WrittenBy by) {
  if (by == WrittenBy::Designer && parameter->default_target && !SameParamValue(parameter->value, value))
    parameter->written = true;
  parameter->value = std::move(value);
}

}  // namespace

bool SameParamValue(const ParamValue& a, const ParamValue& b) {
  if (a.type != b.type) return false;
  switch (a.type) {
    case ParamType::Real: return a.real == b.real;
    case ParamType::Integer: return a.integer == b.integer;
    case ParamType::Boolean: return a.boolean == b.boolean;
    case ParamType::String: return a.text == b.text;
  }
  return false;
}

bool Model::SetFeatureParameterValue(int id, const std::string& param_name, ParamValue value, WrittenBy by) {
  Feature* feature = OwnFeature(id);
  Parameter* parameter = feature ? feature->FindParameter(param_name) : nullptr;
  if (!parameter) return false;
  WriteParamValue(parameter, std::move(value), by);
  ValueChanged();
  return true;
}

bool Model::PlaceComponent(int id, const Transform& placement) {
  Feature* feature = OwnFeature(id);
  if (!feature || !feature->component) return false;
  feature->component->placement = placement;
  feature->component->placed = true;
  Changed();
  return true;
}

void Model::PlaceItems(const std::function<void(const ItemWriter& item)>& place) {
  // The model is not const here: its own items are written through its look-ups' pointers.
  place([](const GeomItem& item) -> GeomItem& { return const_cast<GeomItem&>(item); });
}

void Model::LinkComponent(int id, Model* model) {
  Feature* feature = OwnFeature(id);
  if (!feature || !feature->component || feature->component->model == model) return;
  feature->component->model = model;
  Revise();
}

void Model::NoteComponent(int id, const std::function<void(Component&)>& note) {
  if (Feature* feature = OwnFeature(id); feature && feature->component) note(*feature->component);
}

#ifndef NDEBUG
// A writer that forgot to revise the model, or told ChangedFrom of a feature before the first it wrote,
// would leave a walk stale rows: the debug builds (every test) compare them with the features to
// name it.
void Model::CheckRows(const char* why) const {
  bool same = feature_rows_->rows.size() == features_.size();
  for (size_t i = 0; same && i < features_.size(); ++i) {
    const FeatureRow& row = feature_rows_->rows[i];
    same = row.id == features_[i]->id && row.type == features_[i]->type && row.status == features_[i]->status &&
           feature_rows_->ComponentAt(i).component == features_[i]->component.get() &&
           feature_rows_->ComponentAt(i).model == (features_[i]->component ? features_[i]->component->model : nullptr);
  }
  if (!same) {
    std::fprintf(stderr, "host: %s %s: its feature rows would be stale\n", DisplayName().c_str(), why);
    std::abort();
  }
}
#endif

const ComponentRow kNoComponentRow;

std::shared_ptr<const FeatureRows> Model::FeatureRowsOf() const {
  // Rows said whole at the model's revision are taken without the lock: a look-up makes rows
  // only at a revision they do not stand at, and says so (rows_revision) once they are whole, so
  // no look-up writes them while the revision stays. A search through an assembly asks this of
  // every component's model at every point it places.
  if (lookups_.rows_revision.load(std::memory_order_acquire) == revision_) {
#ifndef NDEBUG
    std::lock_guard<std::mutex> hold(lookups_.mutex);
    CheckRows("was written without a new revision");
#endif
    return feature_rows_;
  }
  std::lock_guard<std::mutex> hold(lookups_.mutex);
  if (feature_rows_ && feature_rows_->revision == revision_) {
#ifndef NDEBUG
    CheckRows("was written without a new revision");
#endif
    return feature_rows_;
  }
  // The rows of the features no write touched since they were made stay (Model::ChangedFrom); the
  // rest are made again, in their room unless a walk still holds them (then the kept ones copied).
  size_t kept = feature_rows_ ? std::min(feature_rows_->rows.size(), FeaturesKeptSince(feature_rows_->revision)) : 0;
  // The component rows end with the last component; those kept end with the last among the
  // features kept, which stand as they were.
  size_t components = std::min(kept, feature_rows_ ? feature_rows_->components.size() : 0);
  for (size_t i = kept; i < features_.size(); ++i)
    if (features_[i]->component) components = i + 1;
  if (!feature_rows_) {
    feature_rows_ = std::make_shared<FeatureRows>();
  } else if (feature_rows_.use_count() > 1) {
    auto rows = std::make_shared<FeatureRows>();
    rows->rows.reserve(features_.size());
    rows->rows.assign(feature_rows_->rows.begin(), feature_rows_->rows.begin() + static_cast<std::ptrdiff_t>(kept));
    rows->components.reserve(components);
    rows->components.assign(feature_rows_->components.begin(),
                            feature_rows_->components.begin() +
                                static_cast<std::ptrdiff_t>(std::min(kept, feature_rows_->components.size())));
    feature_rows_ = std::move(rows);
  }
  feature_rows_->revision = revision_;
  feature_rows_->rows.resize(features_.size());
  feature_rows_->components.resize(components);
  for (size_t i = kept; i < features_.size(); ++i) {
    feature_rows_->rows[i] = {features_[i]->id, features_[i]->type, features_[i]->status};
    const Component* component = features_[i]->component.get();
    if (i < components) feature_rows_->components[i] = {component, component ? component->model : nullptr, 0, Box()};
  }
#ifndef NDEBUG
  if (kept > 0) CheckRows("was revised as written from a feature on while one before it changed");
#endif
  lookups_.rows_revision.store(revision_, std::memory_order_release);
  return feature_rows_;
}

const Feature* Model::FindFeatureByName(const std::string& feature_name) const {
  for (const auto& f : features_)
    if (f->name == feature_name) return f.get();
  return nullptr;
}

namespace {
// One counter for every model, so that a revision never stands for two states, of one model or
// of two (a model erased and another made at its address).
std::atomic<unsigned long long> last_revision{0};
}  // namespace

unsigned long long Model::NewRevision() { return ++last_revision; }
unsigned long long Model::NewIdentity() {
  static std::atomic<unsigned long long> last_identity{0};
  return ++last_identity;
}
unsigned long long Model::LastRevision() { return last_revision; }

namespace {
// Of every model, the identities noted by NoteNamesMoved since TakeNamesMoved took them.
std::mutex names_moved_lock;
std::vector<unsigned long long> names_moved;
}  // namespace

void Model::NoteNamesMoved() const {
  if (names_noted_) return;
  names_noted_ = true;
  std::lock_guard<std::mutex> hold(names_moved_lock);
  names_moved.push_back(identity_);
}

std::vector<unsigned long long> Model::TakeNamesMoved() {
  std::lock_guard<std::mutex> hold(names_moved_lock);
  std::vector<unsigned long long> taken;
  taken.swap(names_moved);
  return taken;
}

void Model::Revise() {
  revision_ = NewRevision();
  names_revision_ = revision_;
  NoteNamesMoved();
  KeepFeaturesFromHere();
}

void Model::ChangedFrom(size_t first) {
  modified_ = true;
  revision_ = NewRevision();
  names_revision_ = revision_;
  NoteNamesMoved();
  if (written_count_ == written_.size()) {
    // The oldest mark goes into the floor: the revisions up to its own keep no more than it.
    written_floor_ = std::min(written_floor_, written_[0].first);
    written_floor_revision_ = written_[0].revision;
    std::copy(written_.begin() + 1, written_.end(), written_.begin());
    --written_count_;
  }
  written_[written_count_++] = {revision_, std::min(first, features_.size())};
}

void Model::SetName(std::string name) {
  name_ = std::move(name);
  Changed();
}

void Model::SetType(ModelType type) {
  type_ = type;
  Changed();
}

void Model::SetBox(const Box& box) {
  box_ = box;
  ChangedFrom(features_.size());
}

void Model::MoveBox(const Box& box) {
  if (box.valid == box_.valid && box.min == box_.min && box.max == box_.max) return;
  box_ = box;
  Revise();
}

void Model::SetRelations(std::vector<std::string> relations) {
  relations_ = std::move(relations);
  ChangedFrom(features_.size());
}

void Model::AddRelation(std::string relation) {
  relations_.push_back(std::move(relation));
  ChangedFrom(features_.size());
}

void Model::AddDrawingModel(DrawingModel shown) {
  drawing_models_.push_back(std::move(shown));
  ChangedFrom(features_.size());
}

void Model::LinkDrawingModel(size_t index, Model* model) {
  drawing_models_.at(index).model = model;
  Revise();
}

void Model::SetSheet(DrawingSheet sheet) {
  sheet_ = std::move(sheet);
  ChangedFrom(features_.size());
}

void Model::SetMass(const MassData& mass) {
  mass_ = mass;
  ChangedFrom(features_.size());
}

size_t Model::FeaturesKeptSince(unsigned long long revision) const {
  if (revision < kept_since_) return 0;
  // The marks after `revision`, newest first; the floor when marks after it were let go.
  size_t kept = SIZE_MAX, i = written_count_;
  for (; i > 0 && written_[i - 1].revision > revision; --i) kept = std::min(kept, written_[i - 1].first);
  if (i == 0 && revision < written_floor_revision_) kept = std::min(kept, written_floor_);
  return kept;
}

const Feature* Model::AddFeature(int type, const std::string& feature_name,
                                 const std::function<void(Feature*)>& fill) {
  if (!IdsLeft()) return nullptr;
  auto feature = std::make_unique<Feature>();
  feature->id = NewId();
  feature->type = type;
  feature->name = feature_name;
  if (fill) fill(feature.get());
  {
    std::lock_guard<std::mutex> hold(lookups_.mutex);
    features_.push_back(std::move(feature));
    if (feature_index_.size() + 1 == features_.size()) feature_index_.Add(features_.back()->id, features_.back().get());
  }
  ChangedFrom(features_.size() - 1);
  return features_.back().get();
}

bool Model::AppendFeature(std::unique_ptr<Feature> feature) {
  if (!feature || FindFeature(feature->id)) return false;
  {
    std::lock_guard<std::mutex> hold(lookups_.mutex);
    features_.push_back(std::move(feature));
    if (feature_index_.size() + 1 == features_.size()) feature_index_.Add(features_.back()->id, features_.back().get());
  }
  Revise();
  return true;
}

bool Model::RemoveFeature(int id) {
  auto it = std::find_if(features_.begin(), features_.end(), [id](const auto& f) { return f->id == id; });
  if (it == features_.end()) return false;
  std::vector<int> gone{id};
  for (const auto& item : (*it)->items) gone.push_back(item.id);
  dimensions_.erase(std::remove_if(dimensions_.begin(), dimensions_.end(),
                                   [id](const Dimension& d) { return d.feature_id == id; }),
                    dimensions_.end());
  CountSymbolsAgain();
  for (auto& layer : layers_)
    layer.item_ids.erase(std::remove_if(layer.item_ids.begin(), layer.item_ids.end(),
                                        [&gone](int item) {
                                          return std::find(gone.begin(), gone.end(), item) != gone.end();
                                        }),
                         layer.item_ids.end());
  {
    std::lock_guard<std::mutex> hold(lookups_.mutex);
    features_.erase(it);
    feature_index_.Erase(id);
    // The look-ups below by name or id, before the write takes its revision, find the list as it is now.
    item_names_ = ItemNames();
    item_ids_ = ItemIds();
  }
  for (auto& f : features_) f->parents.erase(std::remove(f->parents.begin(), f->parents.end(), id), f->parents.end());
  // A datum the designer made on an item the feature took along stands where it stands, on
  // nothing any more: the model stays one its file can hold and read back.
  const auto lost = [&gone](int item) { return std::find(gone.begin(), gone.end(), item) != gone.end(); };
  for (auto& f : features_)
    for (GeomItem& item : f->items) {
      const DatumBasis& on = *item.made_on;
      if (on.empty()) continue;
      bool dangling = lost(on.surface) || std::any_of(on.origin.begin(), on.origin.end(), lost);
      for (const DatumDirection& d : on.axes) dangling = dangling || (d.item && lost(d.item));
      if (dangling) item.made_on = Apart<DatumBasis>();
    }
  // A group forgets the feature among its features and its cuts; a group left without features
  // goes, unless a component still stands on it: no record is left pointing at what is gone,
  // and the file the model writes is one its reader takes.
  for (auto& group : groups_) {
    group.feature_ids.erase(std::remove(group.feature_ids.begin(), group.feature_ids.end(), id),
                            group.feature_ids.end());
    group.cuts.erase(std::remove(group.cuts.begin(), group.cuts.end(), id), group.cuts.end());
  }
  groups_.erase(std::remove_if(groups_.begin(), groups_.end(),
                               [this](const UdfGroup& g) {
                                 if (!g.feature_ids.empty()) return false;
                                 for (const auto& f : features_)
                                   if (f->component && f->component->by_group->group == g.id) return false;
                                 return true;
                               }),
                groups_.end());
  // A dimension of another feature that drives or measures from an item the feature took
  // along (a pocket's depth driving the pocket's floor), or turns the component it was, keeps
  // its value but drives nothing it lost: the model stays one its file can hold and read back.
  auto gone_name = [this](const std::string& name) {
    int axis = 0;
    bool max_side = false;
    return !name.empty() && !BoxFaceFromName(name, &axis, &max_side) && !FindDrivenDatum(*this, name);
  };
  for (auto& d : dimensions_) {
    Drive& drive = d.drive;
    switch (drive.kind) {
      case DriveKind::Datum:
        if (gone_name(drive.datum) || gone_name(drive.from)) drive = Drive();
        break;
      case DriveKind::Face:
        if (gone_name(drive.from)) drive = Drive();
        break;
      case DriveKind::Turn:
        if (!FindItemByName(drive.about, ItemType::Axis)) {
          drive = Drive();
          break;
        }
        drive.turned.erase(std::remove_if(drive.turned.begin(), drive.turned.end(), gone_name), drive.turned.end());
        drive.components.erase(std::remove(drive.components.begin(), drive.components.end(), id),
                               drive.components.end());
        break;
      default:
        break;
    }
  }
  Changed();
  GroupsRewritten();  // a group may have lost the feature, or gone
  return true;
}

bool Model::MoveFeature(int id, size_t to) {
  auto it = std::find_if(features_.begin(), features_.end(), [id](const auto& f) { return f->id == id; });
  if (it == features_.end() || to >= features_.size()) return false;
  {
    std::lock_guard<std::mutex> hold(lookups_.mutex);
    std::unique_ptr<Feature> moved = std::move(*it);
    features_.erase(it);
    features_.insert(features_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  }
  Changed();
  return true;
}

// The place (feature, item) of `key` in an index of the items (ItemIds, ItemNames: each key's
// first place, and the keys each feature entered, in the features' order), brought up to date
// when it stands at another revision (`made_at` of the index, against `revision`): the entries of
// the features a write since it was made left as they were stay (the first place of a key among
// them stays the first), those of the rest go, and the rest's items are entered again,
// `enter_item(enter, feature, f, i)` entering the keys of item i of feature f through
// `enter(key, f, i)`. A place whose item `holds` not (a look-up of a writer before it took its
// revision) is never followed: the index is made again. {SIZE_MAX, SIZE_MAX} when the key has
// none. Called with lookups_ held.
template <class Index, class Key, class EnterItem, class Holds>
std::pair<size_t, size_t> Model::PlaceInIndex(Index& index, unsigned long long Index::*made_at,
                                              unsigned long long revision, const Key& key,
                                              const EnterItem& enter_item, const Holds& holds) const {
  for (int made = 0; made < 2; ++made) {
    if (index.*made_at != revision) {
      const size_t kept = index.revision ? std::min(index.features, FeaturesKeptSince(index.revision)) : 0;
      while (!index.added.empty() && index.added.back().first >= kept) {
        index.first.erase(index.first.find(*index.added.back().second));
        index.added.pop_back();
      }
      const auto enter = [&index](auto entry, size_t f, size_t i) {
        const auto made = index.first.emplace(std::move(entry), std::make_pair(f, i));
        if (made.second) index.added.emplace_back(f, &made.first->first);
      };
      for (size_t f = kept; f < features_.size(); ++f)
        for (size_t i = 0; i < features_[f]->items.size(); ++i) enter_item(enter, *features_[f], f, i);
      index.features = features_.size();
      index.*made_at = revision;
    }
    // A write of values alone keeps the names where they stand: the index stands at its revision.
    index.revision = revision_;
    const auto hit = index.first.find(key);
    if (hit == index.first.end()) break;
    const auto [f, i] = hit->second;
    if (f < features_.size() && i < features_[f]->items.size() && holds(features_[f]->items[i])) return hit->second;
    index = Index();
  }
  return {SIZE_MAX, SIZE_MAX};
}

const GeomItem* Model::FindItem(int id, const Feature** owner) const {
  std::pair<size_t, size_t> place;
  {
    std::lock_guard<std::mutex> hold(lookups_.mutex);
    place = PlaceInIndex(
        item_ids_, &ItemIds::revision, revision_, id,
        [](const auto& enter, const Feature& feature, size_t f, size_t i) { enter(feature.items[i].id, f, i); },
        [id](const GeomItem& item) { return item.id == id; });
  }
  const GeomItem* found = place.first == SIZE_MAX ? nullptr : &features_[place.first]->items[place.second];
#ifndef NDEBUG
  // The Debug builds find it again through the features in order, and compare.
  const GeomItem* searched = nullptr;
  for (size_t f = 0; f < features_.size() && !searched; ++f)
    for (const GeomItem& item : features_[f]->items)
      if (item.id == id) {
        searched = &item;
        break;
      }
  if (searched != found) {
    std::fprintf(stderr, "host: %s: its index of items by id is stale for %d\n", DisplayName().c_str(), id);
    std::abort();
  }
#endif
  if (found && owner) *owner = features_[place.first].get();
  return found;
}

namespace {
// An item's keys among the model's items by name: its type, then its name folded; a flat surface
// also under the two kinds of plane FindPlaneByName finds.
constexpr char kFlatSurface = 1;      // no ItemType's code
constexpr char kDatumPlaneSurface = 2;
std::string ItemKey(char kind, const std::string& name) { return kind + NameIndex::Folded(name); }
std::string ItemKey(ItemType type, const std::string& name) {
  return ItemKey(static_cast<char>(static_cast<int>(type)), name);
}
bool IsFlat(const GeomItem& item) {
  return item.type == ItemType::Surface && item.surface != SurfaceKind::Cylinder && item.surface != SurfaceKind::Cone &&
         item.surface != SurfaceKind::Other;
}
}  // namespace

const GeomItem* Model::FindByKey(const std::string& key, const Feature** owner) const {
  std::lock_guard<std::mutex> hold(lookups_.mutex);
  const std::pair<size_t, size_t> place = PlaceInIndex(
      item_names_, &ItemNames::names_revision, names_revision_, key,
      [](const auto& enter, const Feature& feature, size_t f, size_t i) {
        const GeomItem& item = feature.items[i];
        enter(ItemKey(item.type, item.name), f, i);
        if (!IsFlat(item)) return;
        enter(ItemKey(kFlatSurface, item.name), f, i);
        if (feature.type == feature_type::kDatumPlane) enter(ItemKey(kDatumPlaneSurface, item.name), f, i);
      },
      [&key](const GeomItem& item) { return NameIndex::Folded(item.name) == key.substr(1); });
  if (place.first == SIZE_MAX) return nullptr;
  if (owner) *owner = features_[place.first].get();
  return &features_[place.first]->items[place.second];
}

const GeomItem* Model::FindItemByName(const std::string& item_name, ItemType type, const Feature** owner) const {
  const Feature* found_owner = nullptr;
  const GeomItem* found = FindByKey(ItemKey(type, item_name), &found_owner);
#ifndef NDEBUG
  // The Debug builds find it again through the features in order, and compare.
  const GeomItem* searched = nullptr;
  for (size_t f = 0; f < features_.size() && !searched; ++f)
    for (const GeomItem& item : features_[f]->items)
      if (item.type == type && win32::EqualsNoCase(item.name, item_name)) {
        searched = &item;
        break;
      }
  if (searched != found) {
    std::fprintf(stderr, "host: %s: its index of items by name is stale for %s\n", DisplayName().c_str(),
                 item_name.c_str());
    std::abort();
  }
#endif
  if (found && owner) *owner = found_owner;
  return found;
}

const GeomItem* Model::FindPlaneByName(const std::string& plane_name) const {
  const GeomItem* found = FindByKey(ItemKey(kDatumPlaneSurface, plane_name), nullptr);
  if (!found) found = FindByKey(ItemKey(kFlatSurface, plane_name), nullptr);
#ifndef NDEBUG
  const GeomItem* face = nullptr;
  const GeomItem* searched = nullptr;
  for (size_t f = 0; f < features_.size() && !searched; ++f)
    for (const GeomItem& item : features_[f]->items)
      if (IsFlat(item) && win32::EqualsNoCase(item.name, plane_name)) {
        if (features_[f]->type == feature_type::kDatumPlane) {
          searched = &item;
          break;
        }
        if (!face) face = &item;
      }
  if ((searched ? searched : face) != found) {
    std::fprintf(stderr, "host: %s: its index of planes by name is stale for %s\n", DisplayName().c_str(),
                 plane_name.c_str());
    std::abort();
  }
#endif
  return found;
}

const Parameter* Model::FindParameter(const std::string& param_name) const {
  const size_t at = parameter_names_.Find(param_name);
  return at == NameIndex::kNone ? nullptr : &parameters_[at];
}

void Model::SetParameters(std::vector<Parameter> parameters) {
  parameters_ = std::move(parameters);
  parameter_names_.Clear();
  for (size_t i = 0; i < parameters_.size(); ++i) parameter_names_.Add(parameters_[i].name, i);
  Changed();
}

void Model::AddParameter(Parameter parameter) {
  parameter_names_.Add(parameter.name, parameters_.size());
  parameters_.push_back(std::move(parameter));
  Changed();
}

bool Model::SetParameterValue(const std::string& param_name, ParamValue value, WrittenBy by) {
  const size_t at = parameter_names_.Find(param_name);
  if (at == NameIndex::kNone) return false;
  WriteParamValue(&parameters_[at], std::move(value), by);
  ValueChanged();
  return true;
}

bool Model::RemoveParameter(const std::string& param_name) {
  const size_t at = parameter_names_.Find(param_name);
  if (at == NameIndex::kNone) return false;
  parameters_.erase(parameters_.begin() + static_cast<std::ptrdiff_t>(at));
  // The places after it moved down by one.
  parameter_names_.Clear();
  for (size_t i = 0; i < parameters_.size(); ++i) parameter_names_.Add(parameters_[i].name, i);
  Changed();
  return true;
}

const Dimension* Model::FindDimension(int id) const {
  for (const auto& d : dimensions_)
    if (d.id == id) return &d;
  return nullptr;
}

const Dimension* Model::FindDimensionBySymbol(const std::string& symbol) const {
  for (const auto& d : dimensions_)
    if (win32::EqualsNoCase(d.symbol, symbol)) return &d;
  return nullptr;
}

// A model file may hold any symbol, so the count goes on in 64 bits, past a "d2147483647"; a
// number beyond even those is no symbol a new one could meet.
long long NumberAfterSymbol(const std::string& symbol) {
  if (symbol.size() < 2 || (symbol[0] != 'd' && symbol[0] != 'D')) return 0;
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(symbol.c_str() + 1, &end, 10);
  return *end == '\0' && errno != ERANGE && n >= 0 && n < LLONG_MAX / 2 ? n + 1 : 0;
}

void Model::CountSymbolsAgain() {
  next_symbol_ = 0;
  for (const Dimension& d : dimensions_) next_symbol_ = std::max(next_symbol_, NumberAfterSymbol(d.symbol));
}

void Model::AddDimension(Dimension dimension) {
  next_symbol_ = std::max(next_symbol_, NumberAfterSymbol(dimension.symbol));
  dimensions_.push_back(std::move(dimension));
  ChangedFrom(features_.size());
}

void Model::SetDimensionValue(const Dimension& dimension, double value, bool flipped, WrittenBy by) {
  Dimension& d = OwnDimension(dimension);
  // A command's or the designer's length stands, whatever it equals: a sprue bushing's 55
  // confirmed in its dialog, which its default relation gave then, stays 55 when a rebuild
  // would give another. (A parameter's default, a text such as a BOM's order number that a
  // dialog writes back whether typed or not, yields only to another value.)
  if (by == WrittenBy::Designer && d.default_target) d.written = true;
  d.value = value;
  d.flipped = flipped;
  ValueChanged();
}

void Model::EditDimensions(const std::function<void(std::vector<Dimension>&)>& edit) {
  edit(dimensions_);
  CountSymbolsAgain();
  Changed();
}

void Model::MarkRelationTarget(const Dimension& dimension) { OwnDimension(dimension).relation_target = true; }

void Model::MarkDefaultTarget(const Dimension& dimension) { OwnDimension(dimension).default_target = true; }

void Model::MarkDefaultTarget(const Parameter& parameter) {
  // One of the model's own parameters or of its features': the note, which the file does not
  // keep, is written through the look-up's pointer, as PlaceItems writes items.
  const_cast<Parameter&>(parameter).default_target = true;
}

const UdfGroup* Model::FindGroup(int group_id) const {
  // Ids are the model's own, one a group: the group asked for is most often the last one
  // placed (collected and ungrouped as soon as it stands), so the search starts there.
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g)
    if (g->id == group_id) return &*g;
  return nullptr;
}

namespace {
// The record of `list` that `held` is, by its address: one the model does not hold is a caller's
// fault, which would write elsewhere.
template <class T>
T& Held(std::vector<T>& list, const T& held, const Model& model, const char* what) {
  const std::less<const T*> before;
  if (list.empty() || before(&held, list.data()) || !before(&held, list.data() + list.size())) {
    std::fprintf(stderr, "host: %s was asked to write a %s it does not hold\n", model.DisplayName().c_str(), what);
    std::abort();
  }
  return list[static_cast<size_t>(&held - list.data())];
}
}  // namespace

UdfGroup& Model::OwnGroup(const UdfGroup& group) { return Held(groups_, group, *this, "group record"); }

Dimension& Model::OwnDimension(const Dimension& dimension) { return Held(dimensions_, dimension, *this, "dimension"); }

void Model::AddGroup(UdfGroup group) {
  groups_.push_back(std::move(group));
  ChangedFrom(features_.size());
}

void Model::EditGroup(const UdfGroup& group, const std::function<void(UdfGroup&)>& edit) {
  UdfGroup& written = OwnGroup(group);
  edit(written);
  ChangedFrom(features_.size());
  // A long list of rewrites is told as a write of them all, which costs its readers no more.
  constexpr size_t kMostRewrites = 4096;
  if (groups_rewritten_.size() < kMostRewrites)
    groups_rewritten_.push_back(static_cast<size_t>(&written - groups_.data()));
  else
    GroupsRewritten();
}

void Model::EditGroups(const std::function<void(std::vector<UdfGroup>&)>& edit) {
  edit(groups_);
  ChangedFrom(features_.size());
  GroupsRewritten();
}

void Model::SetGroupSeen(const UdfGroup& group, std::vector<double> seen, std::uint64_t cuts_made_from) {
  UdfGroup& written = OwnGroup(group);
  written.seen = std::move(seen);
  written.cuts_made_from = cuts_made_from;
}

const Layer* Model::FindLayer(const std::string& layer_name) const {
  const size_t at = layer_names_.Find(layer_name);
  return at == NameIndex::kNone ? nullptr : &layers_[at];
}

const Layer* Model::FindLayerById(int layer_id) const {
  const auto hit = layer_ids_.find(layer_id);
  return hit == layer_ids_.end() ? nullptr : &layers_[hit->second];
}

void Model::AddLayer(Layer layer) {
  layer_names_.Add(layer.name, layers_.size());
  if (layer.id != 0) layer_ids_.emplace(layer.id, layers_.size());  // a file's layer without one takes it later
  layers_.push_back(std::move(layer));
  ChangedFrom(features_.size());
}

bool Model::AddLayerItem(int layer_id, int item_id) {
  const auto hit = layer_ids_.find(layer_id);
  if (hit == layer_ids_.end()) return false;
  layers_[hit->second].item_ids.push_back(item_id);
  ChangedFrom(features_.size());
  return true;
}

bool Model::SetLayerDisplay(int layer_id, LayerDisplay display) {
  const auto hit = layer_ids_.find(layer_id);
  if (hit == layer_ids_.end()) return false;
  layers_[hit->second].display = display;
  Revise();
  return true;
}

void Model::SaveLayerDisplays() {
  bool changed = false;
  for (auto& layer : layers_) {
    changed = changed || layer.saved_display != layer.display;
    layer.saved_display = layer.display;
  }
  if (changed) ChangedFrom(features_.size());
}

const char* LayerDisplayName(LayerDisplay display) {
  switch (display) {
    case LayerDisplay::Normal: return "normal";
    case LayerDisplay::Displayed: return "displayed";
    case LayerDisplay::Blank: return "blank";
    case LayerDisplay::Hidden: return "hidden";
  }
  return "normal";
}

bool LayerDisplayFromName(const std::string& name, LayerDisplay* display) {
  for (LayerDisplay d : {LayerDisplay::Normal, LayerDisplay::Displayed, LayerDisplay::Blank, LayerDisplay::Hidden})
    if (name == LayerDisplayName(d)) {
      *display = d;
      return true;
    }
  return false;
}

int Model::NewId() {
  if (!IdsLeft()) {
    std::fprintf(stderr, "host: %s was given a new id past %d\n", DisplayName().c_str(), kMaxId);
    std::abort();
  }
  return static_cast<int>(next_id_++);
}

std::string Model::NoIdsLeft() const {
  return DisplayName() + " has no id left: its ids run up to " + std::to_string(kMaxId) +
         ", the largest the toolkit holds, and are never given twice";
}

bool Model::FixNextId() {
  int highest = 0;
  for (const auto& g : groups_) highest = std::max(highest, g.id);
  for (const auto& layer : layers_) highest = std::max(highest, layer.id);
  for (const auto& f : features_) {
    highest = std::max(highest, f->id);
    for (const auto& item : f->items) highest = std::max(highest, item.id);
  }
  for (const auto& d : dimensions_) highest = std::max(highest, d.id);
  next_id_ = std::max(next_id_, highest + 1LL);
  bool numbered = false;
  long long unnumbered = 0;
  for (const auto& layer : layers_) unnumbered += layer.id == 0 ? 1 : 0;
  if (!IdsLeft(unnumbered)) return false;
  for (size_t i = 0; i < layers_.size(); ++i)
    if (layers_[i].id == 0) {
      layers_[i].id = NewId();
      layer_ids_.emplace(layers_[i].id, i);
      numbered = true;
    }
  if (numbered) ChangedFrom(features_.size());
  return true;
}

}  // namespace host

namespace host {

const GeomItem* FindDrivenDatum(const Model& model, const std::string& name) {
  if (const GeomItem* axis = model.FindItemByName(name, ItemType::Axis)) return axis;
  if (const GeomItem* csys = model.FindItemByName(name, ItemType::Csys)) return csys;
  // A datum plane before a face of the same name.
  if (const GeomItem* plane = model.FindPlaneByName(name)) return plane;
  return model.FindItemByName(name, ItemType::Point);
}

bool Drive::operator==(const Drive& o) const {
  return kind == o.kind && face_axis == o.face_axis && face_max == o.face_max && size_axes == o.size_axes &&
         datum == o.datum && axis == o.axis && positive == o.positive && base == o.base && from == o.from &&
         turned == o.turned && components == o.components && stored_components == o.stored_components &&
         about == o.about;
}

bool BoxFaceFromName(const std::string& name, int* axis, bool* max_side) {
  if (name.size() != 2 || (name[0] != '+' && name[0] != '-') || name[1] < 'x' || name[1] > 'z') return false;
  *axis = name[1] - 'x';
  *max_side = name[0] == '+';
  return true;
}

std::unique_ptr<Model> CopyModel(const Model& from) {
  auto to = std::make_unique<Model>();
  to->name_ = from.name_;
  to->type_ = from.type_;
  to->source_folder = from.source_folder;
  to->SetParameters(from.parameters());
  to->features_.reserve(from.features_.size());
  for (const auto& f : from.features_) {
    auto copy = std::make_unique<Feature>();
    copy->id = f->id;
    copy->type = f->type;
    copy->name = f->name;
    copy->status = f->status;
    copy->group_id = f->group_id;
    copy->group_name = f->group_name;
    copy->parameters = f->parameters;
    copy->items = f->items;
    copy->parents = f->parents;
    copy->references = f->references;
    copy->solid = f->solid;
    copy->intersect_parts = f->intersect_parts;
    copy->intersect_descriptions = f->intersect_descriptions;
    if (f->component) {
      copy->component = std::make_unique<Component>(*f->component);
      copy->component->model = nullptr;
    }
    to->AppendFeature(std::move(copy));
  }
  to->dimensions_ = from.dimensions_;
  to->next_symbol_ = from.next_symbol_;
  for (const Layer& layer : from.layers()) to->AddLayer(layer);
  for (const UdfGroup& group : from.groups()) to->AddGroup(group);
  for (const auto& shown : from.drawing_models()) to->AddDrawingModel({nullptr, shown.model_name});
  to->SetSheet(from.sheet());
  to->box_ = from.box_;
  to->SetMass(from.mass());
  to->SetRelations(from.relations());
  to->parsed_relations = from.parsed_relations;
  to->next_id_ = from.next_id_;
  to->modified_ = from.modified_;
  return to;
}

}  // namespace host
