// The designer's selections. ProSelect waits for the designer's picks; in this host they
// come from the scripted designer's queue (pick steps), whose words and the filter words
// are described in host/model/selection.h.
#pragma once

#include "toolkit/feature.h"
#include "toolkit/types.h"

// Functions a caller may hand ProSelect to take part in each pick: the filters are asked
// before a pick is accepted (anything but PRO_TK_NO_ERROR refuses it), the action is told
// after it was accepted.
typedef ProError (*ProSelectionPreFilter)(ProSelection candidate, ProAppData data);
typedef ProError (*ProSelectionPostFilter)(ProSelection candidate, ProAppData data);
typedef ProError (*ProSelectionPostSelact)(ProSelection picked, ProAppData data);
typedef struct {
  ProSelectionPreFilter pre_filter;
  ProSelectionPostFilter post_filter;
  ProSelectionPostSelact post_selact;
  ProAppData app_data;
} ProSelFunctions;

// Selection environments and application actions of the host's selection tool; this host
// offers none, and a caller that passes one is refused.
typedef struct ProSelectionEnvHandle* ProSelectionEnv;
typedef struct ProSelAppActionHandle* ProSelAppAction;

// Asks the designer to pick up to max_count items (-1: any number) that the filter accepts,
// in the current window's model (in a manufacturing model's window, the assembly it is made
// on: the paths start there). The picks come from the front of the designer's queue:
//   - a pick of an item the filter takes is accepted; one it does not take, or one that
//     names nothing, cannot be made in the host's window: the script fails at that step
//     and the selection ends as cancelled;
//   - "pick cancel", a step of another kind or an empty queue: the designer cancels,
//     PRO_TK_USER_ABORT with no selections; when several items may be picked and some
//     are picked already, a step of another kind or an empty queue ends the selection
//     with them, as "pick done" does;
//   - "pick done" ends the selection with the items picked so far (none is possible).
// On success *p_sel is a toolkit array of *p_n_sel selections, each with its component
// path from the window's model and the picked point in that model's frame. The array and
// its selections belong to the toolkit and stay valid until the next ProSelect: a caller
// that keeps a pick copies it (ProSelectionCopy) and frees the copy.
// Refusals: PRO_TK_BAD_INPUTS for a null option or result, an unknown filter word, or a
// max_count of 0 or below -1; PRO_TK_NOT_IMPLEMENTED for preselections, a selection
// environment or an application action; PRO_TK_BAD_CONTEXT when no window shows a model.
ProError ProSelect(const char* option, int max_count, ProSelection* p_in_sel, ProSelFunctions* p_sel_func,
                   ProSelectionEnv sel_env, ProSelAppAction appl_act_data, ProSelection** p_sel, int* p_n_sel);

// Colours the host highlights items in.
typedef enum : int {
  PRO_COLOR_ERROR = -1,
  PRO_COLOR_LETTER = 0,
  PRO_COLOR_HIGHLITE = 1,
  PRO_COLOR_DRAWING = 2,
  PRO_COLOR_BACKGROUND = 3,
  PRO_COLOR_HALF_TONE = 4,
  PRO_COLOR_EDGE_HIGHLIGHT = 5,
  PRO_COLOR_DIMMED = 6,
  PRO_COLOR_ERROR_HIGHLITE = 7,
  PRO_COLOR_WARNING = 8,
  PRO_COLOR_SHEETMETAL = 9,
  PRO_COLOR_CURVE = 10,
  PRO_COLOR_PRESEL_HIGHLIGHT = 11,
  PRO_COLOR_SELECTED = 12,
  PRO_COLOR_SECONDARY_SELECTED = 13,
  PRO_COLOR_PREVIEW_GEOM = 14,
  PRO_COLOR_SECONDARY_PREVIEW_GEOM = 15,
  PRO_COLOR_DATUM = 16,
  PRO_COLOR_QUILT = 17,
  PRO_COLOR_MAX = 18,
} ProColortype;

// Highlights the selected item in the host's current window in a colour until the window
// is repainted (ProWindowRepaint); the window keeps what it shows highlighted, and the host
// records it in the journal ("highlighted point PNT0 of CORE.ASM in 100 in colour 1").
// PRO_TK_BAD_INPUTS for a selection that is not live or names no item, or a colour
// outside the list.
ProError ProSelectionHighlight(ProSelection selection, ProColortype color);
