// The mold check of a full mold: a new project built from the default mold base, then 200
// round ejector pins placed in its core (one part a point, each placed by its UDF and cut
// into the plates it crosses), and the check of the project's top assembly timed: the mold
// base read, every plate and standard part judged, and every placed part read and judged by
// its family's check. Targets: 100 ms per check repeated, 200 ms for a first one. The build
// and the placing are not timed. The pins stand as a designer places them, on the core insert (200 x 160)
// and clear of each other: in columns 9.5 mm apart within 47.5 mm of the mold's centre across
// (clear of the ejector plates' side eyebolt holes and screws), in rows 8.5 mm apart within
// 95 mm along (the insert's pocket ends at 100), so that their heads of 8 keep steel between
// them in the ejector retainer plate (the heads' counterbores of 9 keep 0.5 of steel across and
// overlap by 0.5 along: counterbores rim to rim would leave a wall of no thickness, which the
// check rightly names), and 1 mm clear of the standard parts there (the limit pin, the puller
// bolts): 11 columns leave 200 places beside them. Besides the repeated check, two first checks are timed: right after the
// placing, and in a fresh session where the project is opened from its files, nothing of
// its solids known yet. The program says how many parts the check read outside the mold base
// and how many findings it made, so that a figure of a check that found nothing to read
// shows as such.
//
// The clash check of the same mold (every two parts whose boxes meet measured) grows with the
// parts, not with their square: its first check (every answer an earlier check kept forgotten,
// the parts' solids built beforehand and not timed), with its 200 ejectors, against 3 times
// the first check of the bare mold base timed before they were placed; and the repeated check
// of the full mold (its report kept while nothing changed) against 2 ms. Each compares its
// findings with the other's.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "benchmark_support.h"
#include "ejection/ejector_placement.h"
#include "host/solids/clashes.h"
#include "host/model/geometry.h"
#include "moldbase/builder/build_step.h"
#include "moldbase/builder/moldbase_build.h"
#include "moldbase/record/moldbase_record.h"
#include "moldcheck/check_step.h"
#include "moldcheck/mold_reading.h"
#include "solid/shape.h"
#include "support/hasco_round_ejector.h"
#include "support/parts_in_the_way.h"

