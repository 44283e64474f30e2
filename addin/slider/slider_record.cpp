#include "slider/slider_record.h"

#include <cstring>

#include "common/catalogue_text.h"
#include "win32/file_system.h"

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be private to this source file. kSliderDesignFolder ends without a
// backslash, the catalogue and template folders with one, so code that joins a file name adds a
// separator only to the first.
const char* const kSliderDefaultsFile = "component_info\\slider\\slider_a.txt";
const char* const kSliderDesignFolder = "component_info\\slider\\UserDFSlider";
const char* const kSliderCatalogueFolder = "component_info\\slider\\";
const char* const kSliderTemplateFolder = "component_model\\slider_type_A\\";

// The read, write and format functions below take their structs as arguments, so a design can be
// loaded into spare structs without disturbing this record.
SliderAccessoryValues SliderAccessoryRecord;
SliderDesignState SliderDesign;

namespace {

const SliderFieldRow kRows[kSliderFieldCount] = {
    {"SL_L", "Length of the Slider", &SliderDialogValues::SL_L, nullptr},  // 1
    {"SL_W", "Width of the Slider", &SliderDialogValues::SL_W, nullptr},  // 2
    {"SL_H1", "Heigh 1 of the Slider", &SliderDialogValues::SL_H1, nullptr},  // 3
    {"SL_H2", "Heigh 2 of the Slider", &SliderDialogValues::SL_H2, nullptr},  // 4
    {"STROKE", "Stroke of the Slider", &SliderDialogValues::STROKE, nullptr},  // 5
    {"QTY_AGP", "Quantity of the Angular Pins", &SliderDialogValues::QTY_AGP, nullptr},  // 6
    {"DIA_AGP", "Diameter of the Angular Pins", &SliderDialogValues::DIA_AGP, nullptr},  // 7
    {"AGP_ANGLE", "Angle of the Angular Pins", &SliderDialogValues::AGP_ANGLE, nullptr},  // 8
    {"SL_TAPER_LOC", "Location of the Taper surface", &SliderDialogValues::SL_TAPER_LOC, nullptr},  // 9
    {"AGP_LOC", "Location of the Angular Pins", &SliderDialogValues::AGP_LOC, nullptr},  // 10
    {"SL_FLAT_H", "Heigh of the flat surface", &SliderDialogValues::SL_FLAT_H, nullptr},  // 11
    {"SL_SAP_H", "Heigh Location of the SAP", &SliderDialogValues::SL_SAP_H, nullptr},  // 12
    {"AGP1_LOC", "Location of the No1 Angular Pin", &SliderDialogValues::AGP1_LOC, nullptr},  // 13
    {"AGP_DIST", "Dist between the Angular Pins", &SliderDialogValues::AGP_DIST, nullptr},  // 14
    {"SL_BOTTOM_ANG", "Angle of the Botton surface", &SliderDialogValues::SL_BOTTOM_ANG, nullptr},  // 15
    {"SL_SIDE_ANG", "Angle of the Side surfaces", &SliderDialogValues::SL_SIDE_ANG, nullptr},  // 16
    {"GUIDERAIL_L", "Whether Add  the Left Guide Rail", &SliderDialogValues::GUIDERAIL_L, nullptr},  // 17
    {"GUIDERAIL_R", "Whether Add  the Right Guide Rail", &SliderDialogValues::GUIDERAIL_R, nullptr},  // 18
    {"LOCKING_BLOCK", "Whether Add  the Locking Block", &SliderDialogValues::LOCKING_BLOCK, nullptr},  // 19
    {"AGP_HOLDER", "Whether Add  AGP Holder", &SliderDialogValues::AGP_HOLDER, nullptr},  // 20
    {"AGPIN_TYPE", "Type of the Angular Pins", &SliderDialogValues::AGPIN_TYPE, nullptr},  // 21
    {"AGPIN_H", "Heigh of the Angular Pins", &SliderDialogValues::AGPIN_H, nullptr},  // 22
    {"AGPH_TYPE", "AGP Holder  type 1", nullptr, &SliderAccessoryValues::AGPH_TYPE},  // 23
    {"AGPH_TYP", "AGP Holder  type 2", nullptr, &SliderAccessoryValues::AGPH_TYP},  // 24
    {"AGPH_L", "Length of the AGP Holder", nullptr, &SliderAccessoryValues::AGPH_L},  // 25
    {"AGPH_W", "Width of the AGP Holder", nullptr, &SliderAccessoryValues::AGPH_W},  // 26
    {"AGPH_H1", "Heigh 1 of the AGP Holder", nullptr, &SliderAccessoryValues::AGPH_H1},  // 27
    {"AGPH_H", "Heigh of the AGP Holder", nullptr, &SliderAccessoryValues::AGPH_H},  // 28
    {"AGPH_E", "Location of the AGP in the Holder", nullptr, &SliderAccessoryValues::AGPH_E},  // 29
    {"AGPH_F", "Location of the Locking Surface in Holder", nullptr, &SliderAccessoryValues::AGPH_F},  // 30
    {"AGPH_N", "Quantity of Screw in the Holder", nullptr, &SliderAccessoryValues::AGPH_N},  // 31
    {"AGPH_M", "Size of Screw in the Holder", nullptr, &SliderAccessoryValues::AGPH_M},  // 32
    {"AGPH_A1", "Location of Screw Hole 1 in X Dir", nullptr, &SliderAccessoryValues::AGPH_A1},  // 33
    {"AGPH_B1", "Location of Screw Hole 1 in Y Dir", nullptr, &SliderAccessoryValues::AGPH_B1},  // 34
    {"AGPH_A2", "Location of Screw Hole 2 in X Dir", nullptr, &SliderAccessoryValues::AGPH_A2},  // 35
    {"AGPH_B2", "Location of Screw Hole 2 in Y Dir", nullptr, &SliderAccessoryValues::AGPH_B2},  // 36
    {"AGPH_A3", "Location of Screw Hole 3 in X Dir", nullptr, &SliderAccessoryValues::AGPH_A3},  // 37
    {"AGPH_B3", "Location of Screw Hole 3 in Y Dir", nullptr, &SliderAccessoryValues::AGPH_B3},  // 38
    {"AGPH_A4", "Location of Screw Hole 4 in X Dir", nullptr, &SliderAccessoryValues::AGPH_A4},  // 39
    {"AGPH_B4", "Location of Screw Hole 4 in Y Dir", nullptr, &SliderAccessoryValues::AGPH_B4},  // 40
    {"AGPH_C1", "Size of the Chamfer 1 in the Holder", nullptr, &SliderAccessoryValues::AGPH_C1},  // 41
    {"AGPH_C2", "Size of the Chamfer 2 in the Holder", nullptr, &SliderAccessoryValues::AGPH_C2},  // 42
    {"AGPH_C3", "Size of the Chamfer 3 in the Holder", nullptr, &SliderAccessoryValues::AGPH_C3},  // 43
    {"AGPH_C4", "Size of the Chamfer 4 in the Holder", nullptr, &SliderAccessoryValues::AGPH_C4},  // 44
    {"AGPH_ANG1", "Size of the Angle 1 in the Holder", nullptr, &SliderAccessoryValues::AGPH_ANG1},  // 45
    {"AGPH_ANG2", "Size of the Angle 2 in the Holder", nullptr, &SliderAccessoryValues::AGPH_ANG2},  // 46
    {"LB_TYPE", "Type of the Locking Block", nullptr, &SliderAccessoryValues::LB_TYPE},  // 47
    {"LB_L", "Length of the Locking Block", nullptr, &SliderAccessoryValues::LB_L},  // 48
    {"LB_W", "Width of the Locking Block", nullptr, &SliderAccessoryValues::LB_W},  // 49
    {"LB_W1", "Width 1 of the Locking Block", nullptr, &SliderAccessoryValues::LB_W1},  // 50
    {"LB_H", "Heigh of the Locking Block", nullptr, &SliderAccessoryValues::LB_H},  // 51
    {"LB_H1", "Heigh 1 of the Locking Block", nullptr, &SliderAccessoryValues::LB_H1},  // 52
    {"LB_H2", "Heigh 2 of the Locking Block", nullptr, &SliderAccessoryValues::LB_H2},  // 53
    {"LB_ANGLE", "Angle 1 of the Locking Block", nullptr, &SliderAccessoryValues::LB_ANGLE},  // 54
    {"LB_ANGLE1", "Angle 2 of the Locking Block", nullptr, &SliderAccessoryValues::LB_ANGLE1},  // 55
    {"LB_F", "Dimension F of the Locking Block", nullptr, &SliderAccessoryValues::LB_F},  // 56
    {"LB_M", "Size of the Locking Block Screw", nullptr, &SliderAccessoryValues::LB_M},  // 57
    {"LB_N", "Quantity of the Locking Block Screw", nullptr, &SliderAccessoryValues::LB_N},  // 58
    {"LB_B", "Location of the Locking Block Screw in X Dir", nullptr, &SliderAccessoryValues::LB_B},  // 59
    {"LB_A", "Location of the Locking Block Screw in Y Dir", nullptr, &SliderAccessoryValues::LB_A},  // 60
    {"LB_C1", "Size of the Chamfer 1 in Locking Block", nullptr, &SliderAccessoryValues::LB_C1},  // 61
    {"LB_C2", "Size of the Chamfer 2 in Locking Block", nullptr, &SliderAccessoryValues::LB_C2},  // 62
    {"LB_C3", "Size of the Chamfer 3 in Locking Block", nullptr, &SliderAccessoryValues::LB_C3},  // 63
    {"LB_C4", "Size of the Chamfer 4 in Locking Block", nullptr, &SliderAccessoryValues::LB_C4},  // 64
    {"GRL_W", "Width of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_W},  // 65
    {"GRL_H", "Heigh of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_H},  // 66
    {"GRL_L", "Length of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_L},  // 67
    {"GRL_K", "Guiding Width of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_K},  // 68
    {"GRLBIKONGQ", "Clearance Type in front of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRLBIKONGQ},  // 69
    {"GRLBIKONGH", "Clearance Type in back of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRLBIKONGH},  // 70
    {"GRL_DOWELPIN", "Whether Add Dowel Pin in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_DOWELPIN},  // 71
    {"GRL_D", "Diameter of Dowel Pin in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_D},  // 72
    {"GRL_E1", "Location of Dowel Pin 1 in X Dir", nullptr, &SliderAccessoryValues::GRL_E1},  // 73
    {"GRL_F1", "Location of Dowel Pin 1 in Y Dir", nullptr, &SliderAccessoryValues::GRL_F1},  // 74
    {"GRL_E2", "Location of Dowel Pin 2 in X Dir", nullptr, &SliderAccessoryValues::GRL_E2},  // 75
    {"GRL_F2", "Location of Dowel Pin 2 in Y Dir", nullptr, &SliderAccessoryValues::GRL_F2},  // 76
    {"GRL_L2", "Length of Dowel Pin in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_L2},  // 77
    {"GRL_M", "Diameter of Screw in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_M},  // 78
    {"SCREWL_GRL", "Length of Screw in Left Guide Rail", nullptr, &SliderAccessoryValues::SCREWL_GRL},  // 79
    {"GRL_N", "Quantity of Screw in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_N},  // 80
    {"GRL_A1", "Location of Screw 1 in X Dir", nullptr, &SliderAccessoryValues::GRL_A1},  // 81
    {"GRL_B1", "Location of Screw 1 in Y Dir", nullptr, &SliderAccessoryValues::GRL_B1},  // 82
    {"GRL_A2", "Location of Screw 2 in X Dir", nullptr, &SliderAccessoryValues::GRL_A2},  // 83
    {"GRL_B2", "Location of Screw 2 in Y Dir", nullptr, &SliderAccessoryValues::GRL_B2},  // 84
    {"GRL_A3", "Location of Screw 3 in X Dir", nullptr, &SliderAccessoryValues::GRL_A3},  // 85
    {"GRL_B3", "Location of Screw 3 in Y Dir", nullptr, &SliderAccessoryValues::GRL_B3},  // 86
    {"GRL_R1", "Size of R1 in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_R1},  // 87
    {"GRL_R2", "Size of R2 in Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_R2},  // 88
    {"GRL_DRW", "Add drawing of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_DRW},  // 89
    {"GRL_TYPE", "Type of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_TYPE},  // 90
    {"GRL_H1", "Dimension H1 of the Left Guide Rail", nullptr, &SliderAccessoryValues::GRL_H1},  // 91
    {"GRR_W", "Width of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_W},  // 92
    {"GRR_H", "Heigh of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_H},  // 93
    {"GRR_L", "Length of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_L},  // 94
    {"GRR_K", "Guiding Width of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_K},  // 95
    {"GRRBIKONGQ", "Clearance Type in front of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRRBIKONGQ},  // 96
    {"GRRBIKONGH", "Clearance Type in back of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRRBIKONGH},  // 97
    {"GRRDOWELPIN", "Whether Add Dowel Pin in Right Guide Rail", nullptr, &SliderAccessoryValues::GRRDOWELPIN},  // 98
    {"GRR_D", "Diameter of Dowel Pin in Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_D},  // 99
    {"GRR_E1", "Location of Dowel Pin 1 in X Dir", nullptr, &SliderAccessoryValues::GRR_E1},  // 100
    {"GRR_F1", "Location of Dowel Pin 1 in Y Dir", nullptr, &SliderAccessoryValues::GRR_F1},  // 101
    {"GRR_E2", "Location of Dowel Pin 2 in X Dir", nullptr, &SliderAccessoryValues::GRR_E2},  // 102
    {"GRR_F2", "Location of Dowel Pin 2 in Y Dir", nullptr, &SliderAccessoryValues::GRR_F2},  // 103
    {"GRR_L2", "Length of Dowel Pin in Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_L2},  // 104
    {"GRR_M", "Diameter of Screw in Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_M},  // 105
    {"SCREWL_GRR", "Length of Screw in Right Guide Rail", nullptr, &SliderAccessoryValues::SCREWL_GRR},  // 106
    {"GRR_N", "Quantity of Screw in Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_N},  // 107
    {"GRR_A1", "Location of Screw 1 in X Dir", nullptr, &SliderAccessoryValues::GRR_A1},  // 108
    {"GRR_B1", "Location of Screw 1 in Y Dir", nullptr, &SliderAccessoryValues::GRR_B1},  // 109
    {"GRR_A2", "Location of Screw 2 in X Dir", nullptr, &SliderAccessoryValues::GRR_A2},  // 110
    {"GRR_B2", "Location of Screw 2 in Y Dir", nullptr, &SliderAccessoryValues::GRR_B2},  // 111
    {"GRR_A3", "Location of Screw 3 in X Dir", nullptr, &SliderAccessoryValues::GRR_A3},  // 112
    {"GRR_B3", "Location of Screw 3 in Y Dir", nullptr, &SliderAccessoryValues::GRR_B3},  // 113
    {"GRR_R1", "Size of R1 in Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_R1},  // 114
    {"GRR_R2", "Size of R2 in Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_R2},  // 115
    {"GRR_DRW", "Add drawing of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_DRW},  // 116
    {"GRR_TYPE", "Type of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_TYPE},  // 117
    {"GRR_H1", "Dimension H1 of the Right Guide Rail", nullptr, &SliderAccessoryValues::GRR_H1},  // 118
    {"GR_H", "Heigh1 of the Right and Left Guide Rail", &SliderDialogValues::GR_H, nullptr},  // 119
    {"LB_J", "Dimension J of the Locking Block", nullptr, &SliderAccessoryValues::LB_J},  // 120
    {"LB_K", "Dimension K of the Locking Block", nullptr, &SliderAccessoryValues::LB_K},  // 121
};

}  // namespace

// Assigning fresh temporaries resets each member, including ones added later, to its default;
// GuideRailSide becomes 0, the right rail. The load and save paths are emptied too, so a caller
// sets them after this call, not before.
void ResetSliderDesign() {
  SliderAccessoryRecord = SliderAccessoryValues();
  SliderDesign = SliderDesignState();
}

const SliderFieldRow& SliderFieldRowAt(int line) { return kRows[line - 1]; }

CString& SliderFieldAt(int line, SliderDialogValues& dialog, SliderAccessoryValues& accessory) {
  const SliderFieldRow& row = SliderFieldRowAt(line);
  return row.dialog ? dialog.*row.dialog : accessory.*row.accessory;
}

// The same choice for callers that hold const structs, as the formatter and the check do; a change
// to the rule above has to be made here as well.
const CString& SliderFieldAt(int line, const SliderDialogValues& dialog, const SliderAccessoryValues& accessory) {
  const SliderFieldRow& row = SliderFieldRowAt(line);
  return row.dialog ? dialog.*row.dialog : accessory.*row.accessory;
}

int SliderFieldLine(const char* name) {
  for (int line = 1; line <= kSliderFieldCount; ++line)
    if (std::strcmp(kRows[line - 1].name, name) == 0) return line;
  return 0;
}

// Does no checking of its own, so the values should have passed SliderParamFileProblem first. An
// empty STROKE would give the line "  Stroke of the Slider", whose first word, "Stroke", would be
// read back as the value.
CString FormatSliderParamFile(const SliderDialogValues& dialog, const SliderAccessoryValues& accessory) {
  std::string text;
  for (int line = 1; line <= kSliderFieldCount; ++line) {
    text += SliderFieldAt(line, dialog, accessory).str();
    text += "  ";
    text += kRows[line - 1].description;
    text += "\r\n";
  }
  return CString(std::move(text));
}

namespace {
// The three bytes are U+FEFF in UTF-8. compare looks at no more than the first three bytes, and a
// shorter value, the empty one included, simply compares unequal, so no length test is needed.
bool StartsWithByteOrderMark(const CString& value) { return value.str().compare(0, 3, "\xEF\xBB\xBF") == 0; }
}  // namespace

bool IsOneWordValue(const CString& value) {
  return !value.IsEmpty() && value.str().find_first_of(" \t^\r\n") == std::string::npos &&
         !StartsWithByteOrderMark(value);
}

// Stops at the first bad line, so a design with several bad values has them reported one at a
// time, as each is corrected.
CString SliderParamFileProblem(const SliderDialogValues& dialog, const SliderAccessoryValues& accessory) {
  for (int line = 1; line <= kSliderFieldCount; ++line) {
    const CString& value = SliderFieldAt(line, dialog, accessory);
    if (!IsOneWordValue(value)) {
      // The cases mirror IsOneWordValue: once an empty value and a byte-order mark are ruled out,
      // only a blank, a tab, "^" or a line end can have failed it. A new condition there needs its
      // own text here, or it would be reported as the last case.
      const char* why = value.IsEmpty()                  ? "为空"
                        : StartsWithByteOrderMark(value) ? "以字节顺序标记（U+FEFF）开头"
                                                         : "中有空白、“^”或换行";
      CString problem;
      // An empty STROKE gives "第 5 行 STROKE 的值为空".
      problem.Format("第 %d 行 %s 的值%s", line, kRows[line - 1].name, why);
      return problem;
    }
  }
  return CString();
}

// problem must not be null, as it is assigned on each call; it comes back empty on success, so a
// caller need not clear it first.
bool WriteSliderParamFile(const CString& path, const SliderDialogValues& dialog,
                          const SliderAccessoryValues& accessory, CString* problem) {
  *problem = SliderParamFileProblem(dialog, accessory);
  if (!problem->IsEmpty()) return false;
  // The empty path is tested first, so the || skips the write for it; SliderSavePath is empty
  // after a cancelled save dialog. The text is formatted only once both the values and the path
  // have passed.
  if (path.IsEmpty() || !win32::WriteFileBytes(path.str(), FormatSliderParamFile(dialog, accessory).str())) {
    *problem = "文件不能写入：" + path;
    return false;
  }
  return true;
}

bool ReadSliderParamFile(const CString& path, SliderDialogValues* dialog, SliderAccessoryValues* accessory) {
  const CString text = ReadFileAll(path);
  // Leaving before the loop keeps the caller's current values when nothing could be read; an empty
  // file and a failed read look the same from here.
  if (text.IsEmpty()) return false;
  for (int line = 1; line <= kSliderFieldCount; ++line)
    SliderFieldAt(line, *dialog, *accessory) = GetItem(text, line, 1);
  return true;
}
