// Toolkit functions on models, model items, parameters and dimensions.
#pragma once

#include "toolkit/types.h"

ProError ProMdlCurrentGet(ProMdl* model);
ProError ProMdlTypeGet(ProMdl model, ProMdlType* type);
ProError ProMdlNameGet(ProMdl model, ProName name);
// A model by name (with an optional folder and extension): see host::Session::RetrieveModel.
ProError ProMdlRetrieve(const wchar_t* name, ProMdlType type, ProMdl* model);
// A model already in session.
ProError ProMdlInit(const wchar_t* name, ProMdlType type, ProMdl* model);
// Shows the model in the current window; a null model shows the window's current object
// (PRO_TK_BAD_CONTEXT when the window shows none).
ProError ProMdlDisplay(ProMdl model);
ProError ProMdlSave(ProMdl model);

// Where a model lives: its name, its type as the file extension's letters in upper case
// ("PRT", "ASM", "DRW", "MFG", "FRM") and the folder it was retrieved from (the working
// folder for a model made in session).
typedef struct {
  ProName name;
  ProName type;
  ProPath path;
} ProMdldata;
ProError ProMdlDataGet(ProMdl model, ProMdldata* data);
// Writes the model's file (and those of the models below or shown by it) into the folder of
// data->path without changing what the session holds. A path that is empty or only blanks
// means the working folder; a relative path is taken from the working folder. A folder
// that does not exist gives PRO_TK_INVALID_DIR.
ProError ProMdlBackup(ProMdl model, ProMdldata* data);
ProError ProMdlRename(ProMdl model, const wchar_t* new_name);
ProError ProMdlErase(ProMdl model);
ProError ProMdlToModelitem(ProMdl model, ProModelitem* item);
ProError ProSolidRegenerate(ProSolid solid, int flags);

ProError ProModelitemInit(ProMdl owner, int id, ProType type, ProModelitem* item);
ProError ProModelitemNameGet(ProModelitem* item, ProName name);
ProError ProModelitemNameSet(ProModelitem* item, const wchar_t* name);
ProError ProModelitemByNameInit(ProMdl owner, ProType type, const wchar_t* name, ProModelitem* item);
ProError ProModelitemMdlGet(ProModelitem* item, ProMdl* model);

// Parameters, on a model or on a model item (a feature).
typedef enum : int { PRO_PARM_MODEL = 0, PRO_PARM_ITEM = 1 } ProParamfrom;
typedef struct {
  ProParamfrom type;
  ProMdl model;        // PRO_PARM_MODEL
  ProModelitem item;   // PRO_PARM_ITEM
} ProParamowner;
typedef struct {
  ProType type;
  ProName id;
  ProParamowner owner;
} ProParameter;
typedef enum : int {
  PRO_PARAM_DOUBLE = 50,
  PRO_PARAM_STRING = 51,
  PRO_PARAM_INTEGER = 52,
  PRO_PARAM_BOOLEAN = 53,
  PRO_PARAM_VOID = 57,
} ProParamvalueType;
typedef struct {
  ProParamvalueType type;
  union {
    double d_val;
    int i_val;
    short l_val;
    ProLine s_val;
  } value;
} ProParamvalue;

ProError ProParameterInit(ProModelitem* owner, const wchar_t* name, ProParameter* param);
ProError ProParameterCreate(ProModelitem* owner, const wchar_t* name, ProParamvalue* value, ProParameter* param);
ProError ProParameterValueGet(ProParameter* param, ProParamvalue* value);
ProError ProParameterValueSet(ProParameter* param, ProParamvalue* value);

// Dimensions.
typedef ProError (*ProDimensionVisitAction)(ProDimension* dimension, ProError filter_status, ProAppData data);
typedef ProError (*ProDimensionFilterAction)(ProDimension* dimension, ProAppData data);
ProError ProSolidDimensionVisit(ProSolid solid, ProBoolean refdim, ProDimensionVisitAction action,
                                ProDimensionFilterAction filter, ProAppData data);
ProError ProDimensionSymbolGet(ProDimension* dimension, ProName symbol);
ProError ProDimensionValueGet(ProDimension* dimension, double* value);
ProError ProDimensionValueSet(ProDimension* dimension, double value);
ProError ProDimensionIsReldriven(ProDimension* dimension, ProBoolean* is_reldriven);
// Which way a length points now: PRO_B_TRUE when a negative value turned it against the
// direction its model was made with (ProDimensionValueGet gives the size, never negative).
// A query of this host beside ProDimensionValueGet: the add-in's signed positions rest on it.
ProError ProDimensionFlippedGet(ProDimension* dimension, ProBoolean* flipped);


// Dimensions on screen. The display mode says how the current window labels dimensions (by
// their values or by their symbols, "d12"); ProDimensionShow shows one dimension in the
// current window, of a model reached through the path from the window's model (a null path:
// the dimension's own model, which must then be the window's model or a component of it).
// The host records both on the current window (host::Window) and in the journal. The view
// and the parent dimension are accepted and not used: this host has one view and no
// dimensions of drawings.
typedef enum : int { PRO_DISP_NUMERIC = 0, PRO_DISP_SYMBOLIC = 1 } ProDisplaymode;
typedef struct ProViewHandle* ProView;
ProError ProDisplaymodeSet(ProDisplaymode mode);
ProError ProDimensionShow(ProDimension* dimension, ProView view, ProDimension* parent, ProAsmcomppath* path);
