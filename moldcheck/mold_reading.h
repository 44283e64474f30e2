// What a built mold base is, read from the host: the mold-base record it carries and, for
// each of its four sub-assemblies (the cavity and core plate assemblies, the cavity and core
// component assemblies), the components as they stand in the frame of the assembly read (the
// mold's frame: its centre the origin, the parting plane z = 0, the cavity side above),
// each with the box around its outline and the direction of its own z axis.
//
// The assembly read is the project's top assembly or its mold-base assembly (or a template
// of either). The sub-assemblies are found in its tree by their model names: the suffix
// ("cavity_plate") alone or after the part prefix and "_". The record is read from the
// mold-base assembly: the assembly itself when it carries the record (MBTYPE on feature 1),
// else the model PARTPREFIX + "_moldbase.asm" of the assembly's part prefix.
//
// Only active components count, and the reading changes nothing: no model is regenerated,
// no record or setting of the module is left changed.
#pragma once

#include <string>
#include <vector>

#include "mfc/cstring.h"
#include "moldbase/record/moldbase_record.h"
#include "toolkit/toolkit.h"

// A box in the mold's frame, millimetres.
struct MoldBox {
  double min[3] = {0, 0, 0};
  double max[3] = {0, 0, 0};
  double Size(int axis) const { return max[axis] - min[axis]; }
  double Middle(int axis) const { return (min[axis] + max[axis]) / 2; }
};

// A component of a sub-assembly.
struct ReadComponent {
  int id = 0;        // its feature id in the sub-assembly
  CString model;     // the host's name of its model, without extension ("T1_A_PLATE")
  ProMdl handle = nullptr;
  bool hasBox = false;
  MoldBox box;                      // its outline, in the mold's frame
  double axis[3] = {0, 0, 1};       // its own z axis, in the mold's frame
  // Where it stands in the mold's frame, as the toolkit lays a placement out (rows 0 to 2 its
  // axes, row 3 its origin): what carries a box of its model into the mold's frame.
  ProMatrix placement = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

// A sub-assembly: its model, its stored ids (parameters of its feature 7, read when asked)
// and its active components in their order.
struct ReadSubassembly {
  ProMdl model = nullptr;
  CString name;  // the host's name with its extension ("T1_CORE_COMP.ASM"), also when it is not found
  std::vector<int> path;  // the feature ids from the assembly read down to it
  std::vector<ReadComponent> components;

  bool found() const { return model != nullptr; }
  // The component of that feature id, or null.
  const ReadComponent* Find(int id) const;
  // A parameter of feature 7 as text ("" when there is none).
  CString Stored(const CString& parameter) const;
};

// A part placed anywhere in the assembly read outside the mold base's four sub-assemblies
// (an ejector, a slider's member, a screw, a waterline's part, a library component): where
// it stands and how it is turned, in the mold's frame.
struct PlacedComponent {
  std::vector<int> path;  // the feature ids from the assembly read down to it
  CString parent;         // the host's name of the assembly that holds it, with extension
  CString model;          // the host's name of its model, without extension
  ProMdl handle = nullptr;
  bool hasBox = false;
  MoldBox box;                      // its outline, in the mold's frame
  double origin[3] = {0, 0, 0};     // its own origin, in the mold's frame
  double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};  // its own axes
  ProMatrix placement = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // as ReadComponent's
  // How findings name it (PlacedCheck::At), written out when first asked: several families
  // ask of every part.
  mutable std::string at;
};

struct MoldReading {
  CString assembly;  // the host's name of the assembly read ("T1.ASM")
  ProMdl handle = nullptr;  // the assembly read
  CString prefix;    // its PARTPREFIX
  bool hasRecord = false;
  CString recordModel;  // the mold-base assembly the record was read from ("T1_MOLDBASE.ASM")
  MoldBaseRecordType record;
  ReadSubassembly cavityPlates, corePlates, cavityParts, coreParts;
  std::vector<PlacedComponent> placed;  // every part outside the four, in the tree's order
};

// Whether a model's name (as the host gives it, without extension) is `name` alone or
// after a prefix and "_" ("T1_A_PLATE" is named "a_plate"), letter case aside.
bool ModelNamedAs(const CString& model, const CString& name);

// Reads the mold base of an assembly. False, with the reason, when the handle is no
// assembly; a sub-assembly or a record that is not there is left unfound (the check says so).
bool ReadMold(ProMdl assembly, MoldReading* reading, std::string* error);

// The sub-assemblies alone, as ReadMold finds them (no record read): what the build reads
// back of the mold base it left.
void ReadMoldParts(ProMdl assembly, MoldReading* reading);
