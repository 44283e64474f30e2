// What the designer waits for: the first step after placing ejector pins, and the first step
// after opening the project another day, with no solid of the mold built yet. The mold is made
// as a designer makes it in the command-line host, through its session steps run in this
// process (the add-in module loaded as the host loads it): a new project "B1", MoldBase Define
// of the LKM 450 x 600 base with a pocket of 260 x 360 for the core insert, datum points on the
// core's parting plane (TOP of B1_CORE.ASM) and Ejector Pin Define at them (HASCO's round pin of
// 4, one part a point), on molds of 0, 200 and 1,000 pins. The pins stand as in the placed-check
// benchmark: in columns 9.5 mm apart across and rows 8.5 mm apart along from the mold's middle
// out, each 5 mm clear of the standard parts below the parting plane (the pillars, the limit
// pins, the ejector plates' screws and guide bushes).
//
// Timed, each on its own (wall and processor time, the instructions where something counts
// them, instruction_count.h, and the process's peak resident memory during the step, counted
// from what it held before): after the placing, the mold check, the clash check, an isometric
// picture, the STEP export, a section (the front view cut at y = 0), the mold base's drawing
// (B1_MOLDBASE.DRW: two sections, a top view and an isometric one) and the B plate's drawing
// on A3 (B1_B_PLATE.DRW, made after the placing, untimed: its views, the hole table of every
// pin's hole), one after the other as the designer asks them; after opening, each of them alone in a
// host started afresh on the saved project (the drawing's step opens the drawing first). The
// placing itself and the project's save after the steps are timed too, not as first steps.
// Targets: on the 200-pin mold the first mold check under 0.5 s, the first clash check under
// 1 s, the first picture under 2 s; from 200 to 1,000 pins each first step's time grows with
// the pins by an exponent of at most 1.15 (log(t1000 / t200) / log(5)), of the processor time
// on one thread (a loaded machine's wall time waits for other programs too), of the wall time
// on more. The machine's load is printed before and after, the threads every parallel step
// runs on (solid/threads.h), and Open CASCADE's allocator, which the environment chooses as the
// library loads (MMGT_OPT: unset, malloc; 2, TBB's scalable allocator), so that runs of both
// can be set side by side. The allocator's arenas are limited as in the host.
//
//   first_steps_benchmark [--pins 0,200,1000] [--steps check-mold,...] [--keep DIR] [--culling on|off]
//     --pins    the molds to make (default all three)
//     --steps   the steps to time (default all seven; after the placing, a step left out is one
//               the later steps no longer find done)
//     --keep    writes each mold's session scripts (the placing and the opening) into DIR, and
//               the pictures drawn (pins_N_placing_iso.svg, pins_N_opening_iso.svg)
//     --culling whether the pictures' hidden-line removal leaves out the faces that nearer ones
//               hide wholly, and gives the segments of lines they hide wholly as hidden without
//               testing them (default on; off draws the same picture the long way, to compare)
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/model/model.h"
#include "host/session/session.h"
#include "host_runner.h"
#include "solid/picture.h"
#include "solid/threads.h"
#include "support/parts_in_the_way.h"

