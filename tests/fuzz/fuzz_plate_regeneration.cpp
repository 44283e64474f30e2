// A plate template's regeneration and solid with any dimension values: the input is read as
// lines "SYMBOL VALUE" (at most 8; "nan", "inf", huge and negative values come through as
// such, a negative length flips its dimension as a write of the add-in does) set on the A
// plate of the shipped templates, which is then regenerated and asked for its solid. Every
// feature builds or fails with a message that names it, the plate's solid (when its block
// builds) is one solid with a finite volume above 0, and nothing crashes or hangs.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/model_file.h"
#include "host/regeneration.h"
#include "host/session.h"
#include "host/solids.h"
#include "solid/shape.h"
#include "win32/file_system.h"

namespace {

constexpr size_t kMaxLines = 8;

host::Model* Plate() {
  static host::Model* plate = [] {
    std::string text, error;
    const std::string path = std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/a_plate.prt";
    FUZZ_CHECK(win32::ReadTextFile(path, text), "cannot read " + path);
    auto model = std::make_unique<host::Model>();
    FUZZ_CHECK(host::ParseModel(text, model.get(), &error), error);
    return model.release();
  }();
  return plate;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Plate();  // read once, before the inputs
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Model* plate = Plate();
  const std::vector<host::Dimension> kept = plate->dimensions;
  const host::Box box = plate->box;
  std::istringstream in(fuzz::Text(data, size));
  std::string line;
  for (size_t n = 0; n < kMaxLines && std::getline(in, line);) {
    std::istringstream words(line);
    std::string symbol, value;
    if (!(words >> symbol >> value)) continue;
    ++n;
    const double v = std::strtod(value.c_str(), nullptr);
    for (host::Dimension& d : plate->dimensions) {
      if (d.symbol != symbol) continue;
      d.flipped = v < 0 && d.kind != host::DimensionKind::Angular ? !d.flipped : d.flipped;
      d.value = d.kind != host::DimensionKind::Angular ? std::fabs(v) : v;
    }
  }
  std::vector<std::string> failures;
  host::RegenerateSolid(plate, &failures);
  const host::PartSolid& s = host::SolidOfPart(plate);
  for (const std::string& failure : s.failures)
    FUZZ_CHECK(failure.rfind("feature ", 0) == 0 && failure.find(": ") != std::string::npos && failure.back() != ' ',
               "a failure names its feature and why: " + failure);
  if (!s.shape.IsNull()) {
    const double volume = solid::Volume(s.shape);
    FUZZ_CHECK(std::isfinite(volume) && volume > 0, "the solid has a volume");
  }
  for (const auto& f : plate->features)
    if (!f->solid.empty())
      FUZZ_CHECK(f->status == host::FeatureStatus::Active || f->status == host::FeatureStatus::Failed,
                 "a feature is built or failed");
  plate->dimensions = kept;
  plate->box = box;
  return 0;
}
