/*
 * Collects a request for placing a user-defined feature in heap objects that callers hold as
 * opaque handles, then has the host carry it out. Give registers a new handle in the live set of
 * its type; the setters, adders and free functions look it up there before touching the object.
 * Adding a reference, dimension or intersection copies it into the request, so its handle may be
 * freed straight after. ProUdfCreate reads the request without changing it, passes it on as a
 * host::UdfRequest and returns a group item that ProGroupFeaturesCollect and ProGroupUngroup
 * accept.
 */
#include "toolkit/udf.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/regeneration/udf.h"
#include "toolkit/core.h"
#include "toolkit/handles.h"
#include "toolkit/item_location.h"

using toolkit::ModelOf;

// What the handles hold: plain copies, so that the caller's selections and paths may be
// freed or reused at any time.
struct ProUdfreferenceHandle {
  std::string prompt;
  ProModelitem item;
  // While this is false, path holds nothing meaningful and must not be read.
  bool has_path = false;
  ProAsmcomppath path;
  bool external = false;
};

struct ProUdfvardimHandle {
  std::string symbol;
  double value = 0.0;
};

struct ProUdfintersectionHandle {
  ProAsmcomppath path;
  // Between 0 and path.table_num; ProUdfintersectionAlloc refuses other levels.
  int visibility = 0;
};

struct ProUdfdataHandle {
  std::string path;
  int dim_display = PRO_UDF_DIMDISPLAY_NORMAL;
  int scale_type = PRO_UDF_SCALE_SAME_DIMS;
  double scale_factor = 0.0;
  int dependency = PRO_UDF_INDEPENDENT;
  // The three lists own copies, not handles, so freeing the request leaves the caller's part
  // handles alive, to be freed on their own.
  std::vector<ProUdfreferenceHandle> references;
  std::vector<ProUdfvardimHandle> vardims;
  std::vector<ProUdfintersectionHandle> intersections;
};

