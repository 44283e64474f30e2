// Runner lock pins at the gate points of a pin-point gated mold: at every point of the
// datum-point feature of each recorded gate point, the hole through the top clamp plate,
// the pin (held by a set screw or by its head) in the sprue system, the hole through the
// runner stripper plate, the point gate (in the gate plate itself, or in the picked insert
// with a sprue hole through the gate plate down to it). The lock-pin part and the set-screw
// part are prepared under their placement names "rlp" and "setscrew" (the pin groups bring
// them into the sprue system as components, one set per point) and take their project names
// again whatever way the placement ends.
#pragma once

#include <string>
#include <vector>

#include "common/dimensions.h"
#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

extern const char* const kLockPinTemplate;  // "component_model\lock_pin\rlp.prt"
extern const char* const kSetScrewTemplate;  // "component_model\screw\setscrew.prt"

// The dialog's values (texts; numbers are read with atof where they are used).
struct LockPinValues {
  CString diameter, head_standard, set_screw_spec;
  CString h, t, sr, alpha, d1, d2, d3, d4, d5, d6, tip, beta;
  CString head_diameter, head_thickness, rsp_hole, r1, d7;
  CString screw_dia, screw_length, screw_value2, screw_value4, screw_value5;
  bool undercut_form2 = false;
};

// The lock-pin data file "component_info\lock_pin\<head standard>\<diameter>.txt": field 1
// of lines 2 to 13 into the head diameter, head thickness, d5, d6, d3, d4, the set screw's
// diameter and length, the runner stripper plate's hole, R1, beta and d7. The set-screw data
// file "component_info\set_screw\<spec>.txt": lines 1 to 5 into the set screw's diameter,
// value 2, length, values 4 and 5. False, the values unchanged, when a name is no single
// path component or the file is missing or empty.
bool ReadLockPinFile(const CString& head_standard, const CString& diameter, LockPinValues* v);
bool ReadSetScrewFile(const CString& spec, LockPinValues* v);

// The pin's length: the top plate distance less the gate plate's thickness, H, (the set
// screw's length,) d5, plus d6. The top plate distance runs from the gate plate's TOP (its
// parting face) to the top clamp plate's BOTTOM (the mold's top face), so that less the gate
// plate it is the room from the runner up to the mold's top, through which the pin reaches.
double LockPinLength(const LockPinValues& v, double top_plate_distance, double plate_thickness, bool set_screw);
// FormatNumber(length, 2) with "." written "_" (45.68 gives "45_68").
CString LockPinLengthText(double length);
// prefix + "_rlp" + diameter + "x" + length text; prefix + "_setscrew_" + spec.
CString LockPinPartName(const CString& prefix, const CString& diameter, const CString& length_text);
CString SetScrewPartName(const CString& prefix, const CString& spec);
// The order number of the pin, a round ejector pin of its head standard and diameter whose
// length is the standard length of that ejector's length series for length + 3 (the
// required length itself, whole, above the series or without one): "Z40/" + d + "x" + n
// for HASCO, "φ" + d + "x" + n otherwise.
CString LockPinOrderNumber(const CString& head_standard, const CString& diameter, double length);
// The dimensions by position: the lock pin's 1 to 8, the set screw's 1 to 5.
PositionRows LockPinRows(const LockPinValues& v, double length);
PositionRows SetScrewRows(const LockPinValues& v);

// A recorded gate point: the component ids from the cavity assembly down to the point's
// model (none for a point of the assembly itself) and the point's name.
struct GatePointPick {
  std::vector<int> path;
  std::string name;
};

// The plate references the dialog read at its opening, and what it measured.
struct LockPinReferences {
  ProAsmcomppath gate_path{}, top_path{}, rsp_path{}, insert_path{};
  ProMdl gate_plate = nullptr, top_plate = nullptr, rsp = nullptr, insert = nullptr;
  ProSelection gate_top = nullptr, gate_bottom = nullptr;
  ProSelection top_top = nullptr, top_bottom = nullptr;
  ProSelection rsp_top = nullptr, rsp_bottom = nullptr;
  ProSelection insert_face = nullptr;
  double plate_thickness = 0, top_plate_distance = 0, insert_face_distance = 0, sprue_hole_diameter = 0;
  void Free();  // every selection freed and emptied
};

struct LockPinRun {
  bool placed = false;  // the parts were prepared and the points visited
  int points = 0;       // points at which the set was placed
  int skipped = 0;      // recorded picks that could not be found again
};

// Places the sets. False (nothing placed, the message area says why) when the pin's length
// is not above 0, a name is no plain model name, a placement name is taken, the lock-pin template is missing, or the
// cavity assembly lacks component 43 or its datum "front".
LockPinRun PlaceRunnerLockPins(ProMdl cavity, const LockPinValues& v, const LockPinReferences& refs,
                               const std::vector<GatePointPick>& picks, bool set_screw, bool gate_in_plate);
