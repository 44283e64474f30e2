/*
 * Builds element trees in memory and turns a finished one into a host feature made from a quilt.
 * Callers allocate elements and values, fill a value, give it to an element and hang the elements
 * below a root; ProFeatureCreate then has QuiltTree read that root into a host request and passes
 * it to the host. Two sets of live handles, shared by the functions here, decide whether a handle
 * may be followed at all. Ownership moves upwards: a value passes to its element and an element to
 * its tree, so freeing the root frees the rest. Creating a feature does not consume the tree,
 * which the caller still has to free.
 */
#include "toolkit/element_tree.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/regeneration/quilt_feature.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

// The type tells which one of the data members counts, and only while set is true; a value fresh
// from ProValueAlloc holds nothing yet.
struct ProValueHandle {
  bool set = false;
  ProValueDataType type = PRO_VALUE_TYPE_INT;
  int i = 0;
  double d = 0.0;
  void* p = nullptr;
  std::string s;
  std::wstring w;
  ProSelection r = nullptr;  // a copy the value owns
  // Once true it stays true for the value's life, so a value has one owner and is deleted once.
  bool owned_by_element = false;
};

// Owns its value and its children; parent is only a link back, null for a root and for an element
// not yet added.
struct ProElementHandle {
  ProElemId id = 0;
  ProValue value = nullptr;
  ProElement parent = nullptr;
  std::vector<ProElement> children;
};

namespace {

// Handles are looked up here by address before anything is read through them, so a null or already
// freed handle is refused without being followed.
std::set<ProElement>& LiveElements() {
  static std::set<ProElement> live;
  return live;
}
std::set<ProValue>& LiveValues() {
  static std::set<ProValue> live;
  return live;
}
bool IsLive(ProElement e) { return e && LiveElements().count(e); }
bool IsLive(ProValue v) { return v && LiveValues().count(v); }

// The numbers i and d keep their old contents; clearing set is what makes them unreadable.
void ClearData(ProValue value) {
  if (value->r) ProSelectionFree(&value->r);
  value->r = nullptr;
  value->s.clear();
  value->w.clear();
  value->p = nullptr;
  value->set = false;
}

void DestroyValue(ProValue value) {
  ClearData(value);
  LiveValues().erase(value);
  delete value;
}

// Leaves the parent's list of children alone, so that the loop above it in the recursion is not
// disturbed; a caller freeing a subtree must unlink its top first.
void DestroyTree(ProElement element) {
  for (ProElement child : element->children) DestroyTree(child);
  if (element->value) DestroyValue(element->value);
  LiveElements().erase(element);
  delete element;
}

bool Root(ProElement element) { return !element->parent; }

// The quilt feature's tree read into a host request.
class QuiltTree {
 public:
  QuiltTree(ProElement root, bool defaults, ProErrorlist* errors) : root_(root), defaults_(defaults), errors_(errors) {
    if (errors_) std::memset(errors_, 0, sizeof *errors_);
  }

  // Goes on after an error so that one call reports as many faulty elements as the list can hold.
  // The order of the children does not matter, and a feature type given twice keeps the later one.
  bool Read(host::QuiltFeatureRequest* request) {
    if (root_->id != PRO_E_FEATURE_TREE || root_->value) Error(root_->id, PRO_TK_BAD_INPUTS);
    bool have_type = false, have_form = false, have_quilt = false, have_patch = false;
    int patch_type = 0;
    for (ProElement e : root_->children) {
      if (!e->children.empty()) Error(e->id, PRO_TK_BAD_INPUTS);  // nothing here has elements below it
      // An element with no value and one whose value was never filled are treated alike: v is null
      // for both.
      ProValue v = e->value && e->value->set ? e->value : nullptr;
      switch (e->id) {
        case PRO_E_FEATURE_TYPE:
          if (Int(e, v, &request->feature_type)) have_type = true;
          break;
        case PRO_E_FEATURE_FORM: {
          int form = 0;
          if (Int(e, v, &form)) {
            have_form = true;
            if (form != PRO_USE_SURFS) Error(e->id, PRO_TK_NOT_IMPLEMENTED);  // the host builds from surfaces only
          }
          break;
        }
        case PRO_E_PATCH_QUILT:
          if (!v || v->type != PRO_VALUE_TYPE_SELECTION || !toolkit::LocationOf(v->r, &request->quilt)) {
            Error(e->id, v ? PRO_TK_BAD_INPUTS : PRO_TK_E_NOT_FOUND);
          } else {
            have_quilt = true;
          }
          break;
        case PRO_E_PATCH_TYPE:
          if (Int(e, v, &patch_type)) have_patch = true;
          break;
        case PRO_E_PATCH_MATERIAL_SIDE: {
          int side = 0;
          if (!v) Missing(e->id);
          else if (Int(e, v, &side) && side != 1 && side != -1) Error(e->id, PRO_TK_BAD_INPUTS);
          break;
        }
        case PRO_E_STD_FEATURE_NAME:
          if (!v) Missing(e->id);
          else if (v->type == PRO_VALUE_TYPE_WSTRING) request->name = toolkit::Narrow(v->w.c_str());
          else if (v->type == PRO_VALUE_TYPE_STRING) request->name = v->s;
          else Error(e->id, PRO_TK_BAD_INPUTS);
          break;
        default:
          Error(e->id, PRO_TK_BAD_INPUTS);  // an element this feature does not have
      }
    }
    // The flags are set on success only, so an element that is present but unusable is listed
    // twice: a feature type holding a double gives PRO_TK_BAD_INPUTS in the loop and
    // PRO_TK_E_NOT_FOUND here.
    if (!have_type) Error(PRO_E_FEATURE_TYPE, PRO_TK_E_NOT_FOUND);
    if (!have_form) Error(PRO_E_FEATURE_FORM, PRO_TK_E_NOT_FOUND);
    if (!have_quilt) Error(PRO_E_PATCH_QUILT, PRO_TK_E_NOT_FOUND);
    // Compared after the loop because either element may come first. A feature type of 916 with a
    // patch type of 917 is refused, with the error on the patch type.
    if (have_patch && have_type && patch_type != request->feature_type) Error(PRO_E_PATCH_TYPE, PRO_TK_BAD_INPUTS);
    return !failed_;
  }

