// The insert wedges' catalogue and what a wedge's choices make of it: the wedge data file
// of a section and length, the mold-base values the preview draws, the models' project
// names, the pocket template of a side and direction, and the sizes of the wedge part, its
// screw and its spring washer.
//
// Wedge catalogue, below the add-in's root folder: "component_info\wedge\" holds one folder
// per section ("20x25"), each section one file per length ("50.txt"), 21 values, one a line
// (field 1): 1 the width across the pocket edge, 2 the height, 3 the length, 4 "YES" for a
// chamfered end, 5 the chamfer, 6 the screw size (a column of the screw and spring-washer
// data), 7 the screw length, 8 to 12 and 14 to 20 sizes of the part (14 in tenths), 13
// unused, 21 "YES" for a stock part.
#pragma once

#include <string>
#include <vector>

#include "common/dimensions.h"
#include "common/model_naming.h"  // IsPlainModelName: the names the wedges are given
#include "mfc/cstring.h"

constexpr int kWedgeDataLines = 21;

// Field 1 of lines 1 to 21 of a wedge data file.
struct WedgeData {
  CString line[kWedgeDataLines + 1];  // line[1] ... line[21]; line[0] unused
  const CString& Line(int n) const;   // "" outside 1 to 21
  double Value(int n) const;          // atof of the line
};

// The file of a section and length file name (both names as on disk).
CString WedgeDataFile(const CString& section, const CString& length_file);
// The wedge data of a catalogue text (ReadFileAll's form): field 1 of lines 1 to 21 (a line
// past the file's end reads ""). False, *data unchanged, for an empty text.
bool ParseWedgeData(const CString& text, WedgeData* data);
// The file of the section and length file read into *data; false, *data unchanged, when a
// name is no single path component or the file is missing or empty.
bool ReadWedgeData(const CString& section, const CString& length_file, WedgeData* data);

// The screw values the wedge needs of the screw data of a size: lines 3, 4, 5, 6 and 9
// (nominal diameter, socket size, head diameter, socket depth, head height). False, the
// values unchanged, when the screw data lack the size or its column stops short.
bool ReadWedgeScrewValues(const CString& size, CString values[5]);
// The spring washer's lines 3 to 6 (inner and outer diameter, thickness, section width).
bool ReadWedgeWasherValues(const CString& size, CString values[4]);

// The mold-base values the preview draws, read from the project's injector model: the 41
// layout values of its feature 1 and EJPLATE, SPACEBLOCK of its feature 7, by name.
class MoldBaseView {
 public:
  static const std::vector<const char*>& Names();
  // Empties every value, then reads them; false (all empty) when the injector model cannot
  // be retrieved.
  bool Read();
  CString Get(const char* name) const;
  void Set(const char* name, const CString& value);
  void Clear();

 private:
  std::vector<CString> values_ = std::vector<CString>(Names().size());
};

// What the names and sizes of one OK depend on.
struct WedgeChoice {
  CString prefix;      // the part prefix
  CString model_word;  // line 24 of the model-name configuration ("wedge")
  CString section;     // the section folder
  CString length;      // the wedge length as shown
  bool washers = false;
  bool cavity = true;
  bool horizontal = true;
};
// prefix + "_" + word + ["_w"] + section + "x" + length: the wedge part and assembly.
CString WedgeModelName(const WedgeChoice& choice);
// prefix + "_spring_washer" + size.
CString WedgeWasherName(const CString& prefix, const CString& size);
// "wedge_" + ["w"] + ("cv" | "cr") + "_" + ("x" | "y").
CString WedgePocketTemplate(const WedgeChoice& choice);
// The assembly template and its placement name: "wedge_w" with washers, else "wedge".
const char* WedgeAssemblyName(bool washers);

// The wedge part's dimensions by position, in the order they are set (0, 21, 1, 3, 4 ...),
// from the data, the length, the screw values (lines 3, 4, 5, 6, 9) and, with washers, the
// washer values (lines 3 to 6).
PositionRows WedgePartRows(const WedgeData& data, const CString& length, const CString screw[5],
                           const CString washer[4], bool washers);
// The spring washer's: 1 the size, 2 to 5 the washer values.
PositionRows WedgeWasherRows(const CString& size, const CString washer[4]);
// STORE and DRW of the wedge part: "v" and "no" for a stock part (line 21 "YES"), else " "
// and "2".
std::pair<CString, CString> WedgeStoreAndDrawing(const WedgeData& data);
