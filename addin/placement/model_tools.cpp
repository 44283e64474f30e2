/*
 * Runs four menu commands on the current model. Each one checks the kind of model first, gathers
 * its input through prompts and picks, and then hands it to a UDF placer or to the toolkit's
 * feature deletion. Selections a command allocates or copies live in an OwnSelections object, so
 * the early returns need no cleanup of their own. Purging works differently: it collects features
 * by a visit, deletes them, and then repeats this for the sub-assemblies that remain.
 */
#include "placement/model_tools.h"

#include "common/current_model.h"
#include "common/messages.h"
#include "common/picks.h"
#include "common/parameters.h"
#include "common/visits.h"
#include "placement/udf_placers.h"

namespace {

// The type starts as PRO_SRF_OTHER and the calls are chained, so a surface that cannot be
// initialised or read counts as not planar.
bool IsPlane(const ProModelitem& item) {
  ProSurface surface;
  ProSrftype type = PRO_SRF_OTHER;
  return ProSurfaceInit(item.owner, item.id, &surface) == PRO_TK_NO_ERROR &&
         ProSurfaceTypeGet(surface, &type) == PRO_TK_NO_ERROR && type == PRO_SRF_PLANE;
}

// The selections a command makes itself, freed however it ends.
template <int N>
struct OwnSelections {
  // Slots start as null, which lets Free skip those a command never filled. The struct owns its
  // handles, so a copy of it would free them a second time.
  ProSelection s[N] = {};
  void Free() {
    for (ProSelection& one : s)
      if (one) ProSelectionFree(&one);
  }
  ~OwnSelections() { Free(); }
};

// A planar face picked for a datum symbol, with its path and a selection of it in that path.
enum class FacePick { Taken, Cancelled, NotPlane };
// On Taken the caller owns the new selection. A failed allocation is reported as Cancelled, so
// callers need to tell only three outcomes apart.
FacePick PickPlanarFace(const char* prompt, ProModelitem* item, ProAsmcomppath* path, ProSelection* selection) {
  ShowMessage(prompt);
  ProSelection pick = PickOne("sldface");
  if (!pick || ProSelectionModelitemGet(pick, item) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(pick, path) != PRO_TK_NO_ERROR)
    return FacePick::Cancelled;
  // The item and path are already filled here, but the selection is not, so after NotPlane the
  // caller's slot still holds what it held before.
  if (!IsPlane(*item)) {
    ShowMessage("您选择的曲面不是平面，请重新选择");
    return FacePick::NotPlane;
  }
  return ProSelectionAlloc(path, item, selection) == PRO_TK_NO_ERROR ? FacePick::Taken : FacePick::Cancelled;
}

}  // namespace

// In a toolkit visit PRO_TK_CONTINUE from the filter skips the feature, while PRO_TK_NO_ERROR
// passes it to the action. A type that cannot be read stays 0 and is skipped.
ProError FilterComponentFeat(ProFeature* feature, ProAppData) {
  ProFeattype type = 0;
  ProFeatureTypeGet(feature, &type);
  return type == PRO_FEAT_COMPONENT ? PRO_TK_NO_ERROR : PRO_TK_CONTINUE;
}

ProError AddSuppressedCompFeat(ProFeature* feature, ProError, ProAppData data) {
  // Starting from active means a feature whose status cannot be read is not listed for deletion.
  ProFeatStatus status = PRO_FEAT_ACTIVE;
  ProFeatureStatusGet(feature, &status);
  // The data is the address of the caller's array pointer, not the array itself, because adding an
  // element may move the array. PRO_VALUE_UNUSED as the index appends at the end.
  if (status == PRO_FEAT_PROG_SUPPRESSED || status == PRO_FEAT_SUPPRESSED)
    ProArrayObjectAdd(static_cast<ProArray*>(data), PRO_VALUE_UNUSED, 1, feature);
  return PRO_TK_NO_ERROR;
}

