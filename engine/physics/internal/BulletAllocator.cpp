/*
 * Serves memory requests from free lists shared under one mutex, and from the system when a list
 * is empty. Allocate rounds a request up to a size class and records that class in a header before
 * the caller's pointer; Free reads it back to find the list the block belongs on. Over-aligned or
 * oversized requests bypass the lists and return to the system when freed. KeepSpare fills a list
 * ahead of need.
 */
#include "engine/physics/internal/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

namespace engine::phys {
namespace {

// Every block starts with a header of this size, so the caller's pointer keeps the 16-byte
// alignment Bullet asks for nearly everywhere.
constexpr std::size_t kHeader = 16;
constexpr std::size_t kSmallest = 16;
constexpr int kClasses = 24;  // 16 B up to 128 MiB
constexpr uint32_t kDirect = 0xFFFFFFFFu;

struct Header {
  uint32_t sizeClass;  // kDirect: not pooled (over-aligned or too large)
  uint32_t alignment;  // of a direct block, to free it
};
static_assert(sizeof(Header) <= kHeader);

// Lies over the header of a waiting block, so the link wipes out the size class and Allocate must
// write the header anew on each reuse.
struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::mutex mutex;
  FreeBlock* free[kClasses] = {};
  std::size_t freeCount[kClasses] = {};
  BulletAllocator::Stats stats;
};

Pools& pools() {
  // Never destroyed: Bullet objects with static lifetime may free blocks during exit.
  static Pools* p = new Pools;
  return *p;
}

// Counts doublings from 16 until the request fits: 16 bytes give class 0, 17 give 1, and 100 give
// 3 (a 128-byte block).
int ClassFor(std::size_t bytes) {
  int c = 0;
  for (std::size_t capacity = kSmallest; capacity < bytes; capacity <<= 1) ++c;
  return c;
}

void* Allocate(std::size_t size, int alignment) {
  Pools& p = pools();
  const int c = ClassFor(std::max<std::size_t>(size, 1));
  if (alignment <= 16 && c < kClasses) {
    FreeBlock* block = nullptr;
    {
      std::lock_guard lock(p.mutex);
      block = p.free[c];
      if (block) {
        p.free[c] = block->next;
        --p.freeCount[c];
        ++p.stats.reusedBlocks;
      } else {
        ++p.stats.freshBlocks;
      }
      ++p.stats.liveBlocks;
    }
    // The lock is already released, so a slow system allocation or clearing does not hold up other
    // threads.
    char* raw = block ? reinterpret_cast<char*>(block)
                      : static_cast<char*>(::operator new(kHeader + (kSmallest << c), std::align_val_t{16}));
    *reinterpret_cast<Header*>(raw) = {static_cast<uint32_t>(c), 16};
    // Bullet's own allocator hands out zeroed memory; keep that true for recycled blocks.
    std::memset(raw + kHeader, 0, size);
    return raw + kHeader;
  }
  const std::size_t align = std::max<std::size_t>(static_cast<std::size_t>(alignment), kHeader);
  {
    std::lock_guard lock(p.mutex);
    ++p.stats.freshBlocks;
    ++p.stats.liveBlocks;
  }
  // The padding equals the alignment, which keeps the user pointer aligned with the header in the
  // 16 bytes before it: at alignment 64 the user part starts at raw + 64 and the header at raw +
  // 48.
  char* raw = static_cast<char*>(::operator new(align + size, std::align_val_t{align}));
  char* user = raw + align;
  *reinterpret_cast<Header*>(user - kHeader) = {kDirect, static_cast<uint32_t>(align)};
  std::memset(user, 0, size);
  return user;
}

void Free(void* ptr) {
  if (!ptr) return;
  char* user = static_cast<char*>(ptr);
  // Copied by value because linking the block below overwrites these bytes while the class is
  // still needed.
  const Header header = *reinterpret_cast<Header*>(user - kHeader);
  Pools& p = pools();
  if (header.sizeClass == kDirect) {
    {
      std::lock_guard lock(p.mutex);
      --p.stats.liveBlocks;
    }
    ::operator delete(user - header.alignment, std::align_val_t{header.alignment});
    return;
  }
  auto* block = reinterpret_cast<FreeBlock*>(user - kHeader);
  std::lock_guard lock(p.mutex);
  block->next = p.free[header.sizeClass];
  p.free[header.sizeClass] = block;
  ++p.freeCount[header.sizeClass];
  --p.stats.liveBlocks;
}

void* AllocateUnaligned(std::size_t size) { return Allocate(size, 16); }

}  // namespace

void BulletAllocator::Install() {
  static const bool installed = [] {
    btAlignedAllocSetCustomAligned(&Allocate, &Free);
    btAlignedAllocSetCustom(&AllocateUnaligned, &Free);
    return true;
  }();
  (void)installed;
}

void BulletAllocator::KeepSpare(std::size_t size, std::size_t count) {
  Pools& p = pools();
  const int c = ClassFor(std::max<std::size_t>(size, 1));
  if (c >= kClasses) return;
  std::lock_guard lock(p.mutex);
  // Only waiting blocks count, not those in use: with 5 waiting and a count of 8, 3 are made. They
  // add to freshBlocks but not to liveBlocks.
  while (p.freeCount[c] < count) {
    auto* block = static_cast<FreeBlock*>(::operator new(kHeader + (kSmallest << c), std::align_val_t{16}));
    block->next = p.free[c];
    p.free[c] = block;
    ++p.freeCount[c];
    ++p.stats.freshBlocks;
  }
}

std::size_t BulletAllocator::BlockSize(std::size_t size) {
  // The header is not included: 100 bytes give 128, though the block takes 144 from the system.
  return kSmallest << ClassFor(std::max<std::size_t>(size, 1));
}

std::size_t BulletAllocator::SpareBlocks(std::size_t size) {
  const int c = ClassFor(std::max<std::size_t>(size, 1));
  if (c >= kClasses) return 0;
  Pools& p = pools();
  std::lock_guard lock(p.mutex);
  return p.freeCount[c];
}

BulletAllocator::Stats BulletAllocator::stats() {
  Pools& p = pools();
  std::lock_guard lock(p.mutex);
  return p.stats;
}

}  // namespace engine::phys
