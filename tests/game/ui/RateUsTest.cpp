// The rate-us prompt: when it opens, what its answers store, and when the store page opens.
#include "engine/services/UrlOpener.h"
#include "game/ui/RateStartController.h"
#include "game/ui/RateUsController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

class RateUsTest : public testing_support::LevelSceneFixture {
 protected:
  RateUsTest() { engine::SetUrlOpener(&opener); }
  ~RateUsTest() override {
    world.reset();
    engine::SetUrlOpener(nullptr);
  }
  void Open() {
    store_->SetInt("level_button_1_1upgradeBut2open", 1);  // past the first tutorial
    store_->SetInt("firstGold", 1);
    store_->SetInt("goldAdTutor", 1);
    StartLevel();
    rate = RateUsController::instance;
  }
  bool Shown() const { return rate->rateUsMenu->activeInHierarchy(); }
  // Shows the prompt, goes to the stars and taps `stars` of them, then the rate button.
  void RateWith(int stars) {
    rate->EnableRateUsMenu(0);
    Seconds(0.2);
    ASSERT_TRUE(Shown());
    rate->RateBar();
    Frames(1);
    RateStartController& row = *RateStartController::instance;
    EXPECT_FALSE(row.rateButt->interactable) << "no star chosen yet";
    row.SelectStar(stars);
    EXPECT_TRUE(row.rateButt->interactable);
    rate->Rate();
    Seconds(1);
  }

  engine::RecordingUrlOpener opener;
  RateUsController* rate = nullptr;
};

TEST_F(RateUsTest, ThePromptWaitsForItsDelayAndForBlockingScreens) {
  Open();
  engine::GameObject& blocker = scene().CreateObject("blocker");
  rate->objectsToWait.push_back(&blocker);
  rate->EnableRateUsMenu(2);
  Seconds(1.9);
  EXPECT_FALSE(Shown());
  Seconds(3);  // 2 s, then one retry of 2 s while the blocking screen is up
  EXPECT_FALSE(Shown());
  blocker.SetActive(false);
  Seconds(2.2);
  EXPECT_TRUE(Shown());
}

TEST_F(RateUsTest, FourStarsOrMoreOpenTheStorePageAndEveryRatingIsStored) {
  Open();
  RateWith(3);
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_EQ(store_->GetInt("rated"), 1);
  EXPECT_FALSE(Shown());
  rate->rated = false;  // as on a device where the answer was cleared
  RateWith(4);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], rate->storePageUrl);
  EXPECT_FALSE(rate->storePageUrl.empty());
}

TEST_F(RateUsTest, APlayerWhoSaidNeverIsNotAskedAgain) {
  Open();
  rate->EnableRateUsMenu(0);
  Seconds(0.2);
  rate->RateBar();
  rate->Never();
  Seconds(1);
  EXPECT_EQ(store_->GetInt("never"), 1);
  rate->EnableRateUsMenu(0);
  Seconds(3);
  EXPECT_FALSE(Shown());
}

TEST_F(RateUsTest, AnswersRepeatedWhileThePromptLeavesDoNotKeepItOpen) {
  Open();
  rate->EnableRateUsMenu(0);
  Seconds(0.2);
  ASSERT_TRUE(Shown());
  for (int frame = 0; frame < 60; ++frame) {
    rate->Later();  // a player tapping away, or a script answering every frame
    Frames(1);
  }
  EXPECT_FALSE(Shown());
}

}  // namespace
