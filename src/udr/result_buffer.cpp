// The UDR front end's result buffers: plain malloc. The glue copies a result into the output
// message and frees it; ib_util_malloc would hand out memory that the engine keeps until the
// connection ends.
#include "kavro/frame.hpp"

#include <cstdlib>

namespace kavro {

void* result_buffer(std::size_t size) {
    return std::malloc(size);
}

} // namespace kavro
