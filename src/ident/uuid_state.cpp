// The UUID state file.
//
// It lives in a shared temporary folder, so it is opened without following a symbolic link,
// created with mode 0600, and used only when it is a regular file of the current user with mode
// 0600 and one link; otherwise the caller works without it. The record is written by one 16-byte
// pwrite at offset 0 under the lock, never truncated first: a crash leaves either the old or the
// new record, and a reader never sees a partial one. (A temporary file renamed over it would do
// the same for crashes but would break the lock, which lives on the file itself.) No fsync: the
// other processes read the page cache, and after a reboot no process holds a range any more.
#include "ident/uuid_state.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace kavro::uuid {

void encode_state(const State& s, unsigned char out[16]) {
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(s.timestamp >> (8 * i));
    std::memcpy(out + 8, s.node, 6);
    out[14] = static_cast<unsigned char>(s.clock_seq);
    out[15] = static_cast<unsigned char>(s.clock_seq >> 8);
}

State decode_state(const unsigned char in[16]) {
    State s{};
    for (int i = 0; i < 8; ++i)
        s.timestamp |= std::uint64_t{in[i]} << (8 * i);
    std::memcpy(s.node, in + 8, 6);
    s.clock_seq = static_cast<std::uint16_t>(in[14] | in[15] << 8);
    return s;
}

std::string state_path() {
    const char* dir = std::getenv("TMP");
    if (!dir || !*dir)
        dir = std::getenv("TEMP");
    if (!dir || !*dir)
        dir = "/tmp";
    return std::string(dir) + "/uuid.state";
}

namespace {

// Whether an open file may hold our state: a regular file of ours, private, with one link (a
// hard link planted to another of our files would have two).
bool trustworthy(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 07777) == 0600 &&
           st.st_nlink == 1;
}

int open_state(const std::string& path, struct stat& st) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        // O_NONBLOCK: a planted FIFO must not hang the engine thread.
        int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0 && errno == ENOENT) {
            fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                      0600);
            if (fd < 0 && errno == EEXIST)
                continue; // another process created it just now
            if (fd >= 0)
                fchmod(fd, 0600); // whatever the umask took away
        }
        if (fd < 0)
            return -1;
        if (fstat(fd, &st) != 0 || !trustworthy(st)) {
            close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

bool set_lock(int fd, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    int rc;
    while ((rc = fcntl(fd, type == F_UNLCK ? F_OFD_SETLK : F_OFD_SETLKW, &fl)) != 0 &&
           errno == EINTR) {
    }
    return rc == 0;
}

} // namespace

void StateFile::drop() {
    if (fd_ >= 0)
        close(fd_);
    fd_ = -1;
    have_written_ = false;
}

void StateFile::forget() {
    drop();
}

bool StateFile::lock_at(const std::string& path) {
    if (fd_ >= 0 && path != path_)
        drop();
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (fd_ < 0) {
            fd_ = open_state(path, held_);
            path_ = path;
            if (fd_ < 0)
                return false;
        }
        if (!set_lock(fd_, F_WRLCK)) {
            drop();
            return false;
        }
        // The file may have been removed or replaced since it was opened: then the lock guards
        // nothing that the other processes see.
        struct stat named {};
        if (lstat(path.c_str(), &named) == 0 && held_.st_dev == named.st_dev &&
            held_.st_ino == named.st_ino && trustworthy(named))
            return true;
        drop(); // closing releases the lock
    }
    return false;
}

// No memory for the path: no file, as if it could not be opened.
bool StateFile::lock() noexcept {
    try {
        return lock_at(state_path());
    } catch (...) {
        return false;
    }
}

void StateFile::unlock() {
    if (fd_ >= 0)
        set_lock(fd_, F_UNLCK);
}

std::optional<State> StateFile::read(bool& ours) {
    unsigned char b[16];
    ours = false;
    if (fd_ < 0 || pread(fd_, b, sizeof b, 0) != static_cast<ssize_t>(sizeof b))
        return std::nullopt;
    ours = have_written_ && std::memcmp(b, written_, sizeof b) == 0;
    return decode_state(b);
}

void StateFile::write(const State& s) {
    unsigned char b[16];
    encode_state(s, b);
    have_written_ = fd_ >= 0 && pwrite(fd_, b, sizeof b, 0) == static_cast<ssize_t>(sizeof b);
    if (have_written_)
        std::memcpy(written_, b, sizeof b);
}

} // namespace kavro::uuid