 private:
  // Reports a missing value whether or not defaults were asked for, so the elements read as
  // required have no default to fall back on.
  bool Int(ProElement e, ProValue v, int* out) {
    if (!v || v->type != PRO_VALUE_TYPE_INT) {
      Error(e->id, v ? PRO_TK_BAD_INPUTS : PRO_TK_E_NOT_FOUND);
      return false;
    }
    *out = v->i;
    return true;
  }
  // An element without a value: the host's default when the caller asked for it.
  void Missing(ProElemId id) {
    // With defaults on, the request is left as it is and no error is noted.
    if (!defaults_) Error(id, PRO_TK_E_NOT_FOUND);
  }
  void Error(ProElemId id, ProError error) {
    // Set even without a list or with a full one: a 17th error is not recorded, yet Read still
    // fails.
    failed_ = true;
    if (errors_ && errors_->error_number < PRO_MAX_ITEM_ERRORS)
      errors_->error_list[errors_->error_number++] = {id, error};
  }

  ProElement root_;
  bool defaults_;
  ProErrorlist* errors_;
  bool failed_ = false;
};

}  // namespace

ProError ProElementAlloc(ProElemId id, ProElement* element) {
  if (!element) return PRO_TK_BAD_INPUTS;
  auto e = std::make_unique<ProElementHandle>();
  e->id = id;
  *element = e.release();
  LiveElements().insert(*element);
  return PRO_TK_NO_ERROR;
}

ProError ProElementFree(ProElement* element) {
  if (!element || !IsLive(*element)) return PRO_TK_BAD_INPUTS;
  ProElement e = *element;
  if (e->parent) {
    // Unlinks the element while it is still valid; otherwise the parent would keep a dangling
    // child and free it again with the tree.
    auto& siblings = e->parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), e), siblings.end());
  }
  DestroyTree(e);
  *element = nullptr;
  return PRO_TK_NO_ERROR;
}

ProError ProElementIdGet(ProElement element, ProElemId* id) {
  if (!IsLive(element) || !id) return PRO_TK_BAD_INPUTS;
  *id = element->id;
  return PRO_TK_NO_ERROR;
}

ProError ProValueAlloc(ProValue* value) {
  if (!value) return PRO_TK_BAD_INPUTS;
  *value = new ProValueHandle();
  LiveValues().insert(*value);
  return PRO_TK_NO_ERROR;
}

ProError ProValueFree(ProValue value) {
  // A value an element has taken goes only with that element, or when another value replaces it
  // there.
  if (!IsLive(value) || value->owned_by_element) return PRO_TK_BAD_INPUTS;
  DestroyValue(value);
  return PRO_TK_NO_ERROR;
}

