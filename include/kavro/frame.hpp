// The calling frame every kavro function is written in.
//
// The engine calls an exported C function with one pointer per SQL argument and reads the result
// through the pointer it returns; a null pointer is SQL NULL both ways. This header turns that
// convention into one line of glue around a plain C++ body:
//
//     KAVRO_EXPORT ISC_TIMESTAMP* addday(const ISC_TIMESTAMP* t, const ISC_LONG* n)
//     {
//         return kavro::udf(t, n, [](const ISC_TIMESTAMP& t, ISC_LONG n) { ... });
//     }
//
// `udf` answers SQL NULL without calling the body when any argument is NULL, hands the body the
// values (a CSTRING as std::string_view), and boxes what the body returns into a result buffer
// (see result_buffer). What a body may return, and what the engine receives:
//
//     integral (4 bytes or less)  ISC_LONG*        or ISC_DATE*, ISC_TIME*: any 4-byte integer
//     signed 8-byte integer       ISC_INT64*
//     double, long double         double*          rounded to double; infinity and NaN: SQL NULL
//     ISC_TIMESTAMP               ISC_TIMESTAMP*
//     std::tm                     ISC_TIMESTAMP*   encoded by gen_ib_date (whole seconds)
//     std::string                 cstring<L>*      a buffer of length + 1
//     kavro::Text<N>              cstring<N - 1>*  a buffer of N bytes, text cut to N - 1
//     char* (a text of its own)   cstring<L>*      passed through
//     kavro::Built<F>             cstring<L>*      a buffer of size + 1, written in place
//     std::optional<T>            as T, or SQL NULL
//     T* (already a result)       passed through unchanged (blob outputs, r_c)
//
// A text result is typed by its declared length: a function declared RETURNS CSTRING(L)
// returns cstring<L>* (the manifest's generated header declares it so). A fixed-size Text<N>
// converts only where N is L + 1, so a buffer that disagrees with its declaration does not
// compile; a text whose length the body decided is bounded to L + 1 bytes on its way out, so a
// result longer than its declaration always fails the statement as "string right truncation"
// and never reaches the 65,536 bytes at which the engine's 16-bit length would wrap.
//
// No text boxed here is longer than `longest_result`, one byte beyond the longest CSTRING (the
// blob pieces, which hand out a buffer of their own, are cut alike): the engine counts a returned
// text's length in 16 bits, so a text of 65536 bytes or more would wrap and arrive silently cut,
// while one byte over the declared length fails the statement with "string right truncation".
//
// The deviations have their own entry points here, so a family never re-implements the rules:
// `udf_nullable` hands the body std::optional values (NULL is an input), `udf_or` returns by
// value with a fallback for NULL arguments. A body that throws (no memory for a working copy)
// answers SQL NULL: no exception ever reaches the engine. A body that throws `Refused` (input
// it cannot answer truthfully) fails the call instead (see refused_result).
#pragma once

#include <ibase.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#define KAVRO_EXPORT extern "C" __attribute__((visibility("default")))

// The date bridge and the constants every family shares, with C linkage as the engine sees them.
KAVRO_EXPORT ISC_TIMESTAMP* gen_ib_date(struct tm* tm);
KAVRO_EXPORT const double msec_in_day;

