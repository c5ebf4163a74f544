#include "frame/random.hpp"

#include <cstdlib>
#include <mutex>

namespace kavro::rng {
namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
} // namespace

void seed(unsigned value) {
    std::lock_guard guard(lock());
    std::srand(value);
}

bool seed_once(std::atomic<long>& flag, long mark, unsigned value) {
    std::lock_guard guard(lock());
    if (flag.load(std::memory_order_relaxed) != 0)
        return false;
    std::srand(value);
    flag.store(mark != 0 ? mark : 1, std::memory_order_relaxed);
    return true;
}

int draw() {
    std::lock_guard guard(lock());
    return std::rand();
}

} // namespace kavro::rng
