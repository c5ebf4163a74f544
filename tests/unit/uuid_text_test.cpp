// UUID text forms: the two writers and readers, their checks, and the SQL converters.
// Compressed forms not given by the examples come from an independent python3 writer.
#include "ident/uuid_text.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using kavro::Uuid;
using kavro::test::own;
using kavro::test::text;

constexpr const char* null_text = nullptr; // SQL NULL expected

void expect_text(std::optional<std::string> got, const char* expected, const std::string& what) {
    if (expected)
        EXPECT_EQ(got, std::string(expected)) << what;
    else
        EXPECT_EQ(got, std::nullopt) << what;
}

// Local time is the server's: these tests fix it to UTC while they run.
class UtcZone : public ::testing::Test {
  protected:
    virtual const char* zone() const { return "UTC"; }
    void SetUp() override {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        setenv("TZ", zone(), 1);
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> saved_;
};

// A zone an hour east of UTC with summer time, written out so that no zone files are needed.
class CentralEuropeanZone : public UtcZone {
  protected:
    const char* zone() const override { return "CET-1CEST,M3.5.0,M10.5.0/3"; }
};

constexpr const char* rfc_example = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";

TEST(UuidText, CompressesToTheDocumentedForms) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"00112233-4455-6677-8899-aabbccddeeff", "0eiwnRvjyNW4NrF3I!2G6n"},
        {rfc_example, "!!k2zIAAWoU*5FbOpfdvUE"},
        {"00000000-0000-0000-0000-000000000000", "!!!!!!!!!!!!!!!!!!!!!!"},
        {"ffffffff-ffff-ffff-ffff-ffffffffffff", "1zzzzzzzzzzzzzzzzzzzzz"},
        {"01234567-89ab-4def-8123-456789abcdef", "*3NsafnSwXUIrjWOg*6oJb"},
        {"6ba7b810-9dad-11d1-80b4-80c04fd430c8", "0!k2zIAAWoU*5FbOpfdvUE"},
        // Upper case is read, hyphens are not examined, trailing text after a stop is ignored.
        {"6BA7B810-9DAD-11D1-80B4-00C04FD430C8", "!!k2zIAAWoU*5FbOpfdvUE"},
        {"------------------------------------", "!!!!!!!!!!!!!!!!!!!!!!"},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c8 note", "!!k2zIAAWoU*5FbOpfdvUE"},
        // A run of 35 or 37 admissible characters is no UUID.
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c", "Input no RFC4122 UUID"},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c80", "Input no RFC4122 UUID"},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430cg", "Input no RFC4122 UUID"},
        {"", "Input no RFC4122 UUID"},
        {nullptr, nullptr},
    };
    for (const auto& c : cases)
        expect_text(text(compressuuid(c.in)), c.out, c.in ? c.in : "NULL");
}

TEST(UuidText, ExpandsCompressedForms) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"0eiwnRvjyNW4NrF3I!2G6n", "00112233-4455-6677-8899-aabbccddeeff"},
        {"!!k2zIAAWoU*5FbOpfdvUE", rfc_example},
        {"!!!!!!!!!!!!!!!!!!!!!!", "00000000-0000-0000-0000-000000000000"},
        {"1zzzzzzzzzzzzzzzzzzzzz", "ffffffff-ffff-ffff-ffff-ffffffffffff"},
        // The first digit counts modulo 4.
        {"zzzzzzzzzzzzzzzzzzzzzz", "ffffffff-ffff-ffff-ffff-ffffffffffff"},
        {"2!k2zIAAWoU*5FbOpfdvUE", rfc_example},
        {"!!k2zIAAWoU*5FbOpfdvUE and more", rfc_example},
        {"!!k2zIAAWoU*5FbOpfdvU", "Input no compressed UUID"},
        {"!!k2zIAAWoU*5FbOpfdvUEx", "Input no compressed UUID"},
        {"!!k2zIAAWoU-5FbOpfdvUE", "Input no compressed UUID"},
        {nullptr, nullptr},
    };
    for (const auto& c : cases)
        expect_text(text(expanduuidcompr(c.in)), c.out, c.in ? c.in : "NULL");
}

