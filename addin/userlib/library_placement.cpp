/*
 * Brings a library component into the model that is current in the host. PlaceLibraryComponent
 * reads the data file, finds the model, sets its dimension values and order number, regenerates
 * it, and only then calls AssembleByLibraryReferences, which asks the designer for one reference
 * per row and builds the constraints. After a completed placement it cuts the target with the
 * component's quilts if the request asks for that. Path texts in the file count from the component
 * model, so MemberOf resolves them there, while CutWithQuilts puts the placed feature's id in
 * front to resolve them from the target.
 */
#include "userlib/library_placement.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "common/catalogue_text.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/picks.h"
#include "common/project_settings.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "placement/quilt_cut.h"
#include "win32/file_system.h"

const char* const kLibraryNothingChosenMessage = "请先在浏览器中选择元件";
const char* const kLibraryNoModelFileMessage = "没找到相关的3D文件";
const char* const kLibraryBadModelNameMessage = "元件的模型名称无效";
const char* const kLibraryUnknownReferenceMessage = "数据文件中的装配参照无法使用";
const char* const kLibraryNotPlanarMessage = "您选择的参照面不是平面，请重新选择";
const char* const kLibraryAssemblyRefusedMessage = "元件装配失败";
const char* const kLibraryOffsetPrompt = "请输入偏移值 0.0";

