// A conditional expression and NULL substitution as functions.
//
// `aif` picks one of two texts by comparing two others, as texts or as numbers. The `...nvl`
// functions are the library's exception to "NULL in, NULL out": they take SQL NULL as an input
// and always answer a value, so their declarations pass NULL through and they never answer NULL.
#include "frame/c_locale.hpp"
#include "kavro/frame.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace kavro::cond {
namespace {

// The C library's text-to-double conversion in the C locale, whatever locale the host set: the
// decimal point is always ".". A text that does not start with a number is 0.
double to_double(std::string_view text) {
    const locale_t c = c_locale();
    const std::string copy(text);
    return c ? strtod_l(copy.c_str(), nullptr, c) : 0.0;
}

// Double to single precision as IEEE rounding does it, without the language's undefined
// behaviour for values beyond the float range: beyond half an ulp past FLT_MAX is infinite.
float narrow(double d) {
    if (std::isnan(d) || std::fabs(d) <= double{FLT_MAX})
        return static_cast<float>(d);
    const double overflow = double{FLT_MAX} + std::ldexp(1.0, 103); // FLT_MAX + half its ulp
    const float big = std::fabs(d) >= overflow ? HUGE_VALF : FLT_MAX;
    return std::signbit(d) ? -big : big;
}

enum class Op { eq, ne, lt, gt, le, ge, none };

Op op_of(std::string_view s) {
    static constexpr std::pair<std::string_view, Op> ops[] = {
        {"=", Op::eq}, {"<>", Op::ne}, {"<", Op::lt}, {">", Op::gt}, {"<=", Op::le}, {">=", Op::ge},
    };
    for (const auto& [text, op] : ops)
        if (s == text)
            return op;
    return Op::none;
}

// Comparisons with NaN are all false except "not equal", as the C operators have them.
template <class T>
bool holds(Op op, const T& a, const T& b) {
    switch (op) {
    case Op::eq:
        return a == b;
    case Op::ne:
        return a != b;
    case Op::lt:
        return a < b;
    case Op::gt:
        return a > b;
    case Op::le:
        return a <= b;
    case Op::ge:
        return a >= b;
    case Op::none:
        break;
    }
    return false;
}

bool condition(std::string_view left, std::string_view op, std::string_view right) {
    if (!op.empty() && op.front() == 'n')
        return holds(op_of(op.substr(1)), narrow(to_double(left)), narrow(to_double(right)));
    // string_view compares bytes as unsigned values, a prefix before the longer text.
    return holds(op_of(op), left.compare(right), 0);
}

} // namespace
} // namespace kavro::cond

using namespace kavro;

KAVRO_EXPORT kavro::cstring<32767>* aif(const char* left, const char* op, const char* right,
                                        const char* then, const char* otherwise) {
    return udf(left, op, right, then, otherwise,
               [](std::string_view l, std::string_view o, std::string_view r, std::string_view t,
                  std::string_view e) {
                   // Sized for the longer candidate, whichever is chosen.
                   const std::size_t size = std::max(t.size(), e.size()) + 1;
                   return box_text(cond::condition(l, o, r) ? t : e, size);
               });
}

// The selector of the ...nvl2 variants is never read: only whether it is NULL matters, so it is
// taken as an untyped pointer.

KAVRO_EXPORT kavro::cstring<32767>* snvl(const char* a, const char* b) {
    return udf_nullable(a, b,
                        [](std::optional<std::string_view> a, std::optional<std::string_view> b) {
                            return std::string(a.value_or(b.value_or("")));
                        });
}

KAVRO_EXPORT kavro::cstring<32767>* snvl2(const char* selector, const char* a, const char* b) {
    return udf_nullable(
        a, b, [selector](std::optional<std::string_view> a, std::optional<std::string_view> b) {
            return std::string((selector ? a : b).value_or(""));
        });
}

KAVRO_EXPORT ISC_LONG* invl(const ISC_LONG* a, const ISC_LONG* b) {
    return udf_nullable(a, b, [](std::optional<ISC_LONG> a, std::optional<ISC_LONG> b) {
        return a.value_or(b.value_or(0));
    });
}

KAVRO_EXPORT ISC_LONG* invl2(const char* selector, const ISC_LONG* a, const ISC_LONG* b) {
    return udf_nullable(a, b, [selector](std::optional<ISC_LONG> a, std::optional<ISC_LONG> b) {
        return (selector ? a : b).value_or(0);
    });
}

namespace {

// dnvl and dnvl2 serve TIMESTAMP and DOUBLE PRECISION alike: the eight bytes are copied as they
// are, and eight zero bytes are both day 0 at midnight and 0.0.
struct Eight {
    unsigned char bytes[8];
};
static_assert(sizeof(Eight) == sizeof(ISC_TIMESTAMP) && sizeof(Eight) == sizeof(double));

// Declared for TIMESTAMP, so the buffer is typed as one; the bytes are whatever was passed.
ISC_TIMESTAMP* copy_eight(const void* chosen) {
    Eight v{};
    if (chosen)
        std::memcpy(&v, chosen, sizeof v);
    ISC_TIMESTAMP t;
    std::memcpy(&t, &v, sizeof t);
    return box(t);
}

} // namespace

KAVRO_EXPORT ISC_TIMESTAMP* dnvl(const ISC_TIMESTAMP* a, const ISC_TIMESTAMP* b) {
    return copy_eight(a ? a : b);
}

KAVRO_EXPORT ISC_TIMESTAMP* dnvl2(const char* selector, const ISC_TIMESTAMP* a,
                                  const ISC_TIMESTAMP* b) {
    return copy_eight(selector ? a : b);
}
