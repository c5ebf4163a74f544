/*
 * Checks day and month names in many languages, date formatting by picture and by strftime
 * pattern, and the reading of twelve-hour times, by running SQL expressions in a live database.
 * check_all sends each expression to the engine and compares the text that comes back, with
 * nullptr standing for SQL NULL. Three of the tests share one UTF8 database and only read from it;
 * the Windows-1252 test builds its own.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

#include <string>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// In a UTF8 database the Windows-1252 names reach the client as proper UTF-8.
TEST(EngineDateNames, NamesArriveAsUtf8) {
    check_all(Database::utf8(),
              {
                  {"cmonthlonglang(TIMESTAMP '2021-03-15 00:00:00', 'de')", "März"},
                  {"cdowlonglang(TIMESTAMP '2021-03-15 00:00:00', 'it')", "Lunedì"},
                  {"cdowlonglang(TIMESTAMP '2021-03-15 00:00:00', 'ie')", "Dé Luain"},
                  {"cdowlonglang(TIMESTAMP '2021-03-17 00:00:00', 'b1')", "Dimerc’her"},
                  {"cdowlonglang(TIMESTAMP '2021-03-16 00:00:00', 'is')", "Þriðjudagur"},
                  {"cdowshortlang(TIMESTAMP '2021-03-15 00:00:00', 'pt')", "2ª"},
                  {"cdowshortlang(TIMESTAMP '2021-03-14 00:00:00', 'ie')", "Dé D"},
                  {"cdowshortlang(TIMESTAMP '2021-03-14 00:00:00', 'nl')", "Zond"},
                  {"cmonthshortlang(TIMESTAMP '2021-08-15 00:00:00', 'fr')", "Aoû"},
                  {"cmonthshortlang(TIMESTAMP '2021-06-15 00:00:00', 'fr')", "Jun"},
                  {"cmonthshortlang(TIMESTAMP '2021-07-15 00:00:00', 'fr')", "Jul"},
                  {"cmonthshortlang(TIMESTAMP '2021-06-15 00:00:00', 'FR')", "Jui"},
                  {"cmonthshortlang(TIMESTAMP '2021-03-15 00:00:00', 'ie') || '|'", "An |"},
                  {"cmonthlonglang(TIMESTAMP '2021-06-15 00:00:00', 's2')", "an t-Òg-mhios"},
                  {"cdowlonglang(TIMESTAMP '2021-03-15 00:00:00', 'xx')", "???"},
                  {"cmonthshortlang(TIMESTAMP '2021-03-15 00:00:00', '')", "???"},
                  {"cdowlong(TIMESTAMP '2020-01-05 00:00:00')", "Sunday"},
                  {"cdowshort(TIMESTAMP '2020-01-05 00:00:00')", "Sun"},
                  {"cmonthlong(TIMESTAMP '2020-09-05 00:00:00')", "September"},
                  {"cmonthshort(TIMESTAMP '2020-09-05 00:00:00')", "Sep"},
                  {"CHAR_LENGTH(cmonthlonglang(TIMESTAMP '2021-03-15 00:00:00', 'de'))", "4"},
                  {"OCTET_LENGTH(cmonthlonglang(TIMESTAMP '2021-03-15 00:00:00', 'de'))", "4"},
                  {"OCTET_LENGTH(CAST(cmonthlonglang(TIMESTAMP '2021-03-15 00:00:00', 'de') AS "
                   "VARCHAR(16) CHARACTER SET UTF8))",
                   "5"},
              });
}

TEST(EngineDateNames, NamesInAWin1252Database) {
    Database db("WIN1252");
    // The expected texts stay UTF-8 although the database is WIN1252, because results travel in
    // the connection's character set and the harness turns them into UTF-8.
    check_all(db, {
                      {"cmonthlonglang(TIMESTAMP '2021-03-15 00:00:00', 'de')", "März"},
                      {"cdowlonglang(TIMESTAMP '2021-03-15 00:00:00', 'ie')", "Dé Luain"},
                      {"datetostrlang(TIMESTAMP '2009-03-15 00:00:00', '%b', 'de')", "Mär"},
                  });
}

TEST(EngineDateNames, PicturesAndStrftime) {
    auto& db = Database::utf8();
    // Picture letters are lower case and count by run length: yyy and ddddd match no field and
    // vanish, while YYYY is copied as plain text. The two-digit year is the remainder of the year
    // minus 1900, sign kept, so 2020 gives 120 % 100 = 20 and 1850 gives -50. In the rows after
    // the formats, a NULL in either the date, the pattern or the language makes the whole result
    // NULL.
    check_all(db,
              {
                  {"gformatd('dd.mm.yyyy hh:nn:ss', TIMESTAMP '2020-01-05 14:03:09')",
                   "05.01.2020 14:03:09"},
                  {"gformatd('dddd, d. mmmm yy', TIMESTAMP '2020-01-05 14:03:09')",
                   "Sonntag, 5. Januar 20"},
                  {"gformatd('ddd mmm', TIMESTAMP '2020-03-05 14:03:09')", "Don Mär"},
                  {"gformatd('yyy|ddddd|YYYY', TIMESTAMP '2020-01-05 14:03:09')", "||YYYY"},
                  {"gformatd('yy', TIMESTAMP '1850-01-05 14:03:09')", "-50"},
                  {"gformatd('', TIMESTAMP '1850-01-05 14:03:09') || '|'", "|"},
                  {"datetostr(TIMESTAMP '2020-01-05 14:03:09', '%Y-%m-%d')", "2020-01-05"},
                  {"datetostr(TIMESTAMP '2020-01-05 14:03:09', '') || '|'", "|"},
                  {"datetostrlang(TIMESTAMP '2009-06-15 00:00:00', '%A %d %B %Y (%a %b)', 'fr')",
                   "Lundi 15 Juin 2009 (Lun Jun)"},
                  {"datetostrlang(TIMESTAMP '2009-06-15 00:00:00', '%A %d %B %Y (%a %b)', 'ie')",
                   "Dé Luain 15 An Meitheamh 2009 (Dé Luain An )"},
                  {"datetostrlang(TIMESTAMP '2009-06-15 00:00:00', '%A %d %B %Y (%a %b)', 'de')",
                   "Montag 15 Juni 2009 (Mon Jun)"},
                  {"datetostrlang(TIMESTAMP '2009-08-15 00:00:00', '%b', 'fr')", "Aoû"},
                  {"datetostrlang(TIMESTAMP '2020-01-05 00:00:00', '%a', 'de')", "So"},
                  {"datetostrlang(TIMESTAMP '2020-01-05 00:00:00', '%a', 'xx')", "???"},
                  {"gformatd(NULL, TIMESTAMP '2020-01-05 14:03:09')", nullptr},
                  {"gformatd('dd', NULL)", nullptr},
                  {"datetostr(NULL, '%Y')", nullptr},
                  {"datetostr(TIMESTAMP '2020-01-05 14:03:09', NULL)", nullptr},
                  {"datetostrlang(TIMESTAMP '2020-01-05 14:03:09', '%Y', NULL)", nullptr},
                  {"cdowlonglang(NULL, 'de')", nullptr},
                  {"cdowshortlang(TIMESTAMP '2020-01-05 14:03:09', NULL)", nullptr},
                  {"cmonthlonglang(NULL, 'de')", nullptr},
                  {"cmonthshortlang(TIMESTAMP '2020-01-05 14:03:09', NULL)", nullptr},
                  {"cdowlong(NULL)", nullptr},
                  {"cmonthshort(NULL)", nullptr},
              });
    // A long picture or a lengthening translation is cut at 255 characters, within the
    // declared length of the result.
    const std::string months = "'" + [] {
        std::string s;
        // 51 copies of five characters make a picture of 255. Each mmmm grows to September, so the
        // uncut result would be 51 * 10 = 510 characters.
        for (int i = 0; i < 51; ++i)
            s += "mmmm ";
        return s;
    }() + "'";
    EXPECT_EQ(db.eval("CHAR_LENGTH(gformatd(" + months + ", TIMESTAMP '2020-09-05 00:00:00'))"),
              "255");
    EXPECT_EQ(db.eval("CHAR_LENGTH(datetostrlang(TIMESTAMP '2020-09-05 00:00:00', '" +
                      [] {
                          std::string s;
                          // This date is a Saturday. With a three-letter day name, 63 copies plus
                          // blanks would reach only 252 characters, so the case needs a language
                          // whose short name is longer to get past 255.
                          for (int i = 0; i < 63; ++i)
                              s += "%a ";
                          return s;
                      }() +
                      "', 'ie'))"),
              "255");
}

TEST(EngineDateNames, TwelveHourClock) {
    // 12 AM is hour 0, PM adds 12 to hours below 12, and 14:30 without a marker wraps to 02:30.
    // The lower-case am leaves 12 as it is. An empty field counts as zero, so 10::30 PM is
    // 22:00:30, and 60 seconds carry over: 11:59:60 PM passes midnight and gives 00:00:00.
    check_all(Database::utf8(), {
                                    {"strtotime('12:00 AM')", "00:00:00.0000"},
                                    {"strtotime('9:15 AM')", "09:15:00.0000"},
                                    {"strtotime('12:30 PM')", "12:30:00.0000"},
                                    {"strtotime('1:05:09 PM')", "13:05:09.0000"},
                                    {"strtotime('12:30 am')", "12:30:00.0000"},
                                    {"strtotime('9')", "09:00:00.0000"},
                                    {"strtotime('14:30')", "02:30:00.0000"},
                                    {"strtotime('10::30 PM')", "22:00:30.0000"},
                                    {"strtotime('11:59:60 PM')", "00:00:00.0000"},
                                    {"strtotime(NULL)", nullptr},
                                });
}

} // namespace
