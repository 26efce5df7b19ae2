// The routines' frame pool: frames it hands out do not overlap, a peak it has met is served again
// from its free lists, and climbing to a new peak reaches the heap a handful of times, not once
// per frame.
#include "engine/core/AddressSanitizer.h"
#include "engine/time/FramePool.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kPeak = 1000;

// Each test takes its own frame size, so no test finds a size class another has warmed.
std::vector<void*> TakeFrames(int count, std::size_t frameBytes) {
  std::vector<void*> frames;
  frames.reserve(count);
  allocation_counter::allocations = 0;
  allocation_counter::counting = true;
  for (int i = 0; i < count; ++i) frames.push_back(engine::FramePool::Allocate(frameBytes));
  allocation_counter::counting = false;
  return frames;
}

void GiveBack(const std::vector<void*>& frames, std::size_t frameBytes) {
  for (void* f : frames) engine::FramePool::Free(f, frameBytes);
}

TEST(FramePoolTest, FramesDoNotOverlap) {
  constexpr std::size_t kFrameBytes = 300;
  const std::vector<void*> frames = TakeFrames(kPeak, kFrameBytes);
  for (int i = 0; i < kPeak; ++i) std::memset(frames[i], i & 0xff, kFrameBytes);
  for (int i = 0; i < kPeak; ++i) {
    const auto* bytes = static_cast<const unsigned char*>(frames[i]);
    ASSERT_EQ(bytes[0], i & 0xff);
    ASSERT_EQ(bytes[kFrameBytes - 1], i & 0xff);
  }
  GiveBack(frames, kFrameBytes);
}

TEST(FramePoolTest, ANewPeakCostsTheHeapAFewTimesAndAMetPeakNothing) {
  if (MARBELON_ADDRESS_SANITIZER) GTEST_SKIP() << "the pool steps aside under AddressSanitizer";
  constexpr std::size_t kFrameBytes = 700;
  const std::vector<void*> first = TakeFrames(kPeak, kFrameBytes);
  EXPECT_LE(allocation_counter::allocations.load(), 30);
  GiveBack(first, kFrameBytes);
  const std::vector<void*> again = TakeFrames(kPeak, kFrameBytes);
  EXPECT_EQ(allocation_counter::allocations.load(), 0);
  GiveBack(again, kFrameBytes);
}
}  // namespace
