// Helpers for calling exported functions directly: building engine values from readable text
// and taking ownership of the buffers the functions return.
#pragma once

#include "kavro/frame.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace kavro::test {

struct FreeBuffer {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeBuffer>;

template <class T>
Owned<T> own(T* p) {
    return Owned<T>(p);
}

// "2004-02-29 23:30:00" (seconds and time optional) plus a fraction in 1/10000 s.
inline ISC_TIMESTAMP ts(const std::string& text, ISC_ULONG fraction = 0) {
    std::tm tm{};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s);
    if (n < 3)
        std::abort();
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    ISC_TIMESTAMP t = kavro::encode(tm);
    t.timestamp_time += fraction;
    return t;
}

// The text form of a timestamp, with the fraction when it is not zero.
inline std::string text(const ISC_TIMESTAMP& t) {
    const std::tm tm = kavro::decode(t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::string s = buf;
    if (const ISC_ULONG f = t.timestamp_time % kavro::time_units_per_second)
        s += "." + std::to_string(f);
    return s;
}

// Text of a returned timestamp buffer (freed here), or nullopt for SQL NULL.
inline std::optional<std::string> text(ISC_TIMESTAMP* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    return text(*owned);
}

// Text of a returned text buffer (freed here), or nullopt for SQL NULL.
inline std::optional<std::string> text(char* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    return std::string(owned.get());
}

// Value of a returned buffer (freed here), or nullopt for SQL NULL.
template <class T>
std::optional<T> value(T* result) {
    auto owned = own(result);
    if (!owned)
        return std::nullopt;
    return *owned;
}

} // namespace kavro::test
