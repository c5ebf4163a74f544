// A system clock that can be stepped, for showing what the UUID generator does when the clock is
// set back or ahead: the test program's gettimeofday (the library's one clock) is the real time
// plus an offset that a test chooses. The replacement lives in clock_shift.cpp.
#pragma once

#include <cstdint>

namespace kavro::test {

// From now on this process's clock shows the real time plus `microseconds` (negative: behind).
void shift_clock(std::int64_t microseconds);

} // namespace kavro::test
