#include "engine/time/FramePool.h"

#include "engine/core/AddressSanitizer.h"

#include <algorithm>
#include <array>
#include <new>

namespace engine::FramePool {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are recycled
constexpr std::size_t kLargestChunk = 64;

struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
  std::size_t made = 0;  // frames carved for this class so far
};

std::array<SizeClass, kClasses>& Classes() {
  static std::array<SizeClass, kClasses> classes{};
  return classes;
}

// Chunks are linked through their first granule and never released, so every frame stays
// reachable for leak checkers after the pool's last user has gone.
FreeNode*& Chunks() {
  static FreeNode* chunks = nullptr;
  return chunks;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// A class that runs dry grows by as many frames as it already has: a new peak of routines alive
// at once (a burst of payouts each fading its particle) then costs the heap once, and the next
// few peaks nothing, rather than one allocation for each routine above the old peak.
void Grow(std::size_t cls) {
  SizeClass& sizeClass = Classes()[cls];
  const std::size_t count = std::clamp<std::size_t>(sizeClass.made, 1, kLargestChunk);
  const std::size_t frameBytes = cls * kGranule;
  auto* chunk = static_cast<std::byte*>(::operator new(kGranule + count * frameBytes));
  auto* link = reinterpret_cast<FreeNode*>(chunk);
  link->next = Chunks();
  Chunks() = link;
  for (std::size_t i = count; i-- > 0;) {
    auto* node = reinterpret_cast<FreeNode*>(chunk + kGranule + i * frameBytes);
    node->next = sizeClass.free;
    sizeClass.free = node;
  }
  sizeClass.made += count;
}
}  // namespace

// Under AddressSanitizer recycling would hide use-after-free faults, so the pool steps aside.
#if MARBELON_ADDRESS_SANITIZER
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

void* Allocate(std::size_t size) {
  if (!kRecycle) return ::operator new(size);
  const std::size_t cls = ClassOf(size);
  if (cls == 0 || cls >= kClasses) return ::operator new(size);
  SizeClass& sizeClass = Classes()[cls];
  if (!sizeClass.free) Grow(cls);
  FreeNode* node = sizeClass.free;
  sizeClass.free = node->next;
  return node;
}

void Free(void* pointer, std::size_t size) noexcept {
  const std::size_t cls = ClassOf(size);
  if (!kRecycle || cls == 0 || cls >= kClasses) {
    ::operator delete(pointer);
    return;
  }
  auto* node = static_cast<FreeNode*>(pointer);
  SizeClass& sizeClass = Classes()[cls];
  node->next = sizeClass.free;
  sizeClass.free = node;
}

}  // namespace engine::FramePool
