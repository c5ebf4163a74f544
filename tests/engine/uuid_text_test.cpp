#include "engine.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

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
    // The server's local time of 1998-02-04 22:13:53 UTC.
    const std::time_t when = 886630433;
    std::tm tm{};
    localtime_r(&when, &tm);
    char local[40];
    std::strftime(local, sizeof local, "%Y-%m-%d %H:%M:%S.0000", &tm);
    check_all({
        {"uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8')", local},
        {"uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE')", local},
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
