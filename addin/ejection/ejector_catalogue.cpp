/*
 * Locates the ejector catalogue's files, reads their values and builds the length and order texts
 * from them. Paths are resolved level by level, from supplier to type to size, and a level that is
 * missing yields an empty string that the deeper levels and the readers pass on as "not found".
 * The EjectorCatalogueValues readers store into shared members and report success through flags,
 * not through their return value. The supplier and type must be set before ReadSizeData, and a
 * sleeve's data must be read before ReadCorePinData, which takes the pin size from it.
 */
#include "ejection/ejector_catalogue.h"

#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "common/series.h"
#include "moldbase/record/catalogue_paths.h"
#include "win32/file_system.h"

// The four type strings are also folder names, because EjectorTypeFolder looks the type up on
// disk. Changing a string changes the folder that is searched.
const char* const kRoundEJP = "RoundEJP";
const char* const kShoulderEJP = "ShoulderEJP";
const char* const kFlatEJP = "FaltEJP";
const char* const kSleeve = "Sleeve";
const char* const kNoCorePinSizeMessage = "内针规格d1不在顶针目录中，请输入目录中的规格。";

namespace {

const char* const kOrderCodeFileName = "order_code.txt";
const char* const kDataFileName = "EjectorData.txt";
const char* const kLengthSeriesFileName = "LengthSeries.txt";

// A folder of the catalogue below `parent`: one path component that is there.
CString ListedFolder(const CString& parent, const CString& name) {
  // The empty-parent test carries a failure down the levels; without it a missing supplier would
  // turn into a path starting at the root, such as "\\Sleeve".
  if (parent.IsEmpty() || !IsSafeName(name)) return CString();
  CString folder = parent + "\\" + name;
  return win32::DirectoryExists(folder.str()) ? folder : CString();
}

CString SizeFolder(const CString& supplier, const CString& type, const CString& sizeText) {
  return ListedFolder(EjectorTypeFolder(supplier, type), SizeFolderName(sizeText));
}

CString InFolder(const CString& folder, const char* file) { return folder.IsEmpty() ? CString() : folder + "\\" + file; }

CString Whole(double value) {
  CString text;
  text.Format("%0.0f", value);
  return text;
}

// HASCO's support lengths: by ordering length, each bound inclusive.
struct Step {
  double upTo;
  int length;
};
// A length of 80 gives 35, 81 gives 50, and anything above 125 gives kHascoShoulderAbove, 75.
const Step kHascoShoulder[] = {{80, 35}, {125, 50}};
const int kHascoShoulderAbove = 75;
const Step kHascoFlat[] = {{63, 30}, {80, 40}, {100, 50}, {125, 60}, {160, 80}, {200, 100}, {250, 125}, {315, 160}};
const int kHascoFlatAbove = 200;

template <size_t N>
int ByTable(const Step (&table)[N], int above, double length) {
  // The first row whose bound is not below the length wins, so the rows must stay in ascending
  // order of upTo.
  for (const Step& s : table)
    if (length <= s.upTo) return s.length;
  return above;
}

CString Number(int value) {
  CString text;
  text.Format("%d", value);
  return text;
}

}  // namespace

bool IsEjectorType(const CString& type) {
  return type == kRoundEJP || type == kShoulderEJP || type == kFlatEJP || type == kSleeve;
}

CString SupplierBaseName(const CString& supplier) {
  // "HASCO_x" gives "HASCO"; a name without an underscore is returned whole.
  const int underscore = supplier.Find('_');
  return underscore < 0 ? supplier : supplier.Left(underscore);
}

bool IsHascoSupplier(const CString& supplier) { return SupplierBaseName(supplier) == "HASCO"; }

// Folder names carry an underscore for the decimal point: "2.5" becomes "2_5".
CString SizeFolderName(const CString& sizeText) {
  CString folder = sizeText;
  folder.Replace('.', '_');
  return folder;
}

// Nothing is put between the two parts, so AddInRootFolder must end with a separator.
CString EjectorCatalogueFolder() { return AddInRootFolder + "component_info\\ejector_pins"; }

bool IsEjectorSupplier(const CString& supplier) {
  return !ListedFolder(EjectorCatalogueFolder(), supplier).IsEmpty();
}

CString EjectorTypeFolder(const CString& supplier, const CString& type) {
  if (!IsEjectorType(type)) return CString();
  return ListedFolder(ListedFolder(EjectorCatalogueFolder(), supplier), type);
}

bool IsEjectorSize(const CString& supplier, const CString& type, const CString& sizeText) {
  return !SizeFolder(supplier, type, sizeText).IsEmpty();
}

// A non-empty result shows that the size folder exists, not that the file does.
CString EjectorDataFile(const CString& supplier, const CString& type, const CString& sizeText) {
  return InFolder(SizeFolder(supplier, type, sizeText), kDataFileName);
}

CString EjectorLengthSeriesFile(const CString& supplier, const CString& type, const CString& sizeText) {
  return InFolder(SizeFolder(supplier, type, sizeText), kLengthSeriesFileName);
}