namespace {

constexpr const char* kOrderNumberParam = "ORD_NUMBER";
constexpr const char* kOrderNumberMark = "Define_by_Tarnis";

// The host's item type of a RefSymbol kind; PRO_TYPE_UNUSED outside 1 to 4.
ProType ItemTypeOfKind(int kind) {
  switch (kind) {
    case 1: return PRO_SURFACE;
    case 2: return PRO_AXIS;
    case 3: return PRO_POINT;
    case 4: return PRO_CSYS;
    default: return PRO_TYPE_UNUSED;
  }
}

// The model a component path names below the component model (the component model itself
// for no ids); null when the path leads nowhere.
ProMdl MemberOf(ProSolid component, const std::vector<int>& ids, ProAsmcomppath* path) {
  ProIdTable table;
  // ProIdTable is a fixed array and the loop does not test the size, so ids must come from
  // ParseLibraryPath, which refuses more than PRO_MAX_ASSEM_LEVEL. The path is initialised for an
  // empty list too, because the caller builds a selection with it.
  for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
  if (ProAsmcomppathInit(component, table, static_cast<int>(ids.size()), path) != PRO_TK_NO_ERROR) return nullptr;
  if (ids.empty()) return component;
  ProMdl member = nullptr;
  return ProAsmcomppathMdlGet(path, &member) == PRO_TK_NO_ERROR ? member : nullptr;
}

// Owns what the assembly step allocates.
struct ConstraintList {
  // The destructor covers the many early returns of AssembleByLibraryReferences. The constraints
  // are freed before the array that holds their handles, and copying is deleted because two owners
  // would free them twice.
  ProAsmcompconstraint* items = nullptr;
  std::vector<ProSelection> comp_refs;
  ConstraintList() { ProArrayAlloc(0, sizeof(ProAsmcompconstraint), 1, reinterpret_cast<ProArray*>(&items)); }
  ~ConstraintList() {
    int count = 0;
    ProArraySizeGet(items, &count);
    for (int i = 0; i < count; ++i) ProAsmcompconstraintFree(items[i]);
    ProArrayFree(reinterpret_cast<ProArray*>(&items));
    for (ProSelection& s : comp_refs) ProSelectionFree(&s);
  }
  ConstraintList(const ConstraintList&) = delete;
  ConstraintList& operator=(const ConstraintList&) = delete;
};

LibraryAssembly Unusable() {
  ShowMessage(kLibraryUnknownReferenceMessage);
  return LibraryAssembly::kEnded;
}

// False also when the pick cannot be traced to a surface, so a failed lookup counts as not planar.
bool IsPlane(ProSelection pick) {
  ProModelitem item;
  ProSurface surface;
  ProSrftype type = PRO_SRF_OTHER;
  return ProSelectionModelitemGet(pick, &item) == PRO_TK_NO_ERROR &&
         ProSurfaceInit(item.owner, item.id, &surface) == PRO_TK_NO_ERROR &&
         ProSurfaceTypeGet(surface, &type) == PRO_TK_NO_ERROR && type == PRO_SRF_PLANE;
}

// ---- the values set on the model ----

// "-" and nothing leave a dimension as it is.
bool IsValue(const CString& text) {
  CString trimmed = text;
  trimmed.Trim();
  return !trimmed.IsEmpty() && trimmed != "-";
}

struct DimensionValue {
  CString name;
  CString value;  // as written or typed
};
// The values of one member, in the order of its rows.
struct MemberValues {
  CString key;  // the member's path text
  std::vector<DimensionValue> values;
};

// Groups rows by their path text: a key's values stay together in row order, the keys in
// the order of their first row.
void Group(std::vector<MemberValues>* groups, const CString& key, const CString& name, const CString& value) {
  // Rows (A, d1), (B, d2), (A, d3) become A with d1 and d3, then B with d2, so ApplyToMembers
  // looks up each path text once.
  for (MemberValues& g : *groups)
    if (g.key == key) {
      g.values.push_back({name, value});
      return;
    }
  groups->push_back({key, {{name, value}}});
}

// Sets the values of a model's dimensions by their symbols, in order; "-" and nothing are
// passed over.
void SetValues(ProSolid model, const std::vector<DimensionValue>& values) {
  ProDimension* dimensions = nullptr;
  CollectDimensions(model, &dimensions);
  if (!dimensions) return;
  for (const DimensionValue& v : values)
    if (IsValue(v.value)) SetDimValueBySymbol(dimensions, v.name, std::atof(v.value));
  ProArrayFree(reinterpret_cast<ProArray*>(&dimensions));
}

// Each member of an assembly component gets its values; with an order number, the members
// (below the component model) whose ORD_NUMBER holds the mark get it first.
void ApplyToMembers(ProSolid component, const std::vector<MemberValues>& groups, const CString* order_number) {
  for (const MemberValues& g : groups) {
    std::vector<int> ids;
    ProAsmcomppath path;
    // A path text that cannot be read or leads to no member skips its group without a message; the
    // other groups are still applied.
    if (!ParseLibraryPath(g.key, &ids)) continue;
    ProMdl member = MemberOf(component, ids, &path);
    if (!member) continue;
    if (order_number && !ids.empty()) {
      ProModelitem item;
      ProMdlToModelitem(member, &item);
      if (GetParamValue(kOrderNumberParam, &item) == kOrderNumberMark)
        SetParamValue(kOrderNumberParam, *order_number, &item);
    }
    SetValues(member, g.values);
  }
}

// ---- the quilt cut ----

void CutWithQuilts(ProAssembly target, const ProAsmcomp& placed, const std::vector<LibraryCutQuilt>& quilts) {
  for (const LibraryCutQuilt& row : quilts) {
    std::vector<int> ids;
    // The placed feature takes one level itself, so a path may hold at most PRO_MAX_ASSEM_LEVEL -
    // 1 ids here. A row that fails at any step is skipped and the next one is tried.
    if (!ParseLibraryPath(row.symbol, &ids) || ids.size() + 1 > PRO_MAX_ASSEM_LEVEL) continue;
    // Turns a path below the component into one below the target: with placed id 40, "1_12"
    // becomes 40, 12 and "0" becomes 40 alone.
    ids.insert(ids.begin(), placed.id);
    ProAsmcomppath path;
    ProIdTable table;
    for (size_t i = 0; i < ids.size(); ++i) table[i] = ids[i];
    ProMdl owner = nullptr;
    if (ProAsmcomppathInit(target, table, static_cast<int>(ids.size()), &path) != PRO_TK_NO_ERROR ||
        ProAsmcomppathMdlGet(&path, &owner) != PRO_TK_NO_ERROR)
      continue;
    ProGeomitem* found = nullptr;
    if (FindFeatureQuilts(owner, row.feature_name, &found) != PRO_TK_NO_ERROR) continue;
    int count = 0;
    ProArraySizeGet(found, &count);
    ProSelection quilt = nullptr;
    // Only the first quilt found for the feature cuts, and a feature without quilts is passed
    // over.
    if (count > 0 && ProSelectionAlloc(&path, &found[0], &quilt) == PRO_TK_NO_ERROR) {
      CutWithQuilt(quilt);
      ProSelectionFree(&quilt);
    }
    ProArrayFree(reinterpret_cast<ProArray*>(&found));
  }
}

}  // namespace

