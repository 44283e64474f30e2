#include "signals.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "win32/file_set.h"

namespace tarnis_host {

namespace {

// The signals that end the host and that it can catch, by name.
constexpr std::pair<int, const char*> kEndingSignals[] = {
    {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"},   {SIGQUIT, "SIGQUIT"}, {SIGTERM, "SIGTERM"},
    {SIGPIPE, "SIGPIPE"}, {SIGALRM, "SIGALRM"}, {SIGUSR1, "SIGUSR1"}, {SIGUSR2, "SIGUSR2"},
};

// Only what a handler may call: write(2), nothing that allocates or locks.
extern "C" void EndedWhileSaving(int number) {
  char going_on[700];
  if (win32::SavesGoingOn(going_on, sizeof going_on) > 0) {
    const char* name = "a signal";
    for (const auto& ending : kEndingSignals)
      if (ending.first == number) name = ending.second;
    for (const char* part : {"tarnis-host: ended by ", name, " during ", static_cast<const char*>(going_on),
                             ": its files are not all in place; the next session in the folder finishes the save "
                             "or rolls it back, and says which\n"})
      if (write(STDERR_FILENO, part, std::strlen(part)) < 0) break;
  }
  // The handler was reset as it was called: the signal ends the host as it would have.
  raise(number);
}

}  // namespace

void TakeSignals() {
  signal(SIGXFSZ, SIG_IGN);
  struct sigaction action {};
  action.sa_handler = EndedWhileSaving;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (const auto& ending : kEndingSignals) {
    struct sigaction before {};
    if (sigaction(ending.first, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(ending.first, &action, nullptr);
  }
}

}  // namespace tarnis_host