// The order code lies in the type folder, one level above the sizes, so all sizes of a type share
// it.
CString EjectorOrderCodeFile(const CString& supplier, const CString& type) {
  return InFolder(EjectorTypeFolder(supplier, type), kOrderCodeFileName);
}

bool ReadOrderCodeLine(const CString& path, CString* line) {
  // Emptied first so that a failed read leaves no earlier template behind.
  line->Empty();
  std::string text;
  if (path.IsEmpty() || !win32::ReadTextFile(path.str(), text)) return false;
  const auto lines = win32::SplitLines(text);
  if (lines.empty()) return false;
  *line = CString(lines.front());
  // Trimming comes before the test, so a first line of blanks counts as a failure.
  line->TrimRight();
  return !line->IsEmpty();
}

CString DefineOrderingLength(const CString& seriesFile, double required) {
  return PickSeriesValueOrRequired(seriesFile, required);
}

CString RedefineOrderingLength(const CString& seriesFile, double required, CString* seriesMax) {
  CString length = PickSeriesValue(seriesFile, required);
  *seriesMax = GetSeriesMax(seriesFile);
  // When the series ends below the required length, that length itself is used, as a whole number:
  // a maximum of 300 and a required 350 give "350". An empty maximum reads as 0, so a positive
  // requirement is then kept too.
  if (std::atof(*seriesMax) < required) length = Whole(required);
  return length;
}

bool SupportLength(const CString& type, const CString& supplier, double orderingLength, double shoulderScale,
                   CString* text) {
  const bool hasco = IsHascoSupplier(supplier);
  if (type == kShoulderEJP) {
    if (hasco) {
      *text = Number(ByTable(kHascoShoulder, kHascoShoulderAbove, orderingLength));
    } else {
      // An orderingLength of 100 and a scale of 0.5 give "50". The scale is infinite when
      // ShoulderScaleOf finds no usable digit, and the text is then left empty.
      const double support = orderingLength * shoulderScale;
      *text = std::isfinite(support) && std::isfinite(shoulderScale) ? Whole(support) : CString();
    }
    return true;
  }
  if (type == kFlatEJP) {
    *text = hasco ? Number(ByTable(kHascoFlat, kHascoFlatAbove, orderingLength)) : Whole(orderingLength * 0.5);
    return true;
  }
  // Round pins and sleeves have no support length; *text is not touched.
  return false;
}

double ShoulderScaleOf(const CString& sizeText) {
  // Only the last character counts, and atof needs the terminator after it.
  const char last[2] = {sizeText.IsEmpty() ? '\0' : sizeText[sizeText.GetLength() - 1], '\0'};
  const double digit = std::atof(last);
  // A size ending in 2 gives 0.5 and one ending in 5 gives 0.2. A final 0, a non-digit or an empty
  // text gives HUGE_VAL, which SupportLength tests for.
  return digit == 0.0 ? HUGE_VAL : 1.0 / digit;
}

CString ClearanceText(double clearance) { return "顶出避空长度S=" + Whole(clearance) + " mm"; }

namespace {
// The placeholder words each kind replaces, in order.
struct Replacement {
  const char* word;
  // A pointer to member lets the constant tables name a field before any values exist.
  CString OrderNumberValues::*value;
};
using V = OrderNumberValues;
const Replacement kRoundWords[] = {{"外径", &V::outer}, {"总长", &V::total}};
const Replacement kShoulderWords[] = {{"外径", &V::outer}, {"总长", &V::total}, {"小径", &V::small}, {"托长", &V::support}};
const Replacement kFlatWords[] = {
    {"宽", &V::width}, {"厚", &V::thickness}, {"总长", &V::total}, {"外径", &V::outer}, {"托长", &V::support}};
const Replacement kSleeveWords[] = {{"总长", &V::total}, {"外径", &V::outer}, {"小径", &V::small}};

template <size_t N>
CString Replaced(CString number, const Replacement (&words)[N], const OrderNumberValues& values) {
  // Each replacement works on the result of the one before, so the table order matters if an
  // inserted value contains a later word. An empty value removes its word.
  for (const Replacement& r : words) number.Replace(r.word, values.*r.value);
  return number;
}
}  // namespace

CString ComposeOrderNumber(const CString& templateLine, const CString& type, const OrderNumberValues& v) {
  if (type == kRoundEJP) return Replaced(templateLine, kRoundWords, v);
  if (type == kShoulderEJP) return Replaced(templateLine, kShoulderWords, v);
  if (type == kFlatEJP) return Replaced(templateLine, kFlatWords, v);
  if (type == kSleeve) return Replaced(templateLine, kSleeveWords, v);
  return templateLine;
}

// A core pin is ordered as a round pin, whose words use only the outer and total values.
CString ComposeCorePinOrderNumber(const CString& roundTemplate, const CString& size, const CString& total) {
  OrderNumberValues values;
  values.outer = size;
  values.total = total;
  return ComposeOrderNumber(roundTemplate, kRoundEJP, values);
}