LibraryAssembly AssembleByLibraryReferences(ProAssembly target, ProSolid component, bool assembly_component,
                                            const std::vector<LibraryReference>& references, ProAsmcomp* placed) {
  ConstraintList list;
  double offset = 0.0;
  // Nothing is added to the target inside this loop, so a return from it leaves no half-placed
  // component, and the list's destructor frees what was gathered.
  for (const LibraryReference& row : references) {
    LibraryRefSymbol symbol;
    if (!ParseLibraryRefSymbol(row.symbol, &symbol)) return Unusable();
    const ProType type = ItemTypeOfKind(symbol.kind);
    // The symbol's kind describes the component's side and AsmSelType the assembly's, and they may
    // differ: "1_3_3_0" with "面" puts a point of the part on a picked surface.
    const char* filter = LibraryFilterOfWord(row.asm_kind);
    if (type == PRO_TYPE_UNUSED || !filter || symbol.constraint < 0 || symbol.constraint >= kLibraryConstraintCount)
      return Unusable();
    const LibraryConstraint& kind = kLibraryConstraints[symbol.constraint];

    // The component's reference, in the member the symbol names.
    ProAsmcomppath member_path;
    ProMdl owner = assembly_component ? MemberOf(component, symbol.path, &member_path) : component;
    if (!owner) return LibraryAssembly::kEnded;
    ProModelitem item;
    if (ProModelitemByNameInit(owner, type, ToWide(row.name.str()).c_str(), &item) != PRO_TK_NO_ERROR)
      return LibraryAssembly::kEnded;
    ProSelection comp_ref = nullptr;
    if (ProSelectionAlloc(assembly_component ? &member_path : nullptr, &item, &comp_ref) != PRO_TK_NO_ERROR)
      return LibraryAssembly::kEnded;
    // Handed to the list at once, so the returns below need not free it.
    list.comp_refs.push_back(comp_ref);

    // The assembly's reference, picked by the designer.
    ShowMessageStr(row.prompt);
    ProSelection pick = PickOne(filter);
    if (!pick) return LibraryAssembly::kEnded;
    // Index 3 is the point on a surface, which may be curved; with any other index a surface pick
    // must be a plane.
    if (LibraryKindOfWord(row.asm_kind) == 1 && symbol.constraint != 3 && !IsPlane(pick)) {
      AfxMessageBox(kLibraryNotPlanarMessage, MB_OK);
      return LibraryAssembly::kEnded;
    }

    ProAsmcompconstraint constraint = nullptr;
    ProAsmcompconstraintAlloc(&constraint);
    // Added before it is filled in: the array holds the handle, so the settings below reach the
    // same constraint, and quitting at the offset prompt still frees it.
    ProArrayObjectAdd(reinterpret_cast<ProArray*>(&list.items), PRO_VALUE_UNUSED, 1, &constraint);
    if (kind.offset) {
      ShowMessage(kLibraryOffsetPrompt);
      // Quitting the prompt ends the whole placement, while any other failure counts as offset 0.
      // The null range sets no limits, so a negative offset is accepted.
      const ProError read = ProMessageDoubleRead(nullptr, &offset);
      if (read == PRO_TK_MSG_USER_QUIT) return LibraryAssembly::kEnded;
      if (read != PRO_TK_NO_ERROR) offset = 0.0;  // an empty entry
    }
    const auto side = static_cast<ProDatumside>(kind.datum_side);
    ProAsmcompconstraintTypeSet(constraint, static_cast<ProAsmcompConstrType>(kind.host_type));
    ProAsmcompconstraintAsmreferenceSet(constraint, pick, side);
    ProAsmcompconstraintCompreferenceSet(constraint, comp_ref, side);
    if (kind.offset) ProAsmcompconstraintOffsetSet(constraint, offset);
  }

  ProMatrix identity = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  ProAsmcomp feature;
  if (ProAsmcompAssemble(target, component, identity, &feature) != PRO_TK_NO_ERROR) {
    ShowMessage(kLibraryAssemblyRefusedMessage);
    return LibraryAssembly::kRefused;
  }
  *placed = feature;
  if (ProAsmcompConstraintsSet(nullptr, &feature, list.items) != PRO_TK_NO_ERROR) {
    ShowMessage(kLibraryAssemblyRefusedMessage);
    return LibraryAssembly::kRefused;
  }
  return LibraryAssembly::kPlaced;
}

