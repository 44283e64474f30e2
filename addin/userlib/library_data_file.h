// The library data file of a user-library component ("<name>.dat" beside "<name>.bmp" and
// the model "<name>.prt" or "<name>.asm" in a group folder below "component_model\Library").
// It says how the component is assembled (its references), which dimensions change per
// instance and which the operator may edit at placement, its instances with model name and
// order number, and the features that carry its cutting quilts.
//
// Six sections, always all six and in this order, each a start marker line, a header line
// ("! " and the field names), its rows ("# " and the fields, single blanks between them) and
// an end marker line; every line ends with CR LF. The marker word is spelt "Dimemsion", as
// the files in use spell it.
//
//   1 references          # RefSymbol RefName ConstraintType CompSelType AsmSelType SelPrompting
//   2 instance dimensions # DimSymbol DimName DimPrompting
//   3 editable dimensions # DimSymbol DimName DimPrompting
//   4 instances           # InstanceName ModelName OrderNumber, then one value per section 2 row
//   5 editable defaults   # [InstanceName] then one value per section 3 row; markers only
//                           when section 3 is empty, one row without a name when section 4 is
//   6 cutting quilts      # CutQuiltSymbol CutQuiltFeatureName
//
// The file is an exchange file: it is edited by hand (the dimension values are written "-"
// and filled in later) and copied between installations whose readers match its Chinese
// selection-kind words byte for byte, so it is written in GBK, the one file of the system
// that is not UTF-8. Reading takes it as GBK, and as UTF-8 only when it starts with a UTF-8
// byte-order mark or is not GBK: a GBK file whose bytes happen to make UTF-8 as well reads as
// the GBK the definer wrote.
//
// Reading follows the catalogue-text rules (catalogue_text.h): the whole file with "^" after
// each line; a section is what follows the first occurrence of its start marker up to the
// first occurrence of its end marker after it (the rest of the file when the end marker is
// missing; no rows when the start marker is missing); its row count is its number of "#";
// a value is a blank-separated field of a line, runs of blanks counting as one.
#pragma once

#include <vector>

#include "mfc/cstring.h"

// ---- the component path text ----
//
// A path of component ids written as text: the number of ids, then "_" and each id, from the
// top model down ("0" for the model itself, "2_12_5" two levels down). The count is read as
// one character by older readers, so a written path holds at most 9 ids.
constexpr int kMaxLibraryPathIds = 9;
CString FormatLibraryPath(const std::vector<int>& ids);
// The ids of a path text: its "_"-separated fields, the first being the count n; fewer
// fields than n repeat the last one (as ParseIdPath reads them). False for a text whose count
// is not a number from 0 to 25 (the deepest path a host holds).
bool ParseLibraryPath(const CString& text, std::vector<int>* ids);

// ---- reference identity (RefSymbol) ----
//
// "<a>_<kind>_<constraint>_<path>": a is 0 when the defined component is an assembly and 1
// for a part; kind 1 surface or datum plane, 2 axis, 3 datum point, 4 coordinate system; the
// constraint index of kLibraryConstraints; the component path text of the model that holds
// the reference. Read by splitting at "_", which gives the fields older readers take from
// character positions 1, 3, 5 and 7 for every file the definer writes.
struct LibraryRefSymbol {
  bool assembly = false;
  int kind = 0;
  int constraint = 0;
  std::vector<int> path;
};
CString FormatLibraryRefSymbol(const LibraryRefSymbol& symbol);
// False when the text has fewer than four fields or a field that is no number; the path is
// not looked at for a part (its references lie in the part itself).
bool ParseLibraryRefSymbol(const CString& text, LibraryRefSymbol* symbol);

// ---- the constraints and the selection-kind words ----

// The reference kinds, as the file names them ("面", "基准轴", "基准点", "坐标系").
extern const char* const kLibrarySurfaceWord;
extern const char* const kLibraryAxisWord;
extern const char* const kLibraryPointWord;
extern const char* const kLibraryCsysWord;

// The kind digit of RefSymbol for a kind word (1 to 4), 0 for any other text; and back.
int LibraryKindOfWord(const CString& word);
// The selection filter a prompt for that kind word uses: "datum,surface,sldface", "axis",
// "point", "csys"; null for any other word.
const char* LibraryFilterOfWord(const CString& word);

struct LibraryConstraint {
  const char* item;        // the definer's choice: "定向", "对齐" ...
  const char* type_name;   // ConstraintType: "PRO_ASM_ORIENT" ...
  int host_type;           // ProAsmcompConstrType
  int datum_side;          // given with both references
  bool offset;             // the placement asks for an offset
};
// Indexes 0 to 7 as the definer offers them (in the order its sorted combo box shows the
// items), then 8 insert and 9 tangent, which only a hand-written file can hold.
constexpr int kLibraryConstraintCount = 10;
extern const LibraryConstraint kLibraryConstraints[kLibraryConstraintCount];

