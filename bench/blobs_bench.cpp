// The blob functions through the in-memory blob of the unit tests, in segments of 32 KB as the
// engine stores a blob written in large pieces: the whole text form next to memcpy, searches next
// to std::string_view::find, and pieces whose cost should follow the piece, not the blob.
#include "bench.hpp"
#include "blob_fake.hpp"

#include <cstring>
#include <string_view>
#include <vector>

namespace {

using kavro::bench::blob_sizes;
using kavro::bench::consume;
using kavro::bench::count_bytes;
using kavro::test::FakeBlob;

// The 1 KB and 16 KB texts fit in one segment, while 1 MB makes 32 of them.
constexpr std::size_t segment = 32 << 10;

// Prose with line breaks, cut into segments.
std::string blob_text(std::size_t n) {
    std::string s = kavro::bench::prose(n);
    // Each line is 70 bytes of prose and a CR LF, so breaks start at 70, 142, 214 and so on; 1024
    // bytes hold 14. The breaks overwrite prose instead of being inserted, which keeps the length
    // at n, and the test on i + 1 keeps a pair from being cut at the end.
    for (std::size_t i = 70; i + 1 < s.size(); i += 72) {
        s[i] = '\r';
        s[i + 1] = '\n';
    }
    return s;
}

FakeBlob blob_of(const std::string& s) {
    std::vector<std::string> parts;
    // The last segment may be shorter than the others, and an empty text gives no segment.
    for (std::size_t i = 0; i < s.size(); i += segment)
        parts.push_back(s.substr(i, segment));
    return FakeBlob(parts);
}

// The argument that Apply registered, here the blob's size in bytes.
std::size_t size_of(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Copying the blob's bytes out of its segments into one buffer: the least any whole read costs.
void Blob_Reference_MemcpySegments(benchmark::State& state) {
    const std::string s = blob_text(size_of(state));
    // The same cut as in blob_of, so the copy crosses the same segment borders as the functions it
    // is compared with.
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < s.size(); i += segment)
        parts.push_back(s.substr(i, segment));
    for (auto _ : state) {
        // The buffer comes from malloc because consume releases it with free. Allocation and
        // release are both inside the timed loop, as they are for the functions that return a
        // result buffer.
        char* p = static_cast<char*>(std::malloc(s.size() + 1));
        std::size_t at = 0;
        for (const auto& part : parts) {
            std::memcpy(p + at, part.data(), part.size());
            at += part.size();
        }
        p[at] = '\0';
        consume(p);
    }
    // Called after the loop, when the number of iterations is final.
    count_bytes(state, s.size());
}
BENCHMARK(Blob_Reference_MemcpySegments)->Apply(blob_sizes);

// F is a template argument, so each function gets its own instance with the call fixed at compile
// time.
template <char* (*F)(BLOBCALLBACK)>
void Blob_Text(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    for (auto _ : state) {
        // The blob is built once, outside the timing; the rewind is timed and puts the blob back
        // to its start for the next call.
        b.rewind();
        consume(F(b.rec()));
    }
    count_bytes(state, size_of(state));
}
BENCHMARK(Blob_Text<blobaspchar>)->Name("Blob_blobaspchar")->Apply(blob_sizes);

// The same loop as Blob_Text for functions that return a number, also in a buffer that consume
// frees.
template <ISC_LONG* (*F)(BLOBCALLBACK)>
void Blob_Figure(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    for (auto _ : state) {
        b.rewind();
        consume(F(b.rec()));
    }
    count_bytes(state, size_of(state));
}
BENCHMARK(Blob_Figure<bloblinecount>)->Name("Blob_bloblinecount")->Apply(blob_sizes);
BENCHMARK(Blob_Figure<blobwordcount>)->Name("Blob_blobwordcount")->Apply(blob_sizes);

// ---- pieces: 100 bytes from the start, the middle and the end ---------------------------------

void Blob_blobleft_100(benchmark::State& state) {
    // The benchmarks of pieces report no byte rate: the result stays at 100 bytes while the blob
    // grows, so the time per call is the figure to compare across sizes.
    auto b = blob_of(blob_text(size_of(state)));
    const ISC_LONG n = 100;
    for (auto _ : state) {
        b.rewind();
        consume(blobleft(b.rec(), &n));
    }
}
BENCHMARK(Blob_blobleft_100)->Apply(blob_sizes);

void Blob_blobmid_Start_100(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    const ISC_LONG start = 0, n = 100;
    for (auto _ : state) {
        b.rewind();
        consume(blobmid(b.rec(), &start, &n));
    }
}
BENCHMARK(Blob_blobmid_Start_100)->Apply(blob_sizes);

void Blob_blobmid_Middle_100(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    // For 1 MB the start is 524288, which is 16 whole segments; for 1 KB it is 512, inside the
    // only segment.
    const ISC_LONG start = static_cast<ISC_LONG>(size_of(state) / 2), n = 100;
    for (auto _ : state) {
        b.rewind();
        consume(blobmid(b.rec(), &start, &n));
    }
}
BENCHMARK(Blob_blobmid_Middle_100)->Apply(blob_sizes);

void Blob_blobright_100(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    const ISC_LONG n = 100;
    for (auto _ : state) {
        b.rewind();
        consume(blobright(b.rec(), &n));
    }
}
BENCHMARK(Blob_blobright_100)->Apply(blob_sizes);

void Blob_blobline_3(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    // Lines are 72 bytes long with their break, so this line lies within the first few hundred
    // bytes at every size.
    const ISC_LONG n = 3;
    for (auto _ : state) {
        b.rewind();
        consume(blobline(b.rec(), &n));
    }
}
BENCHMARK(Blob_blobline_3)->Apply(blob_sizes);

// ---- searches of a pattern that is not there, so the whole blob is read -------------------------
// As for the texts: one pattern whose first letter never occurs (no 'k'), one whose first letter
// is among the most common.

void Blob_Reference_StringViewFind(benchmark::State& state, const char* pattern) {
    const std::string s = blob_text(size_of(state));
    const std::string_view t = s;
    for (auto _ : state) {
        // Makes the compiler assume that the text may have been read or changed, so the search is
        // done again in each pass and not computed once before the loop.
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(t.find(pattern));
    }
    count_bytes(state, s.size());
}
// The second macro argument only names the case; the pattern after it is handed to the function.
BENCHMARK_CAPTURE(Blob_Reference_StringViewFind, rare, "kayak")->Apply(blob_sizes);
BENCHMARK_CAPTURE(Blob_Reference_StringViewFind, common, "those")->Apply(blob_sizes);

void Blob_b_strpos(benchmark::State& state, const char* pattern) {
    auto b = blob_of(blob_text(size_of(state)));
    for (auto _ : state) {
        b.rewind();
        consume(b_strpos(pattern, b.rec()));
    }
    count_bytes(state, size_of(state));
}
BENCHMARK_CAPTURE(Blob_b_strpos, rare, "kayak")->Apply(blob_sizes);
BENCHMARK_CAPTURE(Blob_b_strpos, common, "those")->Apply(blob_sizes);

void Blob_b_textpos(benchmark::State& state, const char* pattern) {
    auto b = blob_of(blob_text(size_of(state)));
    for (auto _ : state) {
        b.rewind();
        consume(b_textpos(pattern, b.rec()));
    }
    count_bytes(state, size_of(state));
}
// The patterns are in capitals and the prose has none, so only a comparison that ignores case
// meets candidates for "THOSE".
BENCHMARK_CAPTURE(Blob_b_textpos, rare, "KAYAK")->Apply(blob_sizes);
BENCHMARK_CAPTURE(Blob_b_textpos, common, "THOSE")->Apply(blob_sizes);

void Blob_blobcompare(benchmark::State& state) {
    const std::string s = blob_text(size_of(state));
    // Two separate blobs with equal content: there is no difference at which a comparison could
    // stop early.
    auto a = blob_of(s), b = blob_of(s);
    for (auto _ : state) {
        a.rewind();
        b.rewind();
        consume(blobcompare(a.rec(), b.rec()));
    }
    // Counts the bytes of both blobs.
    count_bytes(state, 2 * size_of(state));
}
BENCHMARK(Blob_blobcompare)->Apply(blob_sizes);

void Blob_blobreplacestring(benchmark::State& state) {
    auto b = blob_of(blob_text(size_of(state)));
    FakeBlob out;
    // The pattern "THE " is in capitals and the prose in small letters, so matches depend on the
    // fold flag.
    const ISC_LONG all = 1, fold = 1;
    for (auto _ : state) {
        b.rewind();
        // One output blob serves all passes, so it is rewound along with the input.
        out.rewind();
        // The return value goes to DoNotOptimize and not to consume, so nothing is freed here.
        benchmark::DoNotOptimize(blobreplacestring(b.rec(), "THE ", "a ", &all, &fold, out.rec()));
    }
    count_bytes(state, size_of(state));
}
BENCHMARK(Blob_blobreplacestring)->Apply(blob_sizes);

void Blob_strblob(benchmark::State& state) {
    // A fixed short text, so there is no series of sizes and no byte rate.
    const std::string s = kavro::bench::prose(200);
    FakeBlob out;
    for (auto _ : state) {
        out.rewind();
        benchmark::DoNotOptimize(strblob(s.c_str(), out.rec()));
    }
}
BENCHMARK(Blob_strblob);

} // namespace
