// The user library's browser on a library of 200 components (a group of 60, and 140 in
// seven groups of 20; each component a 64 x 60 thumbnail and a data file), per command:
//   - its opening on the template mold (the folder tree of the library, the blank frames),
//     then Cancel: target 20 ms;
//   - a page of the group of 60 shown by "下一组" or "上一组" (six thumbnails read from their
//     files and drawn): target 5 ms.
// The figures are wall time per command; the program prints them against their targets.
#include <cstdio>
#include <string>

#include "benchmark_support.h"
#include "mfc/mfc.h"
#include "userlib/user_lib_dialog.h"
#include "win32/drawing.h"
#include "win32/file_system.h"

namespace {

constexpr int kGroupOfSixty = 60;
constexpr int kSmallGroups = 7;
constexpr int kSmallGroupSize = 20;

std::string Folder() { return benchmark_support::WorkFolder(); }

// The library below Folder()/install, written once.
void WriteLibrary() {
  win32::gdi::Image image;
  image.width = 64;
  image.height = 60;
  image.bits_per_pixel = 24;
  image.pixels.assign(64 * 60, 0xECE9D8u);
  for (int y = 10; y < 50; ++y)
    for (int x = 28; x < 36; ++x) image.pixels[static_cast<size_t>(y) * 64 + x] = 0x5A5A6Eu;
  const std::string bmp = win32::gdi::EncodeBmp(image);
  std::string dat;
  win32::ReadFileBytes(std::string(TARNIS_INSTALL_DIR) + "/component_model/Library/Pins/pin.dat", dat);
  auto group = [&](const std::string& name, int count) {
    const std::string folder = Folder() + "/install/component_model/Library/" + name;
    win32::CreateFolders(folder);
    for (int i = 0; i < count; ++i) {
      char component[32];
      std::snprintf(component, sizeof component, "/part_%03d", i);
      win32::WriteFileBytes(folder + component + ".bmp", bmp);
      win32::WriteFileBytes(folder + component + ".dat", dat);
    }
  };
  group("Big", kGroupOfSixty);
  for (int g = 0; g < kSmallGroups; ++g) group("Group" + std::to_string(g), kSmallGroupSize);
}

// A fresh session on the library's installation folder, with the template mold current and
// the project's prefix "B1".
void MoldSession() {
  benchmark_support::FreshSession("B1");
  host::Session& session = host::TheSession();
  session.set_text_path(Folder() + "/install");
  AddInRootFolder = CString(Folder() + "/install\\");
  session.OpenModel(std::string(TARNIS_INSTALL_DIR) + "/mold_model/common/aaa.asm", host::ModelType::Assembly);
}

bool Do(const std::string& verb, std::vector<std::string> args) {
  host::Step step;
  step.kind = host::StepKind::Dialog;
  step.verb = verb;
  step.args = std::move(args);
  return mfc::PerformDialogStep(step);
}

void BM_OpenTheBrowser(benchmark::State& state) {
  MoldSession();
  for (auto _ : state) {
    CDlgUserLib dialog;
    dialog.Create(CDlgUserLib::IDD, nullptr);
    dialog.ShowWindow(SW_SHOW);
    mfc::PumpMessages();
    if (!dialog.GetSafeHwnd() || dialog.ViewPage()->m_treeLib.GetCount() != 1 + 1 + kSmallGroups) {
      state.SkipWithError("the browser did not open on the library");
      break;
    }
    Do("click", {"2"});
    state.PauseTiming();
    host::TheJournal().Clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenTheBrowser)->Unit(benchmark::kMillisecond);

void BM_PageThroughTheGroupOfSixty(benchmark::State& state) {
  MoldSession();
  CDlgUserLib dialog;
  dialog.Create(CDlgUserLib::IDD, nullptr);
  dialog.ShowWindow(SW_SHOW);
  if (!Do("select", {"3064", "Library/Big"}) || dialog.ViewPage()->FileCount() != kGroupOfSixty)
    state.SkipWithError("the group of 60 is not there");
  const int last = kGroupOfSixty / CDlgUserLibView::kThumbs - 1;
  bool forward = true;
  int previous = 0;
  for (auto _ : state) {
    Do("click", {forward ? "3070" : "3071"});
    mfc::PumpMessages();
    state.PauseTiming();
    const int group = dialog.ViewPage()->m_nGroup;
    // Each command shows another page, its last thumbnail drawn from its file.
    const auto painted = mfc::PaintLines(dialog.ViewPage()->m_picThumb[CDlgUserLibView::kThumbs - 1].GetSafeHwnd());
    bool drawn = false;
    for (const std::string& line : painted) drawn = drawn || line.rfind("StretchBlt", 0) == 0;
    if (group == previous || !drawn) {
      state.SkipWithError("no page was shown");
      break;
    }
    previous = group;
    if (group == last) forward = false;
    if (group == 0) forward = true;
    host::TheJournal().Clear();
    state.ResumeTiming();
  }
  dialog.DestroyWindow();
}
BENCHMARK(BM_PageThroughTheGroupOfSixty)->Unit(benchmark::kMillisecond);

// Opening the browser: 20 ms; showing a page: 5 ms.
double TargetOf(const std::string& name) { return name.find("Open") != std::string::npos ? 20.0 : 5.0; }

}  // namespace

int main(int argc, char** argv) {
  WriteLibrary();
  benchmark_support::TargetReporter reporter("command", TargetOf);
  return benchmark_support::RunBenchmarks(argc, argv, &reporter);
}
