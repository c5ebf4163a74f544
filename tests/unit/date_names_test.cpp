#include "support.hpp"

#include <gtest/gtest.h>

#include <locale.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

using namespace kavro::test;

namespace {

std::string str(char* r) {
    auto owned = own(r);
    return owned ? std::string(owned.get()) : "<NULL>";
}

// 2020-01-05 is a Sunday; the n-th day of 2020 after it falls on weekday n mod 7.
ISC_TIMESTAMP sunday_plus(int days) {
    ISC_TIMESTAMP t = ts("2020-01-05 10:00:00");
    t.timestamp_date += days;
    return t;
}
ISC_TIMESTAMP in_month(int month) { // 15th of month 1 to 12 of 2021
    return ts("2021-" + std::to_string(month) + "-15 08:00:00");
}

TEST(DateNames, WeekdayNames) {
    const struct {
        int wday;
        const char* code;
        const char* lng;
        const char* shrt;
    } cases[] = {
        {0, "uk", "Sunday", "Sun"},
        {0, "nl", "Zondag", "Zond"}, // short row is the long row, cut to four bytes
        {0, "pt", "Domingo", "Dom"},
        {1, "pt", "Segunda-feira", "2\xAA"},
        {0, "ie", "D\xE9 Domhnaigh", "D\xE9 D"},
        {0, "al", "e diel", "e di"},
        {3, "es", "Mi\xE9rcoles", "Mi\xE9r"}, // exactly four bytes, whole
        {5, "es", "Viernes", "Vi\xE9r"},
        {1, "it", "Luned\xEC", "Lun"},
        {1, "IE", "D\xE9 Luain", "D\xE9 L"},
        {3, "b1", "Dimerc\x92her", "Dime"},
        {6, "de-AT", "Samstag", "Sa"},
        {2, "US", "Tuesday", "Tue"},
        {0, "xx", "???", "???"},
        {0, "", "???", "???"},
    };
    for (const auto& c : cases) {
        const ISC_TIMESTAMP t = sunday_plus(c.wday);
        EXPECT_EQ(str(cdowlonglang(&t, c.code)), c.lng) << c.code << " " << c.wday;
        EXPECT_EQ(str(cdowshortlang(&t, c.code)), c.shrt) << c.code << " " << c.wday;
    }
    const char* english[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};
    const char* english_short[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int d = 0; d < 7; ++d) {
        const ISC_TIMESTAMP t = sunday_plus(d);
        EXPECT_EQ(str(cdowlong(&t)), english[d]);
        EXPECT_EQ(str(cdowshort(&t)), english_short[d]);
    }
}

TEST(DateNames, MonthNames) {
    const struct {
        int month;
        const char* code;
        const char* lng;
        const char* shrt;
    } cases[] = {
        {6, "fr", "Juin", "Jun"},
        {7, "fr", "Juillet", "Jul"},
        {8, "fr", "Ao\xFBt", "Ao\xFB"},
        {6, "FR", "Juin", "Jui"}, // the French rule needs the code written exactly "fr"
        {7, "FR", "Juillet", "Jui"},
        {7, "fr-CA", "Juillet", "Jui"},
        {3, "ie", "An M\xE1rta", "An "},
        {3, "de", "M\xE4rz", "M\xE4r"},
        {6, "s2", "an t-\xD2g-mhios", "an "},
        {12, "ie", "Nollaig", "Nol"},
        {6, "it", "Guigno", "Gui"},
        {1, "zz", "???", "???"},
    };
    for (const auto& c : cases) {
        const ISC_TIMESTAMP t = in_month(c.month);
        EXPECT_EQ(str(cmonthlonglang(&t, c.code)), c.lng) << c.code << " " << c.month;
        EXPECT_EQ(str(cmonthshortlang(&t, c.code)), c.shrt) << c.code << " " << c.month;
    }
    const char* english[] = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        const ISC_TIMESTAMP t = in_month(m);
        EXPECT_EQ(str(cmonthlong(&t)), english[m - 1]);
        EXPECT_EQ(str(cmonthshort(&t)), std::string(english[m - 1]).substr(0, 3));
    }
}