ProError DeleteSuppressedComponents(ProAssembly assembly) {
  ProFeature* features = nullptr;
  ProError status = ProArrayAlloc(0, sizeof(ProFeature), 1, reinterpret_cast<ProArray*>(&features));
  if (status != PRO_TK_NO_ERROR) return status;
  // The features are collected completely before the first deletion, so the visit never walks a
  // feature list that is changing under it.
  ProSolidFeatVisit(assembly, AddSuppressedCompFeat, FilterComponentFeat, &features);
  int count = 0;
  status = ProArraySizeGet(features, &count);
  for (int i = 0; i < count; ++i) {
    ProFeatureDeleteOptions options[] = {PRO_FEAT_DELETE_CLIP};
    // Features go one at a time, so one that cannot be deleted does not hold back the rest. The
    // clip option also removes dependent features, which may include a later entry of this array.
    status = ProFeatureDelete(assembly, &features[i].id, 1, options, 1);
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&features));
  return status;
}

TARNIS_COMMAND(PurgeSuppressedComponents) {
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return PRO_TK_BAD_CONTEXT;
  ProError status = DeleteSuppressedComponents(assembly);
  // Only now the sub-assemblies: those inside suppressed components are gone with them.
  ProMdl* subassemblies = nullptr;
  if (ProArrayAlloc(0, sizeof(ProMdl), 1, reinterpret_cast<ProArray*>(&subassemblies)) != PRO_TK_NO_ERROR)
    return PRO_TK_OUT_OF_MEMORY;
  ProSolidFeatVisit(assembly, AddSubassembliesRecursive, FilterActiveCompFeat, &subassemblies);
  int count = 0;
  ProArraySizeGet(subassemblies, &count);
  // DeleteSuppressedComponents handles a single level, so deeper levels are reached only through
  // their entries in this list.
  for (int i = 0; i < count; ++i) status = DeleteSuppressedComponents(subassemblies[i]);
  ProArrayFree(reinterpret_cast<ProArray*>(&subassemblies));
  return status;
}

TARNIS_COMMAND(MakeDatumSymbols) {
  ProMdl assembly = nullptr;
  if (!GetCurrentAssembly(&assembly)) return 0;
  CString role = ModelRole(assembly);
  // A null name doubles as the sign that the model has neither role; it is tested before any pick
  // is asked for.
  const char* template_name = nullptr;
  if (role == "CORE_INSERT") template_name = "datumsymbol_cr";
  else if (role == "CAVITY_INSERT") template_name = "datumsymbol_cv";
  if (!template_name) {
    AfxMessageBox("请打开Core_insert.asm或Cavity_insert.asm来进行操作。");
    return 0;
  }

  OwnSelections<3> faces;  // bottom, length, other
  while (true) {
    // The slots are emptied at the start of each round, since the picks below overwrite them and
    // the previous round's handles would otherwise be lost.
    faces.Free();
    ProModelitem bottom, length, other;
    ProAsmcomppath bottom_path, length_path, other_path;
    FacePick picked = PickPlanarFace("请选择镶件的底面", &bottom, &bottom_path, &faces.s[0]);
    if (picked != FacePick::Taken) break;  // cancelled, or the bottom is not a plane
    ProMdl insert = nullptr;
    ProModelitemMdlGet(&bottom, &insert);

    picked = PickPlanarFace("请选择长度方向的基准面", &length, &length_path, &faces.s[1]);
    if (picked == FacePick::Cancelled) break;
    if (picked == FacePick::NotPlane) return 0;
    ProMdl length_model = nullptr;
    ProModelitemMdlGet(&length, &length_model);
    // The bottom and length faces must belong to one model, because the symbol is placed in the
    // insert that owns the bottom face.
    if (length_model != insert) {
      AfxMessageBox("您选择的曲面与底面不属于同一个零件, 请重新选择");
      return 0;
    }

    picked = PickPlanarFace("请选择基准角的另一面", &other, &other_path, &faces.s[2]);
    if (picked == FacePick::Cancelled) break;
    if (picked == FacePick::NotPlane) return 0;
    ProMdl other_model = nullptr;
    ProModelitemMdlGet(&other, &other_model);

    // Only the third face may lie in another model, and the last argument tells the placer so.
    // With bottom and length in part A and the third face in part B it is true; with all three in
    // A it is false.
    PlaceUdfDatumSymbol(insert, bottom_path, template_name, faces.s[0], faces.s[1], faces.s[2],
                        other_model != insert);
  }
  ActivateCurrentWindow();
  return 0;
}

