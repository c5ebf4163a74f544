#include "frame/random.hpp"

#include <cstdlib>
#include <mutex>

#include <pthread.h>

namespace kavro::rng {
namespace {
std::mutex& lock() {
    // Never destroyed, and held across a fork: a child must not inherit it locked by a thread
    // that does not exist in the child.
    static std::mutex* m = [] {
        auto* p = new std::mutex;
        pthread_atfork([] { lock().lock(); }, [] { lock().unlock(); }, [] { lock().unlock(); });
        return p;
    }();
    return *m;
}
} // namespace

void prepare_for_fork() {
    lock();
}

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
