// The mold check of an assembly in session, as the development step "check-mold ASSEMBLY"
// and the tests run it: the mold base read from the assembly (mold_reading.h), its record
// turned into what the build would read besides it (the choices the record names, the
// model-name and configuration files of the installation, the catalogue values of its
// components), and every finding (mold_check.h). The module's record, catalogue values,
// model names and configuration are left as they were.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "moldcheck/placed_parts.h"
#include "toolkit/toolkit.h"

// The findings on the mold base of an assembly; false with the reason when the handle is no
// assembly.
bool CheckMoldAssembly(ProMdl assembly, std::vector<std::string>* findings, std::string* error,
                       const MoldCheckSettings& settings = {});

// The development step: the assembly of that name (in session, else retrieved; with or
// without ".asm"), checked, with the least steel around a waterline when a word gives it
// (millimetres, 3 by default), the least wall a plate's pocket or cut leaves after the word
// "wall" (millimetres, 5 by default), the parts judged by the holes they stand in (the word
// "holes" of scripts written when that was asked for is taken and changes nothing); prints
// "consistent" or the findings, one a line. False with the reason when the step cannot take
// its words or there is no such assembly.
bool RunMoldCheckStep(const std::vector<std::string>& words, const std::function<void(const std::string&)>& print,
                      std::string* error);
