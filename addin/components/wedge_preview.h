// The wedge dialog's preview: a plan view of the project's mold base to scale, its length
// across the screen, with the support, guide and return pins its gate type and ejector
// layout have, the plate outline, the insert pocket, the wedges of the point list along
// the pocket edge, the datum symbol and the two dash-dot centre lines. The cavity side and
// the core side are mirror images in the vertical screen direction.
#pragma once

#include <vector>

#include "components/wedge_catalogue.h"
#include "mfc/mfc.h"

struct WedgePreviewInput {
  bool cavity = true;
  bool horizontal = true;
  const MoldBaseView* view = nullptr;
  CString width;    // line 1 of the wedge data: each wedge's width across the edge
  CString chamfer;  // line 5
  CString length;   // the wedge length
  std::vector<CString> rows;  // the point list's coordinates, first row first
  int left = 0, top = 0, width_px = 0, height_px = 0;  // the preview area, client pixels
};

// Clears the area and draws the preview into the device context. The pixels per
// millimetre it drew at; 0 when the mold base's width or length is not a positive number,
// and then only the cleared area is drawn.
double DrawWedgePreview(CDC* dc, const WedgePreviewInput& input);
