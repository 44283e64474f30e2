// Toolkit functions on layers: named sets of a model's features and geometry items that show
// or blank their items together. A layer is a model item (type PRO_LAYER) of the model that
// owns it.
#pragma once

#include "toolkit/types.h"

// What a layer does to the display of its items.
typedef enum : int {
  PRO_LAYER_TYPE_NORMAL = 1,
  PRO_LAYER_TYPE_DISPLAY = 2,
  PRO_LAYER_TYPE_BLANK = 3,  // its items are not displayed
  PRO_LAYER_TYPE_HIDDEN = 4,
} ProLayerDisplay;

// The kinds of item a layer holds.
typedef enum : int {
  PRO_LAYER_FEAT = 3,
  PRO_LAYER_AXIS = 21,
  PRO_LAYER_CSYS = 25,
  PRO_LAYER_POINT = 66,
  PRO_LAYER_CURVE = 67,
} ProLayerType;

typedef struct {
  ProLayerType type;
  int id;
  ProMdl owner;
} ProLayerItem;

// Creates the layer of that name in the model (upper case, at most 31 characters), its
// display normal. A layer of that name (letter case aside) that exists already is not made a
// second time: the answer is PRO_TK_E_FOUND with *layer that existing layer, ready for use,
// so that placing into a model again puts the new items on the one layer of that name.
// PRO_TK_BAD_INPUTS for a model that is not a part or assembly of the session, an empty or
// too long name, or no result.
ProError ProLayerCreate(ProMdl owner, const wchar_t* name, ProLayer* layer);

// The item of that kind and id in the model: PRO_TK_E_NOT_FOUND when the model has no such
// feature or item; PRO_TK_BAD_INPUTS for another kind, a bad model or no result.
ProError ProLayerItemInit(ProLayerType type, int item_id, ProMdl owner, ProLayerItem* item);

// Puts the item on the layer. The item must be of the layer's model (PRO_TK_BAD_CONTEXT
// otherwise); an item already on the layer stays there once (PRO_TK_E_FOUND).
// PRO_TK_BAD_INPUTS for a layer or item that is not there.
ProError ProLayerItemAdd(ProLayer* layer, ProLayerItem* item);

// The layer's display in this session. What the model keeps when it is saved is the display
// saved with ProLayerDisplaystatusSave.
ProError ProLayerDisplaystatusSet(ProLayer* layer, ProLayerDisplay status);
ProError ProLayerDisplaystatusGet(ProLayer* layer, ProLayerDisplay* status);
// Keeps the display of every layer of the model as the model's own, for its next save.
ProError ProLayerDisplaystatusSave(ProMdl owner);
