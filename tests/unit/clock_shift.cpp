// The test program's gettimeofday: the real time plus the offset of shift_clock. Defined in the
// program, it takes the place of the C library's for the library's objects linked into it.
#include "clock_shift.hpp"

#include <atomic>
#include <ctime>

#include <sys/time.h>

namespace {
std::atomic<std::int64_t> offset{0};
} // namespace

void kavro::test::shift_clock(std::int64_t microseconds) {
    offset.store(microseconds);
}

extern "C" int gettimeofday(struct timeval* __restrict tv, void* __restrict) noexcept {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t us =
        std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000 + offset.load();
    tv->tv_sec = static_cast<time_t>(us / 1'000'000);
    tv->tv_usec = static_cast<suseconds_t>(us % 1'000'000);
    return 0;
}
