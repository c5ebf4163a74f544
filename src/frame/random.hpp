// The one pseudo-random source of the library: the C library's generator (rand's algorithm), one
// per thread, all following one shared seed, so that the random-number functions and the UUID
// generator can seed and draw from any thread without waiting for each other. The thread that
// seeds draws exactly rand()'s sequence after srand(value); every other thread, when it draws
// next, starts a sequence of its own from the seed and a number no other thread got.
#pragma once

#include <atomic>
#include <cstddef>

namespace kavro::rng {

// Re-seeds the generators: this thread's at once, the others' at their next draw.
void seed(unsigned value);

// Seeds the shared generator with `value` unless `flag` is already set; the first caller stores
// `mark` (not 0) in the flag. Returns whether this call seeded. Safe from several threads.
bool seed_once(std::atomic<long>& flag, long mark, unsigned value);

// One draw from this thread's generator, 0 to RAND_MAX.
int draw();

// n bytes from this thread's generator, each mixed with one of the kernel's random bytes. The
// generator's 32-bit seed alone would give two processes (or two threads) seeded alike the same
// bytes; the kernel's bits make them differ. Where the kernel gives none, the bytes come from
// one generator of the whole process behind one lock, a single sequence as rand() is, so no two
// draws of the process repeat each other. The kernel's bytes are fetched a pool at a time per
// thread; a forked child never uses what is left of its parent's pool.
void draw_mixed(unsigned char* out, std::size_t n);

// Random bytes from the kernel, without blocking; how many arrived.
std::size_t kernel_bytes(void* out, std::size_t n);

} // namespace kavro::rng
