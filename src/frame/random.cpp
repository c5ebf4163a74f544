#include "frame/random.hpp"

#include <cstdlib>
#include <mutex>

#include <pthread.h>

namespace kavro::rng {
namespace {

// Ready before the first draw, so no thread can be halfway through creating it when another one
// forks.
constinit std::mutex the_lock;

std::mutex& lock() {
    return the_lock;
}

// Held across a fork: a child must not inherit it locked by a thread that the child does not
// have. Registered when the library is loaded, hence before the UUID generator registers its
// own handlers on first use: a fork then takes the generator's lock first and this one second,
// the order in which the two are always taken.
[[maybe_unused]] const int fork_handlers =
    pthread_atfork([] { the_lock.lock(); }, [] { the_lock.unlock(); }, [] { the_lock.unlock(); });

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
