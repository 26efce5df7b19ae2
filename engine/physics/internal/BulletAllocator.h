#pragma once
// engine/physics/internal/BulletAllocator: where Bullet's memory comes from.
//
// Bullet allocates through btAlignedAlloc: broadphase proxies and tree nodes each time a body
// enters the world, scratch arrays in some queries. A game that returns balls to a pool and
// brings them back every frame would call the system allocator all the time. This allocator
// keeps freed blocks on free lists by power-of-two size class and hands them out again, so a
// warm world calls the system allocator no more. Fresh blocks come from ::operator new, which
// is where allocation counts in tests see them. Memory is never given back: use stays at the
// run's high-water mark.
#include <cstddef>

namespace engine::phys {

class BulletAllocator {
 public:
  // Routes Bullet's allocations here; idempotent. It must run before the first Bullet object
  // of the process is made, because a block has to be freed by the allocator that made it.
  static void Install();

  struct Stats {
    std::size_t freshBlocks = 0;   // taken from the system
    std::size_t reusedBlocks = 0;  // taken from a free list
    std::size_t liveBlocks = 0;
  };
  static Stats stats();
  // Makes sure at least `count` blocks that fit `size` bytes wait on their free list, so that
  // that many allocations of it to come are served without the system allocator.
  static void KeepSpare(std::size_t size, std::size_t count);
  // The size of the blocks that serve `size` bytes: requests of equal block size share spares.
  static std::size_t BlockSize(std::size_t size);
  // The blocks that fit `size` bytes waiting on their free list: a benchmark stepping a second
  // world beside the game's puts back what that world took, so the game's count stays its own.
  static std::size_t SpareBlocks(std::size_t size);
};

}  // namespace engine::phys
