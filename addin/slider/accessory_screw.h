// The screws of the slider accessory placers: the values a placer keeps of a screw
// diameter, the screw length it proposes for a plate's thickness, and the sizing of a screw
// part prepared from its template.
//
// The values are kept as the placers number them (m_ScrewValue1 ... m_ScrewValue8), from
// the ten values of the diameter's column of the screw data (numbered from 1, value 1 being
// line 2 of the data file):
//   cap screws (ScrewData.txt):         values 2 to 8 are kept as 1 to 7 (8 stays as it was);
//   flat screws (flatscrew_Data.txt):   values 2 to 6 as 1 to 5, 7 as 7, 8 as 8 (6 stays).
#pragma once

#include "mfc/cstring.h"
#include "toolkit/toolkit.h"

enum class AccessoryScrewKind { Cap, Flat };

// The message box of an OK whose screw has no length.
extern const char* const kNoScrewLengthMessage;

struct AccessoryScrewValues {
  CString value[8];  // value[0] is m_ScrewValue1
  // The kind and diameter the values were read for; nothing read yet when not `loaded`.
  bool loaded = false;
  AccessoryScrewKind kind = AccessoryScrewKind::Cap;
  CString diameter;
  bool LoadedFor(AccessoryScrewKind k, const CString& d) const { return loaded && kind == k && diameter == d; }
};

// Reads the values of the diameter. False, with the values as they were and the message
// area naming the diameter, when the data file holds no complete column of it.
bool LoadAccessoryScrewValues(AccessoryScrewKind kind, const CString& diameter, AccessoryScrewValues* values);

// The length a screw needs through a plate of the thickness t: t + k d for a cap screw,
// t + (k + 1) d - 1 for a flat one, k the engagement factor of the diameter d.
double RequiredAccessoryScrewLength(AccessoryScrewKind kind, double diameter, double thickness);
// The standard length for it: the largest entry of the diameter's length series not above
// it (PickSeriesValue); "" when the series has no entry.
CString PickAccessoryScrewLength(AccessoryScrewKind kind, const CString& diameter, const CString& thickness);

// A screw as a placer prepares it.
struct AccessoryScrew {
  AccessoryScrewKind kind = AccessoryScrewKind::Cap;
  CString diameter;
  CString length;
  AccessoryScrewValues values;
};
// "M" + diameter + "x" + length: the screw's ORD_NUMBER.
CString AccessoryScrewOrderNumber(const AccessoryScrew& screw);

// Sizes a screw part made from its template (a PreparedPart's sizing; the part is regenerated
// by it): a cap screw (screw.prt) as SizeCapScrew does, or, `by_position`, the same values at
// positions 0, 2, 3, 4, 5, 6 and 11 of its dimensions (SetDimValuesAtPositions); a flat screw
// (flat_screw.prt) as SizeFlatScrew does; ORD_NUMBER either way. The values are those the
// placers keep: value 7 the head height, 1 the nominal diameter, 3 the head, 2 the socket,
// 4 the socket depth (value 8 a flat screw's head height). False when the template lacks a
// symbol or a position.
bool SizeAccessoryScrew(ProMdl model, ProDimension* dimensions, const AccessoryScrew& screw, bool by_position);
