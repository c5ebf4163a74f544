/*
 * A function-local static owns the locale handle, so concurrent first calls create it once and its
 * destructor frees it.
 */
#include "frame/c_locale.hpp"

namespace kavro {
namespace {

struct Held {
    locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t{});
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (loc)
            freelocale(loc);
    }
};

} // namespace

locale_t c_locale() {
    static const Held held;
    return held.loc;
}

} // namespace kavro
