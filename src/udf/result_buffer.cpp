// The UDF front end's result buffers: the engine's allocator, which the engine frees after
// reading a FREE_IT result.
#include "kavro/frame.hpp"

#include <ib_util.h>

namespace kavro {

void* result_buffer(std::size_t size) {
    return ib_util_malloc(static_cast<long>(size));
}

namespace {
// A legacy UDF cannot raise an error, so a refused call hands the engine this buffer, which it
// refuses itself, naming the function ("UDF: U8_BLOBLEFT"): as a text it is not valid UTF-8,
// which a result declared CHARACTER SET UTF8 fails on ("Malformed string"), and every result of
// the library is FREE_IT, where one that does not come from ib_util_malloc fails the statement
// ("Bad written UDF detected"). It is never freed or written, and holds no answer.
alignas(16) unsigned char refusal[16] = {0xFF, 0xFE, 0xFF, 0xFE};
} // namespace

void* refused_result(const char*) noexcept {
    return refusal;
}

} // namespace kavro
