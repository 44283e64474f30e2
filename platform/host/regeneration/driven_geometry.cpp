#include "host/regeneration/driven_geometry.h"

#include <string>

#include "host/model/geometry.h"
#include "host/regeneration/datum_point.h"

namespace host {

namespace {

// The coordinate along `axis` of what a drive measures from: a face of the outline ("+z",
// along its own axis) or a datum; 0 when there is nothing to measure from.
bool FromCoordinate(const Model& model, const std::string& from, int axis, double* coordinate) {
  *coordinate = 0.0;
  if (from.empty()) return true;
  int face_axis = 0;
  bool max_side = false;
  if (BoxFaceFromName(from, &face_axis, &max_side)) {
    if (!model.box().valid || face_axis != axis) return false;
    *coordinate = max_side ? model.box().max[static_cast<size_t>(axis)] : model.box().min[static_cast<size_t>(axis)];
    return true;
  }
  const GeomItem* datum = FindDrivenDatum(model, from);
  if (!datum) return false;
  *coordinate = datum->origin[static_cast<size_t>(axis)];
  return true;
}

// Items that lie on a face of the outline follow it.
void FollowFaces(Model* model, const Model::ItemWriter& write) {
  if (!model->box().valid) return;
  for (const Feature* f : model->features())
    for (const GeomItem& on : f->items) {
      int axis = 0;
      bool max_side = false;
      if (on.on.empty() || !BoxFaceFromName(on.on, &axis, &max_side)) continue;
      const size_t i = static_cast<size_t>(axis);
      const double at = max_side ? model->box().max[i] : model->box().min[i];
      GeomItem& item = write(on);
      item.origin[i] = at;
      if (HasEndPoint(item)) item.direction[i] = at;
    }
}

void Restore(GeomItem* item) {
  const ItemRest& rest = *item->rest;
  item->origin = rest.origin;
  item->direction = rest.direction;
  item->x_axis = rest.x;
  item->y_axis = rest.y;
}

void KeepRest(GeomItem* item) { item->rest.Edit() = {item->origin, item->direction, item->x_axis, item->y_axis}; }

// Places the items again from the outline, the dimensions and the turns (RegenerateGeometry).
void PlaceItemsAgain(Model* model, const Model::ItemWriter& write) {
  // Turned items start from where they stand unturned; their linear drives move them there.
  for (const Feature* f : model->features())
    for (const GeomItem& item : f->items)
      if (item.turned) Restore(&write(item));
  FollowFaces(model, write);
  // In the order of the dimensions: a face or datum measured from another takes that one
  // where the dimensions before it left it.
  for (const Dimension& d : model->dimensions()) {
    const Drive& drive = d.drive;
    const size_t i = static_cast<size_t>(drive.axis);
    double from = 0.0;
    switch (drive.kind) {
      case DriveKind::None:
      case DriveKind::Turn:
        break;
      case DriveKind::Face: {
        if (!model->box().valid || !FromCoordinate(*model, drive.from, drive.axis, &from)) break;
        Box moved = model->box();
        (drive.face_max ? moved.max : moved.min)[static_cast<size_t>(drive.face_axis)] =
            drive.base + from + (drive.positive ? d.Signed() : -d.Signed());
        model->MoveBox(moved);
        FollowFaces(model, write);
        break;
      }
      case DriveKind::Size: {
        if (!model->box().valid) break;
        Box moved = model->box();
        for (size_t axis = 0; axis < 3; ++axis)
          if (drive.size_axes[axis]) {
            moved.min[axis] = drive.base - d.value / 2;
            moved.max[axis] = drive.base + d.value / 2;
          }
        model->MoveBox(moved);
        FollowFaces(model, write);
        break;
      }
      case DriveKind::Datum: {
        const GeomItem* datum = FindDrivenDatum(*model, drive.datum);
        if (!datum || !FromCoordinate(*model, drive.from, drive.axis, &from)) break;
        write(*datum).origin[i] = drive.base + from + (drive.positive ? d.Signed() : -d.Signed());
        break;
      }
    }
  }
  // Then the turns, from the unturned places just worked out.
  for (const Feature* f : model->features())
    for (const GeomItem& item : f->items)
      if (item.turned) KeepRest(&write(item));
  for (const Dimension& d : model->dimensions()) {
    if (d.drive.kind != DriveKind::Turn || d.drive.turned.empty()) continue;
    const GeomItem* axis = model->FindItemByName(d.drive.about, ItemType::Axis);
    if (!axis) continue;
    const Transform turn = TurnAbout(axis->origin, axis->direction, d.value);
    for (const std::string& name : d.drive.turned) {
      const GeomItem* item = FindDrivenDatum(*model, name);
      if (item && item != axis) write(*item) = ItemSeenFrom(*item, turn);
    }
  }
  // Last, the designer's datums made on the items just placed.
  PlaceDesignerDatums(model, write);
}

}  // namespace

void RegenerateGeometry(Model* model) {
  if (!model) return;
  // The outline is what a solid is built from: a move of it is a new revision (MoveBox). (Items
  // follow the dimensions and the outline, whose writes took one.)
  model->PlaceItems([model](const Model::ItemWriter& write) { PlaceItemsAgain(model, write); });
}

}  // namespace host
