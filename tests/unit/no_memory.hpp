// A machine without memory, for showing that a function answers without letting an exception
// reach the engine: while a NoMemory is alive, every allocation through operator new on this
// thread fails with std::bad_alloc. The replacement operators live in no_memory.cpp.
#pragma once

namespace kavro::test {

class NoMemory {
  public:
    NoMemory();
    ~NoMemory();
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
};

} // namespace kavro::test
