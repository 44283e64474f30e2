#include "placement/quilt_cut.h"

#include <cstring>

#include "common/current_model.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/visits.h"

namespace {

ProLegacyWord Word(ProMdl model) { return reinterpret_cast<ProLegacyWord>(model); }

// The geometry handle of an item: the third word of the host's element information.
ProLegacyWord ElementHandle(ProLegacyWord owner, int code, int id) {
  ProLegacyWord* info = pro_element_info(owner, code, id, 1, -1);
  return info ? info[2] : 0;
}

bool PushId(ProAsmcomppath* path, int id) {
  if (path->table_num < 0 || path->table_num >= PRO_MAX_ASSEM_LEVEL) return false;
  path->comp_id_table[path->table_num++] = id;
  if (path->table_num < PRO_MAX_ASSEM_LEVEL) path->comp_id_table[path->table_num] = -1;
  return true;
}

void PopId(ProAsmcomppath* path) {
  --path->table_num;
  path->comp_id_table[path->table_num] = -1;
}

// Whether the found component lies inside the quilt's own assembly: the quilt's path is the
// start of the component's path. Nothing lies inside a quilt owned by a part.
bool LiesInside(const ProAsmcomppath& component, const ProAsmcomppath& quilt_path, bool owner_is_assembly) {
  if (!owner_is_assembly) return false;
  int n = quilt_path.table_num;
  if (n <= 0) return true;
  if (component.table_num < n) return false;
  for (int i = 0; i < n; ++i)
    if (component.comp_id_table[i] != quilt_path.comp_id_table[i]) return false;
  return true;
}

// A reference body (the injection machine's platen, the workpiece) stands for no steel of
// the mold: a quilt that reaches into it leaves it whole.
bool IsReferenceBodyModel(ProMdl model) {
  ProModelitem self;
  if (ProMdlToModelitem(model, &self) != PRO_TK_NO_ERROR) return false;
  CString marked = GetParamValue("REFERENCE_BODY", &self);
  marked.MakeUpper();
  return marked == "YES";
}

// Steps 4 to 7 of the cut: find the interfering parts and cut each with the quilt.
ProError CutInterferingParts(ProMdl assembly, ProSelection quilt) {
  InterferenceVisitData data;
  std::memset(&data, 0, sizeof data);
  InitEmptyCompPath(assembly, &data.path);
  if (ProSelectionCopy(quilt, &data.quilt) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  ProAsmcomppath quilt_path;
  std::memset(&quilt_path, 0, sizeof quilt_path);
  if (ProSelectionAsmcomppathGet(quilt, &quilt_path) == PRO_TK_NO_ERROR)
    ProAsmcomppathMdlGet(&quilt_path, &data.quiltOwner);
  const bool owner_is_assembly = data.quiltOwner && ModelTypeOf(data.quiltOwner) == PRO_MDL_ASSEMBLY;
  // The array holds selection handles: its elements are the handle's size.
  ProArrayAlloc(0, sizeof(ProSelection), 1, reinterpret_cast<ProArray*>(&data.found));

  ProError status = ProSolidFeatVisit(assembly, CollectInterferingComponents, nullptr, &data);
  if (status == PRO_TK_NO_ERROR) {
    int count = 0;
    ProArraySizeGet(data.found, &count);
    for (int i = 0; i < count; ++i) {
      ProAsmcomppath path;
      ProMdl model = nullptr;
      if (ProSelectionAsmcomppathGet(data.found[i], &path) != PRO_TK_NO_ERROR ||
          ProAsmcomppathMdlGet(&path, &model) != PRO_TK_NO_ERROR)
        continue;
      if (ModelTypeOf(model) != PRO_MDL_PART || LiesInside(path, quilt_path, owner_is_assembly) ||
          IsReferenceBodyModel(model))
        continue;
      ProFeature cut;
      CreateQuiltCutFeature(data.found[i], quilt, PRO_FEAT_CUT, &cut);  // a refused cut is skipped
    }
  }
  FreeSelectionArray(&data.found);
  ProSelectionFree(&data.quilt);
  return status;
}

// The current model, when it is an assembly. Otherwise false, with what the command answers
// in *answer: the host's error when no model is current; none when the current model is no
// assembly, which the message area then says.
bool CurrentAssemblyToCut(ProMdl* assembly, ProError* answer) {
  *answer = ProMdlCurrentGet(assembly);
  if (*answer != PRO_TK_NO_ERROR) return false;
  if (ModelTypeOf(*assembly) == PRO_MDL_ASSEMBLY) return true;
  ShowMessage("当前模型不是装配图");
  ActivateCurrentWindow();
  return false;
}

}  // namespace

TARNIS_COMMAND(RunCutWithQuilt) {
  ProMdl assembly = nullptr;
  ProError status = PRO_TK_NO_ERROR;
  if (!CurrentAssemblyToCut(&assembly, &status)) return status;
  ShowMessage("请选择切割面组");
  ProSelection quilt = PickOne("dtmqlt");
  if (!quilt) return 0;
  status = CutInterferingParts(assembly, quilt);
  return status == PRO_TK_NO_ERROR ? 0 : status;
}

ProError CutWithQuilt(ProSelection quilt) {
  ProMdl assembly = nullptr;
  ProError status = PRO_TK_NO_ERROR;
  if (!CurrentAssemblyToCut(&assembly, &status)) return status;
  status = CutInterferingParts(assembly, quilt);
  return status == PRO_TK_NO_ERROR ? 0 : status;
}

ProError CollectInterferingComponents(ProFeature* feature, ProError, ProAppData app_data) {
  auto* data = static_cast<InterferenceVisitData*>(app_data);
  ProFeatStatus status = PRO_FEAT_ACTIVE;
  if (ProFeatureStatusGet(feature, &status) != PRO_TK_NO_ERROR || status != PRO_FEAT_ACTIVE) return PRO_TK_NO_ERROR;
  ProFeattype type = 0;
  if (ProFeatureTypeGet(feature, &type) != PRO_TK_NO_ERROR || type != PRO_FEAT_COMPONENT) return PRO_TK_NO_ERROR;
  ProMdl model = nullptr;
  if (ProAsmcompMdlGet(feature, &model) != PRO_TK_NO_ERROR || model == data->quiltOwner) return PRO_TK_NO_ERROR;

  ProSelection component = nullptr;
  if (ProSelectionAlloc(&data->path, feature, &component) == PRO_TK_NO_ERROR) {
    LegacySelection records[2];
    FillLegacySelection(component, &records[0]);
    records[0].word[0] = Word(model);
    FillLegacySelection(data->quilt, &records[1]);
    records[1].word[0] = Word(data->quiltOwner);
    ProInterference* interference = nullptr;
    int count = 0;
    if (pro_compute_interference(records, 1, &interference, &count) == 0 && count >= 1) {
      if (PushId(&data->path, feature->id)) {
        ProModelitem item;
        ProSelection found = nullptr;
        ProMdlToModelitem(model, &item);
        if (ProSelectionAlloc(&data->path, &item, &found) == PRO_TK_NO_ERROR)
          ProArrayObjectAdd(reinterpret_cast<ProArray*>(&data->found), PRO_VALUE_UNUSED, 1, &found);
        PopId(&data->path);
      }
      pro_display_interf_volume(interference, count, 1);
      pro_interference_volume_release(interference, count);
    }
    ProSelectionFree(&component);
  }

  // Every active component is entered; a part simply has no components.
  if (PushId(&data->path, feature->id)) {
    ProSolidFeatVisit(model, CollectInterferingComponents, nullptr, data);
    PopId(&data->path);
  }
  return PRO_TK_NO_ERROR;
}

int FillLegacySelection(ProSelection selection, LegacySelection* record) {
  std::memset(record, 0, sizeof *record);
  ProModelitem item;
  std::memset(&item, 0, sizeof item);
  ProSelectionModelitemGet(selection, &item);
  ProAsmcomppath path;
  std::memset(&path, 0, sizeof path);
  path.table_num = -1;  // a path that cannot be read counts -1 ids
  if (ProSelectionAsmcomppathGet(selection, &path) != PRO_TK_NO_ERROR) path.table_num = -1;
  const int n = path.table_num > PRO_MAX_ASSEM_LEVEL ? PRO_MAX_ASSEM_LEVEL : path.table_num;

  ProLegacyWord* w = record->word;
  w[0] = Word(item.owner);
  w[1] = n >= 1 ? Word(path.owner) : Word(item.owner);
  for (int i = 0; i < n; ++i) w[2 + i] = path.comp_id_table[i];
  w[2 + (n > 0 ? n : 0)] = -1;
  w[35] = n;

  auto geometry = [&](int code) {
    w[36] = code;
    w[37] = item.id;
    w[38] = ElementHandle(w[0], code, item.id);
  };
  switch (item.type) {
    case PRO_FEATURE:
      w[36] = PRO_LEGACY_FEATURE;
      w[37] = item.id;  // which component of the path's assembly the record stands for
      break;
    case PRO_SURFACE:
      geometry(PRO_LEGACY_SURFACE);
      w[30] = -1;
      break;
    case PRO_AXIS:
      geometry(PRO_LEGACY_AXIS);
      break;
    case PRO_CSYS:
      geometry(PRO_LEGACY_CSYS);
      break;
    case PRO_CURVE:
      geometry(PRO_LEGACY_CURVE);
      break;
    case PRO_QUILT:
      geometry(PRO_LEGACY_QUILT);
      break;
    case PRO_POINT: {
      ProFeature owner;
      w[36] = PRO_LEGACY_POINT;
      w[30] = item.id;
      w[37] = ProGeomitemFeatureGet(&item, &owner) == PRO_TK_NO_ERROR ? owner.id : 0;
      w[38] = ElementHandle(w[0], PRO_LEGACY_POINT, item.id);
      break;
    }
    default:
      break;  // a part, an assembly ...: no kind word
  }
  return 1;
}

ProError CreateQuiltCutFeature(ProSelection part, ProSelection quilt, int feature_type, ProFeature* feature) {
  ProElement tree = nullptr;
  ProElementAlloc(PRO_E_FEATURE_TREE, &tree);
  struct Valued {
    ProElemId id;
    ProValueDataType type;
    int number;
  };
  const Valued valued[] = {{PRO_E_FEATURE_TYPE, PRO_VALUE_TYPE_INT, feature_type},
                           {PRO_E_FEATURE_FORM, PRO_VALUE_TYPE_INT, PRO_USE_SURFS},
                           {PRO_E_PATCH_QUILT, PRO_VALUE_TYPE_SELECTION, 0},
                           {PRO_E_PATCH_TYPE, PRO_VALUE_TYPE_INT, feature_type}};
  for (const Valued& v : valued) {
    ProElement element = nullptr;
    ProValue value = nullptr;
    ProValueData data;
    data.type = v.type;
    if (v.type == PRO_VALUE_TYPE_SELECTION) data.v.r = quilt;
    else data.v.i = v.number;
    ProElementAlloc(v.id, &element);
    ProValueAlloc(&value);
    ProValueDataSet(value, &data);
    ProElementValueSet(element, value);
    ProElemtreeElementAdd(tree, nullptr, element);
  }
  for (ProElemId id : {PRO_E_PATCH_MATERIAL_SIDE, PRO_E_STD_FEATURE_NAME}) {
    ProElement element = nullptr;
    ProElementAlloc(id, &element);
    ProElemtreeElementAdd(tree, nullptr, element);
  }
  ProFeatureCreateOptions options[] = {PRO_FEAT_CR_DEFINE_MISS_ELEMS};
  ProErrorlist errors;
  ProError status = ProFeatureCreate(part, tree, options, 1, feature, &errors);
  ProElementFree(&tree);
  return status;
}
