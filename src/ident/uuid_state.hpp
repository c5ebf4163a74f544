// The UUID state file: the machine's one record of version-1 time, shared by every process
// that makes UUIDs. Where it lies, its 16-byte record, and opening and locking it safely in a
// folder that other users share.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

namespace kavro::uuid {

// The 16-byte state record, little-endian, as it lies in the state file.
struct State {
    std::uint64_t timestamp; // no version-1 UUID of this machine has a later timestamp
    unsigned char node[6];   // the node of the latest reservation
    std::uint16_t clock_seq; // the machine's clock sequence, all 16 bits
};
void encode_state(const State& s, unsigned char out[16]);
State decode_state(const unsigned char in[16]);

// TMP, else TEMP, else /tmp, then "/uuid.state"; an empty variable counts as unset.
std::string state_path();

// The state file as one process holds it: opened once and kept open, read and written only
// under its lock. Not thread-safe; the generator's lock guards it.
class StateFile {
  public:
    // Opens the file at state_path() (or keeps it open) and takes its exclusive lock; false when
    // there is no file this process may use. Never throws.
    bool lock() noexcept;
    void unlock();
    // The record under the lock, or nullopt for a new or torn file. `ours` tells whether it is
    // still the record this process wrote last, so that nobody reserved since.
    std::optional<State> read(bool& ours);
    // Writes the record under the lock, in one piece.
    void write(const State& s);
    // Lets go of the file: in a forked child, whose descriptor shares the parent's open file.
    // Closing it leaves the parent's use of the file as it was.
    void forget();

  private:
    bool lock_at(const std::string& path);
    void drop();

    int fd_ = -1;
    struct stat held_ {}; // what the file was when it was opened
    std::string path_;
    bool have_written_ = false;
    unsigned char written_[16] = {};
};

} // namespace kavro::uuid
