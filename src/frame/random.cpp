#include "frame/random.hpp"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include <pthread.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kavro::rng {
namespace {

// Ready before the first draw, so no thread can be halfway through creating it when another one
// forks.
constinit std::mutex the_lock;

// Kernel random bytes not yet used, under the lock. A pool serves 32 UUIDs per system call.
constinit unsigned char pool[512] = {};
constinit std::size_t pool_used = sizeof pool;

std::mutex& lock() {
    return the_lock;
}

// Held across a fork: a child must not inherit it locked by a thread that the child does not
// have. Registered when the library is loaded, hence before the UUID generator registers its
// own handlers on first use: a fork then takes the generator's lock first and this one second,
// the order in which the two are always taken. The child's pool is empty: the parent's bytes
// are the parent's, and with the generator's sequence, which the child continues, they would
// repeat the parent's draws.
[[maybe_unused]] const int fork_handlers =
    pthread_atfork([] { the_lock.lock(); }, [] { the_lock.unlock(); },
                   [] {
                       pool_used = sizeof pool;
                       the_lock.unlock();
                   });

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

void draw_mixed(unsigned char* out, std::size_t n) {
    std::lock_guard guard(lock());
    // Three bytes of each draw: RAND_MAX is at least 2^15 - 1 by the standard and 2^31 - 1 here.
    static_assert(RAND_MAX >= 0xFFFFFF);
    for (std::size_t i = 0; i < n; i += 3) {
        const auto r = static_cast<unsigned>(std::rand());
        for (std::size_t k = 0; k < 3 && i + k < n; ++k)
            out[i + k] = static_cast<unsigned char>(r >> (8 * k));
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (pool_used == sizeof pool) {
            if (kernel_bytes(pool, sizeof pool) != sizeof pool)
                std::memset(pool, 0, sizeof pool);
            pool_used = 0;
        }
        out[i] ^= pool[pool_used++];
    }
}

// Through the system call itself: the name getrandom is also one of this library's SQL
// functions.
std::size_t kernel_bytes(void* out, std::size_t n) {
    const long got = syscall(SYS_getrandom, out, n, GRND_NONBLOCK);
    return got < 0 ? 0 : static_cast<std::size_t>(got);
}

} // namespace kavro::rng
