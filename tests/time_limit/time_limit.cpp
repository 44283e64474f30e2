// Runs a test program within limits that hold however loaded the machine is, and still catch a
// test that never ends:
//
//   tarnis_time_limit --cpu SECONDS --idle SECONDS -- PROGRAM [ARGUMENT...]
//
// --cpu bounds the processor time the program and every process it starts take together (a
// test that works on and on: a loop that never ends). A machine four times as loaded gives a
// test a quarter of a core, and it takes four times as long on the clock, but no more processor
// time: a limit on the clock fails it for having waited for a core.
// --idle bounds the time the program and its processes go on without taking any processor time
// at all (a test that waits on what never comes: a lock never let go, a pipe no one writes
// into, a child that never ends). However loaded the machine, a process that can run gets some
// processor time every moment.
// The program's parallel steps run on one thread (TARNIS_THREADS=1) where its test does not
// set another number. The program runs in a process group of its own; when a limit is passed, the program and every
// process it started are killed, what happened is said on the standard error, and the exit
// status is 124 (as timeout(1) gives). Otherwise the exit status is the program's (128 + the
// signal that ended it). The processes are found in /proc, by their parents; one whose parent
// ended comes to this program (a subreaper), so none is lost from sight.
#include <dirent.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Process {
  pid_t parent = 0;
  // The processor time of the process and of the children it waited for, in clock ticks.
  unsigned long long ticks = 0;
};

// The processes of the machine, by id, as /proc shows them now.
std::map<pid_t, Process> Processes() {
  std::map<pid_t, Process> processes;
  DIR* proc = opendir("/proc");
  if (!proc) return processes;
  while (dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    std::ifstream in(std::string("/proc/") + entry->d_name + "/stat");
    std::string text;
    if (!std::getline(in, text)) continue;
    // The fields after the command's name, which ends with the last ')'.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(text.substr(close + 1));
    std::string state;
    long parent = 0;
    fields >> state >> parent;
    std::string skipped;
    for (int i = 0; i < 9; ++i) fields >> skipped;  // pgrp .. cmajflt
    unsigned long long user = 0, system = 0, children_user = 0, children_system = 0;
    long long waited_user = 0, waited_system = 0;
    fields >> user >> system >> waited_user >> waited_system;
    children_user = waited_user > 0 ? static_cast<unsigned long long>(waited_user) : 0;
    children_system = waited_system > 0 ? static_cast<unsigned long long>(waited_system) : 0;
    if (!fields) continue;
    processes[static_cast<pid_t>(pid)] = {static_cast<pid_t>(parent), user + system + children_user + children_system};
  }
  closedir(proc);
  return processes;
}

// Every process below this one: the program's, those it started, and those whose parents ended.
std::set<pid_t> Below(const std::map<pid_t, Process>& processes) {
  std::set<pid_t> tree{getpid()};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, process] : processes)
      if (tree.count(process.parent) && tree.insert(pid).second) grew = true;
  }
  tree.erase(getpid());
  return tree;
}

void KillBelow(pid_t program) {
  // Stopped first, so that none starts another while they are killed.
  const std::set<pid_t> below = Below(Processes());
  for (pid_t pid : below) kill(pid, SIGSTOP);
  kill(-program, SIGKILL);
  for (pid_t pid : below) kill(pid, SIGKILL);
  for (pid_t pid : Below(Processes())) kill(pid, SIGKILL);
}

int Usage() {
  std::fprintf(stderr, "usage: tarnis_time_limit --cpu SECONDS --idle SECONDS -- PROGRAM [ARGUMENT...]\n");
  return 125;
}

}  // namespace

int main(int argc, char** argv) {
  double cpu_limit = 0, idle_limit = 0;
  int first = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      first = i + 1;
      break;
    }
    if ((arg == "--cpu" || arg == "--idle") && i + 1 < argc) {
      char* end = nullptr;
      const double value = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(value > 0)) return Usage();
      (arg == "--cpu" ? cpu_limit : idle_limit) = value;
      continue;
    }
    return Usage();
  }
  if (first == 0 || first >= argc || cpu_limit <= 0 || idle_limit <= 0) return Usage();

  // The program's own parallel steps run on one thread unless its test chooses otherwise, as the
  // test runs of the scripts choose (platform/solid/threads.h): its processor time is then its
  // time on one core, which the limit is set for.
  setenv("TARNIS_THREADS", "1", 0);
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  const pid_t child = fork();
  if (child < 0) {
    std::perror("tarnis_time_limit: fork");
    return 125;
  }
  if (child == 0) {
    setpgid(0, 0);
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "tarnis_time_limit: cannot run %s: %s\n", argv[first], std::strerror(errno));
    _exit(127);
  }
  setpgid(child, child);

  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point last_work = start;
  // The processor time of the processes below: what ended and was waited for by this program
  // (an orphan) leaves their sum, which is therefore taken at its most.
  unsigned long long most_ticks = 0;
  for (;;) {
    int status = 0;
    for (pid_t done; (done = waitpid(-1, &status, WNOHANG)) > 0;) {
      if (done != child) continue;  // an orphan that ended
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      return 128 + WTERMSIG(status);
    }
    const std::map<pid_t, Process> processes = Processes();
    unsigned long long ticks = 0;
    for (pid_t pid : Below(processes)) ticks += processes.at(pid).ticks;
    const Clock::time_point now = Clock::now();
    if (ticks > most_ticks) {
      most_ticks = ticks;
      last_work = now;
    }
    const double used = static_cast<double>(most_ticks) / tick;
    const double idle = std::chrono::duration<double>(now - last_work).count();
    const double wall = std::chrono::duration<double>(now - start).count();
    const bool worked_too_long = used > cpu_limit;
    if (worked_too_long || idle > idle_limit) {
      KillBelow(child);
      waitpid(child, &status, 0);
      std::fprintf(stderr,
                   "tarnis_time_limit: %s stopped after %.0f s, %.0f s of processor time, the last %.0f s without any: "
                   "%s\n",
                   argv[first], wall, used, idle,
                   worked_too_long ? "more processor time than its limit (a test that never ends?)"
                                   : "no processor time for longer than its limit (a test that waits on what never comes?)");
      return 124;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
}