namespace {

constexpr double kGrowthTarget = 1.15;
const std::map<std::string, double> kTargetsAt200 = {{"check-mold", 0.5}, {"clashes", 1.0}, {"picture", 2.0}};

using host_runner::Load;

// The process's resident memory at its peak since the last ResetPeakMemory, in MB (0 where the
// system does not say).
double PeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// The process's peak before the last ResetPeakMemory (the system's own count of it, in
// getrusage too, starts again there).
double peak_before_reset = 0;

// Starts the peak again from the memory resident now, so that each step's own peak is seen.
void ResetPeakMemory() {
  peak_before_reset = std::max(peak_before_reset, PeakMemory());
  std::ofstream("/proc/self/clear_refs") << "5";
}

using host_runner::Timed;

// A session of the host, its steps timed with the process's peak memory during each.
class Host : public host_runner::Host {
 public:
  using host_runner::Host::Host;
  Timed Time(const std::string& steps) {
    ResetPeakMemory();
    Timed t = host_runner::Host::Time(steps);
    if (t.wall >= 0) t.peak = PeakMemory();
    return t;
  }
};

const std::string kBase = std::string(host_runner::kNewMoldBase) + "open b1_core.asm\n";

// The steps that place `pins` ejector pins (testing_support::EjectorPinSteps).
std::string PlacingSteps(int pins) {
  const std::string steps =
      testing_support::EjectorPinSteps(host::TheSession().FindModel("B1", host::ModelType::Assembly), pins);
  if (pins > 0 && steps.empty()) std::printf("  %d pins: the base has no room for them\n", pins);
  return steps;
}

// The first steps the designer asks, by name.
std::vector<std::pair<std::string, std::string>> kSteps = {
    {"check-mold", "check-mold b1\n"},
    {"clashes", "clashes b1\n"},
    {"picture", "picture b1 iso.svg iso\n"},
    {"export-step", "export-step b1 b1.step\n"},
    {"section", "picture b1 section.svg front section y 0\n"},
    {"drawing", "open b1_moldbase.drw\ndrawing b1_moldbase.drw drawing.svg\n"},
    {"plate-drawing", "open b1_b_plate.drw\ndrawing b1_b_plate.drw plate.svg\n"}};

// The B plate's drawing on A3 (Crease New Drawings), made after the placing and before the
// first steps, not timed: its step draws it as the mold base's drawing's step draws that one.
// Empty when that step is not asked.
std::string PlateDrawingMade() {
  const bool asked = std::any_of(kSteps.begin(), kSteps.end(), [](const auto& step) { return step.first == "plate-drawing"; });
  return asked ? "open b1_b_plate.prt\nrun NewDrawing\nselect 3002 a3\nclick 1\nopen b1_core.asm\n" : "";
}

// The picture each step draws, by the step's name.
const std::map<std::string, std::string> kPictures = {
    {"picture", "iso.svg"}, {"section", "section.svg"}, {"drawing", "drawing.svg"}, {"plate-drawing", "plate.svg"}};

// Each step's time by mold and by when: "placing" or "opening".
std::map<int, std::map<std::string, std::map<std::string, Timed>>> times;

// ", 123.4 M instructions" where they were counted.
std::string Counted(const Timed& t) {
  const std::string text = instruction_count::Text(t.instructions);
  return text.empty() ? "" : ", " + text;
}

void Report(int pins, const std::string& when, const std::string& step, const Timed& t) {
  times[pins][when][step] = t;
  std::printf("  %d pins, first %s after %s: %.3f s (CPU %.3f s, peak memory %.0f MB%s)", pins, step.c_str(),
              when.c_str(), t.wall, t.cpu, t.peak, Counted(t).c_str());
  const auto target = kTargetsAt200.find(step);
  if (pins == 200 && target != kTargetsAt200.end())
    std::printf(", target %.1f s: %s", target->second, t.wall >= 0 && t.wall <= target->second ? "met" : "MISSED");
  std::printf("\n");
}

// The picture a step drew in `work`, kept in `keep` as pins_N_WHEN_FILE (pins_200_placing_iso.svg).
void KeepPicture(const std::string& work, const std::string& keep, int pins, const std::string& when,
                 const std::string& step) {
  const auto picture = kPictures.find(step);
  if (keep.empty() || picture == kPictures.end()) return;
  std::filesystem::create_directories(keep);
  std::filesystem::copy_file(work + "/" + picture->second,
                             keep + "/pins_" + std::to_string(pins) + "_" + when + "_" + picture->second,
                             std::filesystem::copy_options::overwrite_existing);
}

// Makes the mold of `pins` pins, times each first step after the placing and after opening.
bool Measure(int pins, const std::string& keep) {
  // A folder of this process's own: another run of the benchmark beside it keeps to its own.
  const std::string work = (std::filesystem::temp_directory_path() / ("tarnis-first-steps-" + std::to_string(getpid()) +
                                                                      "-" + std::to_string(pins)))
                               .string();
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  std::string placing;
  {
    Host host(work);
    if (!host.Run(kBase)) return false;
    placing = PlacingSteps(pins);
    if (pins > 0 && placing.empty()) return false;
    const Timed placed = host.Time(placing);
    if (placed.wall < 0) return false;
    std::printf("  %d pins: placed in %.3f s (CPU %.3f s%s, not a first step)\n", pins, placed.wall, placed.cpu,
                Counted(placed).c_str());
    if (!host.Run(PlateDrawingMade())) return false;
    for (const auto& [name, step] : kSteps) {
      Report(pins, "placing", name, host.Time(step));
      KeepPicture(work, keep, pins, "placing", name);
    }
    // The project's save after the placing and the steps (not a first step): every model's file
    // written and read back.
    const Timed saved = host.Time("save b1\n");
    if (saved.wall < 0) return false;
    std::printf("  %d pins: saved in %.3f s (CPU %.3f s%s, not a first step)\n", pins, saved.wall, saved.cpu,
                Counted(saved).c_str());
  }
  for (const auto& [name, step] : kSteps) {
    Host host(work);
    if (!host.Run("start\nopen b1.asm\n")) return false;
    Report(pins, "opening", name, host.Time(step));
    KeepPicture(work, keep, pins, "opening", name);
  }
  if (!keep.empty()) {
    std::filesystem::create_directories(keep);
    std::string after;
    for (const auto& [name, step] : kSteps) after += step;
    std::ofstream(keep + "/pins_" + std::to_string(pins) + "_placing.tarnis") << kBase << placing << PlateDrawingMade() << after
                                                                                << "save b1\n";
    std::ofstream(keep + "/pins_" + std::to_string(pins) + "_opening.tarnis") << "start\nopen b1.asm\n" << after;
  }
  std::filesystem::remove_all(work);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The instructions' counter opened before any thread starts, so that it follows them.
  instruction_count::Counter::OfProcess();
  // The allocator's arenas as the command-line host sets them (apps/tarnis-host/main.cpp).
  solid::LimitAllocatorArenas();
  std::vector<int> molds = {0, 200, 1000};
  std::string keep;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--keep") {
      keep = argv[i + 1];
    } else if (flag == "--steps") {
      std::vector<std::pair<std::string, std::string>> chosen;
      std::stringstream list(argv[i + 1]);
      for (std::string n; std::getline(list, n, ',');)
        for (const auto& step : kSteps)
          if (step.first == n) chosen.push_back(step);
      kSteps = chosen;
    } else if (flag == "--culling" && (std::string(argv[i + 1]) == "on" || std::string(argv[i + 1]) == "off")) {
      solid::SetHiderCulling(std::string(argv[i + 1]) == "on");
    } else if (flag == "--pins") {
      molds.clear();
      std::stringstream list(argv[i + 1]);
      for (std::string n; std::getline(list, n, ',');) molds.push_back(std::atoi(n.c_str()));
    } else {
      std::fprintf(stderr, "usage: first_steps_benchmark [--pins 0,200,1000] [--steps check-mold,...] [--keep DIR] "
                   "[--culling on|off]\n");
      return 2;
    }
  }
  const char* allocator = std::getenv("MMGT_OPT");
  const char* counted = instruction_count::Counter::OfProcess().source();
  std::printf("first steps of molds of ejector pins, %zu threads, the modeller's allocator MMGT_OPT=%s, instructions "
              "counted by %s, load before %s\n",
              solid::WorkerThreads(), allocator ? allocator : "unset (malloc)", counted ? counted : "nothing",
              Load().c_str());
  const bool one_thread = solid::WorkerThreads() == 1;
  bool made = true;
  for (int pins : molds) made = Measure(pins, keep) && made;
  if (times.count(200) && times.count(1000))
    for (const std::string when : {"placing", "opening"})
      for (const auto& [name, step] : kSteps) {
        const Timed &small = times[200][when][name], &large = times[1000][when][name];
        if (small.wall <= 0 || large.wall <= 0 || small.cpu <= 0 || large.cpu <= 0) continue;
        const double wall = std::log(large.wall / small.wall) / std::log(1000.0 / 200);
        const double cpu = std::log(large.cpu / small.cpu) / std::log(1000.0 / 200);
        // On one thread the processor time is the step's own work, whatever else the machine
        // runs; on more, the wall time is what the designer waits.
        const double exponent = one_thread ? cpu : wall;
        std::printf("  growth of the first %s after %s from 200 to 1000 pins: exponent %.2f of the %s time (wall "
                    "%.3f s to %.3f s: %.2f; CPU %.3f s to %.3f s: %.2f), target at most %.2f: %s\n",
                    name.c_str(), when.c_str(), exponent, one_thread ? "processor" : "wall", small.wall, large.wall,
                    wall, small.cpu, large.cpu, cpu, kGrowthTarget, exponent <= kGrowthTarget ? "met" : "MISSED");
      }
  const solid::HiderCounts hiders = solid::HiderCountsSoFar();
  std::printf("  the pictures' faces that could hide: %ld, left out as hidden wholly by nearer ones: %ld\n",
              hiders.hiding, hiders.culled);
  const long drawn = hiders.segments - hiders.undrawn;
  std::printf("  the pictures' segments of lines: %ld, not drawn: %ld; of the %ld drawn, hidden wholly by nearer "
              "faces untested: %ld (%.1f %%)\n",
              hiders.segments, hiders.undrawn, drawn, hiders.covered,
              drawn > 0 ? 100.0 * static_cast<double>(hiders.covered) / static_cast<double>(drawn) : 0.0);
  std::printf("  peak memory: %.0f MB; load after %s\n", std::max(peak_before_reset, PeakMemory()), Load().c_str());
  return made ? 0 : 1;
}
