// Copying long runs of bytes at the same speed whatever their alignment.
//
// glibc (2.36, Debian 12) copies a block of more than 2 KB with the string instruction rep movsb.
// On AMD EPYC processors that runs 15 to 20 times slower, about 3 GB/s instead of 50, when the
// destination lies 1 to 31 bytes beyond the source modulo 64, as two heap buffers often do:
// a 32 KB result then costs 11 us instead of 0.7. Pieces of 2 KB take glibc's vector loop,
// which has no such case and loses little when the alignment is good.
#pragma once

#include <cstddef>
#include <cstring>

namespace kavro {

// The compiler must not learn that a piece is at most 2 KB: it would then copy it inline with
// rep movsq, which has the same weakness. The empty asm statement hides the bound.
inline void copy_bytes(char* to, const char* from, std::size_t n) {
    constexpr std::size_t piece = 2048;
    while (n > 0) {
        std::size_t k = n < piece ? n : piece;
        asm("" : "+r"(k));
        std::memcpy(to, from, k);
        to += k;
        from += k;
        n -= k;
    }
}

} // namespace kavro
