// The UDF front end's result buffers: the engine's allocator, which the engine frees after
// reading a FREE_IT result.
#include "kavro/frame.hpp"

#include <ib_util.h>

namespace kavro {

void* result_buffer(std::size_t size) {
    return ib_util_malloc(static_cast<long>(size));
}

} // namespace kavro
