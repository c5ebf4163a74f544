// A machine without memory, for showing that a function answers without letting an exception
// reach the engine: while a NoMemory is alive, every allocation through operator new on this
// thread fails with std::bad_alloc. The replacement operators live in no_memory.cpp.
#pragma once

#include <cstddef>

namespace kavro::test {

class NoMemory {
  public:
    NoMemory();
    ~NoMemory();
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
};

// A machine with little memory, for showing that a function's memory is bounded: while a
// MemoryLimit is alive, an allocation through operator new on this thread fails with
// std::bad_alloc when the blocks this thread took since the limit began, less those freed, would
// pass `bytes`.
class MemoryLimit {
  public:
    explicit MemoryLimit(std::size_t bytes);
    ~MemoryLimit();
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    // The most this thread held at once while the limit was alive.
    std::size_t peak() const;
};

} // namespace kavro::test
