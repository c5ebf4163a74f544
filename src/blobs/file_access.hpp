// Which files of the server blob_load may read: the server's administrator decides it in
// kavro.conf, beside the engine's firebird.conf, where no database user can write. Without the
// file, or without the setting, nothing is read.
//
//     BlobLoadAccess = Restrict /srv/imports;/var/lib/invoices
//     BlobLoadMaxSize = 16M
//
// A file is read only when the path it was opened by, with every link resolved, lies inside one
// of the folders (resolved alike), it is a regular file of a real file system, and it is no
// larger than the limit. The checks are made on the opened file itself, so a link changed
// between a check and the read cannot lead elsewhere.
#pragma once

#include "kavro/frame.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavro::blob {

// Why a file is refused; each has its own message.
enum class Refusal { none, not_allowed, not_regular, cannot_read, too_large };
std::string_view message_of(Refusal r);

inline constexpr std::uint64_t default_max_size = 16u << 20;
// A blob's length is a signed 32-bit number for the UDF front end.
inline constexpr std::uint64_t largest_max_size = 0x7FFFFFFF;

struct FileAccess {
    std::vector<std::string> folders; // as written, absolute
    std::uint64_t max_size = default_max_size;
    // What is wrong with the configuration; while it is not empty, nothing is read.
    std::string problem;
    // A folder whose files are never read, whatever the folders allow: the engine's own
    // (firebird.conf, kavro.conf, in many layouts the security database).
    std::string engine_dir;
};

// The settings of a kavro.conf. Lines are `Key = Value`, `#` begins a comment, keys are read
// without regard to case. BlobLoadAccess is `None` or `Restrict` followed by absolute folders
// separated by `;`; BlobLoadMaxSize is a number of bytes, with K, M or G for 1024, 1024² or
// 1024³. Anything else is a problem, and then nothing may be read.
FileAccess parse_access(std::string_view conf);

// The engine's configuration folder, where firebird.conf is: the engine's root, or in a private
// root the folder that FIREBIRD names.
std::string engine_conf_dir();

// The settings of <dir>/kavro.conf, with `dir` as the engine folder. A file that others than its
// owner may write is not trusted: a problem.
FileAccess read_access(const std::string& dir);

// A file opened for reading after every check, or the refusal and its detail.
struct Opened {
    int fd = -1;
    Refusal refusal = Refusal::none;
    std::string detail;
    std::uint64_t size = 0;
};
Opened open_for_load(const FileAccess& access, std::string_view name);

// Writes the file into the output blob in segments of 4096 bytes (the last one shorter, or
// empty), or fails the statement (blob::fail) with the reason it was refused or not read whole.
void load_file(blobcallback& out, const FileAccess& access, std::string_view name);

} // namespace kavro::blob
