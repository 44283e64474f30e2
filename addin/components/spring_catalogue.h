// The spring catalogue and what the spring dialogs compute and write with it: the return
// springs of the mold base and the die springs share it.
//
// "component_info\spring\" holds a folder per supplier, a supplier one per load series, a
// load series the compression ratio file "Compress_Ratio.txt" and one folder per outer
// diameter, named with "_" for the decimal point ("12_5" for 12.5); an outer-diameter folder
// holds the spring data file "SpringData.txt" and the free lengths "LengthSeries.txt". The
// supplier and load-series texts name their folders as they are; an outer diameter is turned
// back into its folder name. A text that is no single folder name reads nothing.
//
// Numbers are the texts read as the dialogs read them, a text that is no finite number
// counting as 0 (moldbase/record/record_numbers.h). A free length of 0 has no force and no
// compression ratio: its texts show "-" and no FORCE is written.
#pragma once

#include "mfc/mfc.h"
#include "toolkit/toolkit.h"

// The outer diameter's folder name: every "." replaced by "_".
CString SpringDiameterFolder(const CString& diameter);
// The files of a supplier and load series (and outer diameter), below the add-in's root
// folder; "" when a text is no single folder name.
CString SpringSupplierFolder(const CString& supplier);
CString SpringSeriesFolder(const CString& supplier, const CString& series);
CString SpringDataFile(const CString& supplier, const CString& series, const CString& diameter);
CString SpringLengthSeriesFile(const CString& supplier, const CString& series, const CString& diameter);
CString CompressRatioFile(const CString& supplier, const CString& series);

// The six values of a spring data file.
struct SpringData {
  CString diameter;  // line 1: the outer diameter (the file's form of it)
  CString inner;     // line 2: the inner diameter
  CString pitch;     // line 3
  CString dim4;      // line 4: the spring model's fourth dimension
  CString hole;      // line 5: the hole diameter
  CString load;      // line 6: the load at a compression of 0.4 x the free length (N)
};
// Reads the spring data file; false (the values unchanged) when it is missing or empty.
bool ReadSpringDataFile(const CString& path, SpringData* data);

// The four ratios of a compression ratio file (fractions of the free length).
struct CompressRatios {
  CString life30, life50, life100;  // rated ratios for 300000, 500000 and 1000000 strokes
  CString limit;
};
bool ReadCompressRatioFile(const CString& path, CompressRatios* ratios);
// The rated ratio of a life entry of the life combo ("30万次", "50万次", "100万次"), by its
// text; null for any other text.
const CString* RatedRatioOfLife(const CompressRatios& ratios, const CString& life);

// The ratios of the spring dialogs' life combo: the limit ratio, and the rated ratio of the
// entry chosen in the combo (by its text, whatever place the sorted list gives it), from the
// compression ratio file of the supplier and load series. A missing or empty file, or no
// entry chosen (a typed life), leaves the values it would set.
void ReadSpringRatios(const CString& supplier, const CString& series, CComboBox* life, CString* rated,
                      CString* limit);

// A limit pin of "component_info\limited_pin\<size>.txt": its diameter (line 1) and the
// four values of its model (lines 2 to 5). False, unchanged, when the size is no single
// file name or the file is missing or empty.
struct LimitPinData {
  CString diameter, values[4];
};
bool ReadLimitPinFile(const CString& size, LimitPinData* pin);

// The spring's numbers: free length L, preload P, ejection (or working) stroke S, load F6,
// rated ratio R and limit ratio M.
struct SpringNumbers {
  double length = 0, preload = 0, stroke = 0, load = 0, rated = 0, limit = 0;
  bool HasLength() const { return length > 0; }
  double Force() const;  // F6 x P / (0.4 x L)
};

CString SpringForceText(const SpringNumbers& n);                    // "每支弹簧推力：" + "%0.0f" + "N"
CString DieSpringForceText(const SpringNumbers& n);                 // "弹簧的推力：" + "%0.0f" + " (N)"
CString MaxCompressionText(const SpringNumbers& n);                  // "最大压缩长度: " + "%0.1f" + " mm"
CString LimitCompressionText(const SpringNumbers& n);                // "极限压缩长度: " + "%0.1f" + " mm"
CString CompressionRatioText(const SpringNumbers& n, bool whole);    // "压缩率: " + "%0.1f" (or "%0.0f") + "%"
CString RatedRatioText(const SpringNumbers& n);                      // "额定压缩率: " + "%0.0f" + "%"
// The FORCE parameter: "%0.0f" + " N"; "" (nothing to write) without a free length.
CString SpringForceParam(const SpringNumbers& n);

// The checks of the compression P + S: above L x R, and above L x M (equality passes).
bool ExceedsRatedCompression(const SpringNumbers& n);
bool ExceedsLimitCompression(const SpringNumbers& n);
extern const char* const kRatedCompressionMessage;  // "压缩长度已经大于额定的最大压缩长度！"
extern const char* const kLimitCompressionMessage;  // "弹簧压缩后的长度已经小于弹簧的密集长度！"
// Both checks, each writing its message to the message area.
void CheckSpringCompression(const SpringNumbers& n);

// What a spring model receives: its ten parameters and six dimensions.
struct SpringModelValues {
  CString supplier, series, diameter, length, pitch, life, rated, limit;
  CString preload, dim4, inner, hole;
  SpringNumbers numbers;
};
// The order number: load series + the outer diameter's folder name + "x" + free length.
CString SpringOrderNumber(const SpringModelValues& v);
// Writes the parameters SUPPLIER ... ORD_NUMBER (FORCE only with a free length) and the
// dimensions at positions 0 to 5 (free length, preload, outer diameter, line 4, the section
// (outer - inner) / 2, the hole diameter) and regenerates. A dimension whose value would not
// be a positive length (a preload may be 0), or that no text gives (no spring data read), is
// left as it is; a model with fewer than six dimensions gets none. True when every
// dimension was written.
bool WriteSpringModel(ProMdl spring, const SpringModelValues& v);
