// The 120 unit conversions, generated from the table in units.hpp.
//
// Every step is computed in extended precision and the result is rounded once to double. A
// result that is not a finite double (the fuel consumption of 0 miles per gallon, an overflow) is
// SQL NULL: the engine could not hold it and would fail the whole statement.
#include "convert/units.hpp"
#include "convert/extended.hpp"

namespace kavro::units {
namespace {

using convert::ext;

struct scale {
    static ext forward(ext f, ext x) { return f * x; }
    static ext reverse(ext f, ext x) { return x / f; }
};
struct centi {
    static ext forward(ext f, ext x) { return f * x / ext{100}; }
    static ext reverse(ext f, ext x) { return x / f * ext{100}; }
};
struct offset32 {
    static ext forward(ext f, ext x) { return f * x + ext{32}; }
    static ext reverse(ext f, ext x) { return (x - ext{32}) / f; }
};
// Division by the argument: 0 gives an infinite value by IEEE rules, not an error.
struct per {
    static ext forward(ext f, ext x) { return f / x; }
};

template <ext (*Formula)(ext, ext)>
double* convert(const double* x, double factor) {
    return kavro::udf(x, [factor](double v) { return Formula(factor, v); });
}

} // namespace
} // namespace kavro::units

#define KAVRO_UNIT_DEFINE_ONE(name, factor, formula)                                               \
    KAVRO_EXPORT double* name(const double* x) {                                                   \
        return kavro::units::convert<&kavro::units::formula>(x, factor);                           \
    }
#define KAVRO_UNIT_DEFINE_REVERSE_scale(name, factor)                                              \
    KAVRO_UNIT_DEFINE_ONE(name, factor, scale::reverse)
#define KAVRO_UNIT_DEFINE_REVERSE_centi(name, factor)                                              \
    KAVRO_UNIT_DEFINE_ONE(name, factor, centi::reverse)
#define KAVRO_UNIT_DEFINE_REVERSE_offset32(name, factor)                                           \
    KAVRO_UNIT_DEFINE_ONE(name, factor, offset32::reverse)
#define KAVRO_UNIT_DEFINE_REVERSE_per(name, factor)
#define KAVRO_UNIT_DEFINE(fwd, rev, factor, rule)                                                  \
    KAVRO_UNIT_DEFINE_ONE(fwd, factor, rule::forward)                                              \
    KAVRO_UNIT_DEFINE_REVERSE_##rule(rev, factor)

KAVRO_UNIT_CONVERSIONS(KAVRO_UNIT_DEFINE)
