// A number spelled digit by digit, as written on cheques: "***eins-zwei-Komma-fünf***".
//
// The number is written with ten decimals, cut (not rounded again) to the decimals asked for,
// and every digit and the decimal point becomes the word of the chosen language. A number the
// words cannot say gives NULL: a negative one (the tables have no word for the sign, and
// spelling the magnitude would turn a debit into a credit), infinities, NaN, and numbers of
// 10^20 and more, whose text does not fit the 31 characters of the working text.
#include "kavro/frame.hpp"
#include "languages/languages.hpp"
#include "numbers/fixed_decimals.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace kavro::num {
namespace {

constexpr int most_decimals = 10;

// A language's words for the digits 0 to 9 and, last, for the decimal point: looked up once.
struct WordRow {
    std::string_view word[11];
};
constexpr unsigned char point_column = 10;

const WordRow* row_of(int language) {
    static const auto rows = [] {
        std::array<WordRow, lang::count> r{};
        for (int l = 0; l < lang::count; ++l) {
            for (int d = 0; d < 10; ++d)
                r[static_cast<std::size_t>(l)].word[d] = lang::digit_word(l, d);
            r[static_cast<std::size_t>(l)].word[point_column] = lang::separator_word(l);
        }
        return r;
    }();
    return language >= 0 && language < lang::count ? &rows[static_cast<std::size_t>(language)]
                                                   : nullptr;
}

// The spelling of a number's digits in one language's words, or "???" for no language: its
// size is known before it goes straight into the result.
struct Spelling {
    const WordRow* row = nullptr;
    std::size_t count = 0;
    std::size_t size = lang::unknown.size();
    unsigned char column[ten_decimals_room]; // per digit its word's column; the first `count` set

    void operator()(char* out) const {
        if (!row) {
            std::memcpy(out, lang::unknown.data(), lang::unknown.size());
            return;
        }
        std::memcpy(out, "***", 3);
        out += 3;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                *out++ = '-';
            const std::string_view w = row->word[column[i]];
            std::memcpy(out, w.data(), w.size());
            out += w.size();
        }
        std::memcpy(out, "***", 3);
    }
};

// The number written with ten decimals, rounded as "%.10f" rounds (exactly, halves to even), and
// cut after `decimals` digits behind the point (before the point for 0), in the words of a row;
// false when the number has no such text.
bool spell(Spelling& s, const WordRow* row, double x, int decimals) {
    char digits[ten_decimals_room];
    const std::size_t n = write_ten_decimals(x, digits);
    if (n == 0)
        return false;
    const std::size_t point = n - 11; // ten decimals follow the point
    s.row = row;
    s.count = decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals);
    s.size = 6 + s.count - 1; // the two frames and the dashes
    for (std::size_t i = 0; i < s.count; ++i) {
        const char c = digits[i];
        const auto column =
            static_cast<unsigned char>(c >= '0' && c <= '9' ? c - '0' : point_column);
        s.column[i] = column;
        s.size += row->word[column].size();
    }
    return true;
}

} // namespace
} // namespace kavro::num

using namespace kavro;

KAVRO_EXPORT kavro::cstring<400>* numinwords(const double* number, const ISC_LONG* decimals,
                                             const char* code) {
    return udf(number, decimals, code,
               [](double x, ISC_LONG decimals,
                  std::string_view code_text) -> std::optional<Built<num::Spelling>> {
                   num::Spelling s;
                   const num::WordRow* row = num::row_of(lang::decode(code_text));
                   if (row && !num::spell(s, row, x,
                                          static_cast<int>(std::clamp<ISC_LONG>(
                                              decimals, 0, num::most_decimals))))
                       return std::nullopt;
                   return built(s.size, s);
               });
}
