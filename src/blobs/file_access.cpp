// The server administrator's rule for blob_load, and opening a file by it.
#include "blobs/file_access.hpp"

#include <firebird/Interface.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace kavro::blob {

// Reads the administrator's settings from kavro.conf and opens a file for reading only when they
// allow it. The settings travel as one FileAccess value: read_access checks the configuration file
// and hands its text to parse_access, and open_for_load takes the result with a file name. A
// problem found in the settings is carried in that value rather than raised, and open_for_load
// tests it before it touches the disk. A name must then pass the folder check on its resolved
// path, the file type check and the size limit, in that order, before a descriptor is handed out.
std::string_view message_of(Refusal r) {
    switch (r) {
    case Refusal::not_allowed:
        return "not allowed";
    case Refusal::not_regular:
        return "not a regular file";
    case Refusal::cannot_read:
        return "cannot read";
    case Refusal::too_large:
        return "too large";
    case Refusal::none:
        break;
    }
    return "";
}

namespace {

// The result is a view into the caller's text, so that text must outlive it; text that is all
// white space gives an empty view. The cast matters because std::isspace is undefined for a
// negative char.
std::string_view trimmed(std::string_view s) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool same_word(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// A number of bytes with an optional K, M or G; nullopt-like false for anything else.
bool parse_size(std::string_view v, std::uint64_t& out) {
    std::uint64_t n = 0;
    std::size_t i = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        // Tested before each further digit, so n is at most 2147483647 when it is multiplied and
        // cannot wrap in 64 bits, however long the run of digits.
        if (n > largest_max_size)
            return false;
        n = n * 10 + static_cast<unsigned>(v[i] - '0');
    }
    if (i == 0)
        return false;
    std::uint64_t unit = 1;
    // White space may stand between number and unit: "16 M" leaves "M" here and gives 16777216.
    const std::string_view rest = trimmed(v.substr(i));
    if (same_word(rest, "K"))
        unit = 1u << 10;
    else if (same_word(rest, "M"))
        unit = 1u << 20;
    else if (same_word(rest, "G"))
        unit = 1u << 30;
    else if (!rest.empty())
        return false;
    // Dividing the limit avoids an oversized product. For "2G" the quotient is 1, so 2 is refused;
    // for "2047M" it is 2047, so 2146435072 is accepted.
    if (n > largest_max_size / unit)
        return false;
    out = n * unit;
    return true;
}

std::string line_problem(std::size_t line, const std::string& what) {
    return "kavro.conf line " + std::to_string(line) + ": " + what;
}

// Removes ".", ".." and doubled slashes from an absolute path, without looking at the disk.
std::string lexically_normal(std::string_view path) {
    // Works as a stack of names: "/srv/a/../b//c/." pushes srv and a, drops a at "..", then pushes
    // b and c, giving "/srv/b/c".
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // A ".." at the root stays at the root, as it does on disk.
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const auto p : parts)
        out.append("/").append(p);
    return out.empty() ? "/" : out;
}

// True only for paths strictly below the folder; callers that accept the folder itself compare for
// equality too. The slash test keeps "/srv/imports2/a" out of "/srv/imports". The folder must have
// no trailing slash, save for "/", which is answered first because the slash test would fail for
// it.
bool inside(const std::string& path, const std::string& folder) {
    if (folder == "/")
        return true;
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

std::string real_path(const std::string& path) {
    // With a null buffer realpath allocates its result by malloc, hence std::free as the deleter.
    // A path that cannot be resolved becomes an empty string, which callers must test for.
    std::unique_ptr<char, void (*)(void*)> p(::realpath(path.c_str(), nullptr), std::free);
    return p ? std::string(p.get()) : std::string();
}

// File systems whose regular files are made up by the kernel on reading (process environments,
// kernel settings): never a file to load.
bool pseudo_file_system(int fd) {
    struct statfs fs {};
    // A file system that cannot be identified counts as a pseudo one, so the file is refused.
    if (::fstatfs(fd, &fs) != 0)
        return true;
    static constexpr unsigned long pseudo[] = {
        PROC_SUPER_MAGIC,   SYSFS_MAGIC,        DEBUGFS_MAGIC,       SECURITYFS_MAGIC,
        TRACEFS_MAGIC,      CGROUP_SUPER_MAGIC, CGROUP2_SUPER_MAGIC, EFIVARFS_MAGIC,
        BPF_FS_MAGIC,       PSTOREFS_MAGIC,     SELINUX_MAGIC,       SMACK_MAGIC,
        DEVPTS_SUPER_MAGIC, 0x62656570 /* configfs */};
    const auto type = static_cast<unsigned long>(fs.f_type);
    return std::find(std::begin(pseudo), std::end(pseudo), type) != std::end(pseudo);
}

// Closes its descriptor on every way out of a scope. A copy would close the same number twice, so
// keep it as a local and pass the descriptor on through release().
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

} // namespace

