// Parameters of models and of their features, read and written as text.
//
// The owner is a host model item: the model itself (ProMdlToModelitem) for DESCRIPTION and
// the bill-of-materials values, or a feature (ProModelitemInit with the feature's id and
// PRO_FEATURE) for the system's own values on features 1, 3, 5 and 7.
//
// Value types and their text:
//   real     read "%0.2f"                     written from atof
//   string   read as it stands                written as it stands (at most 80 characters)
//   integer  read "%d"                        written from atoi
//   boolean  read "YES" / "NO"                written true for "YES" in any letter case
// A value of exactly one blank reads as "". A parameter keeps its type whatever is written.
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

// The message box that refuses a value holding a forbidden symbol.
extern const char* const kForbiddenSymbolMessage;

// True when the text holds a character of the forbidden set (compared character by
// character, so a multibyte character matches only as a whole).
bool HasForbiddenSymbol(const CString& value);

// The parameter's value as text; "" when the owner has no such parameter, when its value
// cannot be read, or when the name is longer than the host's 31 characters.
CString GetParamValue(const CString& name, ProModelitem* owner);

// Writes the text into an existing parameter, converted to the parameter's type.
// - A value holding a forbidden symbol shows the message box kForbiddenSymbolMessage
//   (OK only) and changes nothing; this check comes first, even for a missing parameter.
// - A parameter that does not exist is left alone: it is not created, and nothing is shown.
// - A string value longer than the host's 80 characters is refused whole, not cut, with the
//   same message box (an existing parameter of string type: it shows after the two above).
// Returns the host status: 0 when the value was written; PRO_TK_BAD_INPUTS for a forbidden
// symbol or a name the host cannot hold; PRO_TK_E_NOT_FOUND for a missing parameter;
// PRO_TK_LINE_TOO_LONG for a string value that does not fit; otherwise the host's refusal.
ProError SetParamValue(const CString& name, const CString& value, ProModelitem* owner);

// Creates the parameter as an empty string parameter when the owner lacks it. Returns 0
// when it exists (of whatever type), else the status of creating it.
ProError EnsureStringParam(const CString& name, ProModelitem* owner);

// A number read from a model as a dialog shows it, with n digits:
// - |v| < 1: v with n significant digits;
// - a whole number (fraction at most 2e-6): "%0.0f" of the whole part with v's sign;
// - otherwise v with n decimals.
// Fixed notation when the first significant digit's exponent e lies in -1 ... k-1 (k the
// significant digits), else "d.ddde-003"; trailing zeros after the point are removed, the
// point itself stays ("13.", "0.", "5.e-002").
CString FormatNumber(double value, int n);