namespace {

// Every handle the toolkit gave out and has not taken back.
template <typename T>
std::set<T*>& Live() {
  // One set exists per handle type, since each instantiation of the template has its own static.
  static std::set<T*> live;
  return live;
}
template <typename T>
bool IsLive(T* handle) {
  // Looks the pointer up without dereferencing it, so a null or already freed handle can be tested
  // without reading the memory behind it.
  return handle && Live<T>().count(handle);
}
// Ownership leaves the unique_ptr here: from now on the object lives until TakeBack deletes it.
template <typename T>
ProError Give(std::unique_ptr<T> object, T** out) {
  *out = object.release();
  Live<T>().insert(*out);
  return PRO_TK_NO_ERROR;
}
template <typename T>
ProError TakeBack(T* handle) {
  // This test has to come before the delete: freeing the same handle twice in a row yields
  // PRO_TK_BAD_INPUTS the second time, not a double delete.
  if (!IsLive(handle)) return PRO_TK_BAD_INPUTS;
  Live<T>().erase(handle);
  delete handle;
  return PRO_TK_NO_ERROR;
}

bool IsText(const wchar_t* text) { return text && *text; }

// Null for a missing group or an item of another type, so a feature item whose id happens to equal
// a group's id is not taken for the group.
host::Model* GroupModel(const ProGroup* group) {
  if (!group || group->type != PRO_GROUP) return nullptr;
  return ModelOf(group->owner);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The request.

ProError ProUdfdataAlloc(ProUdfdata* data) {
  if (!data) return PRO_TK_BAD_INPUTS;
  return Give(std::make_unique<ProUdfdataHandle>(), data);
}

ProError ProUdfdataFree(ProUdfdata data) { return TakeBack(data); }

ProError ProUdfdataPathSet(ProUdfdata data, const wchar_t* path) {
  // The length is counted in wide characters before narrowing: 259 pass, 260 are refused because
  // the terminator needs a place too.
  if (!IsLive(data) || !IsText(path) || std::wcslen(path) >= PRO_PATH_SIZE) return PRO_TK_BAD_INPUTS;
  data->path = toolkit::Narrow(path);
  return PRO_TK_NO_ERROR;
}

ProError ProUdfdataDimdisplaySet(ProUdfdata data, ProUdfDimDisplayType display) {
  // The enumeration accepts any int, so the range is tested here; 3, for instance, is refused.
  if (!IsLive(data) || display < PRO_UDF_DIMDISPLAY_OFF || display > PRO_UDF_DIMDISPLAY_READONLY)
    return PRO_TK_BAD_INPUTS;
  data->dim_display = display;
  return PRO_TK_NO_ERROR;
}

ProError ProUdfdataScaleSet(ProUdfdata data, ProUdfScaleType type, double factor) {
  if (!IsLive(data) || type < PRO_UDF_SCALE_CUSTOM || type > PRO_UDF_SCALE_SAME_SIZE) return PRO_TK_BAD_INPUTS;
  // Written as a negation so that NaN is refused along with zero and negative factors. A custom
  // factor of 0 is thus a bad input, 2.0 is not implemented and 1.0 is stored.
  if (type == PRO_UDF_SCALE_CUSTOM && !(factor > 0.0)) return PRO_TK_BAD_INPUTS;
  // Only the template's own sizes are placed: a scaled placement would be a promise the
  // host does not keep.
  if (type == PRO_UDF_SCALE_CUSTOM && factor != 1.0) return PRO_TK_NOT_IMPLEMENTED;
  data->scale_type = type;
  data->scale_factor = factor;
  return PRO_TK_NO_ERROR;
}

ProError ProUdfdataDependencySet(ProUdfdata data, ProUdfDependency dependency) {
  if (!IsLive(data) || (dependency != PRO_UDF_INDEPENDENT && dependency != PRO_UDF_DRIVEN)) return PRO_TK_BAD_INPUTS;
  data->dependency = dependency;
  return PRO_TK_NO_ERROR;
}

ProError ProUdfreferenceAlloc(const wchar_t* prompt, ProSelection item, ProBoolean external,
                              ProUdfreference* reference) {
  if (!IsText(prompt) || !reference || (external != PRO_B_FALSE && external != PRO_B_TRUE)) return PRO_TK_BAD_INPUTS;
  auto handle = std::make_unique<ProUdfreferenceHandle>();
  // On failure the unique_ptr frees the half-filled handle, which has not been registered yet.
  if (ProSelectionModelitemGet(item, &handle->item) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  // A selection without a component path is no error; it is only noted, and ProUdfCreate then
  // passes a null path to LocationOf.
  handle->has_path = ProSelectionAsmcomppathGet(item, &handle->path) == PRO_TK_NO_ERROR;
  handle->prompt = toolkit::Narrow(prompt);
  handle->external = external == PRO_B_TRUE;
  return Give(std::move(handle), reference);
}

ProError ProUdfreferenceFree(ProUdfreference reference) { return TakeBack(reference); }

ProError ProUdfdataReferenceAdd(ProUdfdata data, ProUdfreference reference) {
  if (!IsLive(data) || !IsLive(reference)) return PRO_TK_BAD_INPUTS;
  // Copies the reference as it is now; adding the same handle twice gives the request two entries.
  data->references.push_back(*reference);
  return PRO_TK_NO_ERROR;
}

ProError ProUdfvardimAlloc(const wchar_t* symbol, double value, ProUdfVardimType type, ProUdfvardim* vardim) {
  // Infinities and NaN are refused here, before they can reach the host as a dimension's value.
  if (!IsText(symbol) || !vardim || !std::isfinite(value)) return PRO_TK_BAD_INPUTS;
  if (type != PRO_UDFVARTYPE_DIM) return PRO_TK_BAD_INPUTS;
  auto handle = std::make_unique<ProUdfvardimHandle>();
  handle->symbol = toolkit::Narrow(symbol);
  handle->value = value;
  return Give(std::move(handle), vardim);
}

ProError ProUdfvardimFree(ProUdfvardim vardim) { return TakeBack(vardim); }

ProError ProUdfdataUdfvardimAdd(ProUdfdata data, ProUdfvardim vardim) {
  if (!IsLive(data) || !IsLive(vardim)) return PRO_TK_BAD_INPUTS;
  data->vardims.push_back(*vardim);
  return PRO_TK_NO_ERROR;
}

ProError ProUdfintersectionAlloc(ProAsmcomppath* path, int visibility_level, ProBoolean instance,
                                 ProUdfintersection* intersection) {
  // With a path of two ids the level may be 0, 1 or 2. The limit on table_num keeps it within the
  // fixed comp_id_table.
  if (!path || !intersection || !ModelOf(path->owner) || path->table_num < 0 ||
      path->table_num > PRO_MAX_ASSEM_LEVEL || visibility_level < 0 || visibility_level > path->table_num)
    return PRO_TK_BAD_INPUTS;
  // PRO_B_TRUE is a valid wish that is not offered; a number that is neither boolean is a bad
  // input.
  if (instance != PRO_B_FALSE) return instance == PRO_B_TRUE ? PRO_TK_NOT_IMPLEMENTED : PRO_TK_BAD_INPUTS;
  auto handle = std::make_unique<ProUdfintersectionHandle>();
  handle->path = *path;
  handle->visibility = visibility_level;
  return Give(std::move(handle), intersection);
}

ProError ProUdfintersectionFree(ProUdfintersection intersection) { return TakeBack(intersection); }

ProError ProUdfdataIntersectionAdd(ProUdfdata data, ProUdfintersection intersection) {
  if (!IsLive(data) || !IsLive(intersection)) return PRO_TK_BAD_INPUTS;
  data->intersections.push_back(*intersection);
  return PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Creation.

ProError ProUdfCreate(ProSolid solid, ProUdfdata data, ProAsmcomppath* asm_reference, ProUdfCreateOption* options,
                      int n_options, ProGroup* group) {
  host::Model* target = ModelOf(solid);
  // A null options pointer is accepted as long as n_options is 0.
  if (!target || !IsLive(data) || !group || n_options < 0 || (n_options > 0 && !options)) return PRO_TK_BAD_INPUTS;
  if (n_options > 0) return PRO_TK_NOT_IMPLEMENTED;

  host::UdfRequest request;
  // If no path was set, the host receives an empty string and decides on it.
  request.template_path = data->path;
  for (const auto& r : data->references) {
    host::UdfRequestReference ref;
    ref.prompt = r.prompt;
    ref.external = r.external;
    // A selection whose item is gone leaves the location empty; the host refuses it.
    if (!toolkit::LocationOf(r.item, r.has_path ? &r.path : nullptr, &ref.item)) ref.item = host::ItemLocation{};
    request.references.push_back(std::move(ref));
  }
  for (const auto& v : data->vardims) request.values.push_back({v.symbol, v.value});
  for (const auto& x : data->intersections) request.intersections.push_back({toolkit::PathOf(x.path), x.visibility});
  if (asm_reference) {
    request.has_context = true;
    request.context = toolkit::PathOf(*asm_reference);
  }
  int id = 0;
  // The host's status can be returned unchanged because the PRO_TK codes are defined from the
  // host's own constants. On failure *group keeps its old content.
  int status = host::PlaceUdf(target, request, &id);
  if (status != PRO_TK_NO_ERROR) return status;
  *group = {PRO_GROUP, id, solid};
  return PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Groups.

ProError ProGroupFeaturesCollect(ProGroup* group, ProFeature** features) {
  host::Model* model = GroupModel(group);
  if (!model || !features) return PRO_TK_BAD_INPUTS;
  std::vector<int> ids;
  // The ids are fetched before the array is allocated, so a refusal by the host leaves nothing to
  // free.
  if (int status = host::GroupFeatureIds(model, group->id, &ids); status != PRO_TK_NO_ERROR) return status;
  ProFeature* array = nullptr;
  if (ProArrayAlloc(0, sizeof(ProFeature), 1, reinterpret_cast<ProArray*>(&array)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  for (int id : ids) {
    ProFeature feature{PRO_FEATURE, id, group->owner};
    // PRO_VALUE_UNUSED as the index appends, which keeps the order of ids. The call may move the
    // array, hence the address of the pointer is passed.
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&array), PRO_VALUE_UNUSED, 1, &feature);
  }
  *features = array;
  return PRO_TK_NO_ERROR;
}

ProError ProGroupUngroup(ProGroup* group) {
  host::Model* model = GroupModel(group);
  if (!model) return PRO_TK_BAD_INPUTS;
  return host::UngroupUdf(model, group->id);
}

ProError ProFeatureGroupGet(ProFeature* feature, ProGroup* group) {
  if (!toolkit::FeatureOf(feature) || !group) return PRO_TK_BAD_INPUTS;
  int id = 0;
  // A feature outside any group ends here with the host's status, and *group is left as it was.
  if (int status = host::GroupOfFeature(ModelOf(feature->owner), feature->id, &id); status != PRO_TK_NO_ERROR)
    return status;
  *group = {PRO_GROUP, id, feature->owner};
  return PRO_TK_NO_ERROR;
}
