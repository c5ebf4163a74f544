/*
 * Checks the SQL functions that format one number with a printf-style pattern. A pattern may hold
 * text around a single conversion, and long results are cut. NULL comes back only for a NULL
 * argument; an unsuitable pattern still answers a text.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// %d rounds halves to even, 2.5 to 2 and 3.5 to 4, and clamps at the 32-bit limits. %s, %n, %*d or
// a second conversion would make printf use arguments that do not match.
TEST(EngineNumberFormat, FloatToStr) {
    check_all({
        {"floattostr(3.14159, '%.2f')", "3.14"},
        {"floattostr(1234.5, 'Total: %10.1f EUR')", "Total:     1234.5 EUR"},
        {"floattostr(2.5, '%d')", "2"},
        {"floattostr(3.5, '%d')", "4"},
        {"floattostr(255, '%04X')", "00FF"},
        {"floattostr(1e12, '%d')", "2147483647"},
        {"floattostr(-1e12, '%d')", "-2147483648"},
        {"floattostr(7, 'no number')", "no number"},
        {"floattostr(7, '100%% of %f')", "100% of 7.000000"},
        {"floattostr(2.5, '%.1f €')", "2.5 €"},
        {"floattostr(0.1, '%.70f')",
         "0.1000000000000000055511151231257827021181583404541015625000000"},
        {"floattostr(7, '%s')", ""},
        {"floattostr(7, '%n')", ""},
        {"floattostr(7, '%d and %d')", ""},
        {"floattostr(7, '%*d')", ""},
        {"floattostr(7, '%lld')", ""},
        {"floattostr(7, '')", ""},
        {"floattostr(NULL, '%f')", nullptr},
        {"floattostr(7, NULL)", nullptr},
    });
}

// %u reads -1 as unsigned 32 bits. The huge width leaves only padding, as the digits lie past the
// cut.
TEST(EngineNumberFormat, IntToStr) {
    check_all({
        {"inttostr(42, '%05d')", "00042"},
        {"inttostr(255, '%x')", "ff"},
        {"inttostr(-1, '%u')", "4294967295"},
        {"inttostr(42, '%f')", ""},
        {"inttostr(42, '%n')", ""},
        {"inttostr(42, '%99999999999d')", "                               "},
        {"inttostr(NULL, '%d')", nullptr},
        {"inttostr(1, NULL)", nullptr},
    });
}

} // namespace
