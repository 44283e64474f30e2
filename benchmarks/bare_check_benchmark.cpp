// The everyday check: check-mold of a bare mold base, as the designer asks it in the
// command-line host (host_runner.h: the host's own handling between steps included, what it
// gives back of the memory a step freed among it). A new project "B1" of the LKM 450 x 600 base
// (first_steps_benchmark's), then check-mold B1: first after the build,
// then again and again (the mold as it stands each time), and first after opening the saved
// project in a host started afresh. Each round makes its project afresh; every figure is the
// median of the rounds (the repeated check's of all its runs), wall and processor time, with the
// machine's load before and after.
//
//   bare_check_benchmark [--rounds N] [--repeats N]
//     --rounds   projects made and checked (default 5)
//     --repeats  checks after the first in each (default 20)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host_runner.h"

namespace {

using host_runner::Load;

using host_runner::Host;
using host_runner::Timed;

struct Figures {
  std::vector<Timed> first, repeated, opened;
};

bool Round(int round, int repeats, Figures* figures) {
  const std::string work = (std::filesystem::temp_directory_path() /
                            ("tarnis-bare-check-" + std::to_string(getpid()) + "-" + std::to_string(round)))
                               .string();
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  {
    Host host(work);
    if (!host.Run(host_runner::kNewMoldBase)) return false;
    figures->first.push_back(host.Time("check-mold b1\n"));
    for (int i = 0; i < repeats; ++i) figures->repeated.push_back(host.Time("check-mold b1\n"));
    if (!host.Run("save b1\n")) return false;
  }
  {
    Host host(work);
    if (!host.Run("start\nopen b1.asm\n")) return false;
    figures->opened.push_back(host.Time("check-mold b1\n"));
  }
  std::filesystem::remove_all(work);
  return true;
}

void Print(const char* what, std::vector<Timed> runs) {
  runs.erase(std::remove_if(runs.begin(), runs.end(), [](const Timed& t) { return t.wall < 0; }), runs.end());
  if (runs.empty()) return;
  std::vector<double> wall, cpu;
  for (const Timed& t : runs) wall.push_back(t.wall), cpu.push_back(t.cpu);
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  };
  std::printf("  %s: %.1f ms (CPU %.4f s, the median of %zu)\n", what, 1000 * median(wall), median(cpu), runs.size());
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 5, repeats = 20;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--rounds") {
      rounds = std::max(1, std::atoi(argv[i + 1]));
    } else if (flag == "--repeats") {
      repeats = std::max(0, std::atoi(argv[i + 1]));
    } else {
      std::fprintf(stderr, "usage: bare_check_benchmark [--rounds N] [--repeats N]\n");
      return 2;
    }
  }
  std::printf("check-mold of a bare mold base, %d rounds, %d repeats a round, load before %s\n", rounds, repeats,
              Load().c_str());
  Figures figures;
  bool made = true;
  for (int r = 0; r < rounds; ++r) made = Round(r, repeats, &figures) && made;
  Print("first check-mold after the build", figures.first);
  Print("check-mold repeated", figures.repeated);
  Print("first check-mold after opening", figures.opened);
  std::printf("  load after %s\n", Load().c_str());
  return made ? 0 : 1;
}
