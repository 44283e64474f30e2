// The host's message files (platform/host/session/message_area.h): any text is read or refused
// with a reason; every text of a file read can be filled with arguments.
#include "fuzz_support.h"
#include "host/session/message_area.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  host::MessageFile file;
  std::string error;
  if (!file.Parse(fuzz::Text(data, size), &error)) {
    FUZZ_CHECK(!error.empty(), "a refused message file says why");
    return 0;
  }
  std::vector<host::MessageArg> args(3);
  args[0].text = "文字";
  args[1].kind = host::MessageArg::Kind::Integer;
  args[1].integer = -12;
  args[2].kind = host::MessageArg::Kind::Real;
  args[2].real = 2.5;
  for (const host::MessageEntry& entry : file.Entries()) {
    FUZZ_CHECK(file.Find(entry.key) != nullptr, "every entry is found by its key");
    std::string out;
    host::FormatMessageText(entry.Shown(), args, &out);
  }
  return 0;
}
