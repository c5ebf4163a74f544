// The manifest's model, declared once: the SQL types a function takes and returns, how its
// result leaves it, and the character sets of its texts, each with one row of traits.
//
// The generator (tools/manifest/) reads the manifest into these types and spells every
// declaration, C signature and UDR field from these rows; the header it generates
// (kavro/manifest.hpp) is data of these types, and the UDR module lays out and checks its
// messages by the same rows. Nothing here needs the engine's headers, so that the generator can
// use it as it is.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

namespace kavro::model {

enum class Type : unsigned char {
    integer,
    smallint,
    double_precision,
    timestamp,
    date,
    time,
    cstring,
    blob
};

struct TypeTraits {
    Type type;
    std::string_view name;    // the enumerator, as generated code writes it
    std::string_view udf_sql; // in a UDF declaration; a text is CSTRING(n) [CHARACTER SET x]
    std::string_view udr_sql; // in a UDR declaration; a text is VARCHAR(n) [CHARACTER SET x]
    std::string_view c_arg;   // the C parameter that carries an argument of the type
    std::string_view c_value; // the C type of a value (a text result: kavro::cstring<n>)
    unsigned size;            // bytes of a value in the engine's message (a text: its length word)
    unsigned align;           // the alignment the engine gives it there
    unsigned message_type;    // the engine's type code in a message (SQL_LONG ..., ibase.h)
};

inline constexpr TypeTraits types[] = {
    {Type::integer, "integer", "INTEGER", "INTEGER", "const ISC_LONG*", "ISC_LONG", 4, 4, 496},
    {Type::smallint, "smallint", "SMALLINT", "SMALLINT", "const ISC_SHORT*", "ISC_SHORT", 2, 2,
     500},
    {Type::double_precision, "double_precision", "DOUBLE PRECISION", "DOUBLE PRECISION",
     "const double*", "double", 8, 8, 480},
    {Type::timestamp, "timestamp", "TIMESTAMP", "TIMESTAMP", "const ISC_TIMESTAMP*",
     "ISC_TIMESTAMP", 8, 4, 510},
    {Type::date, "date", "DATE", "DATE", "const ISC_DATE*", "ISC_DATE", 4, 4, 570},
    {Type::time, "time", "TIME", "TIME", "const ISC_TIME*", "ISC_TIME", 4, 4, 560},
    {Type::cstring, "cstring", "CSTRING", "VARCHAR", "const char*", "char", 2, 2, 448},
    {Type::blob, "blob", "BLOB", "BLOB", "BLOBCALLBACK", "BLOBCALLBACK", 8, 4, 520},
};

constexpr const TypeTraits& traits(Type t) {
    return types[static_cast<std::size_t>(t)];
}

// How the result leaves the function.
enum class ResultKind : unsigned char {
    boxed,          // a fresh buffer from the engine's allocator (FREE_IT)
    by_value,       // the value itself (BY VALUE)
    handed_back,    // a pointer to one of the arguments, not to be freed (a text, no keyword)
    blob_parameter, // written into the output blob passed as argument n (PARAMETER n)
};

struct KindTraits {
    ResultKind kind;
    std::string_view name;    // the enumerator, as generated code writes it
    std::string_view udf_sql; // the keyword after the result's type in a UDF declaration
};

inline constexpr KindTraits kinds[] = {
    {ResultKind::boxed, "boxed", "FREE_IT"},
    {ResultKind::by_value, "by_value", "BY VALUE"},
    {ResultKind::handed_back, "handed_back", ""},
    {ResultKind::blob_parameter, "blob_parameter", "PARAMETER"},
};

constexpr const KindTraits& traits(ResultKind k) {
    return kinds[static_cast<std::size_t>(k)];
}

// The character sets a text may be declared with, and those a database may have (a text
// declared without one has the database's), by the engine's id; `widest` is the most bytes a
// character takes.
struct Charset {
    std::string_view name;
    unsigned id;
    unsigned widest;
};

inline constexpr Charset charsets[] = {
    {"NONE", 0, 1},     {"OCTETS", 1, 1},    {"ASCII", 2, 1},     {"UNICODE_FSS", 3, 3},
    {"UTF8", 4, 4},     {"SJIS_0208", 5, 2}, {"EUCJ_0208", 6, 2}, {"KSC_5601", 44, 2},
    {"WIN1251", 52, 1}, {"WIN1252", 53, 1},  {"BIG_5", 56, 2},    {"GB_2312", 57, 2},
    {"GBK", 67, 2},     {"CP943C", 68, 2},   {"GB18030", 69, 4},
};

// The id that stands for "the database's character set" where a text is declared without one.
inline constexpr unsigned database_charset = 0xFFFF;

// The row of a character set by name, or nullptr.
constexpr const Charset* charset_named(std::string_view name) {
    for (const auto& c : charsets)
        if (c.name == name)
            return &c;
    return nullptr;
}

// The row of a character set by id, or nullptr.
constexpr const Charset* charset_of(unsigned id) {
    for (const auto& c : charsets)
        if (c.id == id)
            return &c;
    return nullptr;
}

// A declared character set's id: "" (none declared) is the database's. Written by name in the
// generated tables; a name not in the table does not compile.
consteval unsigned charset_id(std::string_view name) {
    if (name.empty())
        return database_charset;
    const Charset* c = charset_named(name);
    if (!c)
        throw "no such character set"; // not a constant expression: the compile fails here
    return c->id;
}

// The most bytes a character of a character set takes: the table's, 1 for any other
// single-byte set the engine has (ids below 256), 0 where unknown.
constexpr unsigned widest_char(unsigned id) {
    if (const Charset* c = charset_of(id))
        return c->widest;
    return id < 256 ? 1 : 0;
}

// The most bytes a character of any database's character set takes.
constexpr unsigned widest_database_char() {
    unsigned w = 0;
    for (const auto& c : charsets)
        w = c.widest > w ? c.widest : w;
    return w;
}

// traits() indexes the tables by the enumerator: each row sits at its enumerator's place.
static_assert([] {
    for (std::size_t i = 0; i < std::size(types); ++i)
        if (static_cast<std::size_t>(types[i].type) != i)
            return false;
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        if (static_cast<std::size_t>(kinds[i].kind) != i)
            return false;
    return true;
}());

#ifdef SQL_LONG
// Where the engine's headers are in, the type codes are checked against them.
static_assert(traits(Type::integer).message_type == SQL_LONG &&
              traits(Type::smallint).message_type == SQL_SHORT &&
              traits(Type::double_precision).message_type == SQL_DOUBLE &&
              traits(Type::timestamp).message_type == SQL_TIMESTAMP &&
              traits(Type::date).message_type == SQL_TYPE_DATE &&
              traits(Type::time).message_type == SQL_TYPE_TIME &&
              traits(Type::cstring).message_type == SQL_VARYING &&
              traits(Type::blob).message_type == SQL_BLOB);
// And the sizes and alignments against the C types that carry the values (a blob: its id); a
// double is aligned to 8 in a message even where the C ABI aligns it to 4 (i386).
static_assert(traits(Type::integer).size == sizeof(ISC_LONG) &&
              traits(Type::smallint).size == sizeof(ISC_SHORT) &&
              traits(Type::double_precision).size == sizeof(double) &&
              traits(Type::timestamp).size == sizeof(ISC_TIMESTAMP) &&
              traits(Type::date).size == sizeof(ISC_DATE) &&
              traits(Type::time).size == sizeof(ISC_TIME) &&
              traits(Type::cstring).size == sizeof(ISC_USHORT) &&
              traits(Type::blob).size == sizeof(ISC_QUAD));
static_assert(traits(Type::integer).align == alignof(ISC_LONG) &&
              traits(Type::smallint).align == alignof(ISC_SHORT) &&
              traits(Type::timestamp).align == alignof(ISC_TIMESTAMP) &&
              traits(Type::date).align == alignof(ISC_DATE) &&
              traits(Type::time).align == alignof(ISC_TIME) &&
              traits(Type::cstring).align == alignof(ISC_USHORT) &&
              traits(Type::blob).align == alignof(ISC_QUAD));
#endif

// The compiled manifest: what the generated kavro/manifest.hpp holds for every function.
struct Arg {
    Type type;
    int length;          // CSTRING(n): n
    const char* charset; // as declared; "" for the database's
    bool null;           // declared NULL: an SQL NULL reaches the function as NULL
    const char* sql;     // as declared: CSTRING(256) CHARACTER SET WIN1252 NULL
};

struct Example {
    const char* expr;
    const char* answer; // as the engine tests render it; 'text' quoted; NULL
};

struct Function {
    const char* name;  // SQL name as declared
    const char* entry; // C entry point
    const char* family;
    const Arg* args;
    int arg_count;
    Type result_type;
    int result_length;
    const char* result_charset;
    ResultKind result_kind;
    const char* result_sql;
    bool deterministic;
    bool opt_in;
    const Example* examples;
    int example_count;
    const char* does;
};

} // namespace kavro::model
