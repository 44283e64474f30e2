// The fuzz targets without libFuzzer: each argument is an input file, a folder of input
// files (read in name order, below it too), or "@FILE", a file that lists inputs one per
// line. Every input is run through the target once; a failed check aborts, as under
// libFuzzer. The normal test run replays the seeds and the kept regression cases so.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;

void Collect(const fs::path& path, std::vector<fs::path>* inputs) {
  std::error_code error;
  if (fs::is_directory(path, error)) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(path))
      if (entry.is_regular_file()) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    inputs->insert(inputs->end(), found.begin(), found.end());
  } else if (fs::exists(path, error)) {
    inputs->push_back(path);
  }
}

}  // namespace

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.size() > 1 && arg[0] == '@') {
      std::ifstream list(arg.substr(1));
      if (!list) {
        std::cerr << "cannot read the input list " << arg.substr(1) << "\n";
        return 2;
      }
      for (std::string line; std::getline(list, line);)
        if (!line.empty()) Collect(fs::u8path(line), &inputs);
    } else {
      Collect(fs::u8path(arg), &inputs);
    }
  }
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string data = bytes.str();
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  }
  std::cout << inputs.size() << " inputs replayed\n";
  return inputs.empty() ? 1 : 0;
}
