/*
 * Checks the functions that choose between values: aif by comparing two operands, the others by
 * whether an argument is NULL. Most cases are expressions run through check_all in the shared UTF8
 * database. The last test declares two of the entry points again with DOUBLE PRECISION types, in a
 * database of its own, and therefore runs only where such declarations are possible.
 */
#include "engine.hpp"

#include <gtest/gtest.h>

using kavro::test::Database;

namespace {

using kavro::test::Case;
using kavro::test::check_all;

// An operator starting with n compares as numbers, the others as text: '10' is below '9' as text
// because '1' sorts before '9'. 16777217 and 16777216 count as equal, as they do in single
// precision, and 'x' compares as 0. The unlisted operator '==' leads to the else text. A NULL in
// any argument gives NULL, even in the branch not chosen.
TEST(EngineConditional, AifComparesTextsAndNumbers) {
    check_all(Database::utf8(),
              {
                  {"aif('10', 'n<', '9', 'then', 'else')", "else"},
                  {"aif('10', '<', '9', 'then', 'else')", "then"},
                  {"aif('1', 'n=', '1.0', 'then', 'else')", "then"},
                  {"aif('1', '=', '1.0', 'then', 'else')", "else"},
                  {"aif('16777217', 'n=', '16777216', 'then', 'else')", "then"},
                  {"aif('abc', '<=', 'abd', 'then', 'else')", "then"},
                  {"aif('abc', '==', 'abc', 'then', 'else')", "else"},
                  {"aif('x', 'n=', '0', 'ja', 'nein')", "ja"},
                  // Numbers convert to text on the way in; the chosen text comes back whole.
                  {"aif(10, 'n>', 9, 'Größer', 'kleiner')", "Größer"},
                  {"aif('a', '=', 'a', 'x', 'a longer else text')", "x"},
                  {"aif(NULL, '=', 'a', 'x', 'y')", nullptr},
                  {"aif('a', '=', 'a', 'x', NULL)", nullptr},
              });
}

// The forms ending in 2 take the second argument when the selector is not NULL, else the third. If
// the chosen one is NULL, the answer is the type's zero value and not the other argument: empty
// text, 0, or 1858-11-17, day zero of the engine's calendar.
TEST(EngineConditional, NullSubstitutionTakesNullAsInput) {
    check_all(
        Database::utf8(),
        {
            // The empty text, not SQL NULL (which would make the concatenation NULL too).
            {"snvl(NULL, NULL)", ""},
            {"'[' || snvl(NULL, NULL) || ']'", "[]"},
            {"snvl(NULL, 'b')", "b"},
            {"snvl('ä', 'b')", "ä"},
            {"snvl2(1, NULL, 'b')", ""},
            {"'[' || snvl2(1, NULL, 'b') || ']'", "[]"},
            {"snvl2(NULL, 'a', 'b')", "b"},
            // The selector may be of any type; only whether it is NULL counts.
            {"snvl2(CURRENT_TIMESTAMP, 'a', 'b')", "a"},
            {"snvl2('Привет', 'a', 'b')", "a"},
            {"snvl2(2.5, 'a', 'b')", "a"},
            {"snvl2(CAST(NULL AS INTEGER), 'a', 'b')", "b"},
            {"invl(NULL, NULL)", "0"},
            {"invl(NULL, 7)", "7"},
            {"invl(-3, 7)", "-3"},
            {"invl2(NULL, 1, NULL)", "0"},
            {"invl2('x', 1, 2)", "1"},
            {"invl2(NULL, 1, 2)", "2"},
            {"dnvl(NULL, NULL)", "1858-11-17 00:00:00.0000"},
            {"dnvl(NULL, TIMESTAMP '2004-02-29 23:30:00.1234')", "2004-02-29 23:30:00.1234"},
            {"dnvl(TIMESTAMP '1999-12-31 00:00:00', TIMESTAMP '2004-02-29 00:00:00')",
             "1999-12-31 00:00:00.0000"},
            {"dnvl2(0, NULL, TIMESTAMP '2004-02-29 00:00:00')", "1858-11-17 00:00:00.0000"},
            {"dnvl2(NULL, NULL, TIMESTAMP '2004-02-29 00:00:00')", "2004-02-29 00:00:00.0000"},
        });
}

// dnvl serves DOUBLE PRECISION too, under a declaration of the user's own.
TEST(EngineConditional, DnvlDeclaredForDoublePrecision) {
    if (kavro::test::front_end() == kavro::test::FrontEnd::udr)
        GTEST_SKIP() << "a UDF declaration of the user's own; a UDR's declaration is checked "
                        "against the module and takes the manifest's types only";
    Database db;
    // NULL after a parameter type makes the engine pass a null pointer. Without it a NULL would
    // arrive as 0, and dnvl_double(NULL, -2.5) could not answer -2.5.
    db.exec("DECLARE EXTERNAL FUNCTION dnvl_double DOUBLE PRECISION NULL, DOUBLE PRECISION NULL "
            "RETURNS DOUBLE PRECISION FREE_IT ENTRY_POINT 'dnvl' MODULE_NAME 'kavro'");
    // The selector is declared as text in OCTETS, so the number 1 and the text 's' both convert to
    // it.
    db.exec("DECLARE EXTERNAL FUNCTION dnvl2_double CSTRING(32767) CHARACTER SET OCTETS NULL, "
            "DOUBLE PRECISION NULL, DOUBLE PRECISION NULL "
            "RETURNS DOUBLE PRECISION FREE_IT ENTRY_POINT 'dnvl2' MODULE_NAME 'kavro'");
    // The new functions can be used in statements only once their declarations are committed.
    db.exec("COMMIT");
    check_all(db, {
                      {"dnvl_double(NULL, NULL)", "0"},
                      {"dnvl_double(NULL, -2.5)", "-2.5"},
                      {"dnvl_double(1e300, -2.5)", "1.0000000000000001e+300"},
                      {"dnvl2_double(1, NULL, 3.25)", "0"},
                      {"dnvl2_double(NULL, 1, 3.25)", "3.25"},
                      {"dnvl2_double('s', 1.5, 3.25)", "1.5"},
                  });
}

} // namespace
