/*
 * Resizes parts that already exist, writing dimensions by zero-based index through DimensionRows
 * and then regenerating the part. Eyebolt sizes come from a text file parsed line by line; the
 * pillar thickness is one number applied to whichever pillar parts can be retrieved. Problems
 * become lines in the BuildLog and the loops carry on.
 */
#include "moldbase/builder/model_updates.h"

#include <cmath>
#include <cstdlib>

#include "common/catalogue_text.h"
#include "common/folder_lists.h"
#include "common/model_naming.h"
#include "common/project_settings.h"
#include "moldbase/record/catalogue_paths.h"
#include "moldbase/record/record_numbers.h"

namespace {

constexpr int kEyeboltLines = 11;

// Field 1 of a line of the data file, when it is a whole number text ("12", "1.75").
bool SizeOnLine(const CString& text, int line, double* value) {
  if (CountItems(text, line) == 0) return false;
  const CString field = GetItem(text, line, 1);
  char* end = nullptr;
  *value = std::strtod(field, &end);
  // The whole field must be consumed: "12mm" stops at the "m", an empty field leaves end at its
  // start, and "inf" parses but is not finite, so these are refused.
  return end && *end == '\0' && end != field.GetString() && std::isfinite(*value);
}

}  // namespace

CString EyeboltDataFile(const CString& diameter) { return "eyeblot" + diameter + "Data.txt"; }

void UpdateEyeboltModel(ProMdl eyebolt, const CString& diameter, BuildLog& log) {
  const CString file = EyeboltDataFile(diameter);
  const CString text =
      IsSafeName(file) ? ReadFileAll(AddInRootFolder + "component_info\\eyebolt\\" + file) : CString();
  // An unsafe file name leaves the text empty as well, so it takes the same exit as a missing
  // file.
  if (text.IsEmpty()) {
    log.Fail("吊环数据文件不存在或为空：" + file + "，" + ModelDisplayName(eyebolt) + " 未改动");
    return;
  }
  {
    DimensionRows rows(log, eyebolt);
    bool short_noted = false;
    for (int line = 1; line <= kEyeboltLines; ++line) {
      double value = 0;
      if (!SizeOnLine(text, line, &value)) {
        CString what;
        what.Format("吊环数据 %s 第%d行缺失或不是数字，该尺寸未改动", file.GetString(), line);
        log.Fail(what);
        continue;
      }
      const int index = line <= 4 ? line - 1 : line;
      if (!rows.SetAt(index, value) && !short_noted) {
        log.Fail("吊环零件的尺寸少于12个：" + ModelDisplayName(eyebolt));
        short_noted = true;
      }
    }
  }
  log.Regenerate(eyebolt, 0);
}

void UpdatePillarModel(const CString& prefix, const CString& spaceBlockThickness, BuildLog& log) {
  const double thickness = RecordNumber(spaceBlockThickness);
  for (const CatalogueFile& diameter : ListCatalogueFiles(AddInRootFolder + "component_info\\support_pillar")) {
    const CString name = prefix + "_SRB" + diameter.title;
    if (!IsModelNameText(name)) continue;
    const RetrievedModel pillar = log.Retrieve(name + ".prt", PRO_MDL_PART);
    if (!pillar.ok()) continue;
    {
      DimensionRows rows(log, pillar.model);
      // Index 1 is the second dimension; without it the part is neither regenerated nor saved.
      if (!rows.SetAt(1, thickness)) {
        log.Fail("支撑柱零件没有第二个尺寸：" + ModelDisplayName(pillar.model));
        continue;
      }
    }
    log.Regenerate(pillar.model, 1);
    log.Save(pillar.model);
  }
}