namespace kavro {

// ---- allocation ---------------------------------------------------------------------------

// A fresh result buffer of `size` bytes; null when there is no memory left. Each front end links
// its own: the UDF module's comes from ib_util_malloc (the engine frees it, FREE_IT), the UDR
// module's from malloc (its glue frees it once the result is in the output message; the engine
// would keep ib_util_malloc's buffers until the connection ends).
void* result_buffer(std::size_t size);

// A body that cannot answer its input truthfully (bytes that are not valid UTF-8 reaching the
// UTF-8 set) throws Refused; `why` is a fixed text saying what is wrong with the input.
struct Refused {
    const char* why;
};

// What the frame returns for a refused call, by front end. The UDR module fails the call with an
// error that names the function and says why. The legacy UDF interface has no way to report an
// error, so the UDF module returns a buffer the engine itself refuses loudly: it does not come
// from ib_util_malloc, and as a text it is not valid UTF-8 (see src/udf/result_buffer.cpp).
void* refused_result(const char* why) noexcept;

// A fresh result buffer holding v; null when there is no memory left.
template <class T>
T* box(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    auto* p = static_cast<T*>(result_buffer(sizeof(T)));
    if (p)
        std::memcpy(p, &v, sizeof(T));
    return p;
}

// The longest text a CSTRING may hold, and the longest text result: one byte more, so that a
// longer text fails loudly as too long for any declaration instead of wrapping.
inline constexpr std::size_t longest_text = 32767;
inline constexpr std::size_t longest_result = longest_text + 1;

// A fresh engine buffer of `size` bytes, but at most longest_result + 1, holding as much of s as
// fits before the NUL.
char* box_text(std::string_view s, std::size_t size);
// A fresh engine buffer of exactly s.size() + 1 bytes.
inline char* box_text(std::string_view s) {
    return box_text(s, s.size() + 1);
}

// A text result whose buffer has the fixed size N (the declared CSTRING length plus one).
template <std::size_t N>
struct Text {
    static_assert(N > 0);
    static constexpr std::size_t size = N;
    std::string s;
    Text() = default;
    Text(std::string v) : s(std::move(v)) {}
    Text(const char* v) : s(v) {}
    Text(std::string_view v) : s(v) {}
};

// The C form of a function's text result declared CSTRING(L): the engine reads the text up to
// its NUL; the layout is a plain char buffer, as the engine expects.
template <std::size_t L>
struct cstring {
    char text[L + 1];
};

// Where a text result of any declared length may go: a pointer to a NUL-terminated text in a
// buffer of the function's own (never an argument it must not write).
struct TextOut {
    char* p = nullptr;
    TextOut(std::nullptr_t = nullptr) {}
    TextOut(char* q) : p(q) {}
    template <std::size_t L>
    operator cstring<L>*() const {
        // One byte past the declaration makes the engine report the truncation itself.
        if (p && ::strnlen(p, L + 1) == L + 1)
            p[L + 1] = '\0';
        return reinterpret_cast<cstring<L>*>(p);
    }
    friend bool operator==(const TextOut& a, std::nullptr_t) { return a.p == nullptr; }
};

// A text result in a buffer of exactly N bytes; only a declaration of CSTRING(N - 1) takes it.
template <std::size_t N>
struct FixedOut {
    char* p = nullptr;
    FixedOut(std::nullptr_t = nullptr) {}
    explicit FixedOut(char* q) : p(q) {}
    template <std::size_t L>
    operator cstring<L>*() const {
        static_assert(N == L + 1, "the text buffer differs from the declared CSTRING length");
        return reinterpret_cast<cstring<L>*>(p);
    }
    friend bool operator==(const FixedOut& a, std::nullptr_t) { return a.p == nullptr; }
};

// A text result of `size` bytes that `write(p)` lays down straight into the result buffer p: long
// results built by block copies (fills, repeats) need no working copy that is copied once more.
// `write` must not throw; it writes exactly `size` bytes, the frame the terminator.
template <class F>
struct Built {
    std::size_t size;
    F write;
};
template <class F>
Built<F> built(std::size_t size, F write) {
    return {size, std::move(write)};
}

// ---- the date bridge ----------------------------------------------------------------------

// The engine's timestamps hold 1/10000 s; the working form holds whole seconds.
inline constexpr ISC_ULONG time_units_per_second = 10000;
inline constexpr ISC_ULONG time_units_per_day = 864000000;

std::tm decode(const ISC_TIMESTAMP& t);
std::tm decode_date(ISC_DATE d);
std::tm decode_time(ISC_TIME t);

// The engine holds years 1 to 9999; a working form outside them has no timestamp.
bool in_engine_range(const std::tm& tm);
// Encodings of a working form; the date fields may run past the month's end (31 April is
// 1 May). Callers make sure the date is in the engine's range first (see in_engine_range).
ISC_TIMESTAMP encode(const std::tm& tm);
ISC_DATE encode_date(const std::tm& tm);
ISC_TIME encode_time(const std::tm& tm);

// ---- argument and result traits ----------------------------------------------------------

namespace detail {

// What the body receives for an argument pointer, and when that argument counts as NULL.
template <class P>
struct arg {
    static bool is_null(const P* p) { return p == nullptr; }
    static const P& value(const P* p) { return *p; }
};
template <>
struct arg<char> {
    static bool is_null(const char* p) { return p == nullptr; }
    static std::string_view value(const char* p) { return std::string_view(p); }
};
// The engine passes a NULL blob as a descriptor whose handle is null, never as a null pointer.
template <>
struct arg<blobcallback> {
    static bool is_null(const blobcallback* p) { return p == nullptr || p->blob_handle == nullptr; }
    static blobcallback* value(const blobcallback* p) { return const_cast<blobcallback*>(p); }
};

template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};
template <class T>
struct is_text : std::false_type {};
template <std::size_t N>
struct is_text<Text<N>> : std::true_type {};
template <class T>
struct is_built : std::false_type {};
template <class F>
struct is_built<Built<F>> : std::true_type {};

// A boxed 4-byte integer. The engine's 4-byte types are spelled differently per platform
// (ISC_LONG is long on 32-bit x86 and int on x86-64, ISC_DATE is int, ISC_TIME unsigned), so
// the buffer converts to a pointer to whichever of them the exported function returns.
struct Int4 {
    void* p = nullptr;
    Int4(std::nullptr_t = nullptr) {}
    explicit Int4(void* q) : p(q) {}
    template <class U>
    requires(std::is_integral_v<U> && sizeof(U) == 4) operator U*() const {
        return static_cast<U*>(p);
    }
    friend bool operator==(const Int4& a, std::nullptr_t) { return a.p == nullptr; }
};

template <class R>
auto boxed(R&& r) {
    using T = std::remove_cvref_t<R>;
    if constexpr (is_optional<T>::value) {
        using Inner = decltype(boxed(std::move(*r)));
        return r ? boxed(std::move(*r)) : Inner{nullptr};
    } else if constexpr (std::is_same_v<T, char*> || std::is_same_v<T, TextOut>) {
        return TextOut(r);
    } else if constexpr (std::is_pointer_v<T>) {
        return r;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return TextOut(box_text(r));
    } else if constexpr (is_text<T>::value) {
        return FixedOut<T::size>(box_text(r.s, T::size));
    } else if constexpr (is_built<T>::value) {
        auto* p = static_cast<char*>(result_buffer(r.size + 1));
        if (p) {
            r.write(p);
            p[r.size] = '\0';
        }
        return TextOut(p);
    } else if constexpr (std::is_same_v<T, std::tm>) {
        std::tm copy = r;
        return gen_ib_date(&copy);
    } else if constexpr (std::is_same_v<T, ISC_TIMESTAMP>) {
        return box(r);
    } else if constexpr (std::is_floating_point_v<T>) {
        // The engine fails the whole statement for an infinite or NaN result ("Floating point
        // overflow in result from UDF"), so such a value is SQL NULL, like a date it cannot hold.
        const auto d = static_cast<double>(r);
        return std::isfinite(d) ? box(d) : nullptr;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) == 8) {
        return box(static_cast<ISC_INT64>(r)); // long or long long, whichever is 64-bit here
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) == 4)
            return Int4{box(static_cast<std::uint32_t>(r))};
        else
            return Int4{box(static_cast<std::int32_t>(r))};
    } else {
        static_assert(sizeof(T) == 0, "no engine form for this result type");
    }
}