TEST(DateNames, GermanPictures) {
    const ISC_TIMESTAMP t = ts("2020-01-05 14:03:09");
    const ISC_TIMESTAMP march = ts("1850-03-07 04:05:06");
    const struct {
        const char* picture;
        const ISC_TIMESTAMP& at;
        const char* expected;
    } cases[] = {
        {"dd.mm.yyyy hh:nn:ss", t, "05.01.2020 14:03:09"},
        {"dddd, d. mmmm yy", t, "Sonntag, 5. Januar 20"},
        {"ddd", t, "Son"},
        {"yyy", t, ""},
        {"ddddd", t, ""},
        {"y", t, ""},
        {"hhh|nnn|sss|mmmmm", t, "|||"},
        {"YYYY", t, "YYYY"},
        {"", t, ""},
        {"yy", march, "-50"},
        {"yyyy", march, "1850"},
        {"d.m. h:n:s", march, "7.3. 4:5:6"},
        {"mmm mmmm", march, "M\xE4r M\xE4rz"},
        {"ddd dddd", march, "Don Donnerstag"},
        {"DD.MM.2020 - 99!!", t, "DD.MM.2020 - 99!!"},
        {"dd-dd", t, "05-05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(str(gformatd(c.picture, &c.at)), c.expected) << '"' << c.picture << '"';
}

// Results hold at most 255 characters, however long the picture or its expansion.
TEST(DateNames, LongTextsAreCutAt255Characters) {
    const ISC_TIMESTAMP t = ts("2020-09-05 14:03:09");
    std::string picture;
    for (int i = 0; i < 1000; ++i)
        picture += "mmmm ";
    std::string expected;
    while (expected.size() < 255)
        expected += "September ";
    expected.resize(255);
    EXPECT_EQ(str(gformatd(picture.c_str(), &t)), expected);
    EXPECT_EQ(str(gformatd(std::string(100000, '-').c_str(), &t)), std::string(255, '-'));
    EXPECT_EQ(str(gformatd((std::string(254, '.') + "yyyy").c_str(), &t)),
              std::string(254, '.') + "2");

    // strftime's limit is 255 bytes with the terminator: 254 characters fit, 255 do not.
    EXPECT_EQ(str(datetostr(&t, std::string(254, 'x').c_str())), std::string(254, 'x'));
    EXPECT_EQ(str(datetostr(&t, std::string(255, 'x').c_str())), "");
    // Translation lengthens the text; the result is cut, never written past its buffer.
    std::string format;
    for (int i = 0; i < 63; ++i)
        format += "%a ";
    std::string ie;
    while (ie.size() < 255)
        ie += "D\xE9 Sathairn ";
    ie.resize(255);
    EXPECT_EQ(str(datetostrlang(&t, format.c_str(), "ie")), ie);
}

// The translation is cut once, at the end: a name that runs past the 255th character while the
// text is still being translated must neither leave an English fragment behind nor lose the
// characters that a later, shorter name makes room for.
TEST(DateNames, TranslationIsCutOnlyAtTheEnd) {
    const ISC_TIMESTAMP thursday = ts("2021-01-07 10:00:00");
    // 243 + "ThursdayThu" is 254 characters; "Donnerstag" makes it 256 for a moment, and "Do"
    // for "Thu" brings it back to 255.
    EXPECT_EQ(str(datetostrlang(&thursday, (std::string(243, 'x') + "%A%a").c_str(), "de")),
              std::string(243, 'x') + "DonnerstagDo");
    // 238 + "January Thursday" is 254; "Donnerstag" makes 256, "Januar" then 255.
    EXPECT_EQ(str(datetostrlang(&thursday, (std::string(238, 'x') + "%B %A").c_str(), "de")),
              std::string(238, 'x') + "Januar Donnerstag");
}

TEST(DateNames, Strftime) {
    const ISC_TIMESTAMP t = ts("2020-01-05 14:03:09");
    EXPECT_EQ(str(datetostr(&t, "%Y-%m-%d")), "2020-01-05");
    EXPECT_EQ(str(datetostr(&t, "%H:%M:%S %j")), "14:03:09 005");
    EXPECT_EQ(str(datetostr(&t, "")), "");
    EXPECT_EQ(str(datetostrlang(&t, "", "de")), "");
    EXPECT_EQ(str(datetostrlang(&t, "%Y", "xx")), "???");
}

TEST(DateNames, TranslatedStrftime) {
    const ISC_TIMESTAMP june = ts("2009-06-15 10:00:00"); // a Monday
    const char* f = "%A %d %B %Y (%a %b)";
    EXPECT_EQ(str(datetostrlang(&june, f, "uk")), "Monday 15 June 2009 (Mon Jun)");
    EXPECT_EQ(str(datetostrlang(&june, f, "fr")), "Lundi 15 Juin 2009 (Lun Jun)");
    EXPECT_EQ(str(datetostrlang(&june, f, "ie")),
              "D\xE9 Luain 15 An Meitheamh 2009 (D\xE9 Luain An )");
    EXPECT_EQ(str(datetostrlang(&june, f, "de")), "Montag 15 Juni 2009 (Mon Jun)");
    EXPECT_EQ(str(datetostrlang(&june, "%b", "fr")), "Jun");
    EXPECT_EQ(str(datetostrlang(&june, "%b", "FR")), "Jui");

    const ISC_TIMESTAMP july = ts("2009-07-15"), august = ts("2009-08-15");
    const ISC_TIMESTAMP march = ts("2009-03-15"), sunday = ts("2020-01-05");
    EXPECT_EQ(str(datetostrlang(&july, "%b", "fr")), "Jul");
    EXPECT_EQ(str(datetostrlang(&august, "%b", "fr")), "Ao\xFB");
    EXPECT_EQ(str(datetostrlang(&march, "%b", "de")), "M\xE4r");
    EXPECT_EQ(str(datetostrlang(&sunday, "%a", "de")), "So");
    // Plain replacements: literal words of the format are translated as well.
    EXPECT_EQ(str(datetostrlang(&sunday, "Friday %A", "de")), "Freitag Sonntag");
    // May is its own abbreviation: the check keeps "Mai" from being touched again.
    const ISC_TIMESTAMP may = ts("2009-05-15");
    EXPECT_EQ(str(datetostrlang(&may, "%B %b", "de")), "Mai Mai");
    // "May" is written out in full as a month name first, and the abbreviation check then
    // finds the name just written.
    EXPECT_EQ(str(datetostrlang(&may, "%b", "es")), "Mayo");
    // Only the first occurrence is examined: behind the long name, no short one is replaced.
    // Replaced text is not scanned again: Scots writes "Sunday" for "Sun".
    EXPECT_EQ(str(datetostrlang(&sunday, "%a %a", "s1")), "Sunday Sunday");
    const ISC_TIMESTAMP monday = ts("2020-01-06");
    EXPECT_EQ(str(datetostrlang(&monday, "%A %a", "de")), "Montag Mon");
    EXPECT_EQ(str(datetostrlang(&sunday, "%A %a", "de")), "Sonntag So");
}

// Whatever the format, the expansion stays within its limit and nothing breaks.
TEST(DateNames, OddFormatsStayWithinTheResult) {
    const ISC_TIMESTAMP t = ts("2020-01-05 14:03:09");
    for (const char* f : {"%", "%%", "%E", "%O", "%Ez", "%-", "%_", "%#", "%99999999999Y",
                          "%2147483647d", "%300Y", "%254Y", "%Z %z %s", "%c %x %X %G %V %u %w",
                          "%\xff", "%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A%A"}) {
        for (const char* code : {"de", "ie", "s2"}) {
            const std::string local = str(datetostr(&t, f));
            const std::string translated = str(datetostrlang(&t, f, code));
            EXPECT_LE(local.size(), 254u) << f;
            EXPECT_LE(translated.size(), 255u) << f;
            EXPECT_NE(translated, "<NULL>") << f;
        }
    }
    EXPECT_EQ(str(datetostr(&t, "%254Y")).size(), 254u);
    EXPECT_EQ(str(datetostr(&t, "%300Y")), "");
}

// The library formats in the "C" locale for the translation and never sets any locale; the
// test runs the calls in a thread whose locale is German, as a host process may be.
TEST(DateNames, TranslationDoesNotDependOnTheLocale) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("kavro-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string cmd = "localedef -i de_DE -f ISO-8859-1 '" +
                            (dir / "de_DE.ISO-8859-1").string() + "' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0 && !std::filesystem::exists(dir / "de_DE.ISO-8859-1")) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "no German locale can be built here";
    }
    setenv("LOCPATH", dir.c_str(), 1);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable(); // the C library keeps the parsed LOCPATH for good
#endif
    locale_t german = newlocale(LC_ALL_MASK, "de_DE.ISO-8859-1", static_cast<locale_t>(nullptr));
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    unsetenv("LOCPATH");
    if (!german) {
        std::filesystem::remove_all(dir);
        GTEST_SKIP() << "the German locale built here cannot be loaded";
    }

    const ISC_TIMESTAMP t = ts("2009-03-02 10:00:00"); // a Monday in March
    std::string local, translated, english, global_before, global_after;
    global_before = setlocale(LC_ALL, nullptr);
    std::thread([&] {
        uselocale(german);
        local = str(datetostr(&t, "%A %B"));
        translated = str(datetostrlang(&t, "%A %B %a %b", "fr"));
        english = str(datetostrlang(&t, "%A %B", "us"));
        uselocale(LC_GLOBAL_LOCALE);
    }).join();
    global_after = setlocale(LC_ALL, nullptr);
    freelocale(german);
    std::filesystem::remove_all(dir);

    EXPECT_EQ(local, "Montag M\xE4rz"); // datetostr: the names of the locale it runs in
    EXPECT_EQ(translated, "Lundi Mars Lun Mar");
    EXPECT_EQ(english, "Monday March");
    EXPECT_EQ(global_after, global_before);
}

TEST(DateNames, TwelveHourClock) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"12:00 AM", "00:00:00"},
        {"9:15 AM", "09:15:00"},
        {"12:30 PM", "12:30:00"},
        {"1:05:09 PM", "13:05:09"},
        {"12:30 am", "12:30:00"},
        {"9", "09:00:00"},
        {"14:30", "02:30:00"},
        {"10::30 PM", "22:00:30"},
        {"", "00:00:00"},
        {"AM", "00:00:00"},
        {"  7:45:10AM", "07:45:10"},
        {"11:59:59 PM", "23:59:59"},
        {"0:00 AM", "00:00:00"},
        {"13:00 AM", "13:00:00"},
        {"x", "00:00:00"},
        {"12:", "12:00:00"},
        {"12:30:", "12:30:00"},
        {"+3:-0:+7 AM", "03:00:07"},
        // Minutes and seconds are taken as they are; the sum wraps at midnight.
        {"10:75 PM", "23:15:00"},
        {"11:30:90 PM", "23:31:30"},
        {"11:59:60 PM", "00:00:00"},
        {"-1 AM", "23:00:00"},
        {"99999999999999999999999 AM", "07:00:00"}, // LONG_MAX
        {"1:-99999999999999999999 AM", "06:52:00"}, // LONG_MIN
    };
    for (const auto& c : cases) {
        auto r = own(strtotime(c.text));
        ASSERT_TRUE(r) << c.text;
        const std::tm tm = kavro::decode_time(*r);
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
        EXPECT_EQ(std::string(buf), c.expected) << '"' << c.text << '"';
        EXPECT_LT(*r, kavro::time_units_per_day) << c.text;
        EXPECT_EQ(*r % kavro::time_units_per_second, 0u) << c.text;
    }
}

