// A number spelled digit by digit, as written on cheques: "***eins-zwei-Komma-fünf***".
//
// The number is written with ten decimals, cut (not rounded again) to the decimals asked for,
// and every digit and the decimal point becomes the word of the chosen language. A number the
// words cannot say gives NULL: a negative one (the tables have no word for the sign, and
// spelling the magnitude would turn a debit into a credit), infinities, NaN, and numbers of
// 10^20 and more, whose text does not fit the 31 characters of the working text.
#include "kavro/frame.hpp"
#include "languages/languages.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace kavro::num {
namespace {

constexpr std::size_t working_text = 31;
constexpr int most_decimals = 10;

// The number written with ten decimals, rounded as "%.10f" rounds (exactly, halves to even), and
// cut after `decimals` digits behind the point (before the point for 0); nullopt when the number
// has no such text. to_chars writes "." whatever the process locale: printf would write that
// locale's decimal point, which may be "," or even two bytes.
std::optional<std::string> digits_text(double x, int decimals) {
    if (!std::isfinite(x) || x < 0)
        return std::nullopt;
    char buf[512]; // DBL_MAX takes 309 digits before the point
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, x == 0 ? 0.0 : x, // no "-0"
                                            std::chars_format::fixed, most_decimals);
    const auto n = static_cast<std::size_t>(end - buf);
    if (error != std::errc{} || n > working_text)
        return std::nullopt;
    std::string s(buf, n);
    const auto point = s.find('.');
    if (point != std::string::npos)
        s.resize(decimals == 0 ? point : std::min(s.size(), point + 1 + decimals));
    return s;
}

} // namespace
} // namespace kavro::num

using namespace kavro;

KAVRO_EXPORT kavro::cstring<400>* numinwords(const double* number, const ISC_LONG* decimals,
                                             const char* code) {
    return udf(number, decimals, code,
               [&](double x, ISC_LONG decimals, std::string_view) -> std::optional<std::string> {
                   const int language = decode_language(code);
                   if (language < 0)
                       return std::string(lang::unknown);
                   const auto text = num::digits_text(
                       x, static_cast<int>(std::clamp<ISC_LONG>(decimals, 0, num::most_decimals)));
                   if (!text)
                       return std::nullopt;
                   // Room for the longest spelling at once: the text grows without copies.
                   std::string out;
                   out.reserve(400);
                   out += "***";
                   for (std::size_t i = 0; i < text->size(); ++i) {
                       const char c = (*text)[i];
                       if (i > 0)
                           out += '-';
                       out += c >= '0' && c <= '9' ? lang::digit_word(language, c - '0')
                                                   : lang::separator_word(language);
                   }
                   out += "***";
                   return out;
               });
}
