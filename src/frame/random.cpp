#include "frame/random.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <pthread.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kavro::rng {
namespace {

// The generator's 32-bit seed and how often it has been set, in one word: each thread's
// generator follows the latest seed when it draws next.
constinit std::atomic<std::uint64_t> shared_seed{1}; // never seeded: rand()'s seed, generation 0

std::uint32_t seed_of(std::uint64_t s) {
    return static_cast<std::uint32_t>(s);
}
std::uint32_t generation_of(std::uint64_t s) {
    return static_cast<std::uint32_t>(s >> 32);
}

// One per thread that joins a generation it did not seed itself: its generator starts from
// the seed mixed with this number, so that no two threads draw the same sequence.
constinit std::atomic<std::uint32_t> tickets{0};

// MurmurHash3's finaliser: a bijection of 32-bit numbers that keeps 0 at 0.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// The C library's generator (random_r with a 128-byte state is the very algorithm of rand),
// one per thread, and the kernel bytes that thread has not used yet.
struct Local {
    bool ready = false;
    std::uint32_t generation = 0;
    random_data data{};
    char state[128] = {};
    unsigned char pool[512] = {};
    std::size_t pool_used = sizeof pool;
};
constinit thread_local Local local{};

void start(Local& l, std::uint32_t seed) {
    if (!l.ready) {
        l.data = random_data{};
        initstate_r(seed, l.state, sizeof l.state, &l.data);
        l.ready = true;
    } else {
        srandom_r(seed, &l.data);
    }
}

Local& current() {
    Local& l = local;
    const std::uint64_t s = shared_seed.load(std::memory_order_acquire);
    if (!l.ready || l.generation != generation_of(s)) {
        const std::uint32_t ticket = tickets.fetch_add(1, std::memory_order_relaxed) + 1;
        start(l, seed_of(s) ^ mix(ticket));
        l.generation = generation_of(s);
    }
    return l;
}

int draw_from(Local& l) {
    std::int32_t r = 0;
    random_r(&l.data, &r);
    return r;
}

// Where the kernel gives no random bytes, the bytes of every thread come from one generator
// behind one lock, as a single sequence: then no two draws of the process repeat each other,
// whichever threads make them. Ready before the first draw, so no thread can be halfway through
// creating it when another one forks.
constinit std::mutex the_lock;
constinit Local shared{};

// Held across a fork: a child must not inherit it locked by a thread that the child does not
// have. Registered when the library is loaded, hence before the UUID generator registers its
// own handlers on first use: a fork then takes the generator's lock first and this one second,
// the order in which the two are always taken. The child's pool is empty: the parent's bytes
// are the parent's, and with the generator's sequence, which the child continues, they would
// repeat the parent's draws. (The child has one thread, the one that forked: its pool is the
// only one left.)
[[maybe_unused]] const int fork_handlers =
    pthread_atfork([] { the_lock.lock(); }, [] { the_lock.unlock(); },
                   [] {
                       local.pool_used = sizeof local.pool;
                       the_lock.unlock();
                   });

} // namespace

void seed(unsigned value) {
    const auto v = static_cast<std::uint32_t>(value);
    std::uint64_t s = shared_seed.load(std::memory_order_relaxed), next;
    do
        next = (std::uint64_t{generation_of(s) + 1u} << 32) | v;
    while (!shared_seed.compare_exchange_weak(s, next, std::memory_order_acq_rel));
    // The seeding thread draws exactly what srand(value) followed by rand() would draw.
    Local& l = local;
    start(l, v);
    l.generation = generation_of(next);
    std::lock_guard guard(the_lock);
    start(shared, v);
}

bool seed_once(std::atomic<long>& flag, long mark, unsigned value) {
    long expected = 0;
    if (!flag.compare_exchange_strong(expected, mark != 0 ? mark : 1, std::memory_order_acq_rel))
        return false;
    seed(value);
    return true;
}

int draw() {
    return draw_from(current());
}

void draw_mixed(unsigned char* out, std::size_t n) {
    Local& l = current();
    bool alone = true; // the kernel gave every byte this draw needs
    for (std::size_t i = 0; i < n && alone; ++i) {
        if (l.pool_used == sizeof l.pool) {
            if (kernel_bytes(l.pool, sizeof l.pool) != sizeof l.pool)
                alone = false;
            else
                l.pool_used = 0;
        }
        if (alone)
            out[i] = l.pool[l.pool_used++];
    }
    // Three bytes of each draw: RAND_MAX is at least 2^15 - 1 by the standard and 2^31 - 1 here.
    static_assert(RAND_MAX >= 0xFFFFFF);
    auto mix_in = [&](Local& g) {
        for (std::size_t i = 0; i < n; i += 3) {
            const auto r = static_cast<unsigned>(draw_from(g));
            for (std::size_t k = 0; k < 3 && i + k < n; ++k)
                out[i + k] ^= static_cast<unsigned char>(r >> (8 * k));
        }
    };
    if (alone) {
        mix_in(l);
        return;
    }
    std::memset(out, 0, n);
    std::lock_guard guard(the_lock);
    if (!shared.ready)
        start(shared, 1);
    mix_in(shared);
}

// Through the system call itself: the name getrandom is also one of this library's SQL
// functions.
std::size_t kernel_bytes(void* out, std::size_t n) {
    const long got = syscall(SYS_getrandom, out, n, GRND_NONBLOCK);
    return got < 0 ? 0 : static_cast<std::size_t>(got);
}

} // namespace kavro::rng
