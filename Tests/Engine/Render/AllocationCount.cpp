// Counts the program's allocations by standing in for `operator new`, which then hands each request on to the
// allocator that would have served it: the C++ library's, or a sanitizer's, whose checks thus keep working.

#include "Tests/Engine/Render/AllocationCount.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

using Allocator = void* (*)(std::size_t);

std::atomic<long> allocations{0};

Allocator nextAllocator(const char* symbol) {
    const auto allocator = reinterpret_cast<Allocator>(dlsym(RTLD_NEXT, symbol));
    if (!allocator) std::abort();
    return allocator;
}

}  // namespace

long engine::allocationCount() {
    return allocations.load();
}

void* operator new(std::size_t size) {
    static const Allocator allocate = nextAllocator("_Znwm");
    ++allocations;
    return allocate(size);
}

void* operator new[](std::size_t size) {
    static const Allocator allocate = nextAllocator("_Znam");
    ++allocations;
    return allocate(size);
}
