// Every function of the UDR module: its entry point and its declaration.
#include "udr/thunk.hpp"

// Ties exported C entry points to the SQL declarations they serve and collects them in the table
// that module.cpp registers. Each function is stated three times: as a C prototype, whose type
// Thunk reads; as an argument array, which the declaration check and the instances walk at run
// time; and as a table row, whose arguments become template parameters of its thunk. The compiler
// checks the row against the prototype but never against the array, so a changed argument must be
// changed in both lists.
KAVRO_EXPORT char* version();
KAVRO_EXPORT ISC_TIMESTAMP* addday(const ISC_TIMESTAMP*, const ISC_LONG*);
KAVRO_EXPORT char* ltrim(const char*);
KAVRO_EXPORT char* padleft(const char*, const char*, const ISC_LONG*);
KAVRO_EXPORT ISC_DATE* encodedate(const ISC_LONG*, const ISC_LONG*, const ISC_LONG*);
KAVRO_EXPORT ISC_TIME* encodetime(const ISC_LONG*, const ISC_LONG*, const ISC_LONG*);
KAVRO_EXPORT ISC_LONG* indminutesbetweenthr(const ISC_TIMESTAMP*, const ISC_TIMESTAMP*,
                                            const ISC_TIME*, const ISC_LONG*, const ISC_TIME*,
                                            const ISC_LONG*);
KAVRO_EXPORT ISC_SHORT* ord(const char*);
KAVRO_EXPORT double r_dividezero(const double*, const double*, const double*);
KAVRO_EXPORT ISC_LONG check_uuid(const char*);
KAVRO_EXPORT ISC_LONG* invl(const ISC_LONG*, const ISC_LONG*);
KAVRO_EXPORT char* snvl2(const void*, const char*, const char*);
KAVRO_EXPORT void* dnvl(const void*, const void*);
KAVRO_EXPORT char* r_c(const char*);
KAVRO_EXPORT ISC_LONG* blobsize(BLOBCALLBACK);
KAVRO_EXPORT char* blobaspchar(BLOBCALLBACK);
// Two C parameters for one SQL argument: the last record is the output blob, which Thunk supplies
// itself because the result's kind is blob_parameter.
KAVRO_EXPORT BLOBCALLBACK strblob(const char*, BLOBCALLBACK);
KAVRO_EXPORT BLOBCALLBACK blobcat(BLOBCALLBACK, BLOBCALLBACK, BLOBCALLBACK);

