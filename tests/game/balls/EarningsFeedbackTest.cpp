// What the player sees of earnings on the level screen: floating texts, collector bursts and
// flying star icons.
#include "engine/time/Time.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/DropMoney.h"
#include "game/balls/HallDropParticle.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/DreamControler.h"
#include "game/economy/StarsBarControlle.h"
#include "game/machine/Hall.h"
#include "game/machine/LevelController.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class EarningsFeedbackTest : public testing_support::LevelSceneFixture {
 protected:
  void SetUp() override {
    StartLevel();
    BallsSpawner::instance->respawnDelay = 1e9f;  // only the payments a test makes
    texts = UIDropMoneySpawner::instance;
    bursts = HallDropParticlesSpawner::instance;
  }
  // Inactive collectors are searched too. The level must have at least one, because front() on an
  // empty list is undefined.
  const Hall& FirstCollector() const {
    std::vector<Hall*> halls;
    LevelController::instance->currLevel->gameObject().GetComponentsInChildren(halls, true);
    return *halls.front();
  }
  // Looks at direct children only. Pooled items that wait are inactive, so the active check is
  // what separates those on show from those in reserve.
  template <class Item>
  static std::vector<Item*> Showing(const engine::Transform& parent) {
    std::vector<Item*> shown;
    for (const engine::Transform* child : parent.children()) {
      auto* item = child->gameObject().GetComponent<Item>();
      if (item && child->gameObject().activeSelf()) shown.push_back(item);
    }
    return shown;
  }
  // The texts are siblings of the template they are made from, so the search starts at the
  // template's parent. The bursts are children of their spawner.
  std::vector<DropMoney*> TextsShown() const { return Showing<DropMoney>(*texts->dropMoney->transform().parent()); }
  std::vector<HallDropParticle*> BurstsShown() const { return Showing<HallDropParticle>(bursts->transform()); }

  UIDropMoneySpawner* texts = nullptr;
  HallDropParticlesSpawner* bursts = nullptr;
};

TEST_F(EarningsFeedbackTest, TwoPaymentsMoreThanWaitWithinOneLifetimeGrowEachPoolToMatch) {
  const auto startTexts = static_cast<std::size_t>(UIDropMoneySpawner::kStartTexts);
  const auto startBursts = static_cast<std::size_t>(HallDropParticlesSpawner::kStartBursts);
  ASSERT_EQ(texts->madeCount(), startTexts);
  ASSERT_EQ(bursts->madeCount(), startBursts);
  // Two more than the larger pool empties both, whichever is larger. With pools of 8 and 12, for
  // example, 14 payments would need 6 and 2 new items.
  const std::size_t payments = std::max(startTexts, startBursts) + 2;
  const Hall& hall = FirstCollector();
  for (std::size_t i = 0; i < payments; ++i) BallsSpawner::instance->PayCollector(hall);
  EXPECT_EQ(texts->madeCount(), payments);
  EXPECT_EQ(TextsShown().size(), payments);
  EXPECT_EQ(bursts->madeCount(), payments);
  EXPECT_EQ(BurstsShown().size(), payments);
  EXPECT_EQ(BurstsShown().front()->transform().position(), hall.particleTransform->position());

  Seconds(1.2);  // past both lifetimes
  EXPECT_TRUE(TextsShown().empty());
  EXPECT_EQ(texts->waitingCount(), payments);
  // The second round must be served entirely by returned items: the made counts stay at the same
  // number, so the pools grow with the peak and not with the total of payments.
  for (std::size_t i = 0; i < payments; ++i) BallsSpawner::instance->PayCollector(hall);
  EXPECT_EQ(texts->madeCount(), payments);
  EXPECT_EQ(bursts->madeCount(), payments);
}