ProError ProValueDataSet(ProValue value, ProValueData* data) {
  if (!IsLive(value) || !data) return PRO_TK_BAD_INPUTS;
  // Everything that can be refused is checked, and the selection copied, before the old data is
  // cleared: a failed call leaves the value unchanged, and a value can be set from its own
  // selection.
  ProSelection copy = nullptr;
  switch (data->type) {
    case PRO_VALUE_TYPE_INT:
    case PRO_VALUE_TYPE_BOOLEAN:
    case PRO_VALUE_TYPE_DOUBLE:
    case PRO_VALUE_TYPE_POINTER:
      break;
    case PRO_VALUE_TYPE_STRING:
    case PRO_VALUE_TYPE_WSTRING:
      if (data->type == PRO_VALUE_TYPE_STRING ? !data->v.s : !data->v.w) return PRO_TK_BAD_INPUTS;
      break;
    case PRO_VALUE_TYPE_SELECTION:
      if (ProSelectionCopy(data->v.r, &copy) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
      break;
    default:
      return PRO_TK_BAD_INPUTS;
  }
  ClearData(value);
  value->type = data->type;
  switch (data->type) {
    case PRO_VALUE_TYPE_INT:
    case PRO_VALUE_TYPE_BOOLEAN: value->i = data->v.i; break;
    case PRO_VALUE_TYPE_DOUBLE: value->d = data->v.d; break;
    case PRO_VALUE_TYPE_POINTER: value->p = data->v.p; break;
    case PRO_VALUE_TYPE_STRING: value->s = data->v.s; break;
    case PRO_VALUE_TYPE_WSTRING: value->w = data->v.w; break;
    case PRO_VALUE_TYPE_SELECTION: value->r = copy; break;
  }
  value->set = true;
  return PRO_TK_NO_ERROR;
}

ProError ProValueDataGet(ProValue value, ProValueData* data) {
  if (!IsLive(value) || !data) return PRO_TK_BAD_INPUTS;
  if (!value->set) return PRO_TK_E_NOT_FOUND;
  data->type = value->type;
  switch (value->type) {
    case PRO_VALUE_TYPE_INT:
    case PRO_VALUE_TYPE_BOOLEAN: data->v.i = value->i; break;
    case PRO_VALUE_TYPE_DOUBLE: data->v.d = value->d; break;
    case PRO_VALUE_TYPE_POINTER: data->v.p = value->p; break;
    // The value keeps its text; the caller reads it while the value lives.
    case PRO_VALUE_TYPE_STRING: data->v.s = &value->s[0]; break;
    case PRO_VALUE_TYPE_WSTRING: data->v.w = &value->w[0]; break;
    // This is the value's own selection, not a copy: the caller must not free it, and it ends when
    // the value is set again or freed.
    case PRO_VALUE_TYPE_SELECTION: data->v.r = value->r; break;
  }
  return PRO_TK_NO_ERROR;
}

ProError ProElementValueSet(ProElement element, ProValue value) {
  if (!IsLive(element) || !IsLive(value)) return PRO_TK_BAD_INPUTS;
  // Must come before the ownership test, which would refuse the element's own value, and before
  // the replacement below, which would destroy it.
  if (value == element->value) return PRO_TK_NO_ERROR;
  if (value->owned_by_element) return PRO_TK_BAD_INPUTS;
  // The replaced value's handle is dead from here on, also for a caller who kept it.
  if (element->value) DestroyValue(element->value);
  element->value = value;
  value->owned_by_element = true;
  return PRO_TK_NO_ERROR;
}

ProError ProElemtreeElementAdd(ProElement tree, ProElempath path, ProElement element) {
  // Both must be without a parent and different from each other, which keeps an element in one
  // tree at most and rules out cycles.
  if (!IsLive(tree) || !IsLive(element) || tree == element || element->parent || !Root(tree))
    return PRO_TK_BAD_INPUTS;
  if (path) return PRO_TK_NOT_IMPLEMENTED;
  element->parent = tree;
  tree->children.push_back(element);
  return PRO_TK_NO_ERROR;
}

ProError ProFeatureCreate(ProSelection model, ProElement tree, ProFeatureCreateOptions options[], int num_opts,
                          ProFeature* feature, ProErrorlist* errors) {
  if (!IsLive(tree) || !Root(tree) || !feature || num_opts < 0 || (num_opts > 0 && !options)) return PRO_TK_BAD_INPUTS;
  bool defaults = false;
  for (int i = 0; i < num_opts; ++i) {
    switch (options[i]) {
      case PRO_FEAT_CR_NO_OPTS: break;
      case PRO_FEAT_CR_DEFINE_MISS_ELEMS: defaults = true; break;
      case PRO_FEAT_CR_INCOMPLETE_FEAT: return PRO_TK_NOT_IMPLEMENTED;
      default: return PRO_TK_BAD_INPUTS;
    }
  }
  ProModelitem item;
  // The selection must be of the part itself as a model item; a selection of something inside the
  // part fails the type test below.
  if (ProSelectionModelitemGet(model, &item) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  host::Model* part = toolkit::ModelOf(item.owner);
  if (!part || item.type != toolkit::ModelItemType(part->type())) return PRO_TK_BAD_INPUTS;

  host::QuiltFeatureRequest request;
  ProAsmcomppath path;
  // A selection without a component path stands for the part alone: the path starts at the part
  // and has no components.
  if (ProSelectionAsmcomppathGet(model, &path) == PRO_TK_NO_ERROR) request.part = toolkit::PathOf(path);
  else request.part = host::ModelPath{part, {}};
  // The error list is zeroed here, so a call refused earlier leaves the caller's list untouched.
  QuiltTree reader(tree, defaults, errors);
  if (!reader.Read(&request)) return PRO_TK_GENERAL_ERROR;
  // The selection must name the part at the end of its own path.
  host::Model* end = nullptr;
  if (!host::FollowPath(request.part, &end) || end != part) return PRO_TK_BAD_INPUTS;
  const host::Feature* created = nullptr;
  int status = host::CreateQuiltFeature(request, &created);
  // The host's status is handed on unchanged, and *feature is written only on success.
  if (status != PRO_TK_NO_ERROR) return status;
  *feature = {PRO_FEATURE, created->id, item.owner};
  return PRO_TK_NO_ERROR;
}
