// How a UDF with a blob result fails its statement: through an error the engine raises itself.
// The engine's looper cleans up after its own exceptions only; one thrown by the function would
// pass its handlers and leave the statement's savepoint behind, which the transaction's commit
// then reports as an internal consistency check. Seeking is refused for a segmented blob, and
// the output blob the engine creates for a UDF is one: the engine fails the statement with
// "invalid BLOB type for operation" and the UDF's name. The message cannot travel with it.
#include "blobs/blob_io.hpp"

namespace kavro::blob {

void fail(blobcallback& out, const std::string& message) {
    if (out.blob_lseek && out.blob_handle)
        out.blob_lseek(out.blob_handle, 0, 0); // throws the engine's error through the body
    // No engine behind the record (or one that seeks): no result rather than an empty one.
    out.blob_handle = nullptr;
    throw Failure(message);
}

} // namespace kavro::blob
