/*
 * Feeds frames of chosen length to the frame-rate readout and checks when its text changes and
 * which frame it shows.
 */
#include "game/services/FPSTrackController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class FPSTrackControllerTest : public testing_support::WorldFixture {};

TEST_F(FPSTrackControllerTest, TheReadoutShowsTheLastFramesRateTwiceASecond) {
  auto& object = scene().CreateObject("fps");
  auto& text = object.AddComponent<engine::Text>();
  auto& fps = object.AddComponent<FPSTrackController>();
  fps.fpsText = &text;
  Frames(1, 1'000'000 / 30);
  EXPECT_EQ(text.text, "30/60");
  Frames(5, 1'000'000 / 20);  // 0.25 s: not yet
  EXPECT_EQ(text.text, "30/60");
  // Five and six frames of 50 ms add up to 0.55 s.
  Frames(6, 1'000'000 / 20);  // past 0.5 s
  EXPECT_EQ(text.text, "20/60");
}

}  // namespace
