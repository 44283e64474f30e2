// The toolkit's assembly components and component paths: a component's model, and the path of
// component ids from a top assembly down to a model.
#include <cstring>

#include "toolkit/core.h"
#include "toolkit/feature.h"
#include "toolkit/handles.h"

using toolkit::CopyWide;
using toolkit::FeatureOf;
using toolkit::HandleOf;
using toolkit::ModelOf;

namespace {
const host::Component* ComponentOf(ProAsmcomp* component) {
  const host::Feature* f = FeatureOf(component);
  return f && f->component ? f->component.get() : nullptr;
}
}  // namespace

ProError ProAsmcompMdlNameGet(ProAsmcomp* component, ProMdlType* type, ProName name) {
  const host::Component* c = ComponentOf(component);
  if (!c || !type || !name) return PRO_TK_BAD_INPUTS;
  if (!c->model) return PRO_TK_E_NOT_FOUND;
  *type = toolkit::ToMdlType(c->model->type());
  return CopyWide(c->model->name(), name, PRO_NAME_SIZE) ? PRO_TK_NO_ERROR : PRO_TK_LINE_TOO_LONG;
}

ProError ProAsmcompMdlGet(ProAsmcomp* component, ProMdl* model) {
  // The component a visit stands at answers from its row: a search through an assembly asks it
  // of every component it passes.
  const host::ComponentRow* row = toolkit::VisitedComponentOf(component);
  if (row && row->model && model) {
    *model = HandleOf(row->model);
    return PRO_TK_NO_ERROR;
  }
  const host::Component* c = ComponentOf(component);
  if (!c || !model) return PRO_TK_BAD_INPUTS;
  if (!c->model) return PRO_TK_E_NOT_FOUND;
  *model = HandleOf(c->model);
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcomppathInit(ProSolid top, ProIdTable ids, int table_size, ProAsmcomppath* path) {
  host::Model* m = ModelOf(top);
  if (!m || !path || table_size < 0 || table_size > PRO_MAX_ASSEM_LEVEL || (table_size > 0 && !ids))
    return PRO_TK_BAD_INPUTS;
  // Every id must be a component of the model reached so far.
  host::Model* level = m;
  for (int i = 0; i < table_size; ++i) {
    const host::Feature* f = level ? level->FindFeature(ids[i]) : nullptr;
    if (!f || !f->component || !f->component->model) return PRO_TK_BAD_INPUTS;
    level = f->component->model;
  }
  std::memset(path, 0, sizeof *path);
  path->owner = top;
  for (int i = 0; i < PRO_MAX_ASSEM_LEVEL; ++i) path->comp_id_table[i] = i < table_size ? ids[i] : -1;
  path->table_num = table_size;
  return PRO_TK_NO_ERROR;
}

ProError ProAsmcomppathMdlGet(ProAsmcomppath* path, ProMdl* model) {
  if (!path || !model || path->table_num < 0 || path->table_num > PRO_MAX_ASSEM_LEVEL) return PRO_TK_BAD_INPUTS;
  host::Model* level = ModelOf(path->owner);
  for (int i = 0; level && i < path->table_num; ++i) {
    const host::Feature* f = level->FindFeature(path->comp_id_table[i]);
    level = f && f->component ? f->component->model : nullptr;
  }
  if (!level) return PRO_TK_BAD_INPUTS;
  *model = HandleOf(level);
  return PRO_TK_NO_ERROR;
}
