// What a designer sees of a model without a graphics window: a hidden-line picture of its
// solids, a drawing rendered with its sheet, title block, views and parts table, and the
// model written as a STEP file with its assembly structure, part names and colours.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/model/model.h"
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

// Which of a model's parts a picture draws: every part with a solid, but a reference body (a
// part marked REFERENCE_BODY: the workpiece, the injection machine's platen) only when it is
// asked for or is the pictured model itself; asked for beside the mold, it is drawn without
// setting the view's extent, so that the mold, not the machine, fills the view.
struct PictureChoice {
  bool references = false;
  std::vector<std::string> without_solid;        // the parts left out for want of a solid
  std::vector<std::string> references_left_out;  // the reference bodies left out, each once
};

// The placed solids of a model's parts as `choice` picks them, each part model in its own
// colour.
std::vector<solid::PictureItem> PictureItemsOf(Model* model, PictureChoice* choice);


// The model as an assembly tree for a STEP file: assemblies by their components, parts by
// their solids (a part without a solid, or an assembly with nothing to write, is left out).
// False with the reason when there is nothing to write. `unbuilt`, when given, takes each
// part written without a feature the modeller refused (a cut it could not make), once, as
// "NAME: feature 20 (CUT): why": the file holds the solid the modeller made, which other
// checks of the part, measured piece by piece, may not. The reference bodies are written as
// `choice` picks them for a picture: only when asked for (or when one is the model written),
// each left out named in choice->references_left_out.
bool StepTreeOf(Model* model, solid::AssemblyNode* root, std::string* failure,
                std::vector<std::string>* unbuilt = nullptr, PictureChoice* choice = nullptr);

// The parts a bill of materials lists of a model, as the add-in's list of them does: the part
// models below its active components (depth first, in feature order), each once at its first
// place with the number of times it stands there, leaving out a part whose BUY is "no" (a
// reference body, a quilt, a curve) or "mb" (bought with the mold base).
struct BomRow {
  Model* part = nullptr;
  int quantity = 0;
};
std::vector<BomRow> BomRowsOf(Model* model);

// A part's weight in kilograms as the bill of materials gives it: its mass at its density, or,
// for a part of the host's default density of exactly 1.0 (a model made without a material),
// its volume weighed as steel (7.85 / 1000000 kg a cubic millimetre). False without mass
// properties.
bool BomWeightOf(Model* part, double* kilograms);

// The weight of what a bill of materials lists of a model, in kilograms (`with_base`: and of
// the parts bought with the mold base, BUY "mb", which it leaves out: the whole mold's): the
// whole, and each half of a mold either side of its parting plane, the model's z = 0 (a part
// in the half its centre of gravity stands in: the cavity half above, the core half below).
struct BomWeights {
  double total = 0, cavity = 0, core = 0;
};
BomWeights BomWeightsOf(Model* model, bool with_base = false);

// A drawing rendered as SVG: its sheet with border and format name, the title block (each
// cell the value of its parameter on the drawing, else on the shown model or its features,
// else, for the project's values, on the mold that holds it, the first of the names "A|B" that
// has one; "&scale" shows the sheet's scale, "&model" the model's name), its views of the
// shown model (the views without a scale of their own share the largest drawing scale at
// which each fits its area, a view that fits takes its own; on a sheet the host arranges,
// drawing_layout.h, the largest at which they fit the sheet round the title block and tables;
// a view's name under what it draws) and its table of the model's parts (the bill of
// materials' rows, then the weights). Round its views the marks of drawing_marks.h: the
// cutting line of each section on the views that see its plane edge-on, and the item numbers
// on the views that carry them (each part once, on the first such view that draws it, and on a
// section each part it cuts); where the sheet carries dimensions, those of drawing_sizes.h:
// the overall sizes, and of a part its hole tags and hole table over the title block.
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
  // Under a table with a mass column: the weight of what its rows hold, of the whole mold with
  // the parts bought with the mold base, and of each half, as shown.
  std::vector<std::pair<std::string, std::string>> totals;
  // The item numbers on each view (by the view's index), and the cutting lines drawn there.
  std::vector<std::vector<int>> items;
  std::vector<std::vector<std::string>> cutting_lines;
};
RenderedDrawing RenderDrawing(Model* drawing);

}  // namespace host
