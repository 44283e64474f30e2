// The design of a built slider read back from its models: the slider assembly's own
// parameters and dimensions, its accessory values (slider_params.h), the slider body's
// dimensions and the angular pin's. The dialog reads it when it opens on a slider to
// redefine, and from a slider assembly the designer picks ("从现有模型中获取数据").
//
// The body and the pin are the parts the build named for the slider's number, looked up
// among the models in session under the current part prefix: a slider of another project
// is not read. Everything is read into the caller's copy of the values and kept only when
// both parts were found, so a failed read leaves the dialog's values and the accessory
// record as they were.
#pragma once

#include "mfc/cstring.h"
#include "slider/slider_record.h"
#include "toolkit/toolkit.h"

struct SliderModelValues {
  SliderDialogValues fields;
  SliderAccessoryValues accessory;
  CString slider_number;  // SL_INDEX
  CString first_pin_loc;  // d20 of the body, "%0.2f"
  CString pin_diameter;   // "Dia" of the pin
};

// Reads the slider into *values (which hold the caller's values to begin with: what a model
// lacks keeps them). `template_pin`: a slider without its own pin part reads the template's
// pin (its opening for a redefinition does, the copy of another slider does not). False,
// after "没找到相关的3D文件" in the message area, when the body or the pin is not found.
bool ReadSliderModel(ProMdl slider, const CString& index, const SliderModelNameSet& names, bool template_pin,
                     SliderModelValues* values);

// The pin type by the pin's SHOULDER, SCREW_HOLE and d0: a shoulder ("1" or "YES") gives
// "带托(Z)" when d0 is above 0.01, else "带托(H)"; no shoulder ("0" or "NO") "直身带丝" with a
// screw hole ("1" or "YES"), else "直身"; any other text leaves `type` as it is.
void ReadPinType(const CString& shoulder, const CString& screw_hole, double d0, CString* type);
