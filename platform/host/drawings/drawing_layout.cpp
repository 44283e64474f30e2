#include "host/drawings/drawing_layout.h"

#include <algorithm>

namespace host {

namespace {

struct Need {
  double w = 0, h = 0;
};

}  // namespace

double ArrangeViews(std::vector<DrawingView>* views, const std::vector<solid::Projection>& projections,
                    const std::vector<ViewMargin>& margins, const SheetRoom& main, const SheetRoom* side) {
  const size_t none = views->size();
  size_t front = none, top = none, right = none, iso = none;
  for (size_t i = 0; i < views->size(); ++i) {
    const std::string& p = (*views)[i].projection;
    size_t* slot = p == "front" ? &front : p == "top" ? &top : p == "right" ? &right : p == "iso" ? &iso : nullptr;
    if (slot && *slot == none && projections[i].failure().empty()) *slot = i;
  }
  if (front == none && top == none && right == none) return 0;
  auto need = [&](size_t i, double s) {
    if (i == none) return Need{};
    const ViewMargin& m = margins[i];
    return Need{projections[i].width() * s + 2 * m.around, projections[i].height() * s + 2 * m.around + m.below};
  };
  // The largest scale at which the projections fit: in first-angle order; else the front
  // view over the top view with the view from the right (a section, named) at the foot of the
  // side room; else in a column.
  double scale = solid::StandardScales().back();
  bool column = false, right_aside = false;
  for (double s : solid::StandardScales()) {
    const Need f = need(front, s), t = need(top, s), r = need(right, s);
    if (r.w + std::max(f.w, t.w) <= main.Width() && std::max(f.h, r.h) + t.h <= main.Height()) {
      scale = s;
      break;
    }
    if (side && right != none && (*views)[right].has_section && std::max(f.w, t.w) <= main.Width() &&
        f.h + t.h <= main.Height() && r.w <= side->Width() && r.h <= side->Height() / 2) {
      scale = s, right_aside = true;
      break;
    }
    if (std::max({f.w, t.w, r.w}) <= main.Width() && f.h + t.h + r.h <= main.Height()) {
      scale = s, column = true;
      break;
    }
  }
  const Need f = need(front, scale), t = need(top, scale), r = need(right, scale);
  const double block_w = column ? std::max({f.w, t.w, r.w}) : (right_aside ? 0 : r.w) + std::max(f.w, t.w);
  const double block_h = column ? f.h + t.h + r.h : right_aside ? f.h + t.h : std::max(f.h, r.h) + t.h;
  SheetRoom side_left;  // what the view from the right leaves of the side room
  if (side) side_left = *side;
  if (right_aside) side_left.bottom -= r.h;

  // The pictorial view: in the side room, or right of the projections, or under them; where
  // it comes out largest (then the projections keep to the left or the top of their room).
  enum { kSide, kRight, kBelow } place = kSide;
  double iso_scale = 0;
  SheetRoom iso_room;
  if (iso != none) {
    const ViewMargin& m = margins[iso];
    auto fits = [&](const SheetRoom& room) {
      if (room.Width() <= 2 * m.around + 10 || room.Height() <= 2 * m.around + m.below + 10) return 0.0;
      return solid::FittingScale(projections[iso].width(), projections[iso].height(), room.Width() - 2 * m.around,
                                 room.Height() - 2 * m.around - m.below);
    };
    const SheetRoom beside{main.left + block_w, main.top, main.right, main.bottom};
    const SheetRoom under{main.left, main.top + block_h, main.right, main.bottom};
    if (side) iso_scale = fits(side_left), iso_room = side_left;
    if (const double s = fits(beside); s > iso_scale * 1.0001) iso_scale = s, iso_room = beside, place = kRight;
    if (const double s = fits(under); s > iso_scale * 1.0001) iso_scale = s, iso_room = under, place = kBelow;
  }
  // The projections' block: in the middle of its room, or against the side the iso view leaves.
  const double left = iso != none && place == kRight ? main.left : main.left + (main.Width() - block_w) / 2;
  const double top_y = iso != none && place == kBelow ? main.top : main.top + (main.Height() - block_h) / 2;
  auto set = [&](size_t i, double x, double y, double w, double h) {
    if (i == none) return;
    DrawingView& v = (*views)[i];
    v.x = x, v.y = y, v.width = w, v.height = h, v.scale = 0, v.fit = false;
  };
  if (right_aside) {
    set(front, left, top_y, block_w, f.h);
    set(top, left, top_y + f.h, block_w, t.h);
    set(right, side->left, side->bottom - r.h, side->Width(), r.h);
  } else if (column) {
    set(front, left, top_y, block_w, f.h);
    set(top, left, top_y + f.h, block_w, t.h);
    set(right, left, top_y + f.h + t.h, block_w, r.h);
  } else {
    const double row = std::max(f.h, r.h), cell = std::max(f.w, t.w);
    set(right, left, top_y, r.w, row);
    set(front, left + r.w, top_y, cell, row);
    set(top, left + r.w, top_y + row, cell, t.h);
  }
  if (iso != none && iso_scale > 0) {
    DrawingView& v = (*views)[iso];
    // Its name under it, within the room.
    v.x = iso_room.left, v.y = iso_room.top, v.width = iso_room.Width(), v.height = iso_room.Height() - margins[iso].below;
    v.scale = 0, v.fit = true;
  }
  return scale;
}

}  // namespace host
