/*
 * Replaces the global `operator new` with forms that count per thread and take memory from
 * `malloc`, so the deletes use `free`.
 */
#include "allocation/CountingNew.h"

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

long pellamor::allocationCount() {
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size) {
    // The nothrow form does the counting, once per allocation.
    if (void* memory = operator new(size, std::nothrow)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
