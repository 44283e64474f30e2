// Injector-model parameters: a small summary of the mold base kept as parameters of the
// injector-machine part (the part prefix followed by "_injector_machine.prt"), from which
// the later commands (ejector pins, lifters, pillars, return springs, wedges, parting
// locks, runner lock pins, bill of materials) read the few mold-base values they need.
//
// 14 stack parameters live on feature 7 of the part:
//   EJPLATE SPACEBLOCK SUPPORT_PLT THICKNESS_SB THICKNESS_ERP H_SB H_EP H_BP THICKNESS_EP
//   THICKNESS_BP POCKETDPB RP_DIA (from DIA_RP) CLEARANCE_EP CUSTOMER (the project setting)
// 43 layout parameters on feature 1:
//   MBTYPE MBWIDTH MBLENGTH SBLAYOUT PROJECT DESIGNER (project settings) DIA_GPIN GPX1..GPY4
//   DIA_RP RPX1..RPY4 QTY_RP DIA_RP2 RPX5 RPY5 RPX6 RPY6 DIA_SUPPORTPIN SPINX1..SPINY4
//   POCKETX1 POCKETX2 POCKETY1 POCKETY2
// Each is copied as text from the record field of the same name (unless named above); the
// names are fixed because their readers look them up as written here. The part template
// carries them as string parameters; the writers never create one.
#pragma once

#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

constexpr int kInjectorStackFeatureId = 7;
constexpr int kInjectorLayoutFeatureId = 1;

// The parameter names in writing order (14 and 43 of them).
int InjectorStackParamCount();
const char* InjectorStackParamName(int index);  // 0-based
int InjectorLayoutParamCount();
const char* InjectorLayoutParamName(int index);

// Write the stack parameters onto feature 7 and the layout parameters onto feature 1 of
// the part. PRO_TK_E_NOT_FOUND and nothing written when the part has no such feature;
// otherwise 0, or the first refusal of SetParamValue (the other rows are still written).
int WriteInjectorModelStackParams(ProMdl part);
int WriteInjectorModelLayoutParams(ProMdl part);

// The project's injector model, the part prefix + "_injector_machine.prt", retrieved as a
// part (from memory or disk). PRO_TK_E_NOT_FOUND when the prefix cannot make the name of a
// model, otherwise the host's status.
ProError RetrieveInjectorModel(ProMdl* part);
// A stack parameter (feature 7) or a layout parameter (feature 1: PROJECT and DESIGNER among
// them) of the injector model, as GetParamValue gives it ("" when missing).
CString ReadInjectorStackParam(ProMdl part, const char* name);
CString ReadInjectorLayoutParam(ProMdl part, const char* name);

// MBTYPE of feature 1 of the part prefix + "_injector_machine.prt" (retrieved as a part):
// the gate type of the last build, or "" when the part, the feature or the parameter is
// missing.
CString ReadMoldBaseGateType();

// The injector model's stack parameters named in `rows` (feature 7), each into its text (""
// for a missing one). False, writing nothing, when the injector model or its feature 7
// cannot be had (the texts keep what the caller gave them: its defaults).
bool ReadInjectorValues(const std::vector<std::pair<const char*, CString*>>& rows);