namespace {

constexpr int kEjectors = 200;
constexpr double kColumns = 9.5;    // between the pins' axes across the mold
constexpr double kRows = 8.5;       // and along it (a head is 8 across)
constexpr double kAcross = 47.5;    // the farthest a pin stands from the centre across the mold
constexpr double kAlong = 95.0;     // and along it
constexpr double kHeadRoom = 5.0;   // the head's radius and 1 mm of steel
constexpr double kTargetMs = 100.0;
constexpr double kFirstTargetMs = 200.0;
constexpr double kClashGrowth = 3.0;  // the first clash check with the ejectors against the bare mold's
constexpr double kRepeatedClashesTargetMs = 2.0;

// The first clash check of the bare mold base, in milliseconds (the least of three).
double bare_clashes_ms = -1;

// The new project B1, its mold base built, with a datum-point feature of 200 points in the
// core on the grid; the pick names them.
std::vector<EjectorPick> BuildProjectWithPoints(host::Model** core) {
  benchmark_support::FreshSession("B1");
  host::TheSession().set_working_dir(benchmark_support::MemoryFolder("project"));
  ProjectSettings.IsNewProject = true;
  ProjectSettings.ProjectName = "bench";
  std::string error;
  if (!OpenMoldBaseAsTheDialogDoes(&error)) std::fprintf(stderr, "opening refused: %s\n", error.c_str());
  BuildMoldBase(MakeMoldBaseBuildInput(MoldBaseChoicesFromRecord()));
  *core = host::TheSession().FindModel("B1_CORE", host::ModelType::Assembly);
  host::Model* top = host::TheSession().FindModel("B1", host::ModelType::Assembly);
  if (!*core || !top) return {};
  host::TheSession().ShowModel(*core);
  const std::vector<host::Box> parts = testing_support::PartsInTheWay(top);
  std::vector<host::Vec3> at;
  for (double y = -kAlong; y <= kAlong + 1e-9 && at.size() < kEjectors; y += kRows)
    for (double x = -kAcross; x <= kAcross + 1e-9 && at.size() < kEjectors; x += kColumns)
      if (testing_support::ClearOf(parts, x, y, kHeadRoom)) at.push_back({x, y, 0.0});
  return ejector_fixture::PickedPoints(*core, "BENCH_PNT", at);
}

double Milliseconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// One check of the top assembly B1: its wall time and the process's CPU time in milliseconds
// (the wall time of a loaded machine waits for other programs too), and its findings' count.
struct Timed {
  double wall = -1, cpu = -1;
  size_t findings = 0;
  std::vector<std::string> found;
};
Timed TimedCheck() {
  ProMdl top = nullptr;
  ProMdlInit(L"B1", PRO_MDL_ASSEMBLY, &top);
  std::vector<std::string> found;
  std::string error;
  const std::clock_t cpu = std::clock();
  const auto start = std::chrono::steady_clock::now();
  const bool checked = top && CheckMoldAssembly(top, &found, &error);
  Timed timed;
  if (!checked) return timed;
  timed.wall = Milliseconds(start);
  timed.cpu = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
  timed.findings = found.size();
  timed.found = found;
  return timed;
}

// The bare mold base's clash check, first (ForgetTheClashChecks before each of three, the least
// kept) and repeated, its findings compared both ways.
void TimeTheBareClashCheck(host::Model* bare) {
  host::ClashReport first;
  double cpu_ms = -1;
  for (int i = 0; i < 3; ++i) {
    benchmark_support::ForgetTheClashChecks(bare);
    const std::clock_t cpu = std::clock();
    const auto start = std::chrono::steady_clock::now();
    first = host::FindClashes(bare, solid::kClashVolume);
    const double ms = Milliseconds(start);
    const double cpu_of_it = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    if (bare_clashes_ms < 0 || ms < bare_clashes_ms) bare_clashes_ms = ms;
    if (cpu_ms < 0 || cpu_of_it < cpu_ms) cpu_ms = cpu_of_it;
  }
  const auto start = std::chrono::steady_clock::now();
  constexpr int kRepeats = 1000;
  host::ClashReport repeated;
  for (int i = 0; i < kRepeats; ++i) repeated = host::FindClashes(bare, solid::kClashVolume);
  const double repeated_ms = Milliseconds(start) / kRepeats;
  std::printf("  set-up: the clash check of the bare mold base (%zu parts, %zu pairs measured, %zu clashes): first "
              "%.1f ms (CPU %.1f ms), repeated %.*f ms; the findings of both %s\n",
              first.parts, first.pairs_measured, first.clashes.size(), bare_clashes_ms, cpu_ms,
              benchmark_support::DigitsOf(repeated_ms), repeated_ms,
              benchmark_support::SameFindings(first, repeated) ? "the same" : "DIFFER");
}

void ReportFirst(const char* what, const Timed& t) {
  std::printf("  %s: %.1f ms (CPU %.1f ms), %zu findings, target %.0f ms: %s\n", what, t.wall, t.cpu, t.findings,
              kFirstTargetMs, t.wall >= 0 && t.wall <= kFirstTargetMs ? "met" : "MISSED");
  for (const std::string& line : t.found) std::printf("    %s\n", line.c_str());
}

// The mold built, its ejectors placed and both first checks timed, once for the run; then the
// project opened afresh stays in session for the repeated check. False with why it could not
// be made.
bool MakeTheMold(std::string* folder, std::string* why) {
  auto fail = [why](const char* text) {
    *why = text;
    return false;
  };
  host::Model* core = nullptr;
  const std::vector<EjectorPick> picks = BuildProjectWithPoints(&core);
  *folder = host::TheSession().working_dir();
  if (host::Model* bare = host::TheSession().FindModel("B1", host::ModelType::Assembly)) TimeTheBareClashCheck(bare);
  const auto placing = std::chrono::steady_clock::now();
  const int placed = core ? ejector_fixture::HascoRoundOf4::OnTheRecordsBase().PlaceInto(core, picks).placed : 0;
  std::printf("  set-up: %d ejectors placed in %.0f ms\n", placed, Milliseconds(placing));
  host::Model* top = host::TheSession().FindModel("B1", host::ModelType::Assembly);
  if (placed != kEjectors || !top) return fail("the mold with its ejectors could not be made");
  ReportFirst("first check after the placing", TimedCheck());
  // The project saved and opened in a fresh session, as a designer takes it up another day.
  if (host::TheSession().SaveModel(top) != host::kOk) return fail("the project could not be saved");
  benchmark_support::FreshSession("B1");
  host::TheSession().set_working_dir(*folder);
  if (host::TheSession().RetrieveModel("B1", host::ModelType::Assembly, &top) != host::kOk)
    return fail("the saved project could not be opened");
  ReportFirst("first check of the project opened afresh", TimedCheck());
  return true;
}

std::string& SetUpFailure() {
  static std::string why;
  return why;
}

void BM_CheckOfAFullMold(benchmark::State& state) {
  ProMdl top = nullptr;
  ProMdlInit(L"B1", PRO_MDL_ASSEMBLY, &top);
  if (!SetUpFailure().empty() || !top) {
    state.SkipWithError(SetUpFailure().empty() ? "the mold is not in session" : SetUpFailure().c_str());
    return;
  }
  MoldReading reading;
  std::string error;
  ReadMold(top, &reading, &error);
  size_t findings = 0;
  for (auto _ : state) {
    std::vector<std::string> found;
    if (!CheckMoldAssembly(top, &found, &error)) state.SkipWithError(error.c_str());
    findings = found.size();
  }
  state.counters["placed parts"] = static_cast<double>(reading.placed.size());
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckOfAFullMold)->Unit(benchmark::kMillisecond);

// The clash check of the full mold, repeated (its report kept) or first (ForgetTheClashChecks
// before each run, not timed); either's findings compared with the other's.
void ClashesOfAFullMold(benchmark::State& state, bool first) {
  host::Model* top = host::TheSession().FindModel("B1", host::ModelType::Assembly);
  if (!SetUpFailure().empty() || !top || bare_clashes_ms < 0) {
    state.SkipWithError(SetUpFailure().empty() ? "the mold is not in session" : SetUpFailure().c_str());
    return;
  }
  const host::ClashReport report = benchmark_support::TimeTheClashChecks(state, top, first);
  state.counters["parts"] = static_cast<double>(report.parts);
  state.counters["pairs"] = static_cast<double>(report.pairs_measured);
  state.counters["clashes"] = static_cast<double>(report.clashes.size());
}
void BM_ClashesOfAFullMold(benchmark::State& state) { ClashesOfAFullMold(state, false); }
BENCHMARK(BM_ClashesOfAFullMold)->Unit(benchmark::kMillisecond);
void BM_FirstClashesOfAFullMold(benchmark::State& state) { ClashesOfAFullMold(state, true); }
BENCHMARK(BM_FirstClashesOfAFullMold)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  if (!MakeTheMold(&folder, &SetUpFailure())) std::printf("  %s\n", SetUpFailure().c_str());
  benchmark_support::TargetReporter reporter("check", [](const std::string& name) {
    if (name.find("FirstClashes") != std::string::npos) return kClashGrowth * bare_clashes_ms;
    return name.find("Clashes") != std::string::npos ? kRepeatedClashesTargetMs : kTargetMs;
  });
  const int status = benchmark_support::RunBenchmarks(argc, argv, &reporter);
  if (!folder.empty()) std::filesystem::remove_all(folder);
  return status;
}
