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
#include <cstring>
#include <optional>
#include <string_view>

namespace kavro::num {
namespace {

constexpr int most_decimals = 10;

// The spelling of a number's digits in one language, or "???" for no language: the words are
// looked up once, so the size is known before the text goes straight into the result.
struct Spelling {
    bool known = false;
    std::size_t count = 0;
    std::size_t size = lang::unknown.size();
    // The words, as the table's bytes: only the first `count` are set.
    const char* word[ten_decimals_room];
    unsigned char length[ten_decimals_room];

    void operator()(char* out) const {
        if (!known) {
            std::memcpy(out, lang::unknown.data(), lang::unknown.size());
            return;
        }
        std::memcpy(out, "***", 3);
        out += 3;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                *out++ = '-';
            std::memcpy(out, word[i], length[i]);
            out += length[i];
        }
        std::memcpy(out, "***", 3);
    }
};

// The number written with ten decimals, rounded as "%.10f" rounds (exactly, halves to even), and
// cut after `decimals` digits behind the point (before the point for 0), in the words of a
// language; false when the number has no such text.
bool spell(Spelling& s, int language, double x, int decimals) {
    char digits[ten_decimals_room];
    const std::size_t n = write_ten_decimals(x, digits);
    if (n == 0)
        return false;
    const std::size_t point = n - 11; // ten decimals follow the point
    s.known = true;
    s.count = decimals == 0 ? point : point + 1 + static_cast<std::size_t>(decimals);
    s.size = 6 + s.count - 1; // the two frames and the dashes
    for (std::size_t i = 0; i < s.count; ++i) {
        const char c = digits[i];
        const std::string_view w = c >= '0' && c <= '9' ? lang::digit_word(language, c - '0')
                                                        : lang::separator_word(language);
        s.word[i] = w.data();
        s.length[i] = static_cast<unsigned char>(w.size()); // ten characters at most
        s.size += w.size();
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
                   const int language = lang::decode(code_text);
                   if (language >= 0 && !num::spell(s, language, x,
                                                    static_cast<int>(std::clamp<ISC_LONG>(
                                                        decimals, 0, num::most_decimals))))
                       return std::nullopt;
                   return built(s.size, s);
               });
}
