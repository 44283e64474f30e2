// What the mold-base preview shows, in the order the paint handler draws it (after the
// frame, the divider and the layout, preview_layout.h): the texts, the side section and the
// plan view. Each reads MoldBaseRecord and the layout of this paint, and calls the drawing
// functions of the plates, screws, guide pins, pins and plan symbols with the arguments and
// under the conditions of the preview.
#pragma once

#include "mfc/mfc.h"
#include "moldbase/dialog/preview_layout.h"

// The plate names with their thicknesses, the total height, the maximum ejection stroke and
// the mold-base type, in the device context's font: the names in its text colour, then the
// values in red (the colour stays red).
void DrawPreviewTexts(CDC* dc, const PreviewLayout& layout, bool hasTopPlate);
// The side section with the stock black pen selected on entry: the plate outlines, the
// components, then the centre line in centreLine (red, dash-dot), which stays selected.
void DrawPreviewSection(CDC* dc, const PreviewLayout& layout, bool hasTopPlate, CPen* centreLine);
// The plan view: pins and screws at their positions, the space blocks and ejector plates, the
// pocket (with its section, when the section is shown), the clamp-plate and plate outlines,
// the datum mark and the centre lines in centreLine.
void DrawPreviewPlan(CDC* dc, const PreviewLayout& layout, bool hasTopPlate, CPen* centreLine);