TEST(DateNames, NullGivesNull) {
    const ISC_TIMESTAMP t = ts("2020-01-05");
    EXPECT_EQ(cdowlonglang(nullptr, "de"), nullptr);
    EXPECT_EQ(cdowlonglang(&t, nullptr), nullptr);
    EXPECT_EQ(cdowshortlang(&t, nullptr), nullptr);
    EXPECT_EQ(cmonthlonglang(nullptr, "de"), nullptr);
    EXPECT_EQ(cmonthshortlang(&t, nullptr), nullptr);
    EXPECT_EQ(cdowlong(nullptr), nullptr);
    EXPECT_EQ(cdowshort(nullptr), nullptr);
    EXPECT_EQ(cmonthlong(nullptr), nullptr);
    EXPECT_EQ(cmonthshort(nullptr), nullptr);
    EXPECT_EQ(gformatd(nullptr, &t), nullptr);
    EXPECT_EQ(gformatd("dd", nullptr), nullptr);
    EXPECT_EQ(datetostr(nullptr, "%Y"), nullptr);
    EXPECT_EQ(datetostr(&t, nullptr), nullptr);
    EXPECT_EQ(datetostrlang(&t, "%Y", nullptr), nullptr);
    EXPECT_EQ(datetostrlang(&t, nullptr, "de"), nullptr);
    EXPECT_EQ(datetostrlang(nullptr, "%Y", "de"), nullptr);
    EXPECT_EQ(strtotime(nullptr), nullptr);
}

} // namespace
