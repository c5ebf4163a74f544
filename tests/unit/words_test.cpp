#include "strings/words.hpp"
#include "support.hpp"

#include <gtest/gtest.h>

#include <cstring>

using namespace kavro::test;

KAVRO_EXPORT char* excelstring(const char*);

namespace {

std::optional<std::string> str(char* p) {
    auto owned = own(p);
    if (!owned)
        return std::nullopt;
    return std::string(owned.get());
}

TEST(ExcelString, QuotesDoublesMarksAndDropsCarriageReturns) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"say \"hi\"\r\n", "\"say \"\"hi\"\"\n\""},
        {"", "\"\""},
        {"\"", "\"\"\"\""},
        {"\r\r\r", "\"\""},
        {"a,b;c\td", "\"a,b;c\td\""},
        {"\xE4\xF6\xFC", "\"\xE4\xF6\xFC\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(excelstring(c.in)), c.out) << c.in;
    EXPECT_EQ(str(excelstring(nullptr)), std::nullopt);
}

TEST(ExcelString, LongTextsAreCutAtTheLimit) {
    const std::string letters(40000, 'x');
    const auto form = str(excelstring(letters.c_str()));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->size(), 31999u);
    EXPECT_EQ(*form, "\"" + std::string(31997, 'x') + "\"");

    // Exactly at the limit nothing is lost; carriage returns do not count against it.
    const std::string full(31997, 'y');
    EXPECT_EQ(str(excelstring((full + "\r").c_str())), "\"" + full + "\"");
    EXPECT_EQ(str(excelstring(("\r\r" + full).c_str())), "\"" + full + "\"");

    // A doubled quote that no longer fits is left out whole: splitting it would leave an odd
    // quote, and the field would not end where it seems to.
    const std::string almost(31996, 'z');
    EXPECT_EQ(str(excelstring((almost + "\"tail").c_str())), "\"" + almost + "\"");
    const std::string quotes(20000, '"');
    const auto q = str(excelstring(quotes.c_str()));
    ASSERT_TRUE(q);
    EXPECT_EQ(*q, "\"" + std::string(31996, '"') + "\"");
}

TEST(ExcelString, WorkerHandsOutEitherAllocator) {
    // Both buffers are released with free(); the sanitizer build catches a mismatch or a leak.
    EXPECT_EQ(str(intern_excelstring("a\"b", 0)), "\"a\"\"b\"");
    EXPECT_EQ(str(intern_excelstring("a\"b", 1)), "\"a\"\"b\"");
    EXPECT_EQ(str(intern_excelstring(nullptr, 0)), std::nullopt);
    EXPECT_EQ(str(intern_excelstring(nullptr, 7)), std::nullopt);
}

} // namespace
