#include "moldcheck/mold_reading.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <functional>

#include "common/current_model.h"
#include "common/model_naming.h"
#include "common/parameters.h"
#include "common/visits.h"
#include "common/wide_text.h"
#include "common/project_params.h"
#include "moldbase/record/moldbase_params.h"

namespace {

// A placement as the toolkit lays it out: rows 0 to 2 the images of x, y and z, row 3 the
// origin; a point p goes to p x M.
struct Frame {
  ProMatrix m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

// The frame of a component placed by `placement` in an assembly that stands at `parent`.
Frame Compose(const ProMatrix placement, const Frame& parent) {
  Frame f;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += placement[r][k] * parent.m[k][c];
      f.m[r][c] = sum;
    }
  return f;
}

// Each active component of an assembly, in order: its feature, model and type.
void VisitComponents(ProMdl assembly, const std::function<void(ProAsmcomp&, ProMdl, ProMdlType)>& visit) {
  struct Data {
    const std::function<void(ProAsmcomp&, ProMdl, ProMdlType)>* visit;
  } data{&visit};
  auto action = [](ProFeature* feature, ProError, ProAppData app) -> ProError {
    ProMdlType type = PRO_MDL_UNUSED;
    ProName name;
    ProMdl model = nullptr;
    if (ProAsmcompMdlNameGet(feature, &type, name) != PRO_TK_NO_ERROR ||
        ProAsmcompMdlGet(feature, &model) != PRO_TK_NO_ERROR || !model)
      return PRO_TK_NO_ERROR;
    (*static_cast<Data*>(app)->visit)(*feature, model, type);
    return PRO_TK_NO_ERROR;
  };
  ProSolidFeatVisit(assembly, action, FilterActiveCompFeat, &data);
}

// The sub-assembly of that suffix nearest the root, the frame it stands in and its path.
bool FindSubassembly(ProMdl root, const char* suffix, ProMdl* found, Frame* frame, std::vector<int>* path) {
  struct Level {
    ProMdl model;
    Frame frame;
    int depth;
    std::vector<int> path;
  };
  std::deque<Level> queue{{root, Frame(), 0, {}}};
  while (!queue.empty()) {
    const Level level = queue.front();
    queue.pop_front();
    bool done = false;
    VisitComponents(level.model, [&](ProAsmcomp& component, ProMdl model, ProMdlType type) {
      if (done || type != PRO_MDL_ASSEMBLY) return;
      ProMatrix placement;
      if (ProAsmcompPositionGet(&component, placement) != PRO_TK_NO_ERROR) return;
      const Frame at = Compose(placement, level.frame);
      std::vector<int> ids = level.path;
      ids.push_back(component.id);
      if (ModelNamedAs(ModelNameOf(model), suffix)) {
        *found = model;
        *frame = at;
        *path = ids;
        done = true;
        return;
      }
      if (level.depth < PRO_MAX_ASSEM_LEVEL) queue.push_back({model, at, level.depth + 1, ids});
    });
    if (done) return true;
  }
  return false;
}

void Unit(const double* from, double* to) {
  const double length = std::sqrt(from[0] * from[0] + from[1] * from[1] + from[2] * from[2]);
  for (int i = 0; i < 3; ++i) to[i] = length > 0 ? from[i] / length : 0;
}

// The box around a model's outline where it stands at `at`; false when it has none.
bool OutlineAt(ProMdl model, Frame& at, MoldBox* box) {
  ProPoint3d outline[2];
  if (ProSolidOutlineCompute(model, at.m, nullptr, 0, outline) != PRO_TK_NO_ERROR) return false;
  for (int i = 0; i < 3; ++i) {
    box->min[i] = outline[0][i];
    box->max[i] = outline[1][i];
  }
  return true;
}

void ReadSub(ProMdl root, const CString& prefix, const char* suffix, ReadSubassembly* sub) {
  // Named by the prefix until it is found.
  sub->name = (prefix.IsEmpty() ? CString() : prefix + "_") + suffix + ".asm";
  sub->name.MakeUpper();
  Frame frame;
  if (!FindSubassembly(root, suffix, &sub->model, &frame, &sub->path)) return;
  sub->name = ModelDisplayName(sub->model);
  VisitComponents(sub->model, [&](ProAsmcomp& component, ProMdl model, ProMdlType) {
    ReadComponent c;
    c.id = component.id;
    c.model = ModelNameOf(model);
    c.handle = model;
    ProMatrix placement;
    if (ProAsmcompPositionGet(&component, placement) == PRO_TK_NO_ERROR) {
      Frame at = Compose(placement, frame);
      Unit(at.m[2], c.axis);
      std::memcpy(c.placement, at.m, sizeof c.placement);
      c.hasBox = OutlineAt(model, at, &c.box);
    }
    sub->components.push_back(c);
  });
}

// Every part below `model` (standing at `frame`) in the tree's order, except what the four
// mold-base sub-assemblies hold.
void ReadPlaced(ProMdl model, const Frame& frame, std::vector<int>& path, int depth,
                std::vector<PlacedComponent>* placed) {
  VisitComponents(model, [&](ProAsmcomp& component, ProMdl child, ProMdlType type) {
    ProMatrix placement;
    if (ProAsmcompPositionGet(&component, placement) != PRO_TK_NO_ERROR) return;
    Frame at = Compose(placement, frame);
    path.push_back(component.id);
    if (type == PRO_MDL_ASSEMBLY) {
      const CString name = ModelNameOf(child);
      bool moldBasePart = false;
      for (const char* suffix : {"cavity_plate", "core_plate", "cavity_comp", "core_comp"})
        moldBasePart = moldBasePart || ModelNamedAs(name, suffix);
      if (!moldBasePart && depth < PRO_MAX_ASSEM_LEVEL) ReadPlaced(child, at, path, depth + 1, placed);
    } else if (type == PRO_MDL_PART) {
      PlacedComponent c;
      c.path = path;
      c.parent = ModelDisplayName(model);
      c.model = ModelNameOf(child);
      c.handle = child;
      for (int i = 0; i < 3; ++i) c.origin[i] = at.m[3][i];
      Unit(at.m[0], c.x);
      Unit(at.m[1], c.y);
      Unit(at.m[2], c.z);
      std::memcpy(c.placement, at.m, sizeof c.placement);
      c.hasBox = OutlineAt(child, at, &c.box);
      placed->push_back(c);
    }
    path.pop_back();
  });
}

// The record the mold-base assembly carries: read by the record's own readers, the module's
// record left as it was.
void ReadRecord(ProMdl moldBase, MoldBaseRecordType* record) {
  const MoldBaseRecordType held = MoldBaseRecord;
  MoldBaseRecord.Clear();
  ReadMoldBaseParamsMain(moldBase);
  ReadMoldBaseParamsScrews(moldBase);
  ReadMoldBaseParamsAccessories(moldBase);
  *record = MoldBaseRecord;
  MoldBaseRecord = held;
}

CString PartPrefixOf(ProMdl model) {
  ProModelitem carrier;
  if (ProModelitemInit(model, kProjectParamsFeatureId, PRO_FEATURE, &carrier) != PRO_TK_NO_ERROR) return CString();
  CString prefix = GetParamValue("PARTPREFIX", &carrier);
  return prefix == " " ? CString() : prefix;
}

}  // namespace

