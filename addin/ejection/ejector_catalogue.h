// The ejector catalogue: "component_info\ejector_pins\" + supplier + "\" + type + "\" holds
// the type's order-code template ("order_code.txt", its first line the supplier's order
// number with placeholder words where the size values go) and one folder per standard size
// with its data file ("EjectorData.txt", one value per line as field 1) and its length
// series ("LengthSeries.txt"). A size folder is the size text as the size tree shows it with
// every "." written "_"; a sleeve's line 2 names its core pin, a round pin of the same
// supplier.
//
// What the two ejector dialogs share: the kinds, the supplier base name and its HASCO rules,
// the paths (built only from names the catalogue folder lists, since suppliers, kinds and
// sizes come from an editable combo box and from model parameters), the working values and
// their readers, the ordering lengths, the support length and clearance text, the order
// numbers and the anti-rotation code stored in a dimension of the ejector models.
#pragma once

#include "mfc/mfc.h"

// The kinds, named by their catalogue folders everywhere (the "FaltEJP" spelling is the
// catalogue's).
extern const char* const kRoundEJP;     // "RoundEJP"
extern const char* const kShoulderEJP;  // "ShoulderEJP"
extern const char* const kFlatEJP;      // "FaltEJP"
extern const char* const kSleeve;       // "Sleeve"
bool IsEjectorType(const CString& type);

// The part of a supplier folder's name before its first "_" (the whole name without one);
// the base name "HASCO", compared exactly, selects HASCO's support-length rules.
CString SupplierBaseName(const CString& supplier);
bool IsHascoSupplier(const CString& supplier);

// The size folder of a shown size text: every "." becomes "_".
CString SizeFolderName(const CString& sizeText);

// Paths below AddInRootFolder + "component_info\ejector_pins". Each piece must be one path
// component and a folder the catalogue holds; otherwise the path is "", which every reader
// takes for a missing file.
CString EjectorCatalogueFolder();  // without the trailing "\"
bool IsEjectorSupplier(const CString& supplier);
CString EjectorTypeFolder(const CString& supplier, const CString& type);
bool IsEjectorSize(const CString& supplier, const CString& type, const CString& sizeText);
CString EjectorDataFile(const CString& supplier, const CString& type, const CString& sizeText);
CString EjectorLengthSeriesFile(const CString& supplier, const CString& type, const CString& sizeText);
CString EjectorOrderCodeFile(const CString& supplier, const CString& type);

// The refusal of a sleeve's core pin size (its "d1" field) that the supplier's round pins
// do not list.
extern const char* const kNoCorePinSizeMessage;

// The first line of a file, trailing white space removed; false (and "") when the file
// cannot be read or its first line is empty.
bool ReadOrderCodeLine(const CString& path, CString* line);

// Ordering lengths from a length series.
// The definition: the first standard length above the required one, the last one when none
// is, the required length itself ("%0.0f") above the series; "" without a series.
CString DefineOrderingLength(const CString& seriesFile, double required);
// The redefinition: the largest standard length not above the required one (the first
// when all are above), the required length itself ("%0.0f") when the series' last entry is
// below it; a missing series counts as below. *seriesMax gets the last entry.
CString RedefineOrderingLength(const CString& seriesFile, double required, CString* seriesMax);

// The support length ("托长") of shoulder and flat pins for an ordering length: HASCO's
// tables, else the length times the shoulder factor (shoulder pins) or a half (flat pins),
// "%0.0f". False for the kinds that have none (round pins, sleeves). A factor that gives no
// finite length (a size text ending in "0" or a letter) gives "".
bool SupportLength(const CString& type, const CString& supplier, double orderingLength, double shoulderScale,
                   CString* text);
// The support-length factor of a shoulder pin of another maker than HASCO: one over the last
// character of the size text read as a number (infinite for "0" or a letter).
double ShoulderScaleOf(const CString& sizeText);
// "顶出避空长度S=" + S ("%0.0f") + " mm".
CString ClearanceText(double clearance);

