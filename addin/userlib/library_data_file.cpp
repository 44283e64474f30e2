/*
 * Converts the library data file between its GBK bytes on disk and a LibraryDataFile in memory.
 * Reading cuts the text into sections with LibrarySection, which counts rows and fetches fields by
 * line and column, and ParseLibraryDataFile gathers them into records without judging their
 * content. Writing goes the other way: LibraryDataFileProblem checks the fields, and only a file
 * without a problem is formatted, encoded and stored. The columns read in ParseLibraryDataFile and
 * the order written by FormatLibraryDataFile mirror each other, so they must change together.
 */
#include "userlib/library_data_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/catalogue_text.h"
#include "toolkit/toolkit.h"
#include "win32/encoding.h"
#include "win32/file_system.h"

const char* const kLibrarySurfaceWord = "面";
const char* const kLibraryAxisWord = "基准轴";
const char* const kLibraryPointWord = "基准点";
const char* const kLibraryCsysWord = "坐标系";

const char* const kLibraryReferenceStart = "Tarnis_Asm_Reference_Data_Start";
const char* const kLibraryReferenceEnd = "Tarnis_Asm_Reference_Data_End";

// The row index is stored in files as the third field of RefSymbol, so moving a row changes the
// meaning of files already written: "1_1_2_0" picks index 2, the align with offset. The placement
// also tests index 3 by its number.
const LibraryConstraint kLibraryConstraints[kLibraryConstraintCount] = {
    {"定向", "PRO_ASM_ORIENT", PRO_ASM_ORIENT, PRO_DATUM_SIDE_NONE, false},
    {"对齐", "PRO_ASM_ALIGN", PRO_ASM_ALIGN, PRO_DATUM_SIDE_YELLOW, false},
    {"对齐偏移", "PRO_ASM_ALIGN_OFF", PRO_ASM_ALIGN_OFF, PRO_DATUM_SIDE_YELLOW, true},
    {"面上点", "PRO_ASM_PNT_ON_SRF", PRO_ASM_PNT_ON_SRF, PRO_DATUM_SIDE_NONE, false},
    {"匹配", "PRO_ASM_MATE", PRO_ASM_MATE, PRO_DATUM_SIDE_YELLOW, false},
    {"匹配偏移", "PRO_ASM_MATE_OFF", PRO_ASM_MATE_OFF, PRO_DATUM_SIDE_YELLOW, true},
    {"线上点", "PRO_ASM_PNT_ON_LINE", PRO_ASM_PNT_ON_LINE, PRO_DATUM_SIDE_NONE, false},
    {"坐标系", "PRO_ASM_CSYS", PRO_ASM_CSYS, PRO_DATUM_SIDE_NONE, false},
    {"", "", PRO_ASM_INSERT, PRO_DATUM_SIDE_NONE, false},
    {"", "", PRO_ASM_TANGENT, PRO_DATUM_SIDE_NONE, false},
};

namespace {

// Markers are found by plain substring search, so a start marker must not occur inside that of
// another section. "CanEdit_" sits right after "Tarnis_Lib_", which keeps a search for section 2
// or 4 from stopping at section 3 or 5.
const char* const kDimensionStart = "Tarnis_Lib_Dimemsion_Data_Start";
const char* const kDimensionEnd = "Tarnis_Lib_Dimemsion_Data_End";
const char* const kEditableStart = "Tarnis_Lib_CanEdit_Dimemsion_Data_Start";
const char* const kEditableEnd = "Tarnis_Lib_CanEdit_Dimemsion_Data_End";
const char* const kInstanceStart = "Tarnis_Lib_Instance_Data_Start";
const char* const kInstanceEnd = "Tarnis_Lib_Instance_Data_End";
const char* const kDefaultStart = "Tarnis_Lib_CanEdit_Instance_Data_Start";
const char* const kDefaultEnd = "Tarnis_Lib_CanEdit_Instance_Data_End";
const char* const kCutQuiltStart = "Tarnis_Lib_CutQuilt_Data_Start";
const char* const kCutQuiltEnd = "Tarnis_Lib_CutQuilt_Data_End";

const char* const kEmptyFieldMessage = "输入的内容不能为空。";
const char* const kSeparatorMessage = "输入的内容不能含有空格、“#”、“^”或换行。";
const char* const kNotGbkMessage = "输入的内容含有数据文件不能保存的字符。";
const char* const kMarkerMessage = "输入的内容不能含有数据文件的段落标记“Tarnis_”。";

// The host's deepest component path.
constexpr int kMaxHostPathIds = PRO_MAX_ASSEM_LEVEL;

// Empty fields are kept, so a field's index equals the number of "_" before it: "1__2" gives "1",
// "" and "2". Even an empty text gives one field.
std::vector<std::string> SplitAtUnderscores(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t mark = text.find('_', start);
    fields.push_back(text.substr(start, mark == std::string::npos ? std::string::npos : mark - start));
    if (mark == std::string::npos) return fields;
    start = mark + 1;
  }
}

