// The one entry the add-in exports for the command-line host's development steps: steps a
// script uses to look into the add-in or to run a part of it without its dialog. A step is
// named by a verb and takes words; what it prints goes to the host's callback, line by line.
//
//   record [NAME ...]   prints the named fields of the mold-base record as "NAME = value",
//                       every field (in the data file's order) without a name
//   moldbase-build FILE builds the project's mold base from a saved data file (FILE below
//                       "moldbase\UserDFMoldBase") as the definition dialog would after
//                       loading it, and prints the build's result
//   moldbase-stack FILE writes the picture of the plate stack the session's last build left
//                       (an SVG side view) into FILE, as the host gives the path
//
// Steps of code that stands outside the add-in and is linked with it into the module (the mold
// check's "check-mold", moldcheck/check_step.h) register themselves when the module loads.
//
// The host finds the entry with dlsym by the name "tarnis_development_step"; the add-in's
// tests call it directly.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A step: the words after the verb, the printer of its lines; false with the reason when it
// cannot take the words.
using DevelopmentStep = bool (*)(const std::vector<std::string>& words,
                                 const std::function<void(const std::string& line)>& print, std::string* error);

// Adds a step under its verb, once, before the host asks for it (a static initialiser of the
// code that brings the step); true, so that the initialiser can keep the answer. A verb the
// add-in or an earlier registration has is refused (false).
bool RegisterDevelopmentStep(const char* verb, DevelopmentStep step);

extern "C" {
// Runs the step. Returns 0 when it was carried out; otherwise it writes the reason into
// `error` (at most error_size bytes, terminated) and returns 1 for an unknown verb, 2 for
// words the step cannot take.
int tarnis_development_step(const char* verb, int argc, const char* const* argv,
                            void (*print)(void* context, const char* line), void* context, char* error,
                            int error_size);
}