bool ReadLibraryDataForPlacement(const CString& path, LibraryDataFile* file) {
  const CString text = ReadGbkFileAll(path);
  if (text.IsEmpty()) return false;
  // Stricter than ReadLibraryDataFile: without the marker line the parse would give no references,
  // and the component would be assembled with no constraint at all. The caller's record is filled
  // only after this test.
  if (!LibrarySection(text, kLibraryReferenceStart, kLibraryReferenceEnd, true).Present()) return false;
  *file = ParseLibraryDataFile(text, ReferenceMarker::kWithSeparator);
  return true;
}

bool PlaceLibraryComponent(const LibraryPlacementRequest& request) {
  if (request.component_path.IsEmpty()) {
    ShowMessage(kLibraryNothingChosenMessage);
    return false;
  }
  ProMdl target = nullptr;
  if (ProMdlCurrentGet(&target) != PRO_TK_NO_ERROR) {
    ShowMessage("没找到当前模型");
    return false;
  }
  // The chosen component: its folder, and its name as one path component.
  const std::string& path = request.component_path.str();
  const size_t separator = path.find_last_of('\\');
  const CString folder = separator == std::string::npos ? CString() : CString(path.substr(0, separator));
  CString name = separator == std::string::npos ? request.component_path : CString(path.substr(separator + 1));
  name.MakeUpper();
  if (!win32::IsSafePathComponent(name.str())) return false;
  const CString library_path = folder + "\\" + name;

  LibraryDataFile file;
  if (!ReadLibraryDataForPlacement(library_path + ".dat", &file)) return false;
  // The first row alone decides for the whole component, and a file without references counts as a
  // part. The choice fixes the model type and the extension.
  const bool assembly_component = !file.references.empty() && file.references[0].symbol.Left(1) == "0";
  const ProMdlType type = assembly_component ? PRO_MDL_ASSEMBLY : PRO_MDL_PART;
  const char* extension = assembly_component ? ".asm" : ".prt";

  // Any index outside the list, such as -1, means that no instance is chosen; the model name then
  // comes from the component's own name. The pointer refers into file.instances, so that list must
  // not change afterwards.
  const bool instance_chosen =
      request.instance >= 0 && request.instance < static_cast<int>(file.instances.size());
  const LibraryInstance* instance = instance_chosen ? &file.instances[static_cast<size_t>(request.instance)] : nullptr;
  const CString base_name = instance ? instance->model_name : name;
  const CString prefixed = ProjectSettings.PartPrefix + "_" + base_name;
  // A bare name that holds a folder, or a name no model can have, would retrieve or name
  // another model than the component's.
  if (!HasModelNameCharacters(base_name) || !IsModelNameText(prefixed)) {
    ShowMessage(kLibraryBadModelNameMessage);
    return false;
  }

  ProMdl model = nullptr;
  bool from_library = false;
  // A model already named for the project comes first: with prefix "P1" and model name "M8" that
  // is "P1_M8.prt". Only when that fails is the library's own file retrieved, and from_library
  // then asks for the renaming below.
  if (ProMdlRetrieve(ToWide((prefixed + extension).str()).c_str(), type, &model) != PRO_TK_NO_ERROR) {
    if (ProMdlRetrieve(ToWide((library_path + extension).str()).c_str(), type, &model) != PRO_TK_NO_ERROR) {
      ShowMessage(kLibraryNoModelFileMessage);
      return false;
    }
    from_library = true;
  }

  // The instance's values, then the typed ones, which win over an instance value of the same
  // dimension.
  if (instance && !file.dimensions.empty()) {
    if (assembly_component) {
      std::vector<MemberValues> groups;
      for (size_t k = 0; k < file.dimensions.size(); ++k)
        Group(&groups, file.dimensions[k].symbol, file.dimensions[k].name,
              k < instance->values.size() ? instance->values[k] : CString());
      // Every member with instance dimensions takes the order number, "-" included.
      ApplyToMembers(model, groups, &instance->order_number);
    } else {
      std::vector<DimensionValue> values;
      for (size_t k = 0; k < file.dimensions.size(); ++k)
        values.push_back({file.dimensions[k].name, k < instance->values.size() ? instance->values[k] : CString()});
      SetValues(model, values);
      // For a part "-" stands for no order number and is not written, unlike in the assembly
      // branch.
      if (instance->order_number != "-") {
        ProModelitem item;
        ProMdlToModelitem(model, &item);
        SetParamValue(kOrderNumberParam, instance->order_number, &item);
      }
    }
  }
  if (!file.editable_dimensions.empty()) {
    std::vector<MemberValues> groups;
    for (size_t k = 0; k < file.editable_dimensions.size(); ++k) {
      // Typed values are matched to section 3 by position. A missing or empty one leaves the
      // dimension alone; the defaults in the file are not used here.
      const CString typed = k < request.typed_values.size() ? request.typed_values[k] : CString();
      // Every row of a part gets the key "0", so all fall into one group and groups.front() below
      // holds them all.
      Group(&groups, assembly_component ? file.editable_dimensions[k].symbol : CString("0"),
            file.editable_dimensions[k].name, typed);
    }
    if (assembly_component) {
      ApplyToMembers(model, groups, nullptr);
    } else if (!groups.empty()) {
      SetValues(model, groups.front().values);
    }
  }
  // Done before the assembly step so that the component goes in with the geometry of its new
  // values.
  ProSolidRegenerate(model, 0);

  if (from_library) {
    // Gives the library model the project name that the first retrieval above asks for, and the
    // members of an assembly get the prefix as well. A model already found under that name skips
    // this.
    RenameModel(prefixed, model);
    if (assembly_component) {
      RenamePartsWithPrefix(model, prefixed, false);
      RenameSubassembliesWithPrefix(model, prefixed, false);
    }
  }

  ProAsmcomp placed;
  const LibraryAssembly assembled =
      AssembleByLibraryReferences(target, model, assembly_component, file.references, &placed);
  // Only kEnded returns false. A refusal has shown its own message and returns true, but gets no
  // cut, since only kPlaced means that the feature exists and its constraints were accepted.
  if (assembled == LibraryAssembly::kEnded) return false;
  if (assembled == LibraryAssembly::kPlaced && request.cut) CutWithQuilts(target, placed, file.cut_quilts);
  return true;
}