// Takes digits only, with no sign or blank, and at most nine of them: 999999999 still fits an int,
// so callers can use atoi without an overflow check.
bool IsNumber(const std::string& field) {
  if (field.empty()) return false;
  for (char c : field)
    if (c < '0' || c > '9') return false;
  return field.size() <= 9;
}

// Undoes the split from one field on: the fields of "0_1_4_2_12_5" joined from 3 give the path
// text "2_12_5".
std::string Joined(const std::vector<std::string>& fields, size_t from) {
  std::string text;
  for (size_t i = from; i < fields.size(); ++i) text += (i > from ? "_" : "") + fields[i];
  return text;
}

void AppendLine(std::string* out, const std::string& line) {
  *out += line;
  *out += "\r\n";
}

// Fields are told apart only by their place in the line, so a missing value must still fill its
// column; without the "-" the values after it would move one column to the left.
std::string ValueOrPlaceholder(const std::vector<CString>& values, size_t i) {
  return i < values.size() && !values[i].IsEmpty() ? values[i].str() : std::string("-");
}

}  // namespace

// ---- paths and reference symbols ----

CString FormatLibraryPath(const std::vector<int>& ids) {
  std::string text = std::to_string(ids.size());
  for (int id : ids) text += "_" + std::to_string(id);
  return CString(text);
}

bool ParseLibraryPath(const CString& text, std::vector<int>* ids) {
  ids->clear();
  const std::string& t = text.str();
  const int count = std::atoi(t.c_str());
  // Tested before the vector is sized by the count. MemberOf in the placement relies on this bound
  // too: it copies the ids into a ProIdTable, which holds PRO_MAX_ASSEM_LEVEL entries, without
  // testing again.
  if (count > kMaxHostPathIds) return false;
  if (count < 1) return true;
  const size_t mark = t.find('_');
  std::vector<int> values(static_cast<size_t>(count));
  ParseIdPath(CString(mark == std::string::npos ? std::string() : t.substr(mark + 1)), count, values.data());
  *ids = values;
  return true;
}

CString FormatLibraryRefSymbol(const LibraryRefSymbol& symbol) {
  // The first digit is 0 for an assembly, the reverse of the flag. A surface (1) mated (4) in
  // member 12 of an assembly gives "0_1_4_1_12"; an axis (2) aligned (1) in a part without path
  // ids gives "1_2_1_0".
  CString text;
  text.Format("%d_%d_%d_", symbol.assembly ? 0 : 1, symbol.kind, symbol.constraint);
  return text + FormatLibraryPath(symbol.path);
}

bool ParseLibraryRefSymbol(const CString& text, LibraryRefSymbol* symbol) {
  const std::vector<std::string> fields = SplitAtUnderscores(text.str());
  if (fields.size() < 4 || !IsNumber(fields[0]) || !IsNumber(fields[1]) || !IsNumber(fields[2])) return false;
  // Filled aside and copied out at the end, so a refused text leaves the caller's symbol
  // unchanged. Kind and constraint are only known to be numbers here; AssembleByLibraryReferences
  // tests their ranges.
  LibraryRefSymbol parsed;
  parsed.assembly = fields[0] == "0";
  parsed.kind = std::atoi(fields[1].c_str());
  parsed.constraint = std::atoi(fields[2].c_str());
  if (parsed.assembly && !ParseLibraryPath(CString(Joined(fields, 3)), &parsed.path)) return false;
  *symbol = parsed;
  return true;
}

// ---- kinds ----

