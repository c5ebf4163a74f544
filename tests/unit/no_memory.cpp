// The replaceable allocation functions of the test program, with a switch that makes them fail.
// Unswitched they are plain malloc and free.
#include "no_memory.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local bool failing = false;
} // namespace

kavro::test::NoMemory::NoMemory() {
    failing = true;
}

kavro::test::NoMemory::~NoMemory() {
    failing = false;
}

void* operator new(std::size_t n) {
    if (!failing)
        if (void* p = std::malloc(n ? n : 1))
            return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t n) {
    return ::operator new(n);
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return failing ? nullptr : std::malloc(n ? n : 1);
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return failing ? nullptr : std::malloc(n ? n : 1);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