bool ModelNamedAs(const CString& model, const CString& name) {
  const int extra = model.GetLength() - name.GetLength();
  if (name.IsEmpty() || extra < 0) return false;
  if (extra == 0) return model.CompareNoCase(name) == 0;
  return extra > 1 && model.Right(name.GetLength() + 1).CompareNoCase("_" + name) == 0;
}

const ReadComponent* ReadSubassembly::Find(int id) const {
  for (const ReadComponent& c : components)
    if (c.id == id) return &c;
  return nullptr;
}

CString ReadSubassembly::Stored(const CString& parameter) const {
  ProModelitem carrier;
  if (!model || ProModelitemInit(model, 7, PRO_FEATURE, &carrier) != PRO_TK_NO_ERROR) return CString();
  return GetParamValue(parameter, &carrier);
}

void ReadMoldParts(ProMdl assembly, MoldReading* reading) {
  reading->assembly = ModelDisplayName(assembly);
  reading->handle = assembly;
  reading->prefix = PartPrefixOf(assembly);
  ReadSub(assembly, reading->prefix, "cavity_plate", &reading->cavityPlates);
  ReadSub(assembly, reading->prefix, "core_plate", &reading->corePlates);
  ReadSub(assembly, reading->prefix, "cavity_comp", &reading->cavityParts);
  ReadSub(assembly, reading->prefix, "core_comp", &reading->coreParts);
  std::vector<int> path;
  reading->placed.clear();
  ReadPlaced(assembly, Frame(), path, 0, &reading->placed);
}

bool ReadMold(ProMdl assembly, MoldReading* reading, std::string* error) {
  if (!assembly || ModelTypeOf(assembly) != PRO_MDL_ASSEMBLY) {
    *error = "the mold check reads an assembly";
    return false;
  }
  ReadMoldParts(assembly, reading);
  ProMdl moldBase = nullptr;
  if (ModelRole(assembly) == "MoldBase") {
    moldBase = assembly;
    // A mold-base assembly holds its four sub-assemblies itself: one found only deeper down
    // (through an assembly put in its place, the mold's top assembly that holds them too) is
    // not the mold base's, and the check names it missing.
    for (ReadSubassembly* sub : {&reading->cavityPlates, &reading->corePlates, &reading->cavityParts, &reading->coreParts})
      if (sub->found() && sub->path.size() > 1) {
        sub->model = nullptr;
        sub->path.clear();
        sub->components.clear();
      }
  } else {
    const CString name = (reading->prefix.IsEmpty() ? CString() : reading->prefix + "_") + "moldbase.asm";
    ProName wide;
    if (!ToWideBuffer(name.str(), wide, PRO_NAME_SIZE) || ProMdlRetrieve(wide, PRO_MDL_ASSEMBLY, &moldBase) != PRO_TK_NO_ERROR)
      moldBase = nullptr;
  }
  if (moldBase) {
    reading->hasRecord = true;
    reading->recordModel = ModelDisplayName(moldBase);
    ReadRecord(moldBase, &reading->record);
  }
  return true;
}
