/*
 * Converts a ring spec between its fields and the catalogue's text form, and derives from the same
 * values the file name, the pictures and the screw length. Reading, writing and checking all reach
 * the fields through RingSpec::Line, so the order of its table is the file format. SaveRingSpec
 * runs its checks first and touches the disk only when they pass.
 */
#include "components/locating_ring_spec.h"

#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/messages.h"
#include "common/project_settings.h"
#include "win32/file_system.h"

const char* const kRingSpecDescriptions[16] = {
    "Type of the Locating Ring(A,B,C,D)", "Locating Ring Type 1", "Locating Ring Type 2", "Locating Ring Type 3",
    "Diamater of the Locating Ring", "Inner Diamater of the Locating Ring", "Thickness of the Locating Ring",
    "Dimension T1", "Dimension P", "Outer Diamater", "Inner Locating Diamater", "Dimension E", "Chamfer",
    "Quantity of the screw", "Diamater of the Screw", "Whether Add the Sharp Y Hole"};

namespace {

constexpr UINT kFlat = 2168, kFlatHorn = 2169, kStep = 2170, kStepHorn = 2171, kSpigot = 2172, kSpigotHorn = 2173;
constexpr UINT kStraightBore = 2174, kConicalBore = 2175;

}  // namespace

// Callers dereference the result and write through it, so their loops must stay within 1 to 16;
// any other number gives null.
CString* RingSpec::Line(int n) {
  CString* lines[16] = {&type,         &switch1, &switch2, &switch3,    &dia,     &bore,    &thickness, &t1,
                        &pitch_circle, &outer,   &inner,   &horn_depth, &chamfer, &screws,  &screw_size, &horn};
  return n >= 1 && n <= 16 ? lines[n - 1] : nullptr;
}

// Dia 100, T 15, type A and horn "YES" give "100x15(Type_AY).txt"; with "NO" the Y is dropped. An
// empty horn text also gets the Y.
CString RingSpecFileName(const RingSpec& s) {
  return s.dia + "x" + s.thickness + "(Type_" + s.type + (s.horn != "NO" ? "Y" : "") + ").txt";
}

CString RingSpecText(const RingSpec& spec) {
  // Line is not const because it hands out writable fields, hence the copy.
  RingSpec copy = spec;
  CString text;
  for (int n = 1; n <= 16; ++n) text += *copy.Line(n) + "  " + kRingSpecDescriptions[n - 1] + "\r\n";
  return text;
}

bool ReadRingSpec(const CString& path, RingSpec* spec) {
  const CString text = ReadFileAll(path);
  if (text.IsEmpty()) return false;
  for (int n = 1; n <= 16; ++n) *spec->Line(n) = GetItem(text, n, 1);
  return true;
}

int UnstorableRingSpecLine(const RingSpec& spec) {
  RingSpec copy = spec;
  for (int n = 1; n <= 16; ++n) {
    const CString& value = *copy.Line(n);
    bool storable = !value.IsEmpty();
    // The byte must be unsigned: as a signed char, the bytes of Chinese text would be negative and
    // fail the test against the blank.
    for (unsigned char c : value.str()) storable = storable && c > ' ' && c != 0x7f && c != '^';
    if (!storable) return n;
  }
  return 0;
}

bool SaveRingSpec(const CString& series, const RingSpec& spec) {
  if (const int line = UnstorableRingSpecLine(spec)) {
    CString text;
    text.Format("第%d行（%s）的数值为空或含有空格，规格未保存", line, kRingSpecDescriptions[line - 1]);
    AfxMessageBox(text, MB_OK);
    return false;
  }
  const CString file = RingSpecFileName(spec);
  // Series and file name are tested apart, since the joined path contains a separator of its own.
  if (!win32::IsSafePathComponent(series.str()) || !win32::IsSafePathComponent(file.str())) {
    AfxMessageBox("标准、Dia、T和类型组成的文件名不能含有\\、/或..：" + series + "\\" + file, MB_OK);
    return false;
  }
  const CString folder = AddInRootFolder + "component_info\\locating_ring\\" + series;
  win32::CreateFolder(folder.str());  // one level; an existing folder is no error
  if (!win32::WriteFileBytes((folder + "\\" + file).str(), RingSpecText(spec).str())) {
    AfxMessageBox("规格文件未能保存：" + series + "\\" + file, MB_OK);
    return false;
  }
  return true;
}

RingPictures RingPicturesFor(RingPictureEvent event, const CString& type, bool horn) {
  const UINT sketch = horn ? kConicalBore : kStraightBore;
  if (type == "A") return {event == RingPictureEvent::SpecChosen ? kFlat : horn ? kFlatHorn : kFlat, sketch};
  if (type == "B") {
    if (event == RingPictureEvent::HornChoice) return {horn ? kFlatHorn : kFlat, sketch};
    return {kFlatHorn, sketch};
  }
  if (type == "C") return {horn ? kStepHorn : kStep, sketch};
  if (type == "D") return {horn ? kSpigotHorn : kSpigot, sketch};
  return {0, sketch};
}

// With T 15, T1 5 and screw size 6, type A needs 15 + 4.8 = 19.8 and type D 5 + 4.8 = 9.8. Type C
// needs 15 - 5 + 4.8 = 14.8 when d2 is below φP, else 19.8. Text that is no number counts as 0.
std::optional<double> RequiredRingScrewLength(const RingSpec& s) {
  const double t = std::atof(s.thickness), t1 = std::atof(s.t1), m = std::atof(s.screw_size);
  if (s.type == "A" || s.type == "B") return t + 0.8 * m;
  if (s.type == "C") return (std::atof(s.inner) < std::atof(s.pitch_circle) ? t - t1 : t) + 0.8 * m;
  if (s.type == "D") return t1 + 0.8 * m;
  return std::nullopt;
}
