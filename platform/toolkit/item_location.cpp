/*
 * Turns what the toolkit hands over into the host's own account of an item. A selection is split
 * into its model item and, if it has one, its component path; the by-value overload then checks
 * both. The location is written only after each check has passed, so a false answer leaves it as
 * it was.
 */
#include "toolkit/item_location.h"

#include "toolkit/handles.h"

namespace toolkit {

host::ModelPath PathOf(const ProAsmcomppath& path) {
  host::ModelPath result;
  result.top = ModelOf(path.owner);
  // A count above PRO_MAX_ASSEM_LEVEL is cut off there, which keeps the read inside the table.
  for (int i = 0; i < path.table_num && i < PRO_MAX_ASSEM_LEVEL; ++i) result.ids.push_back(path.comp_id_table[i]);
  return result;
}

bool LocationOf(const ProModelitem& item, const ProAsmcomppath* path, host::ItemLocation* where) {
  host::Model* owner = ModelOf(item.owner);
  host::ItemType type;
  host::EdgeEnd end = host::EdgeEnd::None;
  // An edge end is the edge with the end it names; a curve end the curve.
  if (item.type == PRO_EDGE_START || item.type == PRO_EDGE_END) {
    type = host::ItemType::Edge;
    end = item.type == PRO_EDGE_START ? host::EdgeEnd::Start : host::EdgeEnd::End;
  } else if (item.type == PRO_CRV_START || item.type == PRO_CRV_END) {
    type = host::ItemType::Curve;
    end = item.type == PRO_CRV_START ? host::EdgeEnd::Start : host::EdgeEnd::End;
  } else if (!FromItemType(item.type, &type)) {
    return false;
  }
  if (!owner) return false;
  const host::GeomItem* geom = owner->FindItem(item.id);
  // The id must be an item of the asked type: an axis id given as an edge fails.
  if (!geom || geom->type != type) return false;
  where->owner = owner;
  where->item_id = item.id;
  where->edge_end = end;
  where->has_path = path != nullptr;
  where->path = path ? PathOf(*path) : host::ModelPath{};
  return true;
}

bool LocationOf(ProSelection selection, host::ItemLocation* where) {
  ProModelitem item;
  if (ProSelectionModelitemGet(selection, &item) != PRO_TK_NO_ERROR) return false;
  ProAsmcomppath path;
  // A selection without a path still has a location, with has_path false.
  bool has_path = ProSelectionAsmcomppathGet(selection, &path) == PRO_TK_NO_ERROR;
  return LocationOf(item, has_path ? &path : nullptr, where);
}

}  // namespace toolkit
