/*
 * Carries out the toolkit's calls on models, their items, parameters and dimensions against the
 * host session. Item structs name things by type, id and owner, or by name for a parameter, and
 * are resolved again when a call comes in, so one that outlived its target gets an error. Text
 * comes in through Narrow and goes out through CopyWide, which is given the size of the caller's
 * buffer. Lookups answer const objects; changes are made through the model's own methods, after
 * the input has been checked.
 */
#include "toolkit/model.h"

#include <cmath>
#include <cstring>

#include "designer/designer.h"
#include "host/model/geometry.h"
#include "host/files/model_file.h"
#include "host/regeneration/regeneration.h"
#include "toolkit/feature.h"
#include "toolkit/handles.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

using toolkit::CopyWide;
using toolkit::FeatureOf;
using toolkit::HandleOf;
using toolkit::ModelOf;
using toolkit::Narrow;

namespace {

host::Session& S() { return host::TheSession(); }

// The owner of a parameter list an owner item stands for: the model itself, whose writers take
// its revision, or one of its features, whose list is written in place and the model revised.
struct ParameterOwner {
  host::Model* model = nullptr;
  const host::Feature* feature = nullptr;  // null: the model's own parameters

  // The parameter of that name, without regard to case: a feature's few by its list, the
  // model's own (half a million read from a file) by the model's index.
  const host::Parameter* Find(const std::string& name) const {
    if (!feature) return model->FindParameter(name);
    return feature->FindParameter(name);
  }
};

// Accepts a feature of the model or the model's own item. The latter must carry the item type of
// that very model, so an assembly's type with a part's handle is refused; its id is not looked at.
bool ParameterOwnerOf(const ProModelitem* owner, ParameterOwner* out) {
  if (!owner) return false;
  host::Model* model = ModelOf(owner->owner);
  if (!model) return false;
  if (owner->type == PRO_FEATURE) {
    const host::Feature* feature = model->FindFeature(owner->id);
    if (!feature) return false;
    *out = {model, feature};
    return true;
  }
  if (owner->type != toolkit::ModelItemType(model->type())) return false;
  *out = {model, nullptr};
  return true;
}

// Of the ASCII characters only letters, digits and the underscore pass: BORE_2 is a name, BORE-2
// is not. Bytes from 0x80 up pass as they are, so a name may hold letters beyond ASCII.
bool ValidParamName(const std::string& name) {
  if (name.empty() || name.size() > host::kMaxNameLength) return false;
  // The unsigned type matters: as a negative char, a byte from 0x80 up would compare below 0x80
  // and reach isalnum, which is undefined for it.
  for (unsigned char c : name)
    if (c < 0x80 && !(std::isalnum(c) || c == '_')) return false;
  return true;
}

// The model is set once the owner resolves, even if no dimension has the id, so callers test the
// returned dimension first.
const host::Dimension* DimensionOf(const ProDimension* item, host::Model** model_out = nullptr) {
  if (!item || item->type != PRO_DIMENSION) return nullptr;
  host::Model* model = ModelOf(item->owner);
  if (!model) return nullptr;
  if (model_out) *model_out = model;
  return model->FindDimension(item->id);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Models.

ProError ProMdlCurrentGet(ProMdl* model) {
  if (!model) return PRO_TK_BAD_INPUTS;
  host::Model* current = S().CurrentModel();
  if (!current) return PRO_TK_BAD_CONTEXT;
  *model = HandleOf(current);
  return PRO_TK_NO_ERROR;
}

ProError ProMdlTypeGet(ProMdl model, ProMdlType* type) {
  host::Model* m = ModelOf(model);
  if (!m || !type) return PRO_TK_BAD_INPUTS;
  *type = toolkit::ToMdlType(m->type());
  return PRO_TK_NO_ERROR;
}

ProError ProMdlNameGet(ProMdl model, ProName name) {
  host::Model* m = ModelOf(model);
  if (!m || !name) return PRO_TK_BAD_INPUTS;
  // The caller's buffer must hold PRO_NAME_SIZE wide characters, as that is the limit CopyWide is
  // given.
  return CopyWide(m->name(), name, PRO_NAME_SIZE) ? PRO_TK_NO_ERROR : PRO_TK_LINE_TOO_LONG;
}

ProError ProMdlRetrieve(const wchar_t* name, ProMdlType type, ProMdl* model) {
  host::ModelType t;
  if (!name || !model || !toolkit::FromMdlType(type, &t)) return PRO_TK_BAD_INPUTS;
  host::Model* m = nullptr;
  int status = S().RetrieveModel(Narrow(name), t, &m);
  // The session's own status goes back unchanged, and *model is written only on success.
  if (status != PRO_TK_NO_ERROR) return status;
  *model = HandleOf(m);
  return PRO_TK_NO_ERROR;
}

// Answers the handle of a model the session already has, where ProMdlRetrieve asks the session to
// retrieve it.
ProError ProMdlInit(const wchar_t* name, ProMdlType type, ProMdl* model) {
  host::ModelType t;
  if (!name || !model || !toolkit::FromMdlType(type, &t)) return PRO_TK_BAD_INPUTS;
  std::string text = Narrow(name);
  // The name may carry an extension if it agrees with the type. "bracket.prt" asked for as a part
  // is looked up as "bracket"; asked for as an assembly it is not found; an extension that names
  // no model type is bad input. The last dot counts, so anything before it is left for
  // IsValidModelName to judge.
  auto dot = text.rfind('.');
  if (dot != std::string::npos) {
    host::ModelType given;
    if (!host::ModelTypeFromExtension(text.substr(dot), &given)) return PRO_TK_BAD_INPUTS;
    if (given != t) return PRO_TK_E_NOT_FOUND;
    text = text.substr(0, dot);
  }
  if (!host::IsValidModelName(text)) return PRO_TK_BAD_INPUTS;
  host::Model* m = S().FindModel(text, t);
  if (!m) return PRO_TK_E_NOT_FOUND;
  *model = HandleOf(m);
  return PRO_TK_NO_ERROR;
}

ProError ProMdlDisplay(ProMdl model) {
  host::Window* window = S().CurrentWindow();
  // A null handle changes nothing: it only answers whether the current window shows a model.
  if (!model) return window && window->model ? PRO_TK_NO_ERROR : PRO_TK_BAD_CONTEXT;  // the current object
  host::Model* m = ModelOf(model);
  if (!m) return PRO_TK_BAD_INPUTS;
  if (!window) return PRO_TK_BAD_CONTEXT;
  window->model = m;
  return PRO_TK_NO_ERROR;
}

ProError ProMdlSave(ProMdl model) {
  host::Model* m = ModelOf(model);
  if (!m) return PRO_TK_BAD_INPUTS;
  return S().SaveModel(m);
}

ProError ProMdlDataGet(ProMdl model, ProMdldata* data) {
  host::Model* m = ModelOf(model);
  if (!m || !data) return PRO_TK_BAD_INPUTS;
  // The + 1 steps over the extension's leading dot, so ".prt" becomes "PRT".
  std::string type = win32::AsciiUpper(host::ModelTypeExtension(m->type()) + 1);
  // A model with no source folder is reported in the session's working directory.
  std::string folder = m->source_folder.empty() ? S().working_dir() : m->source_folder;
  // The fields are filled in this order, so a text that is too long can leave the earlier ones
  // written. The data is complete only on PRO_TK_NO_ERROR.
  if (!CopyWide(m->name(), data->name, PRO_NAME_SIZE) || !CopyWide(type, data->type, PRO_NAME_SIZE) ||
      !CopyWide(folder, data->path, PRO_PATH_SIZE))
    return PRO_TK_LINE_TOO_LONG;
  return PRO_TK_NO_ERROR;
}

ProError ProMdlBackup(ProMdl model, ProMdldata* data) {
  host::Model* m = ModelOf(model);
  if (!m || !data) return PRO_TK_BAD_INPUTS;
  // The length is measured within the array's bounds first, because Narrow takes a bare pointer
  // and needs the terminator to know where to stop.
  size_t length = 0;
  while (length < PRO_PATH_SIZE && data->path[length]) ++length;
  if (length == PRO_PATH_SIZE) return PRO_TK_BAD_INPUTS;  // not terminated
  std::string folder = Narrow(data->path);
  // An empty or blank path means the working directory, and a path without a leading slash is put
  // under it: with the working directory "/work", "old" becomes "/work/old". The blank test comes
  // first, so folder[0] below is a real character.
  if (folder.find_first_not_of(' ') == std::string::npos) folder = S().working_dir();
  else if (folder[0] != '/' && folder[0] != '\\') folder = S().working_dir() + "/" + folder;
  int status = S().BackupModel(m, folder);
  if (status == PRO_TK_NO_ERROR)
    host::TheJournal().Add(host::JournalKind::Model, "backed up " + m->DisplayName() + " in " + folder);
  return status;
}

ProError ProMdlRename(ProMdl model, const wchar_t* new_name) {
  host::Model* m = ModelOf(model);
  if (!m || !new_name) return PRO_TK_BAD_INPUTS;
  std::string name = Narrow(new_name);
  if (!host::IsValidModelName(name)) return PRO_TK_BAD_INPUTS;
  // Names clash only among models of one type, so a part and an assembly may share a name. Finding
  // the model itself is no clash.
  host::Model* other = S().FindModel(name, m->type());
  if (other && other != m) return PRO_TK_E_FOUND;
  return S().RenameModel(m, name) ? PRO_TK_NO_ERROR : PRO_TK_GENERAL_ERROR;
}

ProError ProMdlErase(ProMdl model) {
  host::Model* m = ModelOf(model);
  if (!m) return PRO_TK_BAD_INPUTS;
  // Components and drawings point straight at the models they use, so a model still in use is not
  // erased: they would be left pointing at one the session has let go. All models of the session
  // are searched before anything is changed.
  for (host::Model* other : S().Models()) {
    for (const auto& f : other->features())
      if (f->component && f->component->model == m) return PRO_TK_E_IN_USE;
    for (const auto& shown : other->drawing_models())
      if (shown.model == m) return PRO_TK_E_IN_USE;
  }
  S().EraseModel(m);
  return PRO_TK_NO_ERROR;
}

ProError ProMdlToModelitem(ProMdl model, ProModelitem* item) {
  host::Model* m = ModelOf(model);
  if (!m || !item) return PRO_TK_BAD_INPUTS;
  item->type = toolkit::ModelItemType(m->type());
  // The model's own item has no id; it is known by its type, and neither ParameterOwnerOf nor
  // ProModelitemNameGet reads the id for it.
  item->id = -1;
  item->owner = model;
  return PRO_TK_NO_ERROR;
}

ProError ProSolidRegenerate(ProSolid solid, int /*flags*/) {
  host::Model* m = ModelOf(solid);
  // Only parts and assemblies regenerate; another type of model is bad input. The flags have no
  // effect.
  if (!m || (m->type() != host::ModelType::Part && m->type() != host::ModelType::Assembly)) return PRO_TK_BAD_INPUTS;
  // A regeneration that fails (a relation refused, a component its constraints no longer
  // place) answers the host's failure; what could be regenerated was.
  const int status = host::RegenerateSolid(m);
  // Counted whether or not the regeneration succeeded.
  m->CountRegeneration();
  return static_cast<ProError>(status);
}

// ---------------------------------------------------------------------------------------
// Model items.

ProError ProModelitemInit(ProMdl owner, int id, ProType type, ProModelitem* item) {
  host::Model* m = ModelOf(owner);
  if (!m || !item) return PRO_TK_BAD_INPUTS;
  bool found = false;
  // Features and dimensions are looked up by id in their own lists. Any other type must be one
  // FromItemType knows, and the id must then be an item of just that type: an axis id asked for as
  // a curve is not found.
  if (type == PRO_FEATURE) {
    found = m->FindFeature(id) != nullptr;
  } else if (type == PRO_DIMENSION) {
    found = m->FindDimension(id) != nullptr;
  } else {
    host::ItemType t;
    if (!toolkit::FromItemType(type, &t)) return PRO_TK_BAD_INPUTS;
    const host::GeomItem* geom = m->FindItem(id);
    found = geom && geom->type == t;
  }
  // The caller's item is left alone unless the id was found.
  if (!found) return PRO_TK_E_NOT_FOUND;
  item->type = type;
  item->id = id;
  item->owner = owner;
  return PRO_TK_NO_ERROR;
}

ProError ProModelitemNameGet(ProModelitem* item, ProName name) {
  if (!item || !name) return PRO_TK_BAD_INPUTS;
  host::Model* m = ModelOf(item->owner);
  if (!m) return PRO_TK_BAD_INPUTS;
  std::string text;
  if (item->type == PRO_FEATURE) {
    const host::Feature* f = m->FindFeature(item->id);
    if (!f) return PRO_TK_BAD_INPUTS;
    text = f->name;
  } else if (item->type == toolkit::ModelItemType(m->type())) {
    text = m->name();
  } else {
    const host::GeomItem* geom = m->FindItem(item->id);
    if (!geom) return PRO_TK_BAD_INPUTS;
    text = geom->name;
  }
  // An item that exists but has no name answers PRO_TK_E_NOT_FOUND, while an item that does not
  // exist answered PRO_TK_BAD_INPUTS above.
  if (text.empty()) return PRO_TK_E_NOT_FOUND;
  return CopyWide(text, name, PRO_NAME_SIZE) ? PRO_TK_NO_ERROR : PRO_TK_LINE_TOO_LONG;
}

ProError ProModelitemNameSet(ProModelitem* item, const wchar_t* name) {
  if (!item || !name) return PRO_TK_BAD_INPUTS;
  host::Model* m = ModelOf(item->owner);
  std::string text = Narrow(name);
  if (!m || text.empty() || text.size() > host::kMaxNameLength || host::HoldsControlCharacter(text))
    return PRO_TK_BAD_INPUTS;
  const std::string upper = win32::AsciiUpper(text);
  if (item->type == PRO_FEATURE) {
    // EditFeature reports whether the feature is there, so no lookup is needed beforehand.
    if (!m->EditFeature(item->id, [&upper](host::Feature& f) { f.name = upper; })) return PRO_TK_BAD_INPUTS;
  } else {
    const host::Feature* owner = nullptr;
    const host::GeomItem* geom = m->FindItem(item->id, &owner);
    if (!geom) return PRO_TK_BAD_INPUTS;
    // Geometry belongs to a feature, so its name is changed by editing that feature. The const
    // geom cannot be written through; the item is found again by id in the feature the edit hands
    // over, which is the one FindItem named as its owner.
    m->EditFeature(owner->id, [&upper, id = geom->id](host::Feature& f) { f.FindItem(id)->name = upper; });
  }
  return PRO_TK_NO_ERROR;
}

ProError ProModelitemByNameInit(ProMdl owner, ProType type, const wchar_t* name, ProModelitem* item) {
  host::Model* m = ModelOf(owner);
  if (!m || !name || !item) return PRO_TK_BAD_INPUTS;
  std::string text = Narrow(name);
  if (type == PRO_FEATURE) {
    // Letter case is ignored, and if several features share the name, the first in the model's
    // order is taken.
    for (const auto& f : m->features())
      if (win32::EqualsNoCase(f->name, text)) {
        *item = {PRO_FEATURE, f->id, owner};
        return PRO_TK_NO_ERROR;
      }
    return PRO_TK_E_NOT_FOUND;
  }
  host::ItemType t;
  if (!toolkit::FromItemType(type, &t)) return PRO_TK_BAD_INPUTS;
  const host::GeomItem* geom = m->FindItemByName(text, t);
  if (!geom) return PRO_TK_E_NOT_FOUND;
  *item = {type, geom->id, owner};
  return PRO_TK_NO_ERROR;
}

ProError ProModelitemMdlGet(ProModelitem* item, ProMdl* model) {
  // The owner must still resolve to a model; the handle given back is the one stored in the item.
  if (!item || !model || !ModelOf(item->owner)) return PRO_TK_BAD_INPUTS;
  *model = item->owner;
  return PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Parameters.

namespace {

// Resolves the owner that FillParameter stored in the handle, so the later value calls need
// nothing but the ProParameter.
bool OwnerOfParameter(const ProParameter* param, ParameterOwner* owner) {
  return param && param->type == PRO_PARAMETER && ParameterOwnerOf(&param->owner.item, owner);
}

// The handle holds the parameter's name and not a pointer to it, so the value calls search for it
// again each time.
bool FillParameter(ProModelitem* owner, const std::string& name, ProParameter* param) {
  param->type = PRO_PARAMETER;
  if (!CopyWide(name, param->id, PRO_NAME_SIZE)) return false;
  param->owner.type = owner->type == PRO_FEATURE ? PRO_PARM_ITEM : PRO_PARM_MODEL;
  param->owner.model = owner->owner;
  // The owner is copied whole, so the caller's ProModelitem need not outlive the handle.
  param->owner.item = *owner;
  return true;
}

// Writes the type and the one member that goes with it. On a failure *out is unchanged, since each
// refusal comes before the first assignment.
ProError ToHostValue(const ProParamvalue* value, host::ParamValue* out) {
  switch (value->type) {
    case PRO_PARAM_DOUBLE: out->type = host::ParamType::Real; out->real = value->value.d_val; break;
    case PRO_PARAM_INTEGER: out->type = host::ParamType::Integer; out->integer = value->value.i_val; break;
    case PRO_PARAM_BOOLEAN: out->type = host::ParamType::Boolean; out->boolean = value->value.l_val != 0; break;
    case PRO_PARAM_STRING: {
      // The buffer holds at most 80 characters and its terminator; an unterminated one is refused.
      const wchar_t* text = value->value.s_val;
      size_t length = 0;
      while (length < PRO_LINE_SIZE && text[length]) ++length;
      if (length == PRO_LINE_SIZE) return PRO_TK_BAD_INPUTS;
      out->type = host::ParamType::String;
      out->text = Narrow(text);
      break;
    }
    default:
      return PRO_TK_BAD_INPUTS;
  }
  return PRO_TK_NO_ERROR;
}

}  // namespace

ProError ProParameterInit(ProModelitem* owner, const wchar_t* name, ProParameter* param) {
  if (!owner || !name || !param) return PRO_TK_BAD_INPUTS;
  ParameterOwner list;
  std::string text = Narrow(name);
  // The characters are not checked as ProParameterCreate checks them: a lookup changes nothing,
  // and a name that no parameter has is simply not found.
  if (!ParameterOwnerOf(owner, &list) || text.empty() || text.size() > host::kMaxNameLength) return PRO_TK_BAD_INPUTS;
  const host::Parameter* p = list.Find(text);
  if (!p) return PRO_TK_E_NOT_FOUND;
  // The handle takes the stored spelling, not the caller's: asking for "bore" can give a handle
  // named "BORE".
  return FillParameter(owner, p->name, param) ? PRO_TK_NO_ERROR : PRO_TK_BAD_INPUTS;
}

ProError ProParameterCreate(ProModelitem* owner, const wchar_t* name, ProParamvalue* value, ProParameter* param) {
  if (!owner || !name || !value || !param) return PRO_TK_BAD_INPUTS;
  ParameterOwner list;
  std::string text = Narrow(name);
  if (!ParameterOwnerOf(owner, &list) || !ValidParamName(text)) return PRO_TK_BAD_INPUTS;
  // Only the owner's own list is searched, so a feature may have a parameter of the same name as
  // one of its model. Letter case does not tell two names apart.
  if (list.Find(text)) return PRO_TK_E_FOUND;
  host::Parameter created;
  created.name = win32::AsciiUpper(text);
  // The value is converted before anything is added, so a bad one leaves the owner's list as it
  // was.
  if (ProError status = ToHostValue(value, &created.value); status != PRO_TK_NO_ERROR) return status;
  if (list.feature) {
    list.model->EditFeature(list.feature->id, [&created](host::Feature& f) { f.parameters.push_back(created); });
  } else {
    list.model->AddParameter(created);
  }
  return FillParameter(owner, created.name, param) ? PRO_TK_NO_ERROR : PRO_TK_BAD_INPUTS;
}

ProError ProParameterValueGet(ProParameter* param, ProParamvalue* value) {
  ParameterOwner list;
  if (!OwnerOfParameter(param, &list) || !value) return PRO_TK_BAD_INPUTS;
  const host::Parameter* p = list.Find(Narrow(param->id));
  if (!p) return PRO_TK_E_NOT_FOUND;
  // Cleared so that nothing of the caller's old value remains beside the member written below.
  // This happens only once the parameter is found, so a failed lookup leaves the value alone.
  std::memset(value, 0, sizeof *value);
  switch (p->value.type) {
    case host::ParamType::Real: value->type = PRO_PARAM_DOUBLE; value->value.d_val = p->value.real; break;
    case host::ParamType::Integer: value->type = PRO_PARAM_INTEGER; value->value.i_val = p->value.integer; break;
    case host::ParamType::Boolean:
      value->type = PRO_PARAM_BOOLEAN;
      value->value.l_val = p->value.boolean ? 1 : 0;
      break;
    case host::ParamType::String:
      value->type = PRO_PARAM_STRING;
      // The type is already set when the text turns out too long, so the status has to be checked
      // before the value is used.
      if (!CopyWide(p->value.text, value->value.s_val, PRO_LINE_SIZE)) return PRO_TK_LINE_TOO_LONG;
      break;
  }
  return PRO_TK_NO_ERROR;
}

ProError ProParameterValueSet(ProParameter* param, ProParamvalue* value) {
  ParameterOwner list;
  if (!OwnerOfParameter(param, &list) || !value) return PRO_TK_BAD_INPUTS;
  const host::Parameter* p = list.Find(Narrow(param->id));
  if (!p) return PRO_TK_E_NOT_FOUND;
  // Converted into a local first, so that type and value can both be refused before the model is
  // written. No number is turned into another type: the integer 5 is refused for a real parameter.
  host::ParamValue converted;
  if (ProError status = ToHostValue(value, &converted); status != PRO_TK_NO_ERROR) return status;
  // A parameter keeps the type it was created with.
  if (converted.type != p->value.type) return PRO_TK_BAD_INPUTS;
  // Its value alone: the names of the model stand. A command's value: a default relation yields
  // to it (host::WrittenBy).
  if (list.feature) {
    list.model->SetFeatureParameterValue(list.feature->id, p->name, converted, host::WrittenBy::Designer);
  } else {
    list.model->SetParameterValue(p->name, converted, host::WrittenBy::Designer);
  }
  return PRO_TK_NO_ERROR;
}

// ---------------------------------------------------------------------------------------
// Dimensions.

ProError ProSolidDimensionVisit(ProSolid solid, ProBoolean refdim, ProDimensionVisitAction action,
                                ProDimensionFilterAction filter, ProAppData data) {
  host::Model* m = ModelOf(solid);
  if (!m || !action) return PRO_TK_BAD_INPUTS;
  if (refdim) return PRO_TK_E_NOT_FOUND;  // models of this host carry no reference dimensions
  // An action may change the model's dimensions, which would upset a loop over the model's own
  // list, so the ids are copied first. Dimensions an action adds are not visited in this round.
  std::vector<int> ids;
  for (const auto& d : m->dimensions()) ids.push_back(d.id);
  bool visited = false;
  for (int id : ids) {
    if (!m->FindDimension(id)) continue;  // removed by an earlier action
    ProDimension item{PRO_DIMENSION, id, solid};
    // Of the filter's answers only PRO_TK_CONTINUE skips a dimension; any other is passed on to
    // the action and does not end the visit. Without a filter the action gets PRO_TK_NO_ERROR.
    ProError filtered = filter ? filter(&item, data) : PRO_TK_NO_ERROR;
    if (filtered == PRO_TK_CONTINUE) continue;
    visited = true;
    ProError status = action(&item, filtered, data);
    // The first action that answers anything but PRO_TK_NO_ERROR ends the visit, and its status
    // becomes the result.
    if (status != PRO_TK_NO_ERROR) return status;
  }
  // A filter that skipped every dimension gives the same answer as a model without any.
  return visited ? PRO_TK_NO_ERROR : PRO_TK_E_NOT_FOUND;
}

ProError ProDimensionSymbolGet(ProDimension* dimension, ProName symbol) {
  const host::Dimension* d = DimensionOf(dimension);
  if (!d || !symbol) return PRO_TK_BAD_INPUTS;
  return CopyWide(d->symbol, symbol, PRO_NAME_SIZE) ? PRO_TK_NO_ERROR : PRO_TK_LINE_TOO_LONG;
}

// The value is a size without its direction: a linear dimension set to -5 is stored as 5 and
// flipped, so the direction must be asked for with ProDimensionFlippedGet.
ProError ProDimensionValueGet(ProDimension* dimension, double* value) {
  const host::Dimension* d = DimensionOf(dimension);
  if (!d || !value) return PRO_TK_BAD_INPUTS;
  *value = d->value;
  return PRO_TK_NO_ERROR;
}

ProError ProDimensionValueSet(ProDimension* dimension, double value) {
  host::Model* m = nullptr;
  const host::Dimension* d = DimensionOf(dimension, &m);
  // A NaN has to be stopped here, because it compares false with everything and would slip past
  // the sign tests below.
  if (!d || !std::isfinite(value)) return PRO_TK_BAD_INPUTS;
  if (d->IsRelationDriven()) return PRO_TK_BAD_CONTEXT;  // a relation drives it
  // A size beyond what the host can build is refused, as a CAD host refuses such a value.
  std::string why;
  // The sign of a linear value only gives a direction, so its size is what is tested: -20 is
  // checked as 20. Other kinds are tested with their sign.
  if (!host::DimensionValueFits(d->kind, d->kind == host::DimensionKind::Linear ? std::fabs(value) : value, &why))
    return PRO_TK_BAD_INPUTS;
  // The flip is relative to the present direction: an unflipped length set to -20 becomes 20
  // flipped, and setting -20 once more turns it back. A positive value keeps the direction as it
  // is.
  bool flipped = d->flipped;
  if (value < 0 && d->kind == host::DimensionKind::Linear) {
    // A negative length flips the dimension's direction and keeps its size.
    flipped = !flipped;
    value = -value;
  } else if (value <= 0 && (d->kind == host::DimensionKind::Radius || d->kind == host::DimensionKind::Diameter)) {
    // A radius or diameter has no direction to flip, so 0 and below are refused. A linear 0, or a
    // negative value of any other kind, takes neither branch and is left to DimensionTakes.
    return PRO_TK_BAD_INPUTS;
  }
  // A plate's size of 0 or less is no solid's: refused, as the model file refuses it.
  if (!host::DimensionTakes(*d, value, flipped, &why)) return PRO_TK_BAD_INPUTS;
  // Its value alone: the names of the model stand. A command's value: a default relation yields
  // to it (host::WrittenBy).
  m->SetDimensionValue(*d, value, flipped, host::WrittenBy::Designer);
  return PRO_TK_NO_ERROR;
}

ProError ProDisplaymodeSet(ProDisplaymode mode) {
  if (mode != PRO_DISP_NUMERIC && mode != PRO_DISP_SYMBOLIC) return PRO_TK_BAD_INPUTS;
  host::Window* window = S().CurrentWindow();
  if (!window) return PRO_TK_BAD_CONTEXT;
  // The mode is kept on the current window, not on a model or the session.
  window->symbolic_dimensions = mode == PRO_DISP_SYMBOLIC;
  S().journal().Add(host::JournalKind::Window,
                    mode == PRO_DISP_SYMBOLIC ? "dimensions shown by their symbols" : "dimensions shown by their values");
  return PRO_TK_NO_ERROR;
}

// Showing a dimension means adding a line of text to the current window's list and to the journal.
// Nothing looks for an earlier entry, so a second call adds the line again. The view and the
// parent are not used.
ProError ProDimensionShow(ProDimension* dimension, ProView /*view*/, ProDimension* /*parent*/, ProAsmcomppath* path) {
  host::Model* m = nullptr;
  const host::Dimension* d = DimensionOf(dimension, &m);
  if (!d) return PRO_TK_BAD_INPUTS;
  host::Window* window = S().CurrentWindow();
  if (!window || !window->model) return PRO_TK_BAD_CONTEXT;
  std::string where;
  // The path is optional; without one the text names only the dimension and its model.
  if (path) {
    ProMdl reached = nullptr;
    // The path has to end at the model that owns the dimension, judged by the model behind the
    // handle it reaches.
    if (ProAsmcomppathMdlGet(path, &reached) != PRO_TK_NO_ERROR || ModelOf(reached) != m)
      return PRO_TK_BAD_INPUTS;  // the path does not lead to the dimension's model
    // Component ids 5 and 12 give " in 5/12".
    for (int i = 0; i < path->table_num; ++i) where += (i ? "/" : " in ") + std::to_string(path->comp_id_table[i]);
  }
  std::string text = d->symbol + " of " + m->DisplayName() + where;
  window->shown_dimensions.push_back(text);
  S().journal().Add(host::JournalKind::Window, "dimension " + text + " shown");
  return PRO_TK_NO_ERROR;
}

ProError ProDimensionFlippedGet(ProDimension* dimension, ProBoolean* flipped) {
  const host::Dimension* d = DimensionOf(dimension);
  if (!d || !flipped) return PRO_TK_BAD_INPUTS;
  *flipped = d->flipped ? PRO_B_TRUE : PRO_B_FALSE;
  return PRO_TK_NO_ERROR;
}

// Asks the same question that makes ProDimensionValueSet answer PRO_TK_BAD_CONTEXT, so a caller
// can find out beforehand whether a value may be set.
ProError ProDimensionIsReldriven(ProDimension* dimension, ProBoolean* is_reldriven) {
  const host::Dimension* d = DimensionOf(dimension);
  if (!d || !is_reldriven) return PRO_TK_BAD_INPUTS;
  *is_reldriven = d->IsRelationDriven() ? PRO_B_TRUE : PRO_B_FALSE;
  return PRO_TK_NO_ERROR;
}
