// The UTF-8 set's conditional texts: the twins' rules hold for UTF-8 as they are (texts are
// compared byte by byte, which for UTF-8 is the order of the code points, and passed on whole);
// these only check their texts and take them CHARACTER SET UTF8.
#include "kavro/frame.hpp"
#include "strings/utf8.hpp"

using kavro::TextOut;
namespace u8 = kavro::u8;

namespace {
char* text_of(kavro::cstring<32767>* r) {
    return reinterpret_cast<char*>(r);
}
void check(const char* s) {
    if (s)
        u8::checked(s);
}
} // namespace

KAVRO_EXPORT kavro::cstring<u8::text_bytes>* u8_aif(const char* left, const char* op,
                                                    const char* right, const char* then,
                                                    const char* otherwise) {
    return kavro::udf(left, op, right, then, otherwise,
                      [&](std::string_view, std::string_view, std::string_view, std::string_view,
                          std::string_view) {
                          for (const char* s : {left, op, right, then, otherwise})
                              check(s);
                          return TextOut(text_of(aif(left, op, right, then, otherwise)));
                      });
}

KAVRO_EXPORT kavro::cstring<u8::text_bytes>* u8_snvl(const char* a, const char* b) {
    return kavro::udf_nullable(
        a, b, [&](std::optional<std::string_view>, std::optional<std::string_view>) {
            check(a);
            check(b);
            return TextOut(text_of(snvl(a, b)));
        });
}

KAVRO_EXPORT kavro::cstring<u8::text_bytes>* u8_snvl2(const char* selector, const char* a,
                                                      const char* b) {
    return kavro::udf_nullable(
        a, b, [&](std::optional<std::string_view>, std::optional<std::string_view>) {
            check(a);
            check(b);
            return TextOut(text_of(snvl2(selector, a, b)));
        });
}
