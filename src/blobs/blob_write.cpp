// Functions whose result is a blob: the engine passes a fresh output blob as the last argument.
#include "blobs/blob_io.hpp"
#include "strings/replace.hpp"
#include "strings/text.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace kavro;

namespace {
constexpr std::string_view line_break = "\r\n";

std::string_view or_empty(const char* text) {
    return text ? std::string_view(text) : std::string_view();
}
} // namespace

KAVRO_EXPORT BLOBCALLBACK strblob(const char* text, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) { blob::write_trimmed(o, or_empty(text)); });
}

KAVRO_EXPORT BLOBCALLBACK blobcat(BLOBCALLBACK a, BLOBCALLBACK b, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        blob::copy(o, a);
        blob::write_text(o, line_break);
        blob::copy(o, b);
    });
}

KAVRO_EXPORT BLOBCALLBACK blobcatstr(BLOBCALLBACK a, const char* text, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        blob::copy(o, a);
        blob::write_text(o, line_break);
        blob::write_trimmed(o, or_empty(text));
    });
}

// Reads a file of the server into the blob, in segments of 4096 bytes; the last segment holds
// what is left, possibly nothing. A file that cannot be opened gives an empty blob, and so does
// anything that is not a regular file: reading a pipe or a device could block the engine's
// thread for ever.
KAVRO_EXPORT BLOBCALLBACK blob_load(const char* name, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        if (!name || !o.blob_put_segment)
            return;
        const int fd = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(::fdopen(fd, "rb"), std::fclose);
        if (!f) {
            ::close(fd);
            return;
        }
        unsigned char buf[4096];
        std::size_t n;
        do {
            n = std::fread(buf, 1, sizeof buf, f.get());
            o.blob_put_segment(o.blob_handle, buf, static_cast<ISC_USHORT>(n));
        } while (n == sizeof buf);
    });
}

// The blob's text form with replacements, written by the strblob rule. A missing search text,
// replacement or flag writes nothing; an empty search text writes the empty text.
//
// The result may be many times longer than the blob (each byte replaced by 32 KB), so it is
// never built: its pieces are written as they come, and the memory needed is the blob's text
// form and one segment. The strblob rule leaves out the trailing white space, which may span
// many pieces, so a first pass over the pieces finds where the last byte of another kind falls
// and the second writes up to it.
KAVRO_EXPORT BLOBCALLBACK blobreplacestring(BLOBCALLBACK b, const char* search,
                                            const char* replacement, const ISC_LONG* all,
                                            const ISC_LONG* ignorecase, BLOBCALLBACK out) {
    return blob::into(out, [&](blobcallback& o) {
        if (!search || !replacement || !all || !ignorecase)
            return;
        static const blobcallback none{};
        const blob::TextForm form(b ? *b : none);
        blob::Writer writer(o);
        if (*search != '\0') {
            const str::Replace how{*all != 0, *ignorecase != 0};
            std::uint64_t length = 0, keep = 0; // 64 bits: the result may pass 4 GB
            str::for_each_piece(form.text(), search, replacement, how, [&](std::string_view p) {
                std::size_t end = p.size();
                while (end > 0 && str::is_space(p[end - 1]))
                    --end;
                if (end > 0)
                    keep = length + end;
                length += p.size();
                return true;
            });
            str::for_each_piece(form.text(), search, replacement, how, [&](std::string_view p) {
                const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(p.size(), keep));
                writer.append(p.substr(0, n));
                keep -= n;
                return keep > 0;
            });
        }
        writer.finish();
    });
}
