/*
 * Runs one named step of the add-in for an outside host. The exported function turns the C
 * arguments into strings, finds the verb in a single table and maps the step's answer to a return
 * code. Registered steps share that table with the built-in ones, so both kinds are found and
 * reported in the same way.
 */
#include "framework/development.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "moldbase/builder/build_step.h"
#include "moldbase/record/moldbase_record.h"

namespace {

using Print = std::function<void(const std::string& line)>;

bool PrintRecordFields(const std::vector<std::string>& words, const Print& print, std::string* error) {
  std::vector<int> lines;
  // The names are resolved before any field is printed, so one unknown name fails the step without
  // partial output. Fields count from 1; 0 means not found.
  for (const std::string& name : words) {
    const int line = FindMoldBaseField(name.c_str());
    if (line == 0) {
      *error = "the mold-base record has no field \"" + name + "\"";
      return false;
    }
    lines.push_back(line);
  }
  if (words.empty())
    for (int line = 1; line <= kMoldBaseFieldCount; ++line) lines.push_back(line);
  // Before MoldBase Define opened (or a build read a record) nothing is in memory: empty values
  // would read as a record that holds nothing.
  bool read = false;
  // Stops at the first field that holds something; one is enough to show that a record was read.
  for (int line = 1; line <= kMoldBaseFieldCount && !read; ++line) read = !MoldBaseRecord.Field(line).IsEmpty();
  if (!read) {
    print("no mold-base record in memory yet: MoldBase Define reads the project's when it opens, a build the one "
          "it builds");
    return true;
  }
  for (int line : lines) print(std::string(MoldBaseField(line).name) + " = " + MoldBaseRecord.Field(line).str());
  return true;
}

struct Verb {
  std::string name;
  DevelopmentStep step;
};

// The add-in's own steps, then those registered by the code linked with it.
std::vector<Verb>& Verbs() {
  // Built on first use, so a static initialiser elsewhere can register a step whatever the order
  // in which the source files are initialised.
  static std::vector<Verb> verbs = {
      {"record", &PrintRecordFields},
      {"moldbase-build", &RunMoldBaseBuildStep},
      {"moldbase-stack", &RunStackPictureStep},
  };
  return verbs;
}

void CopyError(const std::string& text, char* error, int size) {
  if (!error || size <= 0) return;
  // One byte is kept for the terminator: 10 characters into a size of 8 copy 7, and the 0 goes to
  // error[7].
  const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(error, text.data(), n);
  error[n] = '\0';
}

}  // namespace

bool RegisterDevelopmentStep(const char* verb, DevelopmentStep step) {
  if (!verb || !*verb || !step) return false;
  for (const Verb& v : Verbs())
    if (v.name == verb) return false;
  Verbs().push_back({verb, step});
  return true;
}

extern "C" int tarnis_development_step(const char* verb, int argc, const char* const* argv,
                                       void (*print)(void* context, const char* line), void* context, char* error,
                                       int error_size) {
  // A null verb becomes the empty name, which registration refuses, so it ends as unknown with 1.
  const std::string name = verb ? verb : "";
  std::vector<std::string> words;
  for (int i = 0; i < argc && argv; ++i) words.push_back(argv[i] ? argv[i] : "");
  const Print out = [print, context](const std::string& line) {
    if (print) print(context, line.c_str());
  };
  for (const Verb& v : Verbs()) {
    if (name != v.name) continue;
    std::string why;
    if (v.step(words, out, &why)) return 0;
    CopyError(why, error, error_size);
    return 2;
  }
  CopyError("the add-in has no development step \"" + name + "\"", error, error_size);
  return 1;
}
