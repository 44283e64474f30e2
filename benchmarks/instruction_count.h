// The instructions a stretch of a benchmark runs: a count that another program's load does not
// move, beside the processor time, which it does (a step's time on a machine loaded by other
// builds moves by half from run to run). Counted by the processor's counter where the machine
// has one (perf_event_open: the calling thread's instructions and those of the threads it starts
// after the count opens, user space only), else by callgrind when the program runs under it
// (valgrind --tool=callgrind, its dumps left where it writes them by default: each stretch's
// costs are set to nothing where it starts and dumped where it ends, and the dump's total is read
// back); else nothing is counted. On more than one thread only callgrind counts every thread's
// instructions: the figures are meant for one thread (TARNIS_THREADS=1).
#pragma once

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include <valgrind/callgrind.h>

namespace instruction_count {

class Counter {
 public:
  // The process's counter, opened at its first use: a program opens it before it starts any
  // thread, so that the processor's counter follows the threads started after.
  static Counter& OfProcess() {
    static Counter counter;
    return counter;
  }

  // What counts: "the processor's counter", "callgrind", or null when nothing does.
  const char* source() const {
    if (fd_ >= 0) return "the processor's counter";
    return RUNNING_ON_VALGRIND ? "callgrind" : nullptr;
  }

  // Starts a stretch.
  void Start() {
    if (fd_ >= 0) {
      started_ = Read();
    } else if (RUNNING_ON_VALGRIND) {
      CALLGRIND_ZERO_STATS;
    }
  }

  // The instructions since Start, or -1 when nothing counts them (or callgrind's dump was not
  // found where it writes it by default: the working folder's callgrind.out.PID.N).
  double Stop() {
    if (fd_ >= 0) {
      const std::int64_t now = Read();
      return now < 0 || started_ < 0 ? -1 : static_cast<double>(now - started_);
    }
    if (!RUNNING_ON_VALGRIND) return -1;
    CALLGRIND_DUMP_STATS;
    const std::string dump = "callgrind.out." + std::to_string(getpid()) + "." + std::to_string(++dumps_);
    double total = -1;
    std::ifstream in(dump);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
        total = std::stod(line.substr(line.find(':') + 1));
        break;
      }
    if (in.is_open()) std::remove(dump.c_str());
    return total;
  }

 private:
  Counter() {
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_HARDWARE;
    attr.config = PERF_COUNT_HW_INSTRUCTIONS;
    attr.exclude_kernel = 1;
    attr.exclude_hv = 1;
    attr.inherit = 1;
    fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
    // Under valgrind the processor's counter would count the emulator's own instructions.
    if (fd_ >= 0 && (RUNNING_ON_VALGRIND || Read() < 0)) {
      close(fd_);
      fd_ = -1;
    }
  }
  std::int64_t Read() const {
    std::uint64_t value = 0;
    return read(fd_, &value, sizeof value) == static_cast<ssize_t>(sizeof value) ? static_cast<std::int64_t>(value) : -1;
  }

  int fd_ = -1;
  std::int64_t started_ = -1;
  int dumps_ = 0;
};

// A count as the figures print it: "52,100.3 M instructions", or "" when nothing counts.
inline std::string Text(double instructions) {
  if (instructions < 0) return "";
  char text[64];
  std::snprintf(text, sizeof text, "%.1f M instructions", instructions / 1e6);
  return text;
}

}  // namespace instruction_count
