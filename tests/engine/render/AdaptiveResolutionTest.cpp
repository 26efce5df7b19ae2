// The drawing's resolution follows the frame times: down in steps while frames miss the refresh,
// never below its floor, back up after a run of fast frames, and slower to try again after a
// step up that did not hold.
#include "engine/render/AdaptiveResolution.h"

#include <gtest/gtest.h>

namespace {
using engine::AdaptiveResolution;

constexpr int64_t kFast = 16'667, kSlow = 33'333;

float Play(AdaptiveResolution& r, int windows, int64_t micros) {
  for (int i = 0; i < windows * AdaptiveResolution::kWindow; ++i) r.Observe(micros);
  return r.scale();
}

TEST(AdaptiveResolutionTest, SlowFramesStepDownToTheFloorAndOddFramesChangeNothing) {
  AdaptiveResolution r({.lowest = 0.5f});
  // Windows of fast frames with a few slow ones and stalls among them keep their size.
  for (int i = 0; i < 3 * AdaptiveResolution::kWindow; ++i) {
    r.Observe(i % 4 == 0 ? kSlow : kFast);
    if (i % 7 == 0) r.Observe(900'000);
  }
  EXPECT_EQ(r.scale(), 1.0f);
  // Stalls (a level loading) are not frames to judge by.
  EXPECT_EQ(Play(r, 5, 400'000), 1.0f);
  EXPECT_FLOAT_EQ(Play(r, 1, kSlow), AdaptiveResolution::kStep);
  EXPECT_FLOAT_EQ(Play(r, 1, kSlow), AdaptiveResolution::kStep * AdaptiveResolution::kStep);
  EXPECT_FLOAT_EQ(Play(r, 10, kSlow), 0.5f);
}

TEST(AdaptiveResolutionTest, FastFramesStepBackUpAndAFailedStepUpWaitsLonger) {
  AdaptiveResolution r({.lowest = 0.5f, .fastWindowsToRaise = 2});
  Play(r, 1, kSlow);
  ASSERT_FLOAT_EQ(r.scale(), AdaptiveResolution::kStep);
  EXPECT_FLOAT_EQ(Play(r, 1, kFast), AdaptiveResolution::kStep);
  EXPECT_EQ(Play(r, 1, kFast), 1.0f) << "two fast windows";
  // The full size does not hold: back down, and the next try waits four fast windows.
  EXPECT_FLOAT_EQ(Play(r, 1, kSlow), AdaptiveResolution::kStep);
  EXPECT_FLOAT_EQ(Play(r, 3, kFast), AdaptiveResolution::kStep);
  EXPECT_EQ(Play(r, 1, kFast), 1.0f);
  // This one holds; a slow spell much later starts from the same wait.
  EXPECT_EQ(Play(r, 5, kFast), 1.0f);
  Play(r, 1, kSlow);
  EXPECT_FLOAT_EQ(Play(r, 3, kFast), AdaptiveResolution::kStep);
  EXPECT_EQ(Play(r, 1, kFast), 1.0f);
}

}  // namespace