int LibraryKindOfWord(const CString& word) {
  // These numbers are the kind digits inside RefSymbol, and the switches in LibraryFilterOfWord
  // and ItemTypeOfKind use them too, so all three must agree.
  if (word == kLibrarySurfaceWord) return 1;
  if (word == kLibraryAxisWord) return 2;
  if (word == kLibraryPointWord) return 3;
  if (word == kLibraryCsysWord) return 4;
  return 0;
}

const char* LibraryFilterOfWord(const CString& word) {
  switch (LibraryKindOfWord(word)) {
    case 1: return "datum,surface,sldface";
    case 2: return "axis";
    case 3: return "point";
    case 4: return "csys";
    default: return nullptr;
  }
}

// ---- reading ----

LibrarySection::LibrarySection(const CString& text, const char* start_marker, const char* end_marker,
                               bool with_separator)
    : with_separator_(with_separator) {
  const std::string& t = text.str();
  // With the separator, the "^" is part of the searched text and is skipped with it, so the
  // section begins at its header line. Field and HeaderField add one line less in that case.
  const std::string start = std::string(start_marker) + (with_separator ? "^" : "");
  const size_t at = t.find(start);
  if (at == std::string::npos) return;
  present_ = true;
  const size_t from = at + start.size();
  const size_t end = t.find(end_marker, from);
  text_ = CString(t.substr(from, end == std::string::npos ? std::string::npos : end - from));
  // Counts each "#" in the section, not the lines that begin with one, so a "#" within a field
  // would add a row; LibraryFieldProblem therefore refuses it.
  rows_ = CountSubString(text_, "#");
}

CString LibrarySection::Field(int row, int field) const {
  if (!present_) return CString();
  return GetItem(text_, row + (with_separator_ ? 2 : 3), field);
}

CString LibrarySection::HeaderField(int field) const {
  if (!present_) return CString();
  return GetItem(text_, with_separator_ ? 1 : 2, field);
}

LibraryDataFile ParseLibraryDataFile(const CString& text, ReferenceMarker marker) {
  LibraryDataFile file;
  const LibrarySection references(text, kLibraryReferenceStart, kLibraryReferenceEnd,
                                  marker == ReferenceMarker::kWithSeparator);
  for (int k = 0; k < references.Rows(); ++k)
    file.references.push_back({references.Field(k, 2), references.Field(k, 3), references.Field(k, 4),
                               references.Field(k, 5), references.Field(k, 6), references.Field(k, 7)});
  auto dimensions = [&](const char* start, const char* end, std::vector<LibraryDimension>* out) {
    const LibrarySection section(text, start, end);
    for (int k = 0; k < section.Rows(); ++k)
      out->push_back({section.Field(k, 2), section.Field(k, 3), section.Field(k, 4)});
  };
  dimensions(kDimensionStart, kDimensionEnd, &file.dimensions);
  dimensions(kEditableStart, kEditableEnd, &file.editable_dimensions);

  const LibrarySection instances(text, kInstanceStart, kInstanceEnd);
  const LibrarySection defaults(text, kDefaultStart, kDefaultEnd);
  const size_t editable = file.editable_dimensions.size();
  // Rows of sections 4 and 5 are paired by position; the name repeated in section 5 is not
  // compared, so both must list the instances in the same order.
  for (int s = 0; s < instances.Rows(); ++s) {
    LibraryInstance instance{instances.Field(s, 2), instances.Field(s, 3), instances.Field(s, 4), {}, {}};
    // Value j is field j + 5, behind the "#", the two names and the order number: in "# A M1 X7 10
    // 20" value 0 is "10" and value 1 is "20".
    for (size_t j = 0; j < file.dimensions.size(); ++j)
      instance.values.push_back(instances.Field(s, static_cast<int>(j) + 5));
    if (defaults.Present())
      for (size_t j = 0; j < editable; ++j) instance.defaults.push_back(defaults.Field(s, static_cast<int>(j) + 3));
    file.instances.push_back(instance);
  }
  // The single row of a component without instances has no name, so default j moves up from field
  // j + 3 to field j + 2.
  if (instances.Rows() == 0 && defaults.Present())
    for (size_t j = 0; j < editable; ++j) file.defaults.push_back(defaults.Field(0, static_cast<int>(j) + 2));

  const LibrarySection quilts(text, kCutQuiltStart, kCutQuiltEnd);
  for (int k = 0; k < quilts.Rows(); ++k) file.cut_quilts.push_back({quilts.Field(k, 2), quilts.Field(k, 3)});
  return file;
}