bool AntiRotationCode(const CString& choice, double* code) {
  if (choice == "NO") *code = 0.0;
  else if (choice == "Type1") *code = 0.1;
  else if (choice == "Type2") *code = 0.2;
  else return false;
  return true;
}

CString AntiRotationOf(double code) {
  // The limits lie halfway between the codes 0, 0.1 and 0.2, so a code slightly off through
  // rounding, such as 0.0999, still gives "Type1".
  if (code <= 0.05) return "NO";
  if (code <= 0.15) return "Type1";
  return "Type2";
}

// ---------------------------------------------------------------------------------------
// The readers.

bool EjectorCatalogueValues::ReadLines(const CString& dataFile, std::initializer_list<CString*> lines, bool* flag) {
  const CString text = dataFile.IsEmpty() ? CString() : ReadFileAll(dataFile);
  *flag = !text.IsEmpty();
  int line = 0;
  for (CString* value : lines) {
    // Counted before the null test, so a skipped entry still uses up its line and later targets
    // stay aligned.
    ++line;
    if (!value) continue;  // a line this reader does not take
    *value = *flag ? GetItem(text, line, 1) : CString();
  }
  return *flag;
}

int EjectorCatalogueValues::ReadRoundPinData(const CString& dataFile) {
  ReadLines(dataFile, {&m_strCatValue1, &m_strCatValue2, &m_strCatValue3, &m_strCatValue4, &FittedLength(), &m_strAD,
                       &m_strBD, &m_strCD, &m_strCatValue5},
            &m_bCatalogueRead);
  return 0;
}

int EjectorCatalogueValues::ReadShoulderPinData(const CString& dataFile) {
  ReadLines(dataFile, {&m_strCatValue6, &m_strCatValue1, &m_strCatValue2, &m_strCatValue3, &m_strCatValue4,
                       &FittedLength(), &m_strAD, &m_strBD, &m_strCD},
            &m_bCatalogueRead);
  return 0;
}

int EjectorCatalogueValues::ReadSleeveData(const CString& dataFile) {
  ReadLines(dataFile, {&m_strCatValue1, &m_strCatValue6, &m_strCatValue2, &m_strCatValue3, &m_strCatValue4,
                       &FittedLength(), &m_strAD, &m_strBD, &m_strCD, &m_strCatValue5},
            &m_bCatalogueRead);
  return 0;
}

int EjectorCatalogueValues::ReadFlatPinData(const CString& dataFile) {
  ReadLines(dataFile, {&m_strCatValue1, &m_strA, &m_strB, &m_strCatValue2, &m_strCatValue3, &m_strCatValue4,
                       &FittedLength(), &m_strAD, &m_strBD, &m_strCD},
            &m_bCatalogueRead);
  return 0;
}

int EjectorCatalogueValues::ReadSleevePinData(const CString& dataFile) {
  ReadLines(dataFile, {nullptr, &m_strPinCatValue2, &m_strPinCatValue3, &m_strPinCatValue4}, &m_bPinCatalogueRead);
  return 0;
}

int EjectorCatalogueValues::ReadOrderCodeTemplate(const CString& type) {
  m_bOrderCodeRead = ReadOrderCodeLine(EjectorOrderCodeFile(m_strSupplier, type), &m_strOrderCodeTemplate);
  return 0;
}

void EjectorCatalogueValues::ClearCatalogueValues() {
  // The supplier, type and size are emptied too, so they must be set again before the next
  // ReadSizeData.
  for (CString* v : {&m_strSupplier, &m_strEjectorType, &m_strSpec, &m_strCatValue1, &m_strCatValue2, &m_strCatValue3,
                     &m_strCatValue4, &m_strCatValue5, &m_strCatValue6, &m_strPinCatValue2, &m_strPinCatValue3,
                     &m_strPinCatValue4, &m_strAD, &m_strBD, &m_strCD, &m_strA, &m_strB, &m_strSmallL, &m_strTotalLength,
                     &m_strPinTotalLength, &m_strClearanceText, &m_strOrderCodeTemplate})
    v->Empty();
  m_dShoulderScale = 0.0;
  m_bCatalogueRead = m_bPinCatalogueRead = m_bOrderCodeRead = false;
}

void EjectorCatalogueValues::ReadSizeData(const CString& sizeText) {
  const CString file = EjectorDataFile(m_strSupplier, m_strEjectorType, sizeText);
  if (m_strEjectorType == kRoundEJP) ReadRoundPinData(file);
  else if (m_strEjectorType == kShoulderEJP) ReadShoulderPinData(file);
  else if (m_strEjectorType == kFlatEJP) ReadFlatPinData(file);
  else if (m_strEjectorType == kSleeve) ReadSleeveData(file);
  else m_bCatalogueRead = false;
}

void EjectorCatalogueValues::ReadCorePinData() {
  // The size is looked up among the same supplier's round pins. If it is not there, the path is
  // empty, the pin values are emptied and m_bPinCatalogueRead is false.
  ReadSleevePinData(EjectorDataFile(m_strSupplier, kRoundEJP, m_strCatValue6));
}
