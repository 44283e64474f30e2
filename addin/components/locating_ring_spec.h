// The locating ring's spec: the 16 values of a spec file of the catalogue
// "component_info\locating_ring\<series>\<spec>.txt", the name a saved spec is given, its
// writing, the pictures of the ring types, and the length of the ring's fixing screws.
#pragma once

#include <optional>

#include "mfc/mfc.h"

// Line n of the spec file; the dialog's fields by what they hold.
struct RingSpec {
  CString type;                          // 1: "A" or "B" (flat), "C" (inner step d2), "D" (outer spigot D)
  CString switch1, switch2, switch3;     // 2-4: the ring model's switches ("0" or "1"; 1 the horn hole)
  CString dia, bore, thickness, t1;      // 5-8: Dia, d1, T, T1
  CString pitch_circle, outer, inner;    // 9-11: φP, D, d2
  CString horn_depth, chamfer;           // 12-13: E, C
  CString screws, screw_size;            // 14-15: n, xM
  CString horn;                          // 16: "YES" or "NO"

  CString* Line(int n);  // n from 1 to 16
};

// The descriptions written after each value (line n at index n - 1).
extern const char* const kRingSpecDescriptions[16];

// The file name a spec is saved under: Dia + "x" + T + "(Type_" + type + ").txt", with "Y"
// after the type when the horn-hole text is anything but "NO".
CString RingSpecFileName(const RingSpec& spec);
// The spec file's text: 16 lines, each the value, its description and CR LF.
CString RingSpecText(const RingSpec& spec);
// Reads a spec file (every line of it; lines past the end read ""); false, the spec
// unchanged, when the file is missing or empty.
bool ReadRingSpec(const CString& path, RingSpec* spec);

// The first line (1 to 16) whose value a spec file cannot hold so that it reads back the same
// (an empty value, or one with a blank, a control character or the catalogue text's line
// mark "^"), or 0 when every value can be stored.
int UnstorableRingSpecLine(const RingSpec& spec);

// Saves the spec into the series folder below "component_info\locating_ring\" (made when
// missing): the series and the file name must each be one path component (no "\", "/" or
// ".."), and every value one the file can hold, else it is refused with a message box and
// nothing is written. The file is written whole or not at all. False when nothing was saved
// (said).
bool SaveRingSpec(const CString& series, const RingSpec& spec);

// The pictures of a ring: the type drawing (0 for a type none of A to D) and the bore sketch.
enum class RingPictureEvent { Opening, SpecChosen, HornChoice };
struct RingPictures {
  UINT drawing;
  UINT sketch;
};
RingPictures RingPicturesFor(RingPictureEvent event, const CString& type, bool horn);

// The length the ring's screws need, by its type: A and B T + 0.8 xM; C (T - T1) + 0.8 xM
// when d2 is less than φP, else T + 0.8 xM; D T1 + 0.8 xM; none for another type.
std::optional<double> RequiredRingScrewLength(const RingSpec& spec);
