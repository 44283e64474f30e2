// Drawings and manufacturing models: a drawing made from a drawing template, and the assembly
// a manufacturing model is made on.
#pragma once

#include "toolkit/model.h"
#include "toolkit/types.h"

// Options of drawing creation, or-ed together. The host shows a drawing in a window only
// when one is opened on it (ProObjectwindowCreate), so the display option changes nothing
// here; it is accepted as the toolkit accepts it.
typedef int ProDwgcreateOptions;
enum : int { PRO_DWGCREATE_DISPLAY_DRAWING = 1 };

// What went wrong with the views of a created drawing: this host's templates place no
// views, so the count is always 0.
typedef struct {
  int count;
} ProDwgcreateErrs;

// Creates the drawing `new_name` of the part or assembly that `model` describes (its name and
// type, "PRT" or "ASM"; a model not in session is retrieved by its name) from the drawing
// template at `template_path` ("<folder>\a3.drw"): the template's sheet (size, format and
// title block) and the model it shows. The host keeps templates under versioned file names
// ("a3.drw.1", "a3.drw.2"): the highest version in the folder is taken when "a3.drw" itself
// is not there. The drawing is new in session (saved with ProMdlSave into the working
// folder); its sheet names the template it was made from.
// Refusals, with nothing created: PRO_TK_BAD_INPUTS for a missing argument, a name that
// cannot be a model's, an unknown option or a template path that does not end in ".drw";
// PRO_TK_E_FOUND when a drawing of that name is in session or in the working folder;
// PRO_TK_E_NOT_FOUND for a template or a model that is not there; PRO_TK_INVALID_TYPE for a
// model that is not a part or an assembly; PRO_TK_INVALID_FILE for a template that is not a
// drawing with a sheet (or cannot be read).
ProError ProDrawingFromTmpltCreate(const wchar_t* new_name, const wchar_t* template_path, ProMdldata* model,
                                   ProDwgcreateOptions options, ProDrawing* drawing, ProDwgcreateErrs* errors);

// The assembly a manufacturing model is made on. PRO_TK_BAD_INPUTS for a handle that is not
// a manufacturing model or a missing result; PRO_TK_E_NOT_FOUND when its file names none.
ProError ProMfgAssemGet(ProMdl mfg, ProAssembly* assembly);
