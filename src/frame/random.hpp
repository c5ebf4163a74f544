// The one pseudo-random source of the library: the C library's generator behind one lock, so
// that the random-number functions and the UUID generator can seed and draw from any thread.
#pragma once

#include <atomic>
#include <cstddef>

namespace kavro::rng {

// Re-seeds the shared generator.
void seed(unsigned value);

// Seeds the shared generator with `value` unless `flag` is already set; the first caller stores
// `mark` (not 0) in the flag. Returns whether this call seeded. Safe from several threads.
bool seed_once(std::atomic<long>& flag, long mark, unsigned value);

// One draw from the shared generator, 0 to RAND_MAX.
int draw();

// n bytes from the shared generator, each mixed with one of the kernel's random bytes, under one
// taking of the lock. The generator's 32-bit seed alone would give two processes seeded alike
// the same bytes; the kernel's bits make them differ, and where the kernel gives none the
// generator's bytes remain. The kernel's bytes are fetched a pool at a time; a forked child
// never uses what is left of its parent's pool.
void draw_mixed(unsigned char* out, std::size_t n);

// Random bytes from the kernel, without blocking; how many arrived.
std::size_t kernel_bytes(void* out, std::size_t n);

} // namespace kavro::rng
