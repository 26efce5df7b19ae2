#include "engine/time/FramePool.h"

#include "engine/core/AddressSanitizer.h"

#include <array>
#include <new>

namespace engine::FramePool {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are recycled

struct FreeNode {
  FreeNode* next;
};

std::array<FreeNode*, kClasses>& FreeLists() {
  static std::array<FreeNode*, kClasses> lists{};
  return lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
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
  if (cls >= kClasses) return ::operator new(size);
  FreeNode*& head = FreeLists()[cls];
  if (head) {
    FreeNode* node = head;
    head = node->next;
    return node;
  }
  return ::operator new(cls * kGranule);
}

void Free(void* pointer, std::size_t size) noexcept {
  const std::size_t cls = ClassOf(size);
  if (!kRecycle || cls >= kClasses) {
    ::operator delete(pointer);
    return;
  }
  auto* node = static_cast<FreeNode*>(pointer);
  node->next = FreeLists()[cls];
  FreeLists()[cls] = node;
}

}  // namespace engine::FramePool