FileAccess parse_access(std::string_view conf) {
    FileAccess a;
    bool access_seen = false, size_seen = false;
    std::size_t number = 0;
    // Stops at the first problem, so the message names the earliest bad line. Blank and comment
    // lines are counted too, which keeps the number in step with the file.
    while (!conf.empty() && a.problem.empty()) {
        ++number;
        const std::size_t nl = conf.find('\n');
        std::string_view line = conf.substr(0, nl);
        conf = nl == std::string_view::npos ? std::string_view() : conf.substr(nl + 1);
        // The comment is cut off before the line is split, so a "#" ends the value even within a
        // folder name. Trimming also removes the CR of a CR LF line end.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            a.problem = line_problem(number, "not of the form Key = Value");
            break;
        }
        const std::string_view key = trimmed(line.substr(0, eq));
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (same_word(key, "BlobLoadAccess")) {
            if (access_seen) {
                a.problem = line_problem(number, "BlobLoadAccess is given twice");
                break;
            }
            access_seen = true;
            // Only the first space or tab divides the value: "Restrict
            // /srv/imports;/var/lib/invoices" gives the word "Restrict" and a list of two folders,
            // and later spaces within a folder name are kept.
            const std::size_t sp = value.find_first_of(" \t");
            const std::string_view word = value.substr(0, sp);
            // None is accepted only when it stands alone. It leaves the folder list empty, which
            // open_for_load refuses.
            if (same_word(word, "None") && sp == std::string_view::npos)
                continue;
            if (!same_word(word, "Restrict")) {
                a.problem = line_problem(
                    number, "BlobLoadAccess is None or Restrict with a list of folders");
                break;
            }
            std::string_view list = sp == std::string_view::npos ? "" : value.substr(sp);
            while (!list.empty()) {
                const std::size_t semi = list.find(';');
                const std::string_view folder = trimmed(list.substr(0, semi));
                list = semi == std::string_view::npos ? std::string_view() : list.substr(semi + 1);
                // Empty entries are passed over, so a trailing ";" does no harm; a list of nothing
                // else is caught after the loop.
                if (folder.empty())
                    continue;
                if (folder.front() != '/') {
                    a.problem =
                        line_problem(number, "a folder of BlobLoadAccess is not absolute: " +
                                                 std::string(folder));
                    // Leaves only the loop over folders; the loop over lines then ends because a
                    // problem is set.
                    break;
                }
                a.folders.emplace_back(folder);
            }
            if (a.problem.empty() && a.folders.empty())
                a.problem = line_problem(number, "Restrict names no folder");
        } else if (same_word(key, "BlobLoadMaxSize")) {
            if (size_seen) {
                a.problem = line_problem(number, "BlobLoadMaxSize is given twice");
                break;
            }
            size_seen = true;
            // parse_size writes its result only on success, so a bad value leaves the default
            // limit in place beside the problem.
            if (!parse_size(value, a.max_size))
                a.problem = line_problem(
                    number, "BlobLoadMaxSize is a number of bytes (K, M, G allowed) up to 2G - 1");
        } else {
            a.problem = line_problem(number, "unknown setting " + std::string(key));
        }
    }
    // Folders gathered before the bad line are dropped, so a half-read configuration allows none.
    if (!a.problem.empty())
        a.folders.clear();
    return a;
}

std::string engine_conf_dir() {
    Firebird::IConfigManager* cm = Firebird::fb_get_master_interface()->getConfigManager();
    // A null manager or directory ends as an empty string, which read_access reports as a problem.
    const char* dir = cm ? cm->getDirectory(Firebird::IConfigManager::DIR_CONF) : nullptr;
    return dir ? std::string(dir) : std::string();
}

FileAccess read_access(const std::string& dir) {
    FileAccess none;
    none.engine_dir = dir;
    if (dir.empty()) {
        none.problem = "the engine's configuration folder is unknown";
        return none;
    }
    const std::string path = dir + (dir.back() == '/' ? "" : "/") + "kavro.conf";
    // O_NONBLOCK keeps the open from waiting when a FIFO stands under this name. The checks that
    // follow use the descriptor, so they concern the very file that is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return none; // no file: nothing may be read
    Fd guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > (1 << 20)) {
        none.problem = "kavro.conf is not a regular file of a sensible size";
        return none;
    }
    if (st.st_mode & (S_IWGRP | S_IWOTH)) {
        none.problem = "kavro.conf may be written by others than its owner";
        return none;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        // A read may return less than was asked for, so each one continues at got; one interrupted
        // by a signal is repeated.
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // If the file shrank after fstat, the unread tail of zero bytes must not reach the parser.
    text.resize(got);
    FileAccess a = parse_access(text);
    a.engine_dir = dir;
    return a;
}

