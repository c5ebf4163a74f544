#include "text_support.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace kavro::test;

namespace {

// "then" when the comparison holds, "else" otherwise.
std::string pick(const char* left, const char* op, const char* right) {
    return *str(aif(left, op, right, "then", "else"));
}

struct AifCase {
    const char* left;
    const char* op;
    const char* right;
    bool holds;
};

TEST(Aif, ComparesAsNumbersInSinglePrecision) {
    const AifCase cases[] = {
        {"10", "n<", "9", false},
        {"10", "n>", "9", true},
        {"1", "n=", "1.0", true},
        {"1", "n<>", "1.0", false},
        {"16777217", "n=", "16777216", true}, // one float apart in double, equal in single
        {"16777218", "n=", "16777216", false},
        {"0.1", "n=", "0.10000000149", true},
        {"abc", "n=", "0", true}, // no number converts to 0
        {"  -2.5e1xyz", "n=", "-25", true},
        {"+7", "n>=", "7", true},
        {"7", "n<=", "6.99", false},
        {"nan", "n=", "nan", false}, // not a number equals nothing
        {"nan", "n<>", "nan", true},
        {"nan", "n<", "1", false},
        {"nan", "n>=", "1", false},
        {"1e300", "n=", "1e301", true}, // both beyond single precision: infinite
        {"-1e300", "n<", "-3.4e38", true},
        {"3.4028235e38", "n=", "3.40282356e38", true}, // FLT_MAX, within half an ulp of it
        {"3.4028236e38", "n=", "1e39", true},          // past half an ulp: infinite
        {"3.4028236e38", "n>", "3.4028235e38", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pick(c.left, c.op, c.right), c.holds ? "then" : "else")
            << c.left << " " << c.op << " " << c.right;
}

TEST(Aif, ComparesAsTextsByteWise) {
    const AifCase cases[] = {
        {"10", "<", "9", true},
        {"1", "=", "1.0", false},
        {"abc", "<", "abd", true},
        {"abc", "<=", "abd", true},
        {"abc", "<>", "abd", true},
        {"abc", "=", "abd", false},
        {"abc", ">", "abd", false},
        {"abc", ">=", "abd", false},
        {"ab", "<", "abc", true},
        {"", "<", "a", true},
        {"abc", "=", "abc", true},
        {"abc", ">=", "abc", true},
        // Bytes above 127 sort after ASCII: compared as unsigned.
        {"\xE4", ">", "z", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pick(c.left, c.op, c.right), c.holds ? "then" : "else")
            << c.left << " " << c.op << " " << c.right;
}

TEST(Aif, AnyOtherOperatorIsFalse) {
    for (const char* op : {"==", "", "n", "n==", "= ", " =", "n= ", "<=>", "!=", "N=", "eq", "nn="})
        EXPECT_EQ(pick("1", op, "1"), "else") << '"' << op << '"';
    // Not even "<>" holds for an unknown operator.
    EXPECT_EQ(pick("1", "=<", "2"), "else");
}

TEST(Aif, BufferFitsTheLongerCandidateAndNullGivesNull) {
    auto shorter = own(aif("a", "=", "a", "x", "a much longer text"));
    ASSERT_NE(shorter, nullptr);
    EXPECT_STREQ(shorter.get(), "x");
    // The buffer is sized for the longer candidate: writing into all of it must be fine under
    // the sanitizers.
    std::memset(shorter.get(), 'z', std::strlen("a much longer text") + 1);

    EXPECT_EQ(str(aif("a", "=", "a", "", "")), "");
    const char* s = "1";
    for (int i = 0; i < 5; ++i) {
        const char* a[5] = {s, "=", s, "t", "e"};
        a[i] = nullptr;
        EXPECT_EQ(str(aif(a[0], a[1], a[2], a[3], a[4])), std::nullopt) << "argument " << i;
    }
}

TEST(NullSubstitution, TextsNeverNull) {
    EXPECT_EQ(str(snvl(nullptr, nullptr)), "");
    EXPECT_EQ(str(snvl(nullptr, "b")), "b");
    EXPECT_EQ(str(snvl("a", "b")), "a");
    EXPECT_EQ(str(snvl("a", nullptr)), "a");
    EXPECT_EQ(str(snvl("", "b")), ""); // the empty text is a value, not NULL

    const char* sel = ""; // only tested for NULL, never read
    EXPECT_EQ(str(snvl2(sel, "a", "b")), "a");
    EXPECT_EQ(str(snvl2(sel, nullptr, "b")), ""); // b is not looked at
    EXPECT_EQ(str(snvl2(nullptr, "a", "b")), "b");
    EXPECT_EQ(str(snvl2(nullptr, "a", nullptr)), "");
    EXPECT_EQ(str(snvl2(nullptr, nullptr, nullptr)), "");
}

TEST(NullSubstitution, IntegersNeverNull) {
    const ISC_LONG a = 5, b = -7;
    const char* sel = "";
    EXPECT_EQ(num(invl(nullptr, nullptr)), 0);
    EXPECT_EQ(num(invl(nullptr, &b)), -7);
    EXPECT_EQ(num(invl(&a, &b)), 5);
    EXPECT_EQ(num(invl(&a, nullptr)), 5);
    EXPECT_EQ(num(invl2(sel, &a, &b)), 5);
    EXPECT_EQ(num(invl2(sel, nullptr, &b)), 0);
    EXPECT_EQ(num(invl2(nullptr, &a, &b)), -7);
    EXPECT_EQ(num(invl2(nullptr, &a, nullptr)), 0);
}

TEST(NullSubstitution, EightByteValuesAreCopiedUnchanged) {
    const ISC_TIMESTAMP t = ts("2004-02-29 23:30:00", 1234), u = ts("1999-12-31");
    EXPECT_EQ(text(dnvl(&t, &u)), "2004-02-29 23:30:00.1234");
    EXPECT_EQ(text(dnvl(nullptr, &u)), "1999-12-31 00:00:00");

    // Declared under a name of one's own for DOUBLE PRECISION, the same entry points copy doubles.
    const double dv = -1.5, ev = 2.25;
    const auto* d = reinterpret_cast<const ISC_TIMESTAMP*>(&dv);
    const auto* e = reinterpret_cast<const ISC_TIMESTAMP*>(&ev);
    const char* sel = "";
    auto r = own(reinterpret_cast<double*>(dnvl(nullptr, e)));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(*r, 2.25);
    r = own(reinterpret_cast<double*>(dnvl2(sel, d, e)));
    EXPECT_EQ(*r, -1.5);
    r = own(reinterpret_cast<double*>(dnvl2(nullptr, d, e)));
    EXPECT_EQ(*r, 2.25);

    // The default is eight zero bytes: 0.0 and day 0 at midnight.
    const unsigned char zero[8] = {};
    for (ISC_TIMESTAMP* p :
         {dnvl(nullptr, nullptr), dnvl2(sel, nullptr, e), dnvl2(nullptr, d, nullptr)}) {
        auto owned = own(reinterpret_cast<unsigned char*>(p));
        ASSERT_NE(owned, nullptr);
        EXPECT_EQ(std::memcmp(owned.get(), zero, 8), 0);
    }
}

} // namespace
