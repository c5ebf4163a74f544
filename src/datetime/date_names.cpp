// Day and month names in 29 languages, date pictures with German names, strftime formatting
// with the English names translated afterwards, and 12-hour clock text read as a TIME.
//
// Every text result holds at most 255 characters: longer texts are cut there, never written
// past their buffer.
#include "datetime/date_arithmetic.hpp"
#include "frame/c_locale.hpp"
#include "languages/languages.hpp"
#include "strings/text.hpp"

#include <locale.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

namespace kavro::dt {
namespace {

constexpr std::size_t max_text = 255;
using Result = Text<max_text + 1>;

// The French month abbreviations keep Juin and Juillet apart ("Jun", "Jul"). The rule looks
// at the code as written, exactly "fr": "FR" and "fr-CA" give French names but "Jui" twice.
std::string month_abbreviation(std::string_view name, std::string_view code) {
    if (code == "fr" && name.size() >= 4 && name[1] == 'u')
        return {name[0], name[1], name[3]};
    return std::string(name.substr(0, 3));
}

// Weekday and month of a working form, or -1 where a decoder gave a field out of range.
int wday_of(const std::tm& t) {
    return t.tm_wday >= 0 && t.tm_wday <= 6 ? t.tm_wday : -1;
}
int mon_of(const std::tm& t) {
    return t.tm_mon >= 0 && t.tm_mon <= 11 ? t.tm_mon : -1;
}

Result dow_long(const ISC_TIMESTAMP& t, std::string_view code) {
    const std::tm tm = decode(t);
    const int l = lang::decode(code);
    return l < 0 ? lang::unknown : lang::dow(l, wday_of(tm));
}

Result dow_short(const ISC_TIMESTAMP& t, std::string_view code) {
    const std::tm tm = decode(t);
    const int l = lang::decode(code);
    return l < 0 ? lang::unknown : lang::dow_short(l, wday_of(tm)).substr(0, 4);
}

Result month_long(const ISC_TIMESTAMP& t, std::string_view code) {
    const std::tm tm = decode(t);
    const int l = lang::decode(code);
    return l < 0 ? lang::unknown : lang::month(l, mon_of(tm));
}

Result month_short(const ISC_TIMESTAMP& t, std::string_view code) {
    const std::tm tm = decode(t);
    const int l = lang::decode(code);
    return l < 0 ? Result(lang::unknown)
                 : Result(month_abbreviation(lang::month(l, mon_of(tm)), code));
}

// ---- gformatd -----------------------------------------------------------------------------

std::string number(const char* format, long long v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// What a run of `n` equal characters `c` of a picture stands for.
std::string picture_run(char c, std::size_t n, const std::tm& t) {
    const char* plain = n == 1 ? "%lld" : "%02lld";
    switch (c) {
    case 'd':
        if (n <= 2)
            return number(plain, t.tm_mday);
        if (n <= 4) {
            const std::string_view name = lang::dow(lang::german, wday_of(t));
            return std::string(n == 3 ? name.substr(0, 3) : name);
        }
        return {};
    case 'm':
        if (n <= 2)
            return number(plain, std::int64_t{t.tm_mon} + 1);
        if (n <= 4) {
            const std::string_view name = lang::month(lang::german, mon_of(t));
            return std::string(n == 3 ? name.substr(0, 3) : name);
        }
        return {};
    case 'y':
        if (n == 2)
            return number("%02lld", t.tm_year % 100); // the sign of the dividend: 1850 is -50
        if (n == 4)
            return number("%04lld", std::int64_t{t.tm_year} + 1900);
        return {};
    case 'h':
        return n <= 2 ? number(plain, t.tm_hour) : std::string{};
    case 'n':
        return n <= 2 ? number(plain, t.tm_min) : std::string{};
    case 's':
        return n <= 2 ? number(plain, t.tm_sec) : std::string{};
    default: // not a directive letter
        return {};
    }
}

bool is_directive(char c) {
    return c == 'd' || c == 'm' || c == 'y' || c == 'h' || c == 'n' || c == 's';
}

Result picture(std::string_view pic, const ISC_TIMESTAMP& ts) {
    const std::tm t = decode(ts);
    std::string out;
    // Once the result is full nothing more can show, so a long picture costs no more.
    for (std::size_t i = 0; i < pic.size() && out.size() < max_text;) {
        const char c = pic[i];
        std::size_t j = i + 1;
        while (j < pic.size() && pic[j] == c)
            ++j;
        if (is_directive(c))
            out += picture_run(c, j - i, t);
        else
            out.append(std::min(j - i, max_text - out.size()), c);
        i = j;
    }
    return out;
}

// ---- strftime -----------------------------------------------------------------------------

// strftime with the 255-byte limit, the terminator included; "" when it answers 0.
std::string expand(const std::tm& t, std::string_view format, locale_t loc) {
    const std::string f(format);
    char buf[max_text];
    const std::size_t n = loc ? strftime_l(buf, sizeof buf, f.c_str(), &t, loc)
                              : std::strftime(buf, sizeof buf, f.c_str(), &t);
    return std::string(buf, n);
}

// The working text of a translation may outgrow the result while names are replaced: it is cut
// only at the end, so that the result is the first 255 characters of the whole translation
// (cutting a name early would leave an English fragment such as "Th" of "Thu" behind, or drop
// characters that a later, shorter name makes room for). Names grow a text a few times at
// most, so this bound is never reached in practice; it only keeps the memory bounded.
constexpr std::size_t max_working_text = 16 * 1024;

// Every occurrence of `pattern` replaced, scanning once from the left.
std::string replace_all(const std::string& text, std::string_view pattern,
                        std::string_view replacement) {
    if (pattern.empty())
        return text;
    std::string out;
    std::size_t i = 0;
    for (std::size_t p;
         (p = text.find(pattern, i)) != std::string::npos && out.size() < max_working_text;
         i = p + pattern.size()) {
        out.append(text, i, p - i);
        out.append(replacement);
    }
    if (i < text.size() && out.size() < max_working_text)
        out.append(text, i, std::string::npos);
    if (out.size() > max_working_text)
        out.resize(max_working_text);
    return out;
}

// Replaces the English short name `from` by `to`, unless its first occurrence is the start of
// the long name just written (English "Sunday" begins with "Sun", "May" is its own short form).
void replace_short(std::string& text, std::string_view from, std::string_view to,
                   std::string_view long_name) {
    const auto p = text.find(from);
    if (p == std::string::npos || std::string_view(text).substr(p).starts_with(long_name))
        return;
    text = replace_all(text, from, to);
}

Result translated(const ISC_TIMESTAMP& ts, std::string_view format, std::string_view code) {
    const std::tm t = decode(ts);
    const int l = lang::decode(code);
    if (l < 0)
        return lang::unknown;
    // The C locale's English names are the ones to translate, whatever locale the process has.
    std::string text = expand(t, format, c_locale());
    for (int d = 0; d < 7; ++d) {
        const std::string_view english = lang::dow(lang::english, d);
        const std::string_view name = lang::dow(l, d);
        if (text.find(english) != std::string::npos)
            text = replace_all(text, english, name);
        replace_short(text, lang::dow_short(lang::english, d), lang::dow_short(l, d), name);
    }
    for (int m = 0; m < 12; ++m) {
        const std::string_view english = lang::month(lang::english, m);
        const std::string_view name = lang::month(l, m);
        if (text.find(english) != std::string::npos)
            text = replace_all(text, english, name);
        replace_short(text, english.substr(0, 3), month_abbreviation(name, code), name);
    }
    return text;
}

// ---- strtotime ----------------------------------------------------------------------------

// The integer at the start of s as strtol reads it, but the same on every platform; 0 without
// digits.
std::int64_t leading_integer(std::string_view s) {
    std::size_t pos = 0;
    return str::read_integer(s, pos).value_or(0);
}

// The integer just behind the colon at `colon`; 0 when there is none or it ends the text.
std::int64_t after_colon(std::string_view s, std::size_t colon) {
    return colon == std::string_view::npos ? 0 : leading_integer(s.substr(colon + 1));
}

// v modulo d in 0 to d - 1, for any v (floor division would overflow at the extremes).
std::int64_t wrap(std::int64_t v, std::int64_t d) {
    const std::int64_t r = v % d;
    return r < 0 ? r + d : r;
}

ISC_TIME clock_time(std::string_view s) {
    const std::int64_t h = leading_integer(s);
    const std::size_t first = s.find(':');
    const std::size_t next = first == std::string_view::npos ? first : s.find(':', first + 1);
    const std::int64_t minutes = after_colon(s, first);
    const std::int64_t seconds = after_colon(s, next);
    const bool morning = s.size() <= 1 || s.substr(s.size() - 2) == "AM";
    const std::int64_t hour =
        morning ? (h == 12 ? 0 : h % 24) : (h == 12 ? 12 : (h % 24 + 12) % 24);
    // Minutes and seconds are taken as they come ("10:75 PM" is 23:15), and the sum wraps at
    // midnight, so that the result is always a time of day the engine can hold.
    const std::int64_t day_seconds =
        wrap(wrap(hour, 24) * 3600 + wrap(minutes, 1440) * 60 + wrap(seconds, 86400), 86400);
    return static_cast<ISC_TIME>(day_seconds * time_units_per_second);
}

} // namespace
} // namespace kavro::dt

using namespace kavro;

KAVRO_EXPORT kavro::cstring<255>* cdowlonglang(const ISC_TIMESTAMP* t, const char* code) {
    return udf(t, code, dt::dow_long);
}
KAVRO_EXPORT kavro::cstring<255>* cdowlong(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::dow_long(t, "us"); });
}
KAVRO_EXPORT kavro::cstring<255>* cdowshortlang(const ISC_TIMESTAMP* t, const char* code) {
    return udf(t, code, dt::dow_short);
}
KAVRO_EXPORT kavro::cstring<255>* cdowshort(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::dow_short(t, "us"); });
}
KAVRO_EXPORT kavro::cstring<255>* cmonthlonglang(const ISC_TIMESTAMP* t, const char* code) {
    return udf(t, code, dt::month_long);
}
KAVRO_EXPORT kavro::cstring<255>* cmonthlong(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::month_long(t, "us"); });
}
KAVRO_EXPORT kavro::cstring<255>* cmonthshortlang(const ISC_TIMESTAMP* t, const char* code) {
    return udf(t, code, dt::month_short);
}
KAVRO_EXPORT kavro::cstring<255>* cmonthshort(const ISC_TIMESTAMP* t) {
    return udf(t, [](const ISC_TIMESTAMP& t) { return dt::month_short(t, "us"); });
}

KAVRO_EXPORT kavro::cstring<255>* gformatd(const char* picture, const ISC_TIMESTAMP* t) {
    return udf(picture, t, dt::picture);
}

// Names in the locale the process runs in; the library never changes it.
KAVRO_EXPORT kavro::cstring<255>* datetostr(const ISC_TIMESTAMP* t, const char* format) {
    return udf(t, format, [](const ISC_TIMESTAMP& t, std::string_view format) {
        return dt::Result(dt::expand(decode(t), format, static_cast<locale_t>(nullptr)));
    });
}

// Expanded in the "C" locale, so that the English names it translates are there to be found.
KAVRO_EXPORT kavro::cstring<255>* datetostrlang(const ISC_TIMESTAMP* t, const char* format,
                                                const char* code) {
    return udf(t, format, code, dt::translated);
}

KAVRO_EXPORT ISC_TIME* strtotime(const char* text) {
    return udf(text, dt::clock_time);
}
