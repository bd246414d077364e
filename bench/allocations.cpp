#include "allocations.h"

#include <cstdlib>
#include <new>

// Every allocation of the program goes through here; only those made while counting is on are
// counted. The delete forms are replaced too, so that new and delete stay a pair (a sanitizer
// build checks that).
void* operator new(std::size_t size) {
    if (bench::counting.load(std::memory_order_relaxed)) {
        bench::allocations.fetch_add(1, std::memory_order_relaxed);
        bench::allocated.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
// GCC takes free() in a replaced operator delete for a mismatch with operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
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
#pragma GCC diagnostic pop