bool ReadLibraryDataFile(const CString& path, LibraryDataFile* file, ReferenceMarker marker) {
  const CString text = ReadGbkFileAll(path);
  if (text.IsEmpty()) return false;
  *file = ParseLibraryDataFile(text, marker);
  return true;
}

// ---- checking ----

CString LibraryFieldProblem(const CString& text) {
  const std::string& t = text.str();
  if (t.empty()) return kEmptyFieldMessage;
  // Comparing bytes is enough: in UTF-8 every byte of a multi-byte character is 0x80 or above, so
  // no Chinese character can be taken for a separator.
  for (unsigned char c : t)
    if (c == ' ' || c == '#' || c == '^' || c == '\r' || c == '\n' || c == '\t' || c == '\v' || c == '\f')
      return kSeparatorMessage;
  // The text is turned into GBK and back: a character GBK lacks does not survive, so the result
  // differs from the input.
  if (!win32::IsValidUtf8(t) || win32::GbkToUtf8(win32::Utf8ToGbk(t)) != t) return kNotGbkMessage;
  // A section marker inside a field would start or end a section there.
  if (t.find("Tarnis_") != std::string::npos) return kMarkerMessage;
  return CString();
}

namespace {

// The first problem of the fields, each named "<section> <field>: <problem>".
struct Checker {
  // Once this is set the later calls leave it alone, so LibraryDataFileProblem can run through all
  // its checks without branching and report the first problem in call order.
  CString problem;
  void Field(const char* where, const CString& text) {
    if (!problem.IsEmpty()) return;
    const CString why = LibraryFieldProblem(text);
    if (!why.IsEmpty()) problem = CString(where) + ": " + text + " " + why;
  }
  void Path(const char* where, const CString& text) {
    // Only the leading count is read: 9 passes and 10 is refused, although ParseLibraryPath would
    // read up to PRO_MAX_ASSEM_LEVEL ids.
    if (!problem.IsEmpty()) return;
    const std::vector<std::string> fields = SplitAtUnderscores(text.str());
    if (!fields.empty() && IsNumber(fields[0]) && std::atoi(fields[0].c_str()) > kMaxLibraryPathIds)
      problem = CString(where) + ": " + text + " 组件路径超过9层。";
  }
  void Count(const char* where, size_t have, size_t allowed) {
    // Fewer values than dimensions are accepted, since the writer fills up with "-". More would be
    // dropped, because the writer loops over the dimensions and not over the values.
    if (problem.IsEmpty() && have > allowed) problem = CString(where) + ": 数值个数多于尺寸个数。";
  }
};

}  // namespace

CString LibraryDataFileProblem(const LibraryDataFile& file) {
  Checker check;
  for (const auto& r : file.references) {
    check.Field("RefSymbol", r.symbol);
    const std::vector<std::string> fields = SplitAtUnderscores(r.symbol.str());
    if (fields.size() > 3) check.Path("RefSymbol", CString(Joined(fields, 3)));
    check.Field("RefName", r.name);
    check.Field("ConstraintType", r.constraint_type);
    check.Field("CompSelType", r.comp_kind);
    check.Field("AsmSelType", r.asm_kind);
    check.Field("SelPrompting", r.prompt);
  }
  for (const auto* list : {&file.dimensions, &file.editable_dimensions})
    for (const auto& d : *list) {
      check.Field("DimSymbol", d.symbol);
      check.Path("DimSymbol", d.symbol);
      check.Field("DimName", d.name);
      check.Field("DimPrompting", d.prompt);
    }
  for (const auto& i : file.instances) {
    check.Field("InstanceName", i.name);
    check.Field("ModelName", i.model_name);
    check.Field("OrderNumber", i.order_number);
    check.Count("InstanceName", i.values.size(), file.dimensions.size());
    check.Count("InstanceName", i.defaults.size(), file.editable_dimensions.size());
    // Empty values skip the field check, which would refuse them, because they are written as "-".
    for (const auto& v : i.values)
      if (!v.IsEmpty()) check.Field("DimValue", v);
    for (const auto& v : i.defaults)
      if (!v.IsEmpty()) check.Field("DimValue", v);
  }
  check.Count("CanEdit", file.defaults.size(), file.editable_dimensions.size());
  for (const auto& v : file.defaults)
    if (!v.IsEmpty()) check.Field("DimValue", v);
  for (const auto& q : file.cut_quilts) {
    check.Field("CutQuiltSymbol", q.symbol);
    check.Path("CutQuiltSymbol", q.symbol);
    check.Field("CutQuiltFeatureName", q.feature_name);
  }
  return check.problem;
}