TEST(UuidText, ChecksCountTheLeadingRun) {
    struct Case {
        const char* in;
        int standard, compressed;
    } cases[] = {
        {rfc_example, 1, 0},
        {"6BA7B810-9DAD-11D1-80B4-00C04FD430C8", 1, 0},
        {"------------------------------------", 1, 0},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c8\tx", 1, 0},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c8a", 0, 0},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c", 0, 0},
        {"!!k2zIAAWoU*5FbOpfdvUE", 0, 1},
        {"!!k2zIAAWoU*5FbOpfdvUE zz", 0, 1},
        {"0123456789abcdef012345", 0, 1},
        {"!!k2zIAAWoU*5FbOpfdvU", 0, 0},
        {"!!k2zIAAWoU*5FbOpfdvUE0", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check_uuid(c.in), c.standard) << c.in;
        EXPECT_EQ(check_uuidcompr(c.in), c.compressed) << c.in;
    }
    EXPECT_EQ(check_uuid(nullptr), 0);
    EXPECT_EQ(check_uuidcompr(nullptr), 0);
}

TEST(UuidText, ExpansionLowerCasesARoundTrip) {
    auto compressed = text(compressuuid("6BA7B810-9DAD-11D1-80B4-00C04FD430C8"));
    ASSERT_TRUE(compressed);
    EXPECT_EQ(text(expanduuidcompr(compressed->c_str())), std::string(rfc_example));
}

// Writing and reading are inverse for every record, in both forms, and the standard form is
// printf's.
TEST(UuidText, WritersAndReadersAreInverse) {
    std::mt19937 gen(20090128);
    for (int i = 0; i < 2000; ++i) {
        Uuid u{};
        u.time_low = static_cast<std::uint32_t>(gen());
        u.time_mid = static_cast<std::uint16_t>(gen());
        u.time_hi_and_version = static_cast<std::uint16_t>(gen());
        u.clock_seq_hi_and_reserved = static_cast<std::uint8_t>(gen());
        u.clock_seq_low = static_cast<std::uint8_t>(gen());
        for (auto& b : u.node)
            b = static_cast<std::uint8_t>(gen());
        char standard[37], compressed[23];
        ASSERT_EQ(_uuid_to_guid(&u, standard), standard);
        ASSERT_EQ(_uuid_to_uuid(&u, compressed), compressed);
        ASSERT_EQ(std::strlen(standard), 36u);
        ASSERT_EQ(std::strlen(compressed), 22u);
        // The standard form is the one printf writes with these widths.
        char printed[37];
        std::snprintf(
            printed, sizeof printed, "%8.8lx-%4.4x-%4.4x-%2.2x%2.2x-%2.2x%2.2x%2.2x%2.2x%2.2x%2.2x",
            static_cast<unsigned long>(u.time_low), unsigned{u.time_mid},
            unsigned{u.time_hi_and_version}, unsigned{u.clock_seq_hi_and_reserved},
            unsigned{u.clock_seq_low}, unsigned{u.node[0]}, unsigned{u.node[1]},
            unsigned{u.node[2]}, unsigned{u.node[3]}, unsigned{u.node[4]}, unsigned{u.node[5]});
        ASSERT_STREQ(standard, printed);
        Uuid a{}, b{};
        guid_to__uuid(standard, &a);
        ASSERT_EQ(uuid_to__uuid(compressed, &b), &b);
        ASSERT_EQ(std::memcmp(&a, &u, sizeof u), 0) << standard;
        ASSERT_EQ(std::memcmp(&b, &u, sizeof u), 0) << compressed;
    }
}

