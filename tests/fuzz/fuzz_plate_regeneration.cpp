// A plate template's regeneration and solid with any dimension values: the input is read as
// lines "SYMBOL VALUE" (at most 8; "nan", "inf", huge and negative values come through as
// such, a negative length flips its dimension as a write of the add-in does) set on the A
// plate of the shipped templates, which is then regenerated and asked for its solid. Every
// feature builds or fails with a message that names it, the plate's solid (when its block
// builds) is one solid with a finite volume above 0, and nothing crashes or hangs.
//
// The solid is built of the plate's block and the features whose solids the input's symbols
// reach, together in one cut as the modeller cuts them; the features the input leaves at the
// template's values are suppressed for that input. Those build as they do in every session
// test, and cutting them too cost each input most of its time (the whole plate's twenty-odd
// holes in one Boolean, under the sanitizers' allocator), while an input that names a symbol
// still gets every feature made of it, with the others it names beside them.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "designer/designer.h"
#include "designer/journal.h"
#include "fuzz_support.h"
#include "host/files/model_file.h"
#include "host/regeneration/regeneration.h"
#include "host/session/session.h"
#include "host/solids/solids.h"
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

// The words of a feature's solid description (its symbols among them).
std::set<std::string> WordsOf(const std::string& text) {
  std::set<std::string> words;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalpha(c) && c != '_') {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    words.insert(text.substr(i, end - i));
    i = end;
  }
  return words;
}

// For each feature of the plate that makes a solid of dimension symbols: those symbols.
const std::vector<std::set<std::string>>& SymbolsOfFeatures() {
  static const std::vector<std::set<std::string>> symbols = [] {
    host::Model* plate = Plate();
    std::set<std::string> all;
    for (const host::Dimension& d : plate->dimensions()) all.insert(d.symbol);
    std::vector<std::set<std::string>> of;
    for (const auto& f : plate->features()) {
      std::set<std::string> used;
      for (const std::string& word : WordsOf(f->solid))
        if (all.count(word)) used.insert(word);
      of.push_back(std::move(used));
    }
    return of;
  }();
  return symbols;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SymbolsOfFeatures();  // the plate read once, before the inputs
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::Model* plate = Plate();
  const std::vector<host::Dimension> kept = plate->dimensions();
  const host::Box box = plate->box();
  std::istringstream in(fuzz::Text(data, size));
  std::string line;
  std::set<std::string> named;
  plate->EditDimensions([&](std::vector<host::Dimension>& dimensions) {
    for (size_t n = 0; n < kMaxLines && std::getline(in, line);) {
      std::istringstream words(line);
      std::string symbol, value;
      if (!(words >> symbol >> value)) continue;
      ++n;
      const double v = std::strtod(value.c_str(), nullptr);
      for (host::Dimension& d : dimensions) {
        if (d.symbol != symbol) continue;
        named.insert(symbol);
        d.flipped = v < 0 && d.kind != host::DimensionKind::Angular ? !d.flipped : d.flipped;
        d.value = d.kind != host::DimensionKind::Angular ? std::fabs(v) : v;
      }
    }
  });
  // The features the input reaches, and those of no symbol (the plate's block), stay.
  const std::vector<std::set<std::string>>& symbols = SymbolsOfFeatures();
  std::vector<host::FeatureStatus> statuses;
  std::vector<bool> reached;
  for (size_t i = 0; i < plate->features().size(); ++i) {
    const host::Feature& f = *plate->features()[i];
    statuses.push_back(f.status);
    bool kept_here = symbols[i].empty();
    for (const std::string& symbol : named) kept_here = kept_here || symbols[i].count(symbol) > 0;
    reached.push_back(kept_here);
    if (!kept_here) plate->SetFeatureStatus(f.id, host::FeatureStatus::Suppressed);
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
  for (size_t i = 0; i < plate->features().size(); ++i) {
    const host::Feature& f = *plate->features()[i];
    if (!f.solid.empty() && reached[i])
      FUZZ_CHECK(f.status == host::FeatureStatus::Active || f.status == host::FeatureStatus::Failed,
                 "a feature is built or failed");
    plate->SetFeatureStatus(f.id, statuses[i]);
  }
  plate->EditDimensions([&kept](std::vector<host::Dimension>& dimensions) { dimensions = kept; });
  plate->MoveBox(box);
  // The journal of every input would grow without end.
  host::TheJournal().Clear();
  return 0;
}