// ---- the file ----

extern const char* const kLibraryReferenceStart;  // "Tarnis_Asm_Reference_Data_Start"
extern const char* const kLibraryReferenceEnd;

struct LibraryReference {
  CString symbol;          // RefSymbol
  CString name;            // RefName: the reference's name in the component
  CString constraint_type; // "PRO_ASM_MATE" ...
  CString comp_kind;       // CompSelType
  CString asm_kind;        // AsmSelType: what the operator picks in the assembly
  CString prompt;          // SelPrompting
};

struct LibraryDimension {
  CString symbol;  // DimSymbol: path text of the member that holds it
  CString name;    // DimName: "d12"
  CString prompt;  // DimPrompting
};

struct LibraryInstance {
  CString name;          // InstanceName
  CString model_name;    // ModelName, without extension
  CString order_number;  // OrderNumber
  std::vector<CString> values;    // one per instance dimension ("-" until filled in)
  std::vector<CString> defaults;  // one per editable dimension (section 5)
};

struct LibraryCutQuilt {
  CString symbol;        // CutQuiltSymbol: path text of the member that holds the feature
  CString feature_name;  // CutQuiltFeatureName: the first feature of the quilt
};

struct LibraryDataFile {
  std::vector<LibraryReference> references;           // section 1
  std::vector<LibraryDimension> dimensions;           // section 2
  std::vector<LibraryDimension> editable_dimensions;  // section 3
  std::vector<LibraryInstance> instances;             // sections 4 and 5
  std::vector<CString> defaults;                      // section 5 of a component without instances
  std::vector<LibraryCutQuilt> cut_quilts;            // section 6
};

// One section of a file's text (as ReadFileAll gives it). The start marker is searched
// alone, or together with the "^" that ends its line (with_separator): searched alone, line
// 1 of the section is the rest of the marker line (empty), line 2 the header and row k (from
// 0) line k + 3; with the separator the header is line 1 and row k line k + 2.
class LibrarySection {
 public:
  LibrarySection(const CString& text, const char* start_marker, const char* end_marker, bool with_separator = false);
  bool Present() const { return present_; }
  const CString& Text() const { return text_; }
  // The number of "#" in the section.
  int Rows() const { return rows_; }
  // Field f (from 1) of row k (from 0) and of the header line.
  CString Field(int row, int field) const;
  CString HeaderField(int field) const;

 private:
  CString text_;
  bool present_ = false;
  bool with_separator_ = false;
  int rows_ = 0;
};

// Which search of the reference section's start marker a reader makes (the other sections
// are always searched by their marker alone): the browser searches the marker alone, the
// placement with its line's "^". They read the same rows from every file whose marker
// stands on a line of its own.
enum class ReferenceMarker { kAlone, kWithSeparator };

// The file's content read by the rules above. Section 4 values are read at the positions
// of section 2 rows (as many as section 2 has rows); section 5 defaults, when section 4 has
// rows, from the line of each instance (row s of section 5 for instance s), else from its
// single row. A value past the end of a line reads as GetItem reads it.
LibraryDataFile ParseLibraryDataFile(const CString& text, ReferenceMarker marker = ReferenceMarker::kAlone);
// The file read from disk (GBK converted, or UTF-8 as above); false when it cannot be read or
// is empty.
bool ReadLibraryDataFile(const CString& path, LibraryDataFile* file,
                         ReferenceMarker marker = ReferenceMarker::kAlone);

// Why a typed or picked text cannot stand as a field of the file: "" when it can. Refused are
// an empty text, a blank or other white space, "#", "^", a line end, a character that GBK
// cannot hold, and "Tarnis_", with which every section marker begins.
CString LibraryFieldProblem(const CString& text);
// Why the file cannot be written so that it reads back the same: a field with a problem
// (LibraryFieldProblem, naming the field), a path text of more than 9 ids, or rows of
// unequal length; "" when it can.
CString LibraryDataFileProblem(const LibraryDataFile& file);

// The file's text (UTF-8, CR LF after every line). A value a row lacks is written "-".
CString FormatLibraryDataFile(const LibraryDataFile& file);
// Writes the file in GBK at the path, whole, through a temporary file moved into place (an
// older file is replaced only when the new one is complete). False with the reason, and
// nothing written, when the content has a problem or the file cannot be written.
bool WriteLibraryDataFile(const CString& path, const LibraryDataFile& file, CString* problem);
