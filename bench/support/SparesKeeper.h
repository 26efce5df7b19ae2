#pragma once
// A second physics world in the same process shares the game's physics allocator, and with it
// the free lists the game's worlds recycle their blocks through: one taking a block the game
// freed would make the game's next one come from the system, counted against the game's frame,
// and one leaving a block behind would spare the game one it had to make. The keeper notes the
// free lists before the second world's work and puts them back as they were after it: blocks
// taken are made anew (outside the counted window), blocks left are held, and stay held for the
// rest of the run when the keeper goes (the next benchmark's game would find them spare).
#include "engine/physics/internal/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <cstddef>
#include <vector>

namespace bench_support {

class SparesKeeper {
 public:
  SparesKeeper() { Note(); }
  ~SparesKeeper() {
    static std::vector<void*>* retired = new std::vector<void*>;
    retired->insert(retired->end(), held_.begin(), held_.end());
  }
  SparesKeeper(const SparesKeeper&) = delete;
  SparesKeeper& operator=(const SparesKeeper&) = delete;

  void Note() {
    for (std::size_t c = 0; c < kClasses; ++c) noted_[c] = Spare(c);
  }

  void PutBack() {
    using engine::phys::BulletAllocator;
    for (std::size_t c = 0; c < kClasses; ++c) {
      const std::size_t size = kSmallest << c;
      if (Spare(c) < noted_[c]) BulletAllocator::KeepSpare(size, noted_[c]);
      for (std::size_t n = Spare(c); n > noted_[c]; --n) held_.push_back(btAlignedAlloc(size, 16));
    }
  }

 private:
  static constexpr std::size_t kClasses = 24;  // blocks of 16 B up to 128 MiB
  static constexpr std::size_t kSmallest = 16;
  static std::size_t Spare(std::size_t c) { return engine::phys::BulletAllocator::SpareBlocks(kSmallest << c); }

  std::array<std::size_t, kClasses> noted_{};
  std::vector<void*> held_;
};

}  // namespace bench_support
