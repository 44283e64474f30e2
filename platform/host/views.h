// What a designer sees of a model without a graphics window: a hidden-line picture of its
// solids, a drawing rendered with its sheet, title block, views and parts table, and the
// model written as a STEP file with its assembly structure, part names and colours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/model.h"
#include "solid/picture.h"
#include "solid/step.h"

namespace host {

// A part as it stands in a model: itself for a part, each active component's part for an
// assembly (depth first, in feature order), placed in the model's frame.
struct PlacedPart {
  Model* part = nullptr;
  Transform placement;
};
std::vector<PlacedPart> PartsOf(Model* model);

// The colour of the n-th distinct part of a model (from a fixed palette, so that a part keeps
// its colour from picture to picture of one model).
solid::Colour PartColour(size_t n);

// The placed solids of a model's parts, each part model in its own colour; parts without a
// solid are left out and named in `without_solid`.
std::vector<solid::PictureItem> PictureItemsOf(Model* model, std::vector<std::string>* without_solid);

// A picture of the model's solids (solid/picture.h).
solid::Picture PictureOfModel(Model* model, const solid::PictureOptions& options);

// The model as an assembly tree for a STEP file: assemblies by their components, parts by
// their solids (a part without a solid, or an assembly with nothing to write, is left out).
// False with the reason when there is nothing to write.
bool StepTreeOf(Model* model, solid::AssemblyNode* root, std::string* failure);

// A drawing rendered as SVG: its sheet with border and format name, the title block with the
// shown model's parameters ("&scale" shows the sheet's scale, "&model" the model's name), its
// views of the shown model (the views without a scale of their own share the largest
// standard scale at which each fits its area) and its table of the model's parts.
struct RenderedDrawing {
  std::string svg;
  std::string failure;     // empty when rendered
  double scale = 0;        // the sheet's
  std::string scale_text;
  struct View {
    std::string name;
    int solids_drawn = 0;
    int hatched_faces = 0;
    double scale = 0;
  };
  std::vector<View> views;
  std::vector<std::vector<std::string>> table_rows;  // the cells of each row, as shown
};
RenderedDrawing RenderDrawing(Model* drawing);

}  // namespace host
