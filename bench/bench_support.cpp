/*
 * Builds the benchmark text by drawing words from a fixed table with a 32-bit xorshift generator
 * and putting a separator after each word until the wanted length is reached. The generator's
 * state is local and starts from a constant, so calls share nothing and a longer text begins with
 * the bytes of a shorter one. The searches in the other benchmarks lean on the table: it has no
 * 'k', no capital letter and no word with "tho".
 */
#include "bench.hpp"

#include <array>
#include <string_view>

namespace kavro::bench {

std::string prose(std::size_t n) {
    // The literal of the third accented word is split because a hex escape takes every hex digit
    // after it, so the 'e' would become part of \xDF.
    static constexpr std::array<std::string_view, 32> words = {"the",
                                                               "of",
                                                               "and",
                                                               "a",
                                                               "to",
                                                               "in",
                                                               "is",
                                                               "you",
                                                               "that",
                                                               "it",
                                                               "he",
                                                               "was",
                                                               "for",
                                                               "on",
                                                               "are",
                                                               "as",
                                                               "with",
                                                               "his",
                                                               "they",
                                                               "at",
                                                               "be",
                                                               "this",
                                                               "from",
                                                               "have",
                                                               "machine",
                                                               "season",
                                                               "road",
                                                               "caf\xE9",
                                                               "gr\xFCn",
                                                               "stra\xDF"
                                                               "e",
                                                               "order",
                                                               "measure"};
    std::string out;
    // The loop overshoots by at most 8 bytes: it starts below n and adds at most 7 letters and 2
    // separator bytes.
    out.reserve(n + 16);
    std::uint32_t x = 2463534242u; // xorshift: the same words on every run
    while (out.size() < n) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The first three draws end in the values 3, 26 and 0, so the text starts "a road, the ".
        out += words[x % words.size()];
        // The comma is tested first, so a value divisible by 11 and 17, such as 187, gives a
        // comma.
        out += (x >> 8) % 11 == 0 ? ", " : (x >> 8) % 17 == 0 ? ". " : " ";
    }
    // The cut can fall inside a word or separator.
    out.resize(n);
    return out;
}

} // namespace kavro::bench