// The refused result in the form the boxed result takes.
template <class B>
B refusal(const char* why) {
    void* p = refused_result(why);
    if constexpr (std::is_pointer_v<B>)
        return static_cast<B>(p);
    else
        return B(static_cast<char*>(p));
}

template <class P>
bool is_null(const P* p) {
    return arg<std::remove_cv_t<P>>::is_null(p);
}

template <class P>
auto value_of(const P* p) {
    return arg<std::remove_cv_t<P>>::value(p);
}

} // namespace detail

// The standard frame: NULL in any argument is NULL out; otherwise the body's value, boxed.
// The arguments come first, the body last.
template <class... Ts>
auto udf(Ts&&... ts) {
    auto all = std::forward_as_tuple(std::forward<Ts>(ts)...);
    constexpr std::size_t n = sizeof...(Ts) - 1;
    auto&& body = std::get<n>(all);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        using R = decltype(body(detail::value_of(std::get<I>(all))...));
        using Boxed = decltype(detail::boxed(std::declval<R>()));
        if ((... || detail::is_null(std::get<I>(all))))
            return Boxed{nullptr};
        try {
            return detail::boxed(body(detail::value_of(std::get<I>(all))...));
        } catch (const Refused& r) {
            return detail::refusal<Boxed>(r.why);
        } catch (...) { // no memory for a working copy: nothing may escape into the engine
            return Boxed{nullptr};
        }
    }
    (std::make_index_sequence<n>{});
}