namespace kavro::udr {
namespace {

constexpr In integer{Sql::integer};
constexpr In dbl{Sql::double_precision};
constexpr In timestamp{Sql::timestamp};
constexpr In time{Sql::time};
// A NULL blob arrives as a record with a null handle, not as a null pointer; the blob form of Arg
// does this without reading the `false` here.
constexpr In blob{Sql::blob, false};
// The length counts characters and must equal the declared VARCHAR length exactly, because
// matches() compares with ==.
constexpr In text(unsigned n, unsigned cs = cs_win1252) {
    return In{Sql::text, true, n, cs};
}
constexpr Out boxed(Sql t) {
    return Out{Kind::boxed, t};
}
constexpr Out boxed_text(unsigned n, unsigned cs = cs_win1252) {
    return Out{Kind::boxed, Sql::text, n, cs};
}

// The array's size less one leaves out the closing In{}: addday_args has three elements, so its
// arg_count is 2. An Out written with braces needs parentheses around it in a row, or its commas
// would split it into several macro arguments.
#define KAVRO_UDR_FUNCTION(entry, result, ...)                                                     \
    {#entry, entry##_args, sizeof(entry##_args) / sizeof(In) - 1, result,                          \
     &Thunk<&::entry, result __VA_OPT__(, ) __VA_ARGS__>::run}
// The closing In{} keeps the array from being empty for a function without arguments, such as
// version, since C++ has no arrays of size zero.
#define KAVRO_UDR_ARGS(entry, ...) constexpr In entry##_args[] = {__VA_ARGS__ __VA_OPT__(, ) In{}};

KAVRO_UDR_ARGS(version)
KAVRO_UDR_ARGS(addday, timestamp, integer)
KAVRO_UDR_ARGS(ltrim, text(32765))
KAVRO_UDR_ARGS(padleft, text(32765), text(32765), integer)
KAVRO_UDR_ARGS(encodedate, integer, integer, integer)
KAVRO_UDR_ARGS(encodetime, integer, integer, integer)
KAVRO_UDR_ARGS(indminutesbetweenthr, timestamp, timestamp, time, integer, time, integer)
KAVRO_UDR_ARGS(ord, text(32765))
KAVRO_UDR_ARGS(r_dividezero, dbl, dbl, dbl)
KAVRO_UDR_ARGS(check_uuid, text(255, cs_octets))
KAVRO_UDR_ARGS(invl, integer, integer)
KAVRO_UDR_ARGS(snvl2, text(32765, cs_octets), text(32765), text(32765))
KAVRO_UDR_ARGS(dnvl, timestamp, timestamp)
KAVRO_UDR_ARGS(r_c, text(32765))
KAVRO_UDR_ARGS(blobsize, blob)
KAVRO_UDR_ARGS(blobaspchar, blob)
KAVRO_UDR_ARGS(strblob, text(32765, cs_none))
KAVRO_UDR_ARGS(blobcat, blob, blob)

} // namespace

// A row's position pairs it with its factory, and its entry name is what gets registered.
const Function functions[] = {
    KAVRO_UDR_FUNCTION(version, boxed_text(255)),
    KAVRO_UDR_FUNCTION(addday, boxed(Sql::timestamp), timestamp, integer),
    KAVRO_UDR_FUNCTION(ltrim, boxed_text(32765), text(32765)),
    KAVRO_UDR_FUNCTION(padleft, boxed_text(32765), text(32765), text(32765), integer),
    KAVRO_UDR_FUNCTION(encodedate, boxed(Sql::date), integer, integer, integer),
    KAVRO_UDR_FUNCTION(encodetime, boxed(Sql::time), integer, integer, integer),
    KAVRO_UDR_FUNCTION(indminutesbetweenthr, boxed(Sql::integer), timestamp, timestamp, time,
                       integer, time, integer),
    KAVRO_UDR_FUNCTION(ord, boxed(Sql::smallint), text(32765)),
    KAVRO_UDR_FUNCTION(r_dividezero, (Out{Kind::by_value, Sql::double_precision}), dbl, dbl, dbl),
    KAVRO_UDR_FUNCTION(check_uuid, (Out{Kind::by_value, Sql::integer}), text(255, cs_octets)),
    KAVRO_UDR_FUNCTION(invl, boxed(Sql::integer), integer, integer),
    KAVRO_UDR_FUNCTION(snvl2, boxed_text(32765), text(32765, cs_octets), text(32765),
                       text(32765)),
    KAVRO_UDR_FUNCTION(dnvl, boxed(Sql::timestamp), timestamp, timestamp),
    KAVRO_UDR_FUNCTION(r_c, (Out{Kind::handed_back, Sql::text, 32765, cs_win1252}), text(32765)),
    KAVRO_UDR_FUNCTION(blobsize, boxed(Sql::integer), blob),
    KAVRO_UDR_FUNCTION(blobaspchar, boxed_text(32765, cs_none), blob),
    KAVRO_UDR_FUNCTION(strblob, (Out{Kind::blob_parameter, Sql::blob}), text(32765, cs_none)),
    KAVRO_UDR_FUNCTION(blobcat, (Out{Kind::blob_parameter, Sql::blob}), blob, blob),
};

// Counted here because thunk.hpp declares the table without a size, so sizeof works only where the
// rows are visible.
const std::size_t function_count = sizeof(functions) / sizeof(functions[0]);

} // namespace kavro::udr
