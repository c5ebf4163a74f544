// The one pseudo-random source of the library: the C library's generator behind one lock, so
// that the random-number functions and the UUID generator can seed and draw from any thread.
#pragma once

#include <atomic>

namespace kavro::rng {

// Re-seeds the shared generator.
void seed(unsigned value);

// Seeds the shared generator with `value` unless `flag` is already set; the first caller stores
// `mark` (not 0) in the flag. Returns whether this call seeded. Safe from several threads.
bool seed_once(std::atomic<long>& flag, long mark, unsigned value);

// One draw from the shared generator, 0 to RAND_MAX.
int draw();

} // namespace kavro::rng