// NULL as an input: the body receives std::optional values and its result is boxed as usual.
template <class... Ts>
auto udf_nullable(Ts&&... ts) {
    auto all = std::forward_as_tuple(std::forward<Ts>(ts)...);
    constexpr std::size_t n = sizeof...(Ts) - 1;
    auto&& body = std::get<n>(all);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        auto opt = [](auto* p) {
            using V = std::remove_cvref_t<decltype(detail::value_of(p))>;
            return detail::is_null(p) ? std::optional<V>{} : std::optional<V>{detail::value_of(p)};
        };
        using Boxed = decltype(detail::boxed(body(opt(std::get<I>(all))...)));
        try {
            return detail::boxed(body(opt(std::get<I>(all))...));
        } catch (const Refused& r) {
            return detail::refusal<Boxed>(r.why);
        } catch (...) {
            return Boxed{nullptr};
        }
    }
    (std::make_index_sequence<n>{});
}

// By-value results: the body's value, or `fallback` when any argument is NULL.
template <class F, class... Ts>
auto udf_or(F fallback, Ts&&... ts) {
    auto all = std::forward_as_tuple(std::forward<Ts>(ts)...);
    constexpr std::size_t n = sizeof...(Ts) - 1;
    auto&& body = std::get<n>(all);
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        using R = decltype(body(detail::value_of(std::get<I>(all))...));
        if ((... || detail::is_null(std::get<I>(all))))
            return static_cast<R>(fallback);
        try {
            return body(detail::value_of(std::get<I>(all))...);
        } catch (...) {
            return static_cast<R>(fallback);
        }
    }
    (std::make_index_sequence<n>{});
}

} // namespace kavro

// A text result declared CSTRING(L) is typed kavro::cstring<L>* where the functions are defined,
// which is what checks a text buffer against its declared length. The engine sees a pointer to
// the text either way; C++ callers that only read the text (the unit tests) may take it as char*
// by defining KAVRO_TEXT_AS_CHARS.
#ifdef KAVRO_TEXT_AS_CHARS
#define KAVRO_TEXT_RESULT(L) char
#else
#define KAVRO_TEXT_RESULT(L) kavro::cstring<L>
#endif

// Every SQL entry point, declared as its manifest row says (generated by the build).
#include "kavro/manifest.hpp"
