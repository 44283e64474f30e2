/*
 * Turns the user's clicks on datum points into measured placement points for ejectors.
 * PickEjectorPoints first fixes a height reference from two datum planes, then takes one click at
 * a time until the selection ends. Each click stands for its whole feature: TakePick gathers that
 * feature's points with their component path, and HeightOf measures them against the shared
 * reference. BuildEjectors later places one ejector per measured point.
 */
#include "ejection/ejector_points.h"

#include "common/messages.h"
#include "common/visits.h"
#include "common/wide_text.h"

const char* const kNoHeightReferenceMessage = "当前装配缺少基准面TOP或ADTM1";

namespace {

const char* const kPickPrompt = "请选择顶针的放置点";
const char* const kPickedBeforeMessage = "该基准点所在的特征已选过";
const char* const kNoHeightMessage = "无法测量该点的高度，已跳过";

// A selection the routine owns, freed when it goes.
class OwnedSelection {
 public:
  OwnedSelection() = default;
  ~OwnedSelection() {
    if (s_) ProSelectionFree(&s_);
  }
  // A copy would free the same selection twice.
  OwnedSelection(const OwnedSelection&) = delete;
  OwnedSelection& operator=(const OwnedSelection&) = delete;
  // Does not free a selection already held, so fill each object only once.
  ProSelection* out() { return &s_; }
  ProSelection get() const { return s_; }

 private:
  ProSelection s_ = nullptr;
};

// Only the first table_num ids are compared; entries beyond them are not part of the path.
bool SamePath(const ProAsmcomppath& a, const ProAsmcomppath& b) {
  if (a.owner != b.owner || a.table_num != b.table_num) return false;
  for (int i = 0; i < a.table_num; ++i)
    if (a.comp_id_table[i] != b.comp_id_table[i]) return false;
  return true;
}

// The heights' reference: TOP and ADTM1 of the assembly, in its own path.
struct Reference {
  ProAsmcomppath path;
  OwnedSelection top;
  OwnedSelection adtm1;
  double topToAdtm1 = 0.0;
};

bool SelectPlane(ProMdl assembly, ProAsmcomppath* path, const wchar_t* name, ProSelection* selection) {
  ProModelitem plane;
  return ProModelitemByNameInit(assembly, PRO_SURFACE, name, &plane) == PRO_TK_NO_ERROR &&
         ProSelectionAlloc(path, &plane, selection) == PRO_TK_NO_ERROR;
}

// Stops at the first failure; a plane already selected is freed with the Reference.
bool MakeReference(ProMdl assembly, Reference* ref) {
  InitEmptyCompPath(assembly, &ref->path);
  return SelectPlane(assembly, &ref->path, L"TOP", ref->top.out()) &&
         SelectPlane(assembly, &ref->path, L"ADTM1", ref->adtm1.out()) &&
         ProGeomitemDistanceEval(ref->top.get(), ref->adtm1.get(), &ref->topToAdtm1) == PRO_TK_NO_ERROR;
}

// The height of a point above TOP; false when it cannot be measured.
bool HeightOf(const Reference& ref, ProAsmcomppath* path, ProGeomitem* point, double* height) {
  OwnedSelection selection;
  if (ProSelectionAlloc(path, point, selection.out()) != PRO_TK_NO_ERROR) return false;
  ProSelectionHighlight(selection.get(), PRO_COLOR_HIGHLITE);
  // Measured from ADTM1 and then reduced by its distance to TOP: with ADTM1 100 from TOP and a
  // point 130 from ADTM1, the height is 30.
  double toAdtm1 = 0.0;
  if (ProGeomitemDistanceEval(selection.get(), ref.adtm1.get(), &toAdtm1) != PRO_TK_NO_ERROR) return false;
  *height = toAdtm1 - ref.topToAdtm1;
  return true;
}

// One pick made into what it stands for; false when it names no datum-point feature.
bool TakePick(const Reference& ref, ProSelection picked, const std::vector<EjectorPick>& before, EjectorPick* pick) {
  ProModelitem item;
  if (ProSelectionModelitemGet(picked, &item) != PRO_TK_NO_ERROR) return false;
  // A pick without a component path gets an empty one owned by the assembly, so table_num is 0 and
  // the build allocates its selection without a path.
  if (ProSelectionAsmcomppathGet(picked, &pick->path) != PRO_TK_NO_ERROR) InitEmptyCompPath(ref.path.owner, &pick->path);
  if (ProGeomitemFeatureGet(&item, &pick->feature) != PRO_TK_NO_ERROR) return false;
  // Feature ids repeat between models, and one model can be assembled several times, so id, owner
  // and path must all match before a pick counts as a repeat.
  for (const EjectorPick& p : before)
    if (p.feature.id == pick->feature.id && p.feature.owner == pick->feature.owner && SamePath(p.path, pick->path)) {
      ShowMessage(kPickedBeforeMessage);
      return false;
    }
  ProName name;
  if (ProModelitemNameGet(&item, name) == PRO_TK_NO_ERROR) pick->name = FromWide(name).c_str();
  pick->pathText = ComponentPathText(pick->path);

  ProGeomitem* points = nullptr;
  if (CollectFeaturePoints(&pick->feature, &points) != PRO_TK_NO_ERROR) return false;
  int count = 0;
  ProArraySizeGet(points, &count);
  for (int i = 0; i < count; ++i) {
    EjectorPoint point{pick->path, points[i], 0.0};
    if (!HeightOf(ref, &point.path, &point.point, &point.height)) {
      ShowMessage(kNoHeightMessage);
      continue;
    }
    // Only the clicked point sets this, and only if it could be measured.
    if (points[i].id == item.id) pick->pickedHeight = point.height;
    pick->points.push_back(point);
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&points));
  // A feature with no measurable point is refused; one with some keeps those.
  return !pick->points.empty();
}

}  // namespace

EjectorPicking PickEjectorPoints(ProMdl assembly) {
  EjectorPicking result;
  Reference ref;
  if (!MakeReference(assembly, &ref)) {
    ShowMessage(kNoHeightReferenceMessage);
    return result;
  }
  result.referenced = true;
  RepaintCurrentWindow();
  for (;;) {
    ShowMessage(kPickPrompt);
    ProSelection* selections = nullptr;
    int count = 0;
    if (ProSelect("point", 1, nullptr, nullptr, nullptr, nullptr, &selections, &count) != PRO_TK_NO_ERROR ||
        count <= 0)
      break;
    // Set even when TakePick then refuses the pick, so picked can be true while picks is empty.
    result.picked = true;
    EjectorPick pick;
    if (TakePick(ref, selections[0], result.picks, &pick)) result.picks.push_back(pick);
  }
  return result;
}