// Each field is read as strtol reads it in base 16, then cut to its width; nothing is read past
// the end of a short text.
TEST(UuidText, FieldsAreReadFromFixedPositionsLikeStrtol) {
    Uuid u{};
    guid_to__uuid("-0000001-+12x-1---- 8 x-zz0011223344", &u);
    EXPECT_EQ(u.time_low, 0xFFFFFFFFu);
    EXPECT_EQ(u.time_mid, 0x12u);
    EXPECT_EQ(u.time_hi_and_version, 0x1u);
    EXPECT_EQ(u.clock_seq_hi_and_reserved, 0x8u);
    EXPECT_EQ(u.clock_seq_low, 0u);
    EXPECT_EQ(u.node[0], 0x00u);
    EXPECT_EQ(u.node[1], 0x00u);
    EXPECT_EQ(u.node[2], 0x11u);
    EXPECT_EQ(u.node[5], 0x44u);

    Uuid s{};
    guid_to__uuid("6ba7b810-9d", &s);
    EXPECT_EQ(s.time_low, 0x6ba7b810u);
    EXPECT_EQ(s.time_mid, 0x9du);
    EXPECT_EQ(s.time_hi_and_version, 0u);
    EXPECT_EQ(s.node[5], 0u);
}

TEST(UuidText, CharacterValuesOfTheAlphabet) {
    struct Case {
        char c;
        int v;
    } cases[] = {{'!', 0},  {'*', 1},  {'0', 2},  {'9', 11}, {'A', 12},  {'Z', 37},
                 {'a', 38}, {'z', 63}, {'-', -1}, {'_', -1}, {'\0', -1}, {'\xe4', -1}};
    for (const auto& c : cases)
        EXPECT_EQ(sq_to_int(c.c), c.v) << int(c.c);
}

TEST_F(UtcZone, VersionOneTimeOfBothForms) {
    struct Case {
        const char* in;
        const char* time;
    } standard[] = {
        {rfc_example, "1998-02-04 22:13:53"},
        {"bf442000-ee9f-11d3-8000-0011223344ff", "2000-02-29 12:00:00"},
        // All 60 bits of the time: past the end of 32-bit seconds, and before 1970 (the fraction
        // dropped, whole seconds counted down), to the first and the last instant of version 1.
        {"12e8a980-6912-11fe-8000-0011223344ff", "2038-01-19 03:14:07"},
        {"13814000-6912-11fe-8000-0011223344ff", "2038-01-19 03:14:08"},
        {"eadf8000-9874-1200-8000-0011223344ff", "2040-01-01 00:00:00"},
        {"6410ff87-53aa-13b7-98c2-3ef0c3c4b8a0", "2431-05-01 09:56:54"},
        {"13813fff-6912-11fe-8000-0011223344ff", "2038-01-19 03:14:07"},
        {"00000000-0000-1000-8000-000000000000", "1582-10-15 00:00:00"},
        {"00000001-0000-1000-8000-000000000000", "1582-10-15 00:00:00"},
        {"1334f4c0-1dd2-11b2-8000-000000000000", "1969-12-31 23:59:59"},
        {"ffffffff-ffff-1fff-8000-000000000000", "5236-03-31 21:21:00"},
        // Not version 1: another version digit, a version field without bit 12, no UUID.
        {"6ba7b810-9dad-41d1-80b4-00c04fd430c8", null_text},
        {"6ba7b810-9dad-31d1-80b4-00c04fd430c8", null_text},
        {"6ba7b810-9dad-1---80b4-00c04fd430c8", null_text},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c", null_text},
        {nullptr, null_text},
    };
    for (const auto& c : standard)
        expect_text(text(uuid1timestamp(c.in)), c.time, c.in ? c.in : "NULL");

    struct Case compressed[] = {
        {"!!k2zIAAWoU*5FbOpfdvUE", "1998-02-04 22:13:53"},
        {"!ywAD2i810a*CrIudY2Dy5", "2431-05-01 09:56:54"},
        // Version 3 has bit 12 too and is admitted; its version bit 13 stays in the time. In
        // version 15 bits 13 to 15 do, beyond the year 9999: no date the engine can hold.
        {"!!k2zIAAWoU15FbOpfdvUE", "9305-01-08 16:55:54"},
        {"!!k2zIAAWoUD5FbOpfdvUE", null_text},
        {"!!k2zIAAWoU25FbOpfdvUE", null_text},
        {"!!k2zIAAWoU*5FbOpfdvU", null_text},
        {nullptr, null_text},
    };
    for (const auto& c : compressed)
        expect_text(text(uuid1comprtimestamp(c.in)), c.time, c.in ? c.in : "NULL");

    const Uuid u = kavro::uuid::read_standard(rfc_example);
    auto tm = own(get__uuid_timestamp(&u));
    ASSERT_TRUE(tm);
    EXPECT_EQ(tm->tm_year, 98);
    EXPECT_EQ(tm->tm_mon, 1);
    EXPECT_EQ(tm->tm_mday, 4);
    EXPECT_EQ(tm->tm_hour, 22);
    EXPECT_EQ(tm->tm_wday, 3); // a Wednesday
}

