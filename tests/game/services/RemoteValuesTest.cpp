// The remote values: what the service's answer sets and stores, what a launch without it reads
// back, and a designer's file reaching the variants.
#include "engine/store/KeyValueStore.h"
#include "game/services/ABTestingController.h"
#include "game/services/TreckEventsController.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class RemoteValuesTest : public testing_support::WorldFixture {
 protected:
  // Puts the component in the scene, so that running frames starts it. Tests that build a bare
  // ABTestingController call its methods by hand instead.
  ABTestingController& Values() { return scene().CreateObject("ab").AddComponent<ABTestingController>(); }
};

TEST_F(RemoteValuesTest, TheServiceAnswerIsReadStoredAndUnparsableNumbersFallBack) {
  auto& events = scene().CreateObject("events").AddComponent<TreckEventsController>();
  struct Case {
    const char* answer;
    std::int64_t interstitial;
    std::int64_t tutorial;
    const char* islandPrice;
  };
  // Each field falls back by itself and the answer as a whole is still accepted: "abc" gives 0,
  // "x" gives 1 and an empty price gives "3:6:6".
  for (const Case c : {Case{R"({"interstitial_timeout":"90","is_tutorial_to_show":"0","island_price":"4:8:9"})", 90, 0, "4:8:9"},
                       Case{R"({"interstitial_timeout":"abc","is_tutorial_to_show":"x","island_price":""})", 0, 1, "3:6:6"}}) {
    ABTestingController values;
    ASSERT_TRUE(values.SetValues(c.answer)) << c.answer;
    EXPECT_EQ(values.interstitial_timeout, c.interstitial) << c.answer;
    EXPECT_EQ(values.is_tutorial_to_show, c.tutorial) << c.answer;
    EXPECT_EQ(values.island_price, c.islandPrice);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::Store().GetInt("interstitial_timeout", -1), c.interstitial);
    EXPECT_EQ(engine::Store().GetString("island_price"), c.islandPrice);
    EXPECT_EQ(engine::Store().GetInt("ABfirstSession", 0), 1);
  }
  ABTestingController values;
  EXPECT_FALSE(values.SetValues("<html>"));
  EXPECT_TRUE(values.SetValues(R"({"Segment":"b","is_map_to_show":true})"));
  EXPECT_TRUE(values.is_map_to_show);
  ASSERT_FALSE(events.events.empty());
  EXPECT_EQ(events.events.back().name, "ab_segment");
  ABTestingController later;
  // A new object has seen no answer, so its segment and map flag can come only from the store.
  later.LoadValues();
  EXPECT_EQ(later.segment, "b");
  EXPECT_TRUE(later.is_map_to_show);
}

TEST_F(RemoteValuesTest, AFirstLaunchWithoutTheServiceKeepsDefaultsStoresNothingAndIsDone) {
  ABTestingController& values = Values();
  Frames(2);
  EXPECT_TRUE(values.done);
  EXPECT_EQ(values.is_tutorial_to_show, 1);
  EXPECT_EQ(values.interstitial_timeout, 0);
  // This key is set when an answer is stored, so its absence shows that the defaults were not
  // saved as if the service had sent them.
  EXPECT_FALSE(engine::Store().HasKey("ABfirstSession"));
}

TEST_F(RemoteValuesTest, AValuesFileReachesTheAlternativeEconomyAndSwitchesTheGoldEventOff) {
  const auto file = std::filesystem::temp_directory_path() / ("marbelon_values_" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << R"({"economy_type": 2, "golden_balls_mechanics": 2, "rewarded_videos": 0})";
  // The path is static and must be set before the component starts. It is cleared below because it
  // would otherwise carry over into later tests.
  ABTestingController::valuesFile = file;
  ABTestingController& values = Values();
  Frames(2);
  ABTestingController::valuesFile.clear();
  std::filesystem::remove(file);
  EXPECT_TRUE(values.done);
  EXPECT_EQ(ABTestingController::EconomyType(), 2);
  EXPECT_EQ(ABTestingController::GoldenBallsMechanics(), 2);
  EXPECT_EQ(ABTestingController::RewardedVideos(), 0);
  // The file's value is also saved, under a key with the suffix _Save.
  EXPECT_EQ(engine::Store().GetInt("economy_type_Save", 0), 2) << "kept for launches without the service";
}

}  // namespace