// The values an order number is composed of; each placeholder word of the template is
// replaced, every occurrence, by its value as written, in the kind's order:
//   RoundEJP     外径 总长
//   ShoulderEJP  外径 总长 小径 托长
//   FaltEJP      宽 厚 总长 外径 托长
//   Sleeve       总长 外径 小径
// A kind outside the four replaces nothing.
struct OrderNumberValues {
  CString outer;      // 外径
  CString total;      // 总长
  CString small;      // 小径
  CString support;    // 托长
  CString width;      // 宽
  CString thickness;  // 厚
};
CString ComposeOrderNumber(const CString& templateLine, const CString& type, const OrderNumberValues& values);
// A sleeve's core pin: the round pin template with 外径 and 总长.
CString ComposeCorePinOrderNumber(const CString& roundTemplate, const CString& size, const CString& total);

// The anti-rotation choice "NO", "Type1" or "Type2" as the ejector models store it in a
// dimension: 0, 0.1, 0.2; false for any other text. Read back: up to 0.05 "NO", up to 0.15
// "Type1", above "Type2".
bool AntiRotationCode(const CString& choice, double* code);
CString AntiRotationOf(double code);

// The catalogue values both ejector dialogs work on, and the readers that fill them from a
// size's data file (lines as the catalogue lays them out per kind). A reader that cannot
// read its file empties the values it fills and answers false, so that no value of another
// size stays behind under the new choice; the dialogs then refuse to build.
class EjectorCatalogueValues {
 public:
  virtual ~EjectorCatalogueValues() = default;

  CString m_strSupplier;     // supplier folder
  CString m_strEjectorType;  // kind folder
  CString m_strSpec;         // size text (edit 2398)
  CString m_strCatValue1, m_strCatValue2, m_strCatValue3, m_strCatValue4, m_strCatValue5, m_strCatValue6;
  CString m_strPinCatValue2, m_strPinCatValue3, m_strPinCatValue4;  // a sleeve's core pin
  CString m_strAD, m_strBD, m_strCD;
  CString m_strA, m_strB, m_strSmallL;
  double m_dShoulderScale = 0.0;
  CString m_strTotalLength, m_strPinTotalLength;
  CString m_strClearanceText;
  CString m_strOrderCodeTemplate;
  // Whether the chosen size's data file, its core pin's and the last order-code template
  // were read.
  bool m_bCatalogueRead = false;
  bool m_bPinCatalogueRead = false;
  bool m_bOrderCodeRead = false;

  // Lines 1-9 (round, shoulder) or 1-10 (sleeve, flat) of a data file; lines 2-4 of the
  // core pin's round-pin file. Always 0 as the dialogs call them; the outcome is in the
  // flags above.
  int ReadRoundPinData(const CString& dataFile);
  int ReadShoulderPinData(const CString& dataFile);
  int ReadSleeveData(const CString& dataFile);
  int ReadFlatPinData(const CString& dataFile);
  int ReadSleevePinData(const CString& dataFile);
  // The kind's order-code template of m_strSupplier into m_strOrderCodeTemplate; emptied
  // when it cannot be read.
  int ReadOrderCodeTemplate(const CString& type);
  // Every value above emptied (the fitted length is the dialog's own), the flags cleared.
  void ClearCatalogueValues();
  // The reader of m_strEjectorType for the data file of a size.
  void ReadSizeData(const CString& sizeText);
  // A sleeve's core pin data: "RoundEJP" of the same supplier, size m_strCatValue6.
  void ReadCorePinData();

 protected:
  // The member the fitted length "LL" goes to: m_strLL in the definition dialog, m_strL in
  // the redefinition dialog.
  virtual CString& FittedLength() = 0;

 private:
  bool ReadLines(const CString& dataFile, std::initializer_list<CString*> lines, bool* flag);
};
