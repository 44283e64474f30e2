/*
 * Creates layers, puts items on them and sets how they display. A ProLayer carries just a type, an
 * id and an owner, so the host's layer is looked up again through LayerOf each time one is passed
 * in. Items are checked by ProLayerItemInit twice over: when a caller makes one, and again when it
 * goes on a layer.
 */
#include "toolkit/layer.h"

#include "designer/journal.h"
#include "toolkit/handles.h"
#include "win32/encoding.h"

using toolkit::ModelOf;

namespace {

// Takes null, so the answer of ModelOf can be passed in unchecked.
bool IsSolid(const host::Model* model) {
  return model && (model->type() == host::ModelType::Part || model->type() == host::ModelType::Assembly);
}

// The owner is set once the model resolves, even if the layer id is then not found. Callers
// therefore test the returned layer before they use the model.
const host::Layer* LayerOf(const ProLayer* layer, host::Model** owner = nullptr) {
  if (!layer || layer->type != PRO_LAYER) return nullptr;
  host::Model* model = ModelOf(layer->owner);
  if (!model) return nullptr;
  if (owner) *owner = model;
  return model->FindLayerById(layer->id);
}

// PRO_LAYER_FEAT is refused here, since a feature is no geometry item; ProLayerItemInit looks
// features up itself.
bool ItemKindOf(ProLayerType type, host::ItemType* kind) {
  switch (type) {
    case PRO_LAYER_AXIS: *kind = host::ItemType::Axis; return true;
    case PRO_LAYER_CSYS: *kind = host::ItemType::Csys; return true;
    case PRO_LAYER_POINT: *kind = host::ItemType::Point; return true;
    case PRO_LAYER_CURVE: *kind = host::ItemType::Curve; return true;
    default: return false;
  }
}

}  // namespace

ProError ProLayerCreate(ProMdl owner, const wchar_t* name, ProLayer* layer) {
  host::Model* model = ModelOf(owner);
  if (!IsSolid(model) || !name || !layer) return PRO_TK_BAD_INPUTS;
  const std::string text = toolkit::Narrow(name);
  // The limit counts the chars of the narrowed text, not the wide characters passed in.
  if (text.empty() || text.size() > host::kMaxNameLength || host::HoldsControlCharacter(text)) return PRO_TK_BAD_INPUTS;
  // A layer of that name is the layer asked for: its items and display stay as they are.
  if (const host::Layer* existing = model->FindLayer(text)) {
    *layer = {PRO_LAYER, existing->id, owner};
    return PRO_TK_E_FOUND;
  }
  // Asked before NewId, so that a model with no ids left gets no layer and the journal says why.
  if (!model->IdsLeft()) {
    host::TheJournal().Add(host::JournalKind::Note, "layer " + text + " refused: " + model->NoIdsLeft());
    return PRO_TK_GENERAL_ERROR;
  }
  host::Layer created;
  created.id = model->NewId();
  created.name = win32::AsciiUpper(text);
  model->AddLayer(created);
  *layer = {PRO_LAYER, created.id, owner};
  return PRO_TK_NO_ERROR;
}

ProError ProLayerItemInit(ProLayerType type, int item_id, ProMdl owner, ProLayerItem* item) {
  host::Model* model = ModelOf(owner);
  if (!IsSolid(model) || !item) return PRO_TK_BAD_INPUTS;
  if (type == PRO_LAYER_FEAT) {
    if (!model->FindFeature(item_id)) return PRO_TK_E_NOT_FOUND;
  } else {
    host::ItemType kind;
    if (!ItemKindOf(type, &kind)) return PRO_TK_BAD_INPUTS;
    const host::GeomItem* geom = model->FindItem(item_id);
    // An id that exists but is of another kind is answered like a missing one.
    if (!geom || geom->type != kind) return PRO_TK_E_NOT_FOUND;
  }
  *item = {type, item_id, owner};
  return PRO_TK_NO_ERROR;
}

ProError ProLayerItemAdd(ProLayer* layer, ProLayerItem* item) {
  host::Model* model = nullptr;
  const host::Layer* target = LayerOf(layer, &model);
  if (!target || !item) return PRO_TK_BAD_INPUTS;
  host::Model* item_model = ModelOf(item->owner);
  if (!item_model) return PRO_TK_BAD_INPUTS;
  // Compares the models behind the two handles, not the handles.
  if (item_model != model) return PRO_TK_BAD_CONTEXT;
  // A caller may have filled in the item by hand, so it is checked again. A failure, even an item
  // not found, becomes PRO_TK_BAD_INPUTS here.
  ProLayerItem checked;
  if (ProLayerItemInit(item->type, item->id, item->owner, &checked) != PRO_TK_NO_ERROR) return PRO_TK_BAD_INPUTS;
  // A layer keeps ids without their types, so the id alone decides whether the item is already on
  // it.
  for (int id : target->item_ids)
    if (id == item->id) return PRO_TK_E_FOUND;
  model->AddLayerItem(target->id, item->id);
  return PRO_TK_NO_ERROR;
}

ProError ProLayerDisplaystatusSet(ProLayer* layer, ProLayerDisplay status) {
  host::Model* model = nullptr;
  const host::Layer* target = LayerOf(layer, &model);
  // The range check guards the cast below, which carries the number over as it is: the host's
  // LayerDisplay has to number its values 1 to 4 in the same order.
  if (!target || status < PRO_LAYER_TYPE_NORMAL || status > PRO_LAYER_TYPE_HIDDEN) return PRO_TK_BAD_INPUTS;
  model->SetLayerDisplay(target->id, static_cast<host::LayerDisplay>(static_cast<int>(status)));
  return PRO_TK_NO_ERROR;
}

ProError ProLayerDisplaystatusGet(ProLayer* layer, ProLayerDisplay* status) {
  const host::Layer* target = LayerOf(layer);
  if (!target || !status) return PRO_TK_BAD_INPUTS;
  *status = static_cast<ProLayerDisplay>(static_cast<int>(target->display));
  return PRO_TK_NO_ERROR;
}

ProError ProLayerDisplaystatusSave(ProMdl owner) {
  host::Model* model = ModelOf(owner);
  if (!IsSolid(model)) return PRO_TK_BAD_INPUTS;
  model->SaveLayerDisplays();
  return PRO_TK_NO_ERROR;
}
