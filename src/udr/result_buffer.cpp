// The UDR front end's result buffers: plain malloc. The glue copies a result into the output
// message and frees it; ib_util_malloc would hand out memory that the engine keeps until the
// connection ends.
#include "kavro/frame.hpp"
#include "udr/thunk.hpp"

#include <cstdlib>

namespace kavro {

void* result_buffer(std::size_t size) {
    return std::malloc(size);
}

namespace {
// Why the body of the call running on this thread refused its input; a call runs on one thread
// from start to end, and the module takes this up before the call returns to the engine.
thread_local const char* refusal = nullptr;
} // namespace

// The call answers SQL NULL on its way through the thunk; the module then fails it with `why`.
void* refused_result(const char* why) noexcept {
    refusal = why;
    return nullptr;
}

namespace udr {
const char* take_refusal() noexcept {
    const char* why = refusal;
    refusal = nullptr;
    return why;
}
} // namespace udr

} // namespace kavro