Opened open_for_load(const FileAccess& access, std::string_view name) {
    Opened r;
    // Returns a copy of r, whose fd is still -1 at each refusal because it is set only at the very
    // end.
    const auto refuse = [&](Refusal why, std::string detail = {}) {
        r.refusal = why;
        r.detail = std::move(detail);
        return r;
    };
    if (!access.problem.empty())
        return refuse(Refusal::not_allowed, access.problem);
    if (access.folders.empty())
        return refuse(Refusal::not_allowed, "no folder is allowed (BlobLoadAccess in kavro.conf)");
    // A NUL inside the name would end the path at c_str(), so a different file from the one named
    // would be opened.
    if (name.empty() || name.find('\0') != std::string_view::npos)
        return refuse(Refusal::cannot_read, "no file name");
    // A relative name is taken in the first folder, as the engine takes an external table's.
    const std::string path =
        name.front() == '/' ? std::string(name) : access.folders.front() + "/" + std::string(name);

    // The folders as they are on disk, and the engine's own, which is never read.
    std::vector<std::string> real_folders;
    // A folder that cannot be resolved drops out, and nothing is allowed through it.
    for (const auto& f : access.folders)
        if (std::string real = real_path(f); !real.empty())
            real_folders.push_back(std::move(real));
    const std::string engine =
        access.engine_dir.empty() ? std::string() : real_path(access.engine_dir);
    const auto allowed = [&](const std::string& p) {
        // Tested before the folders, so the engine's folder stays closed even when an allowed
        // folder contains it.
        if (!engine.empty() && (p == engine || inside(p, engine)))
            return false;
        return std::any_of(real_folders.begin(), real_folders.end(),
                           [&](const std::string& f) { return p == f || inside(p, f); });
    };

    // O_PATH opens nothing: no device is woken, no FIFO waited for, no right needed yet.
    Fd where{::open(path.c_str(), O_PATH | O_CLOEXEC)};
    if (where.fd < 0) {
        // Saved at once, since the work below may overwrite errno.
        const int err = errno;
        // Outside the folders a missing file is refused like any other: no way to probe.
        const std::string lexical = lexically_normal(path);
        // With nothing opened there is no resolved path, so the comparison is made on the text:
        // "/srv/imports/../x" becomes "/srv/x", which is outside "/srv/imports".
        const bool in_folder =
            std::any_of(access.folders.begin(), access.folders.end(),
                        [&](const std::string& f) { return inside(lexical, lexically_normal(f)); });
        if (!in_folder)
            return refuse(Refusal::not_allowed);
        return refuse(Refusal::cannot_read, std::strerror(err));
    }
    // Where the opened file really is: every link and ".." resolved by the kernel itself.
    const std::string link = "/proc/self/fd/" + std::to_string(where.fd);
    char buf[4096];
    const ssize_t len = ::readlink(link.c_str(), buf, sizeof buf);
    // readlink cuts a long path without saying so; a full buffer may hold only part of one and is
    // refused.
    if (len <= 0 || static_cast<std::size_t>(len) >= sizeof buf)
        return refuse(Refusal::cannot_read, "its real path is unknown");
    if (!allowed(std::string(buf, static_cast<std::size_t>(len))))
        return refuse(Refusal::not_allowed);
    struct stat st {};
    if (::fstat(where.fd, &st) != 0)
        return refuse(Refusal::cannot_read, std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return refuse(Refusal::not_regular);
    // Opened for reading through the checked file itself, not through its name again.
    Fd file{::open(link.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return refuse(Refusal::cannot_read, std::strerror(errno));
    struct stat again {};
    // Device and inode together identify a file, so this confirms that the readable descriptor is
    // the one checked above.
    if (::fstat(file.fd, &again) != 0 || again.st_dev != st.st_dev || again.st_ino != st.st_ino)
        return refuse(Refusal::cannot_read, "it changed while it was opened");
    // Kernel-made files pass S_ISREG, so the mode alone does not reveal them.
    if (pseudo_file_system(file.fd))
        return refuse(Refusal::not_regular);
    r.size = static_cast<std::uint64_t>(std::max<off_t>(again.st_size, 0));
    // A file of exactly the limit is accepted.
    if (r.size > access.max_size)
        return refuse(Refusal::too_large);
    // Released only after the last check; until then a refusal closes the file through its guard.
    // From here the caller must close it.
    r.fd = file.release();
    return r;
}

} // namespace kavro::blob
