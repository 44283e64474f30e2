/*
 * Turns the designer's catalogue choice into file paths, reads the line-based text files there,
 * and makes display texts, compression checks and model values of the numbers. A path builder
 * returns an empty string for a name it refuses, and the readers take an empty path for a missing
 * file, so the two chain without a test between them. A reader touches the caller's values only
 * once it has found text. WriteSpringModel takes both the texts and the numbers made of them, so
 * the two must come from the same input.
 */
#include "components/spring_catalogue.h"

#include <cmath>

#include "common/catalogue_text.h"
#include "common/dimensions.h"
#include "common/messages.h"
#include "common/parameters.h"
#include "common/project_settings.h"
#include "moldbase/record/record_numbers.h"
#include "win32/file_system.h"

const char* const kRatedCompressionMessage = "压缩长度已经大于额定的最大压缩长度！";
const char* const kLimitCompressionMessage = "弹簧压缩后的长度已经小于弹簧的密集长度！";

namespace {

bool Safe(const CString& name) { return win32::IsSafePathComponent(name.str()); }

CString Formatted(const char* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

// "12.5" gives "12_5", while "16" stays "16"; a name already in folder form passes through
// unchanged.
CString SpringDiameterFolder(const CString& diameter) {
  CString folder = diameter;
  folder.Replace('.', '_');
  return folder;
}

// The name is appended straight to AddInRootFolder, which therefore has to end in a backslash.
CString SpringSupplierFolder(const CString& supplier) {
  return Safe(supplier) ? AddInRootFolder + "component_info\\spring\\" + supplier + "\\" : CString();
}

CString SpringSeriesFolder(const CString& supplier, const CString& series) {
  if (!Safe(supplier) || !Safe(series)) return CString();
  return AddInRootFolder + "component_info\\spring\\" + supplier + "\\" + series + "\\";
}

// The diameter is tested after its conversion, so the test sees the folder name that is really
// used.
CString SpringDataFile(const CString& supplier, const CString& series, const CString& diameter) {
  const CString folder = SpringSeriesFolder(supplier, series), diameter_folder = SpringDiameterFolder(diameter);
  return folder.IsEmpty() || !Safe(diameter_folder) ? CString() : folder + diameter_folder + "\\SpringData.txt";
}

CString SpringLengthSeriesFile(const CString& supplier, const CString& series, const CString& diameter) {
  const CString folder = SpringSeriesFolder(supplier, series), diameter_folder = SpringDiameterFolder(diameter);
  return folder.IsEmpty() || !Safe(diameter_folder) ? CString() : folder + diameter_folder + "\\LengthSeries.txt";
}

CString CompressRatioFile(const CString& supplier, const CString& series) {
  const CString folder = SpringSeriesFolder(supplier, series);
  return folder.IsEmpty() ? CString() : folder + "Compress_Ratio.txt";
}

bool ReadSpringDataFile(const CString& path, SpringData* data) {
  const CString text = path.IsEmpty() ? CString() : ReadFileAll(path);
  if (text.IsEmpty()) return false;
  // This order is the file's line order: an entry moved here would put a value into the wrong
  // member without any error.
  CString* fields[] = {&data->diameter, &data->inner, &data->pitch, &data->dim4, &data->hole, &data->load};
  for (int line = 1; line <= 6; ++line) *fields[line - 1] = GetItem(text, line, 1);
  return true;
}

bool ReadCompressRatioFile(const CString& path, CompressRatios* ratios) {
  const CString text = path.IsEmpty() ? CString() : ReadFileAll(path);
  if (text.IsEmpty()) return false;
  ratios->life30 = GetItem(text, 1, 1);
  ratios->life50 = GetItem(text, 2, 1);
  ratios->life100 = GetItem(text, 3, 1);
  ratios->limit = GetItem(text, 4, 1);
  return true;
}

// The result points into the ratios passed in, so it is valid only as long as they are.
const CString* RatedRatioOfLife(const CompressRatios& ratios, const CString& life) {
  if (life == "30万次") return &ratios.life30;
  if (life == "50万次") return &ratios.life50;
  if (life == "100万次") return &ratios.life100;
  return nullptr;
}

// The limit ratio does not depend on the life, so it is set before the combo is looked at; only
// the rated ratio needs a chosen entry.
void ReadSpringRatios(const CString& supplier, const CString& series, CComboBox* life, CString* rated,
                      CString* limit) {
  CompressRatios ratios;
  if (!ReadCompressRatioFile(CompressRatioFile(supplier, series), &ratios)) return;
  *limit = ratios.limit;
  const int chosen = life->GetCurSel();
  if (chosen < 0) return;
  CString entry;
  life->GetLBText(chosen, entry);
  if (const CString* ratio = RatedRatioOfLife(ratios, entry)) *rated = *ratio;
}

bool ReadLimitPinFile(const CString& size, LimitPinData* pin) {
  // The extension is added before the test, so the complete file name is what gets tested.
  const CString file = size + ".txt";
  if (!Safe(file)) return false;
  const CString text = ReadFileAll(AddInRootFolder + "component_info\\limited_pin\\" + file);
  if (text.IsEmpty()) return false;
  pin->diameter = GetItem(text, 1, 1);
  for (int i = 0; i < 4; ++i) pin->values[i] = GetItem(text, i + 2, 1);
  return true;
}

// The load belongs to a compression of 0.4 x the length, and the force is taken as proportional to
// it: length 50, load 1000 and preload 5 give 1000 x 5 / 20 = 250. Ask HasLength() first, because
// a length of 0 divides by zero.
double SpringNumbers::Force() const { return load * preload / (0.4 * length); }

CString SpringForceText(const SpringNumbers& n) {
  return "每支弹簧推力：" + (n.HasLength() ? Formatted("%0.0f", n.Force()) : CString("-")) + "N";
}

CString DieSpringForceText(const SpringNumbers& n) {
  return "弹簧的推力：" + (n.HasLength() ? Formatted("%0.0f", n.Force()) : CString("-")) + " (N)";
}

CString MaxCompressionText(const SpringNumbers& n) {
  return "最大压缩长度: " + Formatted("%0.1f", n.length * n.rated) + " mm";
}

CString LimitCompressionText(const SpringNumbers& n) {
  return "极限压缩长度: " + Formatted("%0.1f", n.length * n.limit) + " mm";
}

// Length 50, preload 5 and stroke 10 give 15 / 50 x 100, shown as "30.0", or as "30" when whole is
// set.
CString CompressionRatioText(const SpringNumbers& n, bool whole) {
  const CString value =
      n.HasLength() ? Formatted(whole ? "%0.0f" : "%0.1f", (n.preload + n.stroke) / n.length * 100) : CString("-");
  return "压缩率: " + value + "%";
}

CString RatedRatioText(const SpringNumbers& n) { return "额定压缩率: " + Formatted("%0.0f", n.rated * 100) + "%"; }

CString SpringForceParam(const SpringNumbers& n) {
  return n.HasLength() ? Formatted("%0.0f", n.Force()) + " N" : CString();
}

// With length 50 and ratio 0.5 a compression of 25 still passes and 25.5 exceeds. At length 0 any
// positive compression exceeds.
bool ExceedsRatedCompression(const SpringNumbers& n) { return n.length * n.rated < n.preload + n.stroke; }
bool ExceedsLimitCompression(const SpringNumbers& n) { return n.length * n.limit < n.preload + n.stroke; }

// The checks are independent, so a compression above both bounds writes both messages, the rated
// one first.
void CheckSpringCompression(const SpringNumbers& n) {
  if (ExceedsRatedCompression(n)) ShowMessage(kRatedCompressionMessage);
  if (ExceedsLimitCompression(n)) ShowMessage(kLimitCompressionMessage);
}

// Series "TF", diameter "12.5" and length "50" give "TF12_5x50".
CString SpringOrderNumber(const SpringModelValues& v) {
  return v.series + SpringDiameterFolder(v.diameter) + "x" + v.length;
}

// Parameters and dimensions are written independently of each other, and the result speaks for the
// dimensions alone.
bool WriteSpringModel(ProMdl spring, const SpringModelValues& v) {
  ProModelitem self;
  if (ProMdlToModelitem(spring, &self) == PRO_TK_NO_ERROR) {
    const std::pair<const char*, CString> rows[] = {
        {"SUPPLIER", v.supplier}, {"LOADSERIES", v.series},           {"DIAMETER", v.diameter},
        {"LENGTH", v.length},     {"PITCH", v.pitch},                 {"LIFETIME", v.life},
        {"FORCE", SpringForceParam(v.numbers)}, {"COMRATIO", v.rated}, {"MAXRATIO", v.limit},
        {"ORD_NUMBER", SpringOrderNumber(v)}};
    // FORCE is the only row skipped when empty; the other parameters are written even as empty
    // texts.
    for (const auto& [name, value] : rows)
      if (std::string(name) != "FORCE" || !value.IsEmpty()) SetParamValue(name, value, &self);
  }
  // A value is written where its text gives a positive length (a preload of 0 too).
  struct Row {
    // The index into the array of CollectDimensions, so the table relies on the order of the
    // dimensions in the spring model.
    int position;
    // Kept beside the value because an empty text also reads as 0, which the preload row would
    // otherwise accept as a real 0.
    const CString* text;
    double value;
    bool zero_allowed;
  };
  const double outer = RecordNumber(v.diameter);
  // The section row takes half the difference of the diameters: outer 20 and inner 10 give 5. An
  // empty inner text would give 10 here, but the test for an empty text keeps it from being
  // written.
  const Row rows[] = {{0, &v.length, RecordNumber(v.length), false},
                      {1, &v.preload, RecordNumber(v.preload), true},
                      {2, &v.diameter, outer, false},
                      {3, &v.dim4, RecordNumber(v.dim4), false},
                      {4, &v.inner, (outer - RecordNumber(v.inner)) * 0.5, false},
                      {5, &v.hole, RecordNumber(v.hole), false}};
  ProDimension* dims = nullptr;
  bool all = false;
  if (CollectDimensions(spring, &dims) == PRO_TK_NO_ERROR && DimensionCount(dims) >= 6) {
    all = true;
    for (const Row& r : rows) {
      const bool fits = !r.text->IsEmpty() && (r.value > 0 || (r.zero_allowed && r.value == 0));
      // The running result stands last in the condition, so one failed row does not keep the later
      // ones from being written. A value that does not fit is never passed to the model.
      all = fits && ProDimensionValueSet(&dims[r.position], r.value) == PRO_TK_NO_ERROR && all;
    }
  }
  // Freed outside the branch above, so that an array with fewer than six dimensions is released
  // too.
  if (dims) ProArrayFree(reinterpret_cast<ProArray*>(&dims));
  ProSolidRegenerate(spring, 0);
  return all;
}
