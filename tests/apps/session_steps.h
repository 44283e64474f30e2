// Steps of a designer's command that several session tests run on a built project.
#pragma once

namespace testing_support {

// Four HASCO ejector pins, 4 across, placed in the current core assembly at its points PNT1 (the
// sample base's core): the pins and the holes they cut stay in session until something saves
// them.
inline constexpr const char* kHascoEjectorPinsAtPnt1 =
    "run NewEjPin\n"
    "pick point PNT1\n"
    "pick cancel\n"
    "select 2456 HASCO\n"
    "check 2460\n"
    "select 2458 4\n"
    "check 3126 off\n"
    "click 1\n";

}  // namespace testing_support
