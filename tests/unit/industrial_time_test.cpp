#include "support.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kavro::test;

namespace {

template <class T>
std::optional<T> value(T* result) {
    auto owned = own(result);
    return owned ? std::optional<T>(*owned) : std::nullopt;
}

std::optional<ISC_LONG> between(const char* a, const char* b) {
    const ISC_TIMESTAMP x = ts(a), y = ts(b);
    return value(indminutesbetween(&x, &y));
}

TEST(IndustrialTime, MinutesBetween) {
    struct Case {
        const char* a;
        const char* b;
        ISC_LONG expected;
    } cases[] = {
        {"2005-01-03 08:00:00", "2005-01-03 16:30:00", 850},
        {"2005-01-03 16:30:00", "2005-01-03 08:00:00", 850},
        {"2005-01-03 23:00:00", "2005-01-04 01:00:00", 200},
        {"2005-01-03 08:00:00", "2005-01-03 08:07:00", 12},
        {"2005-01-03 08:00:00", "2005-01-03 08:01:29", 2},
        {"2005-01-03 08:00:00", "2005-01-03 08:01:30", 3}, // 1.5 minutes round to 2 first
        {"2005-01-03 08:01:30", "2005-01-03 08:00:00", 3},
        {"2005-01-03 08:00:00", "2005-01-03 08:00:29", 0},
        {"2005-01-03 08:00:00", "2005-01-03 08:00:30", 2}, // half a minute rounds up to one
        {"2005-01-03 08:00:00", "2005-01-03 08:00:00", 0},
        // Beyond 32-bit seconds the count is still exact: days × 2400.
        {"1900-01-01", "2000-01-01", 87657600},
        {"1000-01-01", "3000-01-01", 1753164000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(between(c.a, c.b), c.expected) << c.a << " .. " << c.b;
    // More industrial minutes than an INTEGER holds.
    EXPECT_EQ(between("0001-01-01", "9999-12-31"), std::nullopt);
    EXPECT_EQ(between("9999-12-31", "0001-01-01"), std::nullopt);
    const ISC_TIMESTAMP t = ts("2005-01-03");
    EXPECT_EQ(indminutesbetween(nullptr, &t), nullptr);
    EXPECT_EQ(indminutesbetween(&t, nullptr), nullptr);
}

// Monday 07:00 to Tuesday 18:00 against a working day of 08:00 to 17:00.
class Cut : public ::testing::Test {
  protected:
    ISC_TIME at(int h, int m, int s = 0) {
        std::tm tm{};
        tm.tm_hour = h;
        tm.tm_min = m;
        tm.tm_sec = s;
        return kavro::encode_time(tm);
    }
    std::optional<ISC_LONG> thr(const char* a, const char* b, const ISC_TIME* start,
                                const ISC_LONG* start_on, const ISC_TIME* end,
                                const ISC_LONG* end_on) {
        const ISC_TIMESTAMP x = ts(a), y = ts(b);
        const auto r = value(indminutesbetweenthr(&x, &y, start, start_on, end, end_on));
        // The thrib form reads the same bounds from timestamps of another date.
        std::optional<ISC_TIMESTAMP> s, e;
        if (start)
            s = ISC_TIMESTAMP{ts("1999-07-07").timestamp_date, *start};
        if (end)
            e = ISC_TIMESTAMP{ts("2030-01-01").timestamp_date, *end};
        EXPECT_EQ(value(indminutesbetweenthrib(&x, &y, s ? &*s : nullptr, start_on,
                                               e ? &*e : nullptr, end_on)),
                  r);
        return r;
    }
    const char* mon = "2005-01-03 07:00:00";
    const char* tue = "2005-01-04 18:00:00";
    ISC_TIME eight = at(8, 0), five = at(17, 0);
    ISC_LONG on = 1, off = 0, two = 2;
};

TEST_F(Cut, CutsTheFirstAndLastDayToTheBounds) {
    EXPECT_EQ(thr(mon, tue, &eight, &on, &five, &on), 3300);
    EXPECT_EQ(thr(tue, mon, &eight, &on, &five, &on), 3300);
    EXPECT_EQ(thr(mon, tue, &eight, &off, &five, &off), 3500);
    EXPECT_EQ(thr(mon, tue, &eight, &two, &five, &on), 3400);
    EXPECT_EQ(thr(mon, tue, &eight, &on, &five, &two), 3400);
    // Inside the bounds nothing is cut.
    EXPECT_EQ(thr("2005-01-03 09:00:00", "2005-01-03 16:00:00", &eight, &on, &five, &on), 700);
    // Seconds stay: 07:59:30 becomes 08:00:30, one hour before 09:00:30.
    EXPECT_EQ(thr("2005-01-03 07:59:30", "2005-01-03 09:00:30", &eight, &on, &five, &on), 100);
    // 17:30:45 becomes 17:00:45: 60.75 minutes round to 61, that is 101.67 industrial minutes.
    EXPECT_EQ(thr("2005-01-03 17:30:45", "2005-01-03 16:00:00", &eight, &on, &five, &on), 102);
    // A bound's seconds are not used.
    const ISC_TIME eight_59s = at(8, 0, 59);
    EXPECT_EQ(thr(mon, tue, &eight_59s, &on, &five, &on), 3300);
}

TEST_F(Cut, NullBoundIsMidnightAndNullSwitchIsOff) {
    // The later timestamp goes back to the start of its day: Monday 07:00 to Tuesday 00:00.
    EXPECT_EQ(thr(mon, tue, &eight, &off, nullptr, &on), 1700);
    // Nothing is before 00:00, so a NULL start changes nothing.
    EXPECT_EQ(thr(mon, tue, nullptr, &on, &five, &off), 3500);
    EXPECT_EQ(thr(mon, tue, nullptr, nullptr, nullptr, nullptr), 3500);
    EXPECT_EQ(thr(mon, tue, &eight, nullptr, &five, &on), 3400);
    const ISC_TIMESTAMP x = ts(mon);
    EXPECT_EQ(indminutesbetweenthr(nullptr, &x, &eight, &on, &five, &on), nullptr);
    EXPECT_EQ(indminutesbetweenthr(&x, nullptr, &eight, &on, &five, &on), nullptr);
    EXPECT_EQ(indminutesbetweenthrib(&x, nullptr, nullptr, &on, nullptr, &on), nullptr);
}

// Both ends before the start (or after the end) of the same day: after the cut the earlier end
// lies past the later one, and no time at all lies within the bounds.
TEST_F(Cut, EndsOutsideTheSameDaysBoundsCountNothing) {
    EXPECT_EQ(thr("2005-01-03 06:00:00", "2005-01-03 07:00:00", &eight, &on, &five, &on), 0);
    EXPECT_EQ(thr("2005-01-03 18:00:00", "2005-01-03 19:00:00", &eight, &on, &five, &on), 0);
    // Across days each cut is one-sided: the earlier end only moves up to the start, the later
    // only back to the end, so Monday 18:00 to Tuesday 07:00 keeps its 13 hours.
    EXPECT_EQ(thr("2005-01-03 18:00:00", "2005-01-04 07:00:00", &eight, &on, &five, &on), 1300);
    EXPECT_EQ(thr("2005-01-03 06:00:00", "2005-01-04 07:00:00", &eight, &on, &five, &on), 2300);
}

std::optional<double> dec(const char* t, ISC_ULONG fraction = 0) {
    const ISC_TIMESTAMP x = ts(t, fraction);
    return value(time2dectime(&x));
}
std::optional<double> ind(const char* t) {
    const ISC_TIMESTAMP x = ts(t);
    return value(time2indtime(&x));
}

TEST(IndustrialTime, TimeToDecimalAndIndustrialTime) {
    EXPECT_EQ(dec("2005-01-03 13:30:00"), 13.5);
    EXPECT_EQ(dec("1850-01-03 08:45:00"), 8.75);
    EXPECT_EQ(dec("2005-01-03 00:00:00"), 0.0);
    EXPECT_EQ(dec("2005-01-03 00:00:00", 5000), 0.0001388888888888889); // the fraction counts
    EXPECT_EQ(dec("2005-01-03 23:59:59", 9999), 23.999999972222223);
    struct Case {
        const char* t;
        double expected;
    } cases[] = {
        {"13:30:00", 13.5}, {"13:01:00", 13.01}, {"13:01:29", 13.01}, {"13:01:30", 13.03},
        {"13:59:30", 14.0}, {"23:59:45", 24.0},  {"00:02:00", 0.03},  {"00:03:00", 0.05},
        {"07:45:00", 7.75}, {"07:20:00", 7.33},  {"00:00:00", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ind((std::string("2005-01-03 ") + c.t).c_str()), c.expected) << c.t;
    EXPECT_EQ(time2dectime(nullptr), nullptr);
    EXPECT_EQ(time2indtime(nullptr), nullptr);
}

std::optional<std::string> clock(ISC_TIME* t) {
    auto owned = own(t);
    if (!owned)
        return std::nullopt;
    const std::tm tm = kavro::decode_time(*owned);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return std::string(buf);
}

TEST(IndustrialTime, DecimalAndIndustrialTimeToTime) {
    struct Case {
        double x;
        const char* from_decimal;    // dectime2time, to the second; nullptr: SQL NULL
        const char* from_industrial; // indtime2time, to the minute
    } cases[] = {
        {13.5, "13:30:00", "13:30:00"},
        {7.33, "07:19:48", "07:20:00"},
        {13.999, "13:59:56", "14:00:00"},
        {7.25, "07:15:00", "07:15:00"},
        {7.01, "07:00:36", "07:01:00"},
        {0.0, "00:00:00", "00:00:00"},
        {-0.0, "00:00:00", "00:00:00"},
        {23.9997, "23:59:59", nullptr},
        {23.99, "23:59:24", "23:59:00"},
        {0.9997, "00:59:59", "01:00:00"},
        {0.999999, "01:00:00", "01:00:00"}, // 59 minutes 59.9964 s: the second carries
        // No time of day: 24:00 or more once rounded, negative, not a number.
        {23.995, "23:59:42", nullptr},
        {23.99999, nullptr, nullptr},
        {24.0, nullptr, nullptr},
        {-0.5, nullptr, nullptr},
        {-1e-9, nullptr, nullptr},
        {1e300, nullptr, nullptr},
        {std::numeric_limits<double>::infinity(), nullptr, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr},
    };
    auto expect = [](const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; };
    for (const auto& c : cases) {
        EXPECT_EQ(clock(dectime2time(&c.x)), expect(c.from_decimal)) << c.x;
        EXPECT_EQ(clock(indtime2time(&c.x)), expect(c.from_industrial)) << c.x;
    }
    EXPECT_EQ(dectime2time(nullptr), nullptr);
    EXPECT_EQ(indtime2time(nullptr), nullptr);
}

// Every whole second of the day goes to decimal time and back unchanged, and every minute to
// industrial time and back.
TEST(IndustrialTime, RoundTrips) {
    for (int s = 0; s < 86400; ++s) {
        const ISC_TIMESTAMP t{ts("2005-01-03").timestamp_date,
                              static_cast<ISC_ULONG>(s) * kavro::time_units_per_second};
        auto d = own(time2dectime(&t));
        auto back = own(dectime2time(d.get()));
        ASSERT_TRUE(back) << s;
        ASSERT_EQ(*back, t.timestamp_time) << s;
        if (s % 60 == 0) {
            auto i = own(time2indtime(&t));
            auto from_ind = own(indtime2time(i.get()));
            ASSERT_TRUE(from_ind) << s;
            // An industrial minute is 36 s: the hundredths name the nearest minute.
            ASSERT_EQ(*from_ind, t.timestamp_time) << s << " " << *i;
        }
    }
}

} // namespace
