// How a UDR with a blob result fails its statement: the thunk passes the exception on to the
// engine, which reports the message and drops the output blob.
#include "blobs/blob_io.hpp"

#include <firebird/Interface.h>

namespace kavro::blob {

void fail(blobcallback&, const std::string& message) {
    Firebird::IStatus* status = Firebird::fb_get_master_interface()->getStatus();
    const ISC_STATUS vector[] = {isc_arg_gds, isc_random, isc_arg_string,
                                 reinterpret_cast<ISC_STATUS>(message.c_str()), isc_arg_end};
    Firebird::FbException e(status, vector); // keeps a copy of the status, texts included
    status->dispose();
    throw e;
}

} // namespace kavro::blob
