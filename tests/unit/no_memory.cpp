// The replaceable allocation functions of the test program, with a switch that makes them fail
// and a limit that makes them fail beyond a number of bytes. Unswitched they are plain malloc and
// free.
#include "no_memory.hpp"

#include <algorithm>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {
thread_local bool failing = false;
// The limit of a MemoryLimit, what the thread holds against it, and the most it held.
thread_local bool limited = false;
thread_local std::size_t limit = 0, held = 0, most = 0;
} // namespace

kavro::test::NoMemory::NoMemory() {
    failing = true;
}

kavro::test::NoMemory::~NoMemory() {
    failing = false;
}

kavro::test::MemoryLimit::MemoryLimit(std::size_t bytes) {
    limit = bytes;
    held = most = 0;
    limited = true;
}

kavro::test::MemoryLimit::~MemoryLimit() {
    limited = false;
}

std::size_t kavro::test::MemoryLimit::peak() const {
    return most;
}

void* operator new(std::size_t n) {
    if (!failing) {
        if (void* p = std::malloc(n ? n : 1)) {
            if (!limited)
                return p;
            const std::size_t size = malloc_usable_size(p);
            if (held + size <= limit) {
                held += size;
                most = std::max(most, held);
                return p;
            }
            std::free(p);
        }
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t n) {
    return ::operator new(n);
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(n);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return ::operator new(n, std::nothrow);
}

namespace {
void release(void* p) noexcept {
    if (limited && p) // a block from before the limit only loosens it
        held -= std::min(held, malloc_usable_size(p));
    std::free(p);
}
} // namespace

void operator delete(void* p) noexcept {
    release(p);
}

void operator delete[](void* p) noexcept {
    release(p);
}

void operator delete(void* p, std::size_t) noexcept {
    release(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
