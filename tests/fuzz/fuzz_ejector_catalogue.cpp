// The ejector catalogue's files (addin/ejection/ejector_catalogue.h): any file reads as a
// size's data file of each kind, as an order-code template and as a length series; the
// order-code line is one line, and a template without a placeholder word stays as it is.
#include "common/catalogue_text.h"
#include "ejection/ejector_catalogue.h"
#include "fuzz_support.h"

namespace {

class Values : public EjectorCatalogueValues {
 protected:
  CString& FittedLength() override { return fitted_; }

 private:
  CString fitted_;
};

bool HasPlaceholder(const CString& line) {
  for (const char* word : {"外径", "总长", "小径", "托长", "宽", "厚"})
    if (line.Find(word) >= 0) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString path(fuzz::WriteInput("ejector.txt", fuzz::Text(data, size)));
  const bool has_text = !ReadFileAll(path).IsEmpty();
  Values values;
  values.ReadRoundPinData(path);
  values.ReadShoulderPinData(path);
  values.ReadFlatPinData(path);
  values.ReadSleevePinData(path);
  values.ReadSleeveData(path);
  FUZZ_CHECK(values.m_bCatalogueRead == has_text && values.m_bPinCatalogueRead == has_text,
             "a data file with text is read");

  CString line;
  if (ReadOrderCodeLine(path, &line)) {
    // A bare CR is no line end of a catalogue text (as for CStdioFile): only LF ends the line.
    FUZZ_CHECK(line.Find('\n') < 0, "an order-code line is one line");
    OrderNumberValues parts;
    parts.outer = values.m_strCatValue1;
    parts.total = values.m_strCatValue2;
    parts.small = values.m_strCatValue3;
    parts.support = values.m_strCatValue4;
    parts.width = values.m_strA;
    parts.thickness = values.m_strB;
    for (const char* kind : {kRoundEJP, kShoulderEJP, kFlatEJP, kSleeve, "Other"}) {
      const CString number = ComposeOrderNumber(line, kind, parts);
      FUZZ_CHECK(number.Find('\n') < 0, "an order number is one line");
      if (!HasPlaceholder(line)) FUZZ_CHECK(number == line, "a template without a placeholder stays as it is");
    }
    ComposeCorePinOrderNumber(line, values.m_strCatValue6, values.m_strCatValue2);
  }

  CString series_max;
  for (double required : {-1.0, 0.0, 37.5, 1e12}) {
    DefineOrderingLength(path, required);
    RedefineOrderingLength(path, required, &series_max);
    const double scale = ShoulderScaleOf(values.m_strSpec.IsEmpty() ? values.m_strCatValue1 : values.m_strSpec);
    CString support;
    for (const char* kind : {kShoulderEJP, kFlatEJP})
      for (const char* supplier : {"HASCO", "LKM"}) SupportLength(kind, supplier, required, scale, &support);
  }
  return 0;
}