TARNIS_COMMAND(ReplaceSurface) {
  ProMdl current = nullptr;
  if (!GetCurrentModel(&current)) return 0;
  const bool part_mode = ModelTypeOf(current) == PRO_MDL_PART;

  OwnSelections<2> made;  // the surface to replace, the replacing surface
  ShowMessage("请选择被替换的曲面");
  ProSelection pick = PickOne("sldface");
  ProModelitem replaced;
  ProAsmcomppath path;
  if (!pick || ProSelectionModelitemGet(pick, &replaced) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(pick, &path) != PRO_TK_NO_ERROR)
    return 0;
  // In part mode the target stays the current model. In an assembly it becomes the model at the
  // end of the picked face's component path.
  ProMdl target = current;
  if (part_mode) {
    // A part has no component path to give, so the selection is made with a null one.
    ProSelectionAlloc(nullptr, &replaced, &made.s[0]);
  } else {
    ProSelectionAlloc(&path, &replaced, &made.s[0]);
    if (ProAsmcomppathMdlGet(&path, &target) != PRO_TK_NO_ERROR) return 0;
  }

  ShowMessage("选择用来替换的曲面");
  // The replacing side is picked with a wider filter than the replaced one, which had to be a
  // solid face.
  pick = PickOne("sldface,surface");
  ProModelitem surface;
  ProAsmcomppath surface_path;
  if (!pick || ProSelectionModelitemGet(pick, &surface) != PRO_TK_NO_ERROR ||
      ProSelectionAsmcomppathGet(pick, &surface_path) != PRO_TK_NO_ERROR)
    return 0;
  bool other_model = false;
  if (part_mode) {
    ProSelectionAlloc(nullptr, &surface, &made.s[1]);
  } else {
    ProSelectionAlloc(&surface_path, &surface, &made.s[1]);
    // Ownership is compared only in assembly mode; in part mode the flag keeps its false.
    other_model = surface.owner != replaced.owner;
  }

  PlaceUdfReplace(target, path, made.s[0], made.s[1], other_model, part_mode);
  ActivateCurrentWindow();
  return 0;
}

TARNIS_COMMAND(ErasePocketCorner) {
  ProMdl part = nullptr;
  if (!GetCurrentModel(&part)) return 0;
  if (ModelTypeOf(part) != PRO_MDL_PART) return 0;

  ShowMessageStr("请输入避空角的R值 8.0");
  double radius = 8.0;
  double clearance = 0.5;
  ProError read = ProMessageDoubleRead(nullptr, &radius);
  if (read == PRO_TK_MSG_USER_QUIT) return 0;
  // Quitting the prompt ends the command, while any other unsuccessful read means the defaults.
  // Both values are set again in case the read touched the radius.
  if (read != PRO_TK_NO_ERROR) {
    radius = 8.0;
    clearance = 0.5;
  } else {
    // The clearance steps up above 11.9: a radius of 12 gets 1.0, while 11.9 and 8 get 0.5.
    clearance = radius > 11.9 ? 1.0 : 0.5;
  }

  struct Step {
    const char* prompt;
    const char* filter;
  };
  const Step steps[] = {{"请选择框的底面", "sldface"},
                        {"请选择水平参考面", "sldface"},
                        {"请选择框底右上角的端点", "edge_end"},
                        {"请选择框底左下角的端点", "edge_end"}};
  OwnSelections<4> copies;  // bottom, horizontal, upper right, lower left
  // The loop count, the steps table and the slots of copies go together, and the order of the
  // steps fixes which argument of the placer each pick becomes. Each pick is copied so that all
  // four are held at once.
  for (int i = 0; i < 4; ++i) {
    ShowMessage(steps[i].prompt);
    ProSelection pick = PickOne(steps[i].filter);
    if (!pick || ProSelectionCopy(pick, &copies.s[i]) != PRO_TK_NO_ERROR) return 0;
  }
  PlaceUdfEraseCorner(part, copies.s[0], copies.s[1], copies.s[2], copies.s[3], radius, clearance);
  copies.Free();
  RepaintCurrentWindow();
  ActivateCurrentWindow();
  return 0;
}