// The time is the server's local time, summer time included, also far from today.
TEST_F(CentralEuropeanZone, VersionOneTimeIsLocal) {
    struct Case {
        const char* in;
        const char* time;
    } cases[] = {
        {rfc_example, "1998-02-04 23:13:53"},                            // 22:13:53 UTC
        {"20136000-4f47-11d4-8000-0011223344ff", "2000-07-01 14:00:00"}, // 12:00:00 UTC
        {"13814000-6912-11fe-8000-0011223344ff", "2038-01-19 04:14:08"},
        {"6410ff87-53aa-13b7-98c2-3ef0c3c4b8a0", "2431-05-01 11:56:54"}, // summer time
        {"00000000-0000-1000-8000-000000000000", "1582-10-15 01:00:00"},
    };
    for (const auto& c : cases)
        expect_text(text(uuid1timestamp(c.in)), c.time, c.in);
    expect_text(text(uuid1comprtimestamp("!!k2zIAAWoU*5FbOpfdvUE")), "1998-02-04 23:13:53",
                "compressed");
}

TEST(UuidText, HardwareAddressOfBothForms) {
    struct Case {
        const char* in;
        const char* mac;
    } standard[] = {
        {rfc_example, "00:c0:4f:d4:30:c8"},
        {"6BA7B810-9DAD-11D1-80B4-7FC04FD430C8", "7f:c0:4f:d4:30:c8"},
        {"6ba7b810-9dad-11d1-80b4-80c04fd430c8", null_text}, // random node
        {"6ba7b810-9dad-41d1-80b4-00c04fd430c8", null_text},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c", null_text},
        {nullptr, null_text},
    };
    for (const auto& c : standard)
        expect_text(text(uuid1macmac(c.in)), c.mac, c.in ? c.in : "NULL");

    struct Case compressed[] = {
        {"!!k2zIAAWoU*5FbOpfdvUE", "00:c0:4f:d4:30:c8"},
        {"0!k2zIAAWoU*5FbOpfdvUE", null_text}, // node[0] = 0x80
        {"!!k2zIAAWoU25FbOpfdvUE", null_text}, // version 4
        {"!!k2zIAAWoU*5FbOpfdv", null_text},
        {nullptr, null_text},
    };
    for (const auto& c : compressed)
        expect_text(text(uuid1maccomprmac(c.in)), c.mac, c.in ? c.in : "NULL");
}

TEST(UuidText, VersionOfAnyText) {
    struct Case {
        const char* in;
        const char* version;
    } cases[] = {
        {rfc_example, "V1a"},
        {"6ba7b810-9dad-11d1-80b4-80c04fd430c8", "V1b"},
        {"6ba7b810-9dad-11d1-80b4-FFc04fd430c8", "V1b"},
        {"6ba7b810-9dad-41d1-80b4-00c04fd430c8", "V4"},
        {"xxxxxxxxxxxxxxZ", "VZ"},      // no form check
        {"6ba7b810-9dad-1", null_text}, // too short for the node byte
        {"6ba7b810-9dad-11d1-80b4-0", null_text},
        {"6ba7b810-9dad-11d1-80b4-zz", null_text}, // no hex digits there
        {"6ba7b810-9dad-", null_text},
        {nullptr, null_text},
    };
    for (const auto& c : cases)
        expect_text(text(uuidversion(c.in)), c.version, c.in ? c.in : "NULL");
}

} // namespace
