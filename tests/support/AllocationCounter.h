#pragma once
// Counts heap allocations made by this binary while allocation_counter::counting is set.
//
// The allocator entry points are replaced for the whole binary: in a plain build malloc,
// calloc, realloc and aligned_alloc (which operator new, the physics library, SQLite and the C
// library end in); under AddressSanitizer, which owns malloc, the operator new family only.
// Include this header in exactly one source file of a test or benchmark binary.
#include "engine/core/AddressSanitizer.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace allocation_counter {
// Counting is on only between the points that measure.
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};
// Where a debugger stops to show who allocated while counting (`break allocation_counter::Counted`).
[[gnu::noinline]] inline void Counted() { allocations.fetch_add(1, std::memory_order_relaxed); }
inline void Count() {
  if (counting.load(std::memory_order_relaxed)) Counted();
}
}  // namespace allocation_counter

#if MARBELON_ADDRESS_SANITIZER
// These operator new replacements take their memory from malloc, so free is the right release;
// GCC cannot see that the pair belongs together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocation_counter::Count();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, std::align_val_t align) {
  allocation_counter::Count();
  const auto a = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
// The nothrow forms too (the standard library's temporary buffers use them): left to the
// sanitizer, their blocks would reach the free above and be reported as mismatched.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  allocation_counter::Count();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return ::operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  allocation_counter::Count();
  const auto a = static_cast<std::size_t>(align);
  return std::aligned_alloc(a, (size + a - 1) / a * a);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, align, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
#else
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void* malloc(std::size_t size) {
  allocation_counter::Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
  allocation_counter::Count();
  return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
  allocation_counter::Count();
  return __libc_realloc(p, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
  allocation_counter::Count();
  return __libc_memalign(align, size);
}
}
#endif

