/*
 * Rebuilds the dialog and accessory values of a slider from its models. The slider assembly gives
 * parameters, two dimensions and the accessory sets; the body part and then the pin part, found by
 * name, give the rest. All of it goes into a working copy that replaces the caller's values only
 * at the end, so each early return leaves them untouched. The reading order matters where a later
 * source overrides an earlier one.
 */
#include "slider/slider_model_read.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "common/dimensions.h"
#include "common/messages.h"
#include "common/model_renames.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "common/wide_text.h"
#include "slider/slider_params.h"
#include "slider/slider_symbols.h"

namespace {

// A part of that name in session.
ProMdl InSession(const CString& name) {
  // ProMdlInit only yields a handle for a model already in session and loads nothing from disk. A
  // name that does not fit the wide buffer counts as not found.
  ProName wide;
  ProMdl model = nullptr;
  if (!ToWideBuffer(name.str(), wide, PRO_NAME_SIZE) || ProMdlInit(wide, PRO_MDL_PART, &model) != PRO_TK_NO_ERROR)
    return nullptr;
  return model;
}

// Reads dimensions by symbol into texts: FormatNumber with 2, or "0" below 0.005 where the
// row says so, or "%0.2f". A symbol the model lacks leaves its text.
enum class Form { kNumber, kZeroBelow, kFixed };
// The text is written through the pointer, so its target has to outlive the ReadDims call.
struct DimRow {
  const char* symbol;
  CString* text;
  Form form;
};
// The dimensions are collected once and searched for every row, then the array is freed.
void ReadDims(ProMdl model, const std::vector<DimRow>& rows) {
  ProDimension* dims = nullptr;
  if (CollectDimensions(model, &dims) != PRO_TK_NO_ERROR && !dims) return;
  for (const DimRow& row : rows) {
    double v = 0.0;
    if (GetDimValueBySymbol(dims, row.symbol, &v) != PRO_TK_NO_ERROR) continue;
    // The form decides the text: 12.5 becomes "12.50" with kFixed, and 0.004 becomes "0" with
    // kZeroBelow. That form turns negative values into "0" as well.
    if (row.form == Form::kFixed)
      row.text->Format("%0.2f", v);
    else
      *row.text = row.form == Form::kZeroBelow && v < 0.005 ? CString("0") : FormatNumber(v, 2);
  }
  ProArrayFree(reinterpret_cast<ProArray*>(&dims));
}

}  // namespace

void ReadPinType(const CString& shoulder, const CString& screw_hole, double d0, CString* type) {
  if (shoulder == "1" || shoulder == "YES")
    *type = d0 > 0.01 ? "带托(Z)" : "带托(H)";
  else if (shoulder == "0" || shoulder == "NO")
    *type = screw_hole == "1" || screw_hole == "YES" ? "直身带丝" : "直身";
}

bool ReadSliderModel(ProMdl slider, const CString& index, const SliderModelNameSet& names, bool template_pin,
                     SliderModelValues* values) {
  SliderModelValues v = *values;
  SliderDialogValues& f = v.fields;
  ProModelitem self;
  ProMdlToModelitem(slider, &self);
  GetSliderAccessoryParams(slider, &v.accessory);
  const std::pair<const char*, CString*> params[] = {{"LOCKING_BLOCK", &f.LOCKING_BLOCK}, {"AGP_HOLDER", &f.AGP_HOLDER},
                                                     {"QTY_AGP", &f.QTY_AGP},             {"SL_INDEX", &v.slider_number},
                                                     {"GUIDERAIL_R", &f.GUIDERAIL_R},     {"GUIDERAIL_L", &f.GUIDERAIL_L},
                                                     {"GR_H", &f.GR_H}};
  for (const auto& p : params) *p.second = GetParamValue(p.first, &self);
  // The parameter's text goes through a number, so the dialog gets the same format as for values
  // read from dimensions.
  f.GR_H = FormatNumber(std::atof(f.GR_H), 2);
  namespace st = slider_templates;
  ReadDims(slider, {{st::assembly::kStroke, &f.STROKE, Form::kNumber},
                    {st::assembly::kPlateHeight, &f.SL_SAP_H, Form::kNumber}});
  GetRailFastenerParams(slider, &v.accessory);

  const CString prefix = ProjectSettings.PartPrefix + "_";
  ProMdl body = InSession(prefix + names.Body + "_" + index);
  if (!body) {
    ShowMessage(kNoModelFileMessage);
    return false;
  }
  namespace b = slider_templates::body;
  // The guiding widths GRR_K and GRL_K are taken from the wing dimensions here, because neither
  // accessory parameter set carries them.
  ReadDims(body, {{b::kWidth, &f.SL_W, Form::kNumber},
                  {b::kLength, &f.SL_L, Form::kNumber},
                  {b::kHeight, &f.SL_H1, Form::kZeroBelow},
                  {b::kFlangeHeight, &f.SL_H2, Form::kNumber},
                  {b::kBottomAngle, &f.SL_BOTTOM_ANG, Form::kNumber},
                  {b::kRightWing, &v.accessory.GRR_K, Form::kNumber},
                  {b::kLeftWing, &v.accessory.GRL_K, Form::kNumber},
                  {b::kTaperLocation, &f.SL_TAPER_LOC, Form::kNumber},
                  {b::kFlatHeight, &f.SL_FLAT_H, Form::kZeroBelow},
                  {b::kPinLocation, &f.AGP_LOC, Form::kNumber},
                  {b::kPinAngle, &f.AGP_ANGLE, Form::kNumber},
                  {b::kFirstPin, &f.AGP1_LOC, Form::kFixed},
                  {b::kPinDistance, &f.AGP_DIST, Form::kNumber},
                  {b::kSideAngle, &f.SL_SIDE_ANG, Form::kNumber}});
  // Keeps the two-decimal text of the first pin's location beside the field of the same value.
  v.first_pin_loc = f.AGP1_LOC;
  // A default that stays when SHOULDER holds a text ReadPinType does not know; it has to be set
  // before that call.
  f.AGPIN_TYPE = "带托(Z)";

  ProMdl pin = InSession(prefix + names.Pin + "_" + index);
  if (!pin && template_pin) {
    // A template pin already in session is used before one is retrieved from the template folder.
    pin = InSession("agp_pin");
    if (!pin) pin = RetrieveModel(CString(kSliderTemplateFolder) + "agp_pin.prt", PRO_MDL_PART, true);
  }
  if (!pin) {
    ShowMessage(kNoModelFileMessage);
    return false;
  }
  ProModelitem pin_item;
  ProMdlToModelitem(pin, &pin_item);
  // Stays 0.0 when the pin has no such dimension, and a shouldered pin then reads as "带托(H)".
  double d0 = 0.0;
  ProDimension* dims = nullptr;
  if (CollectDimensions(pin, &dims) == PRO_TK_NO_ERROR || dims) {
    GetDimValueBySymbol(dims, slider_templates::angular_pin::kShoulder.symbol, &d0);
    ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  }
  ReadPinType(GetParamValue("SHOULDER", &pin_item), GetParamValue("SCREW_HOLE", &pin_item), d0, &f.AGPIN_TYPE);
  ReadDims(pin, {{slider_templates::angular_pin::kHeight, &f.AGPIN_H, Form::kNumber},
                 {slider_templates::angular_pin::kDiameter, &f.DIA_AGP, Form::kNumber}});
  v.pin_diameter = f.DIA_AGP;
  *values = std::move(v);
  return true;
}