// ---- writing ----

CString FormatLibraryDataFile(const LibraryDataFile& file) {
  // Checks nothing itself: a blank or "#" inside a field would shift columns or add a row on
  // reading, so WriteLibraryDataFile runs LibraryDataFileProblem first.
  std::string out;
  AppendLine(&out, kLibraryReferenceStart);
  AppendLine(&out, "! RefSymbol RefName ConstraintType CompSelType AsmSelType SelPrompting");
  for (const auto& r : file.references)
    AppendLine(&out, "# " + r.symbol.str() + " " + r.name.str() + " " + r.constraint_type.str() + " " +
                         r.comp_kind.str() + " " + r.asm_kind.str() + " " + r.prompt.str());
  AppendLine(&out, kLibraryReferenceEnd);

  auto dimensions = [&](const char* start, const char* end, const std::vector<LibraryDimension>& rows) {
    AppendLine(&out, start);
    AppendLine(&out, "! DimSymbol DimName DimPrompting");
    for (const auto& d : rows) AppendLine(&out, "# " + d.symbol.str() + " " + d.name.str() + " " + d.prompt.str());
    AppendLine(&out, end);
  };
  dimensions(kDimensionStart, kDimensionEnd, file.dimensions);
  dimensions(kEditableStart, kEditableEnd, file.editable_dimensions);

  AppendLine(&out, kInstanceStart);
  std::string header = "! InstanceName ModelName OrderNumber";
  for (const auto& d : file.dimensions) header += " " + d.name.str();
  AppendLine(&out, header);
  for (const auto& i : file.instances) {
    std::string row = "# " + i.name.str() + " " + i.model_name.str() + " " + i.order_number.str();
    // Writes one value for each row of section 2, whatever the instance holds: with three
    // dimensions and the single value "10" the row ends in "10 - -".
    for (size_t j = 0; j < file.dimensions.size(); ++j) row += " " + ValueOrPlaceholder(i.values, j);
    AppendLine(&out, row);
  }
  AppendLine(&out, kInstanceEnd);

  AppendLine(&out, kDefaultStart);
  // Without editable dimensions no row may be written, since even a lone "#" would count as one.
  if (!file.editable_dimensions.empty()) {
    std::string names;
    for (const auto& d : file.editable_dimensions) names += (names.empty() ? "" : " ") + d.name.str();
    AppendLine(&out, "! " + std::string(file.instances.empty() ? "" : "InstanceName ") + names);
    const size_t editable = file.editable_dimensions.size();
    if (file.instances.empty()) {
      std::string row = "#";
      for (size_t j = 0; j < editable; ++j) row += " " + ValueOrPlaceholder(file.defaults, j);
      AppendLine(&out, row);
    }
    for (const auto& i : file.instances) {
      std::string row = "# " + i.name.str();
      for (size_t j = 0; j < editable; ++j) row += " " + ValueOrPlaceholder(i.defaults, j);
      AppendLine(&out, row);
    }
  }
  AppendLine(&out, kDefaultEnd);

  AppendLine(&out, kCutQuiltStart);
  AppendLine(&out, "! CutQuiltSymbol CutQuiltFeatureName ");
  for (const auto& q : file.cut_quilts) AppendLine(&out, "# " + q.symbol.str() + " " + q.feature_name.str());
  AppendLine(&out, kCutQuiltEnd);
  return CString(std::move(out));
}

bool WriteLibraryDataFile(const CString& path, const LibraryDataFile& file, CString* problem) {
  CString why = LibraryDataFileProblem(file);
  if (why.IsEmpty() && !win32::WriteFileBytes(path.str(), win32::Utf8ToGbk(FormatLibraryDataFile(file).str())))
    why = path + ": " + std::strerror(errno);
  // Set on success too, to an empty text, so a message from an earlier call does not linger; the
  // pointer may be null.
  if (problem) *problem = why;
  return why.IsEmpty();
}
