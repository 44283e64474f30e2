// The eyebolt data files (component_info\eyebolt\eyeblot<D>Data.txt, read by the mold-base
// build's UpdateEyeboltModel, moldbase/builder/model_updates.h): any file sizes an eyebolt
// part of twelve dimensions. Lines 1 to 11 set the dimensions at their places (the fifth,
// the part's own, is never touched) to the size field 1 of the line gives, or say in the
// build's summary that the line is no number; a file without text changes nothing and says so.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/catalogue_text.h"
#include "common/project_settings.h"
#include "fuzz_support.h"
#include "host/model/model.h"
#include "host/files/model_file.h"
#include "host/session/session.h"
#include "moldbase/builder/build_context.h"
#include "moldbase/builder/model_updates.h"
#include "toolkit/handles.h"
#include "win32/file_system.h"

namespace {

std::string EyeboltPart() {
  std::string dims;
  for (int i = 0; i < 12; ++i)
    dims += std::string(i ? ", " : "") + "{\"id\": " + std::to_string(20 + i) + ", \"symbol\": \"d" + std::to_string(i) +
            "\", \"value\": " + std::to_string(100 + i) + ", \"feature\": 9}";
  return R"({"format": "tarnis-model 1", "name": "t1_eyeblot_cv", "type": "part",
    "features": [{"id": 7, "type": "csys", "name": "CS"}, {"id": 9, "type": "protrusion", "name": "BODY"}],
    "dimensions": [)" + dims + "]}";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  win32::CreateFolders(fuzz::WorkFolder() + "/component_info/eyebolt");
  AddInRootFolder = fuzz::WorkFolder() + "\\";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const CString text =
      ReadFileAll(CString(fuzz::WriteInput("component_info/eyebolt/eyeblot16Data.txt", fuzz::Text(data, size))));
  host::Session& session = host::TheSession();
  session.Reset();
  auto part = std::make_unique<host::Model>();
  std::string error;
  FUZZ_CHECK(host::ParseModel(EyeboltPart(), part.get(), &error), error);
  host::Model* eyebolt = session.AddModel(std::move(part));
  FUZZ_CHECK(eyebolt != nullptr, "the part is in session");

  MoldBaseBuildResult result;
  BuildLog log(&result);
  UpdateEyeboltModel(toolkit::HandleOf(eyebolt), "16", log);
  if (text.IsEmpty()) {
    FUZZ_CHECK(result.Failures.size() == 1, "a file without text is one line of the summary");
    for (int i = 0; i < 12; ++i) FUZZ_CHECK(eyebolt->dimensions()[i].value == 100 + i, "nothing changes");
    return 0;
  }
  auto said = [&](int line) {
    const CString mark = "第" + std::to_string(line) + "行";
    for (const CString& failure : result.Failures)
      if (failure.Find(mark) >= 0) return true;
    return false;
  };
  for (int line = 1; line <= 11; ++line) {
    const int index = line <= 4 ? line - 1 : line;
    const host::Dimension& dimension = eyebolt->dimensions()[static_cast<size_t>(index)];
    const double value = dimension.value;
    const double given = std::fabs(std::strtod(GetItem(text, line, 1), nullptr));
    std::string why;
    if (said(line))
      FUZZ_CHECK(value == 100 + index, "line " + std::to_string(line) + " is no number: its dimension stays");
    else if (!host::DimensionValueFits(dimension.kind, given, &why))
      FUZZ_CHECK(value == 100 + index, "line " + std::to_string(line) + " gives a size the host refuses: its dimension stays");
    else
      FUZZ_CHECK(std::isfinite(value) && value >= 0 && value == given,
                 "line " + std::to_string(line) + " sets its dimension to the size it gives");
  }
  FUZZ_CHECK(eyebolt->dimensions()[4].value == 104, "the part's own dimension stays");
  session.Reset();
  return 0;
}
