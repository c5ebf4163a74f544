/*
 * Checks the functions that convert, validate and read UUID texts, using fixed UUIDs with known
 * answers. The same UUID often appears in its 36-character form and its 22-character compressed
 * form, so both readers must agree. Bad input is answered in different ways: converters return a
 * message, checks return 0 and readers return NULL. Expected times are computed in the local time
 * zone at run time.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// Upper-case digits are accepted, but expanding gives lower case. A text one character short
// yields the message as an ordinary result, not an SQL error, so callers must compare for it; only
// NULL gives NULL.
TEST(EngineUuidText, ConvertsBetweenTheForms) {
    check_all({
        {"compressuuid('00112233-4455-6677-8899-aabbccddeeff')", "0eiwnRvjyNW4NrF3I!2G6n"},
        {"compressuuid('6BA7B810-9DAD-11D1-80B4-00C04FD430C8')", "!!k2zIAAWoU*5FbOpfdvUE"},
        {"compressuuid('ffffffff-ffff-ffff-ffff-ffffffffffff')", "1zzzzzzzzzzzzzzzzzzzzz"},
        {"compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c')", "Input no RFC4122 UUID"},
        {"compressuuid(NULL)", nullptr},
        {"expanduuidcompr('0eiwnRvjyNW4NrF3I!2G6n')", "00112233-4455-6677-8899-aabbccddeeff"},
        {"expanduuidcompr('!!k2zIAAWoU*5FbOpfdvU')", "Input no compressed UUID"},
        {"expanduuidcompr(compressuuid('6BA7B810-9DAD-11D1-80B4-00C04FD430C8'))",
         "6ba7b810-9dad-11d1-80b4-00c04fd430c8"},
        {"expanduuidcompr(NULL)", nullptr},
    });
}

// NULL answers 0 here, not NULL. Text after a complete UUID is allowed when a blank follows it,
// but a further hex digit makes it invalid. The compressed check accepts an 'ä' after its 22
// characters and rejects 21. Characters outside Windows-1252 also answer 0 instead of failing the
// statement.
TEST(EngineUuidText, ChecksAnswerOneOrZero) {
    check_all({
        {"check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8 stored with a note')", "1"},
        {"check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8a')", "0"},
        {"check_uuid('日本')", "0"},
        {"check_uuid(NULL)", "0"},
        {"check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUE')", "1"},
        {"check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUEä')", "1"},
        {"check_uuidcompr('!!k2zIAAWoU*5FbOpfdvU')", "0"},
        {"check_uuidcompr(NULL)", "0"},
    });
}

TEST(EngineUuidText, ReadsTimeAddressAndVersion) {
    // The server's local time of an instant, in seconds since 1970 UTC.
    const auto local = [](std::time_t when) {
        std::tm tm{};
        // Uses the time zone of the test process, so a server must run in the same zone for the
        // texts to match.
        localtime_r(&when, &tm);
        char text[40];
        // The '.0000' is literal text: the instants are whole seconds, and the engine prints four
        // decimals.
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S.0000", &tm);
        return std::string(text);
    };
    const std::string rfc = local(886630433);      // 1998-02-04 22:13:53 UTC
    // More seconds than 32 bits hold (4294967296), so a shortened time would show another date.
    const std::string far = local(14558176614);    // 2431-05-01 09:56:54 UTC
    // The zero point of UUID time, matched below by a UUID whose time bits are all zero.
    const std::string first = local(-12219292800); // 1582-10-15 00:00:00 UTC
    // The expected times are named strings that outlive the call, which keeps their c_str()
    // pointers valid. Version 4 carries neither time nor address, so both readers give NULL. A
    // node starting with 80 is no hardware address: uuid1macmac gives NULL and the version reads
    // V1b instead of V1a.
    check_all({
        {"uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8')", rfc.c_str()},
        {"uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE')", rfc.c_str()},
        // All 60 bits of the time, not 32 bits of seconds.
        {"uuid1timestamp('6410ff87-53aa-13b7-98c2-3ef0c3c4b8a0')", far.c_str()},
        {"uuid1comprtimestamp('!ywAD2i810a*CrIudY2Dy5')", far.c_str()},
        {"uuid1timestamp('00000000-0000-1000-8000-000000000000')", first.c_str()},
        {"uuid1comprtimestamp('!!k2zIAAWoUD5FbOpfdvUE')", nullptr}, // version 15: past 9999
        {"uuid1timestamp('6ba7b810-9dad-41d1-80b4-00c04fd430c8')", nullptr},
        {"uuid1comprtimestamp('!!k2zIAAWoU25FbOpfdvUE')", nullptr},
        {"uuid1timestamp(NULL)", nullptr},
        {"uuid1macmac('6ba7b810-9dad-11d1-80b4-00c04fd430c8')", "00:c0:4f:d4:30:c8"},
        {"uuid1macmac('6ba7b810-9dad-11d1-80b4-80c04fd430c8')", nullptr},
        {"uuid1macmac('6ba7b810-9dad-41d1-80b4-00c04fd430c8')", nullptr},
        {"uuid1maccomprmac('!!k2zIAAWoU*5FbOpfdvUE')", "00:c0:4f:d4:30:c8"},
        {"uuid1maccomprmac('0!k2zIAAWoU*5FbOpfdvUE')", nullptr},
        {"uuid1maccomprmac(NULL)", nullptr},
        {"uuidversion('6ba7b810-9dad-11d1-80b4-00c04fd430c8')", "V1a"},
        {"uuidversion('6ba7b810-9dad-11d1-80b4-80c04fd430c8')", "V1b"},
        {"uuidversion('6ba7b810-9dad-41d1-80b4-00c04fd430c8')", "V4"},
        {"uuidversion('6ba7b810-9dad-')", nullptr},
        {"uuidversion(NULL)", nullptr},
    });
}

} // namespace