// Each look is tried in turn with one text on show. Switching the first text off matters for the
// second round, where the list must again hold exactly one.
TEST_F(EarningsFeedbackTest, AFloatingTextShowsTheCoinIconAndTheAmountInTheLookOfItsPayment) {
  for (const bool gold : {false, true}) {
    texts->SpawnNew("12,3K", gold);
    const std::vector<DropMoney*> shown = TextsShown();
    ASSERT_EQ(shown.size(), 1u);
    const engine::Text& label = *shown.front()->text;
    EXPECT_EQ(label.text, "<b>+<sprite=0>12,3K</b>");
    EXPECT_EQ(label.color, gold ? texts->goldColor : texts->normalColor);
    EXPECT_EQ(label.fontSize, gold ? texts->goldSize : texts->normalSize);
    shown.front()->gameObject().SetActive(false);  // gone early: back in the pool at once
  }
  EXPECT_EQ(texts->waitingCount(), static_cast<std::size_t>(UIDropMoneySpawner::kStartTexts));
}

// With a line height L the six texts sit at h, h - L, h - 2L and then three times at h - 3L, which
// makes four distinct heights.
TEST_F(EarningsFeedbackTest, PaymentsAtOneSpotInOneMomentStackTheirTextsALineApartAFewLinesAtMost) {
  for (int i = 0; i < 6; ++i) texts->SpawnNew("1K", false);
  std::vector<float> heights;
  for (const DropMoney* text : TextsShown()) heights.push_back(text->transform().position().y);
  ASSERT_EQ(heights.size(), 6u);
  std::sort(heights.begin(), heights.end());
  // unique drops only neighbours that are exactly equal, so the heights are sorted first. The
  // texts on the lowest line must share the very same value, or more than four would remain.
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  ASSERT_EQ(heights.size(), 4u) << "the first where it was laid out, then three lines below; the rest share the lowest";
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], texts->normalSize * 1.15f, 0.01f);
}

TEST_F(EarningsFeedbackTest, WhileDreamingAPaymentShowsNoTextButStillItsBurst) {
  DreamControler::instance->isDreaming = true;
  BallsSpawner::instance->PayCollector(FirstCollector());
  EXPECT_TRUE(TextsShown().empty());
  EXPECT_EQ(BurstsShown().size(), 1u);
  // The burst is counted as well as shown, so dreaming holds back the text alone.
  EXPECT_EQ(bursts->spawned(), 1);
}

// Two values are in play: currStars is what the player owns and starsToDisplay is what the bar
// shows. The first rises before the icon flies, the second only when it arrives.
TEST_F(EarningsFeedbackTest, AStarIconPopsUpFliesAndRaisesTheShownCountOnlyWhenItLands) {
  StarsBarControlle& wallet = *StarsBarControlle::instance;
  engine::Time::SetTimeScale(0);  // icons fly on real time, also in a frozen game
  // Taken as a copy before the icon is made, so it stays the old count to compare with.
  const BigInteger shown = wallet.starsToDisplay;
  wallet.currStars += BigInteger(4);  // held already; the icon only shows them
  wallet.SpawnNewGem(*wallet.flyGem, BigInteger(4));
  std::vector<DropUIItem*> flying = Showing<DropUIItem>(*wallet.flyGem->transform().parent());
  ASSERT_EQ(flying.size(), 1u);
  const DropUIItem& icon = *flying.front();
  const float startY = icon.transform().position().y;
  float highest = startY;
  // At 60 frames a second 24 frames are 0.4 s, enough for the longest pop-up. Frame 12 is at 0.2
  // s, before even the shortest one ends, so the count cannot have changed yet.
  for (int frame = 1; frame <= 24; ++frame) {  // the pop-up lasts 0.25 s to 0.4 s
    Frames(1);
    highest = std::max(highest, icon.transform().position().y);
    if (frame == 12) {
      EXPECT_EQ(wallet.starsToDisplay, shown);  // still popping up
    }
  }
  // startDropHeight is a share of the viewport's height, so it is multiplied out before it is
  // compared with the climb. The highest point is used because the icon may already be on its way
  // by the last frame.
  EXPECT_GE(highest - startY, icon.startDropHeight * icon.viewportSize.y);
  Seconds(2);
  EXPECT_EQ(wallet.starsToDisplay, shown + 4);
  EXPECT_FALSE(icon.gameObject().activeSelf());  // landed, waiting to fly again
}

}  // namespace
