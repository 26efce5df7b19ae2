// Gold balls: star balls rationed by a growing cooldown, coin balls paying seconds of income,
// the star reward popup, and the one-time tutorial on the first level.
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "game/balls/BallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BallBonus.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/TutorController.h"
#include "support/LevelSceneFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

using ::testing::HasSubstr;

class GoldBallsTest : public testing_support::LevelSceneFixture {
 protected:
  GoldBallsTest() { engine::SetClock(&clock); }
  ~GoldBallsTest() override {
    world.reset();
    engine::SetClock(nullptr);
  }

  // Level 1 of island 1 with its balls held back, so that only the test's balls play.
  void Open(int level = 1) {
    if (BallsSpawner::instance) {
      world.reset();
      world = std::make_unique<engine::World>();
    }
    store_->SetInt("firstGold", tutorialDone ? 1 : 0);
    StartLevel(1, level);
    BallsSpawner::instance->respawnDelay = 1e9f;
    gold = GoldBallsController::instance;
    stars = ThreeGoldBallsController::instance;
  }
  // Real time passes (the countdown runs on it), with the wall clock keeping pace.
  void Wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      clock.AdvanceMicros(kFrame);
      Frames(1);
    }
  }
  BallBonus& GoldBall(BallBonus::GoldType type) {
    engine::GameObject& ball = BallsSpawner::instance->SpawnNewGoldBall({0, 8, 0}, {}, type);
    return *ball.GetComponent<BallBonus>();
  }
  BigInteger Stars() const { return StarsBarControlle::instance->currStars; }

  engine::ManualWallClock clock;
  bool tutorialDone = true;
  GoldBallsController* gold = nullptr;
  ThreeGoldBallsController* stars = nullptr;
};

TEST_F(GoldBallsTest, StarBallsComeAfterACooldownThatGrowsWithEachOneCollected) {
  Open();
  EXPECT_FALSE(gold->CanGold());
  Wait(29);
  EXPECT_FALSE(gold->CanGold());
  Wait(1.5);
  ASSERT_TRUE(gold->CanGold());  // 30 s on a first visit
  EXPECT_FALSE(gold->CanGold()) << "one star ball at a time";
  gold->CollectBall();
  EXPECT_EQ(store_->GetFloat("1goldCD"), 60.0f);
  Wait(59);
  EXPECT_FALSE(gold->CanGold());
  Wait(1.5);
  ASSERT_TRUE(gold->CanGold());
  gold->FailBall();  // lost: back in 15 s, and the cooldown does not grow
  EXPECT_EQ(store_->GetFloat("1goldCD"), 60.0f);
  Wait(14);
  EXPECT_FALSE(gold->CanGold());
  Wait(1.5);
  EXPECT_TRUE(gold->CanGold());
}

TEST_F(GoldBallsTest, GrantedBallsComeOnTopAndTheirEndsLeaveTheCooldownAlone) {
  Open();
  gold->AdReset();
  EXPECT_TRUE(gold->CanGold());
  EXPECT_TRUE(gold->CanGold());  // both, though the countdown runs and one is out
  EXPECT_FALSE(gold->CanGold());
  gold->CollectBall();
  gold->FailBall();
  EXPECT_EQ(gold->freeBals, 0);
  EXPECT_FALSE(store_->HasKey("1goldCD"));
  EXPECT_GT(gold->currCD(), 25.0f);
}

TEST_F(GoldBallsTest, TheCooldownResumesFromTheStoreAndTwoHoursAwayUndoTheGrowth) {
  store_->SetFloat("1currGoldCD", -40);
  Open();
  EXPECT_TRUE(gold->CanGold()) << "an overdue star ball comes at the next spawn";
  gold->CollectBall();
  gold->CollectBall();
  ASSERT_EQ(store_->GetFloat("1goldCD"), 90.0f);
  Wait(1);
  clock.AdvanceSeconds(2 * 3600 + 60);  // the game closed for two hours
  Open();
  Wait(1);
  EXPECT_EQ(store_->GetFloat("1goldCD"), 30.0f);
  EXPECT_LE(gold->currCD(), 30.0f);
  EXPECT_GT(gold->currResetCD, 7000.0f);
}

TEST_F(GoldBallsTest, CoinBallsPaySecondsOfIncomeTimesTheMultiplier) {
  Open();
  OnlineRevenueController::instance->totalRevenue = BigInteger(299);
  struct Case {
    BallBonus::GoldType type;
    int64_t pays;  // (299 / 3) x 3 x seconds: the division comes first
  };
  for (const Case c : {Case{BallBonus::GoldType::Gold10P, 2970}, Case{BallBonus::GoldType::Gold2P, 8910}}) {
    const BigInteger before = MoneyController::instance->money;
    BallBonus& ball = GoldBall(c.type);
    EXPECT_TRUE(ball.ballIco->activeSelf());
    EXPECT_FALSE(ball.starIco->activeSelf());
    ball.Click();
    EXPECT_EQ(MoneyController::instance->money, before + BigInteger(c.pays));
    EXPECT_FALSE(ball.gameObject().activeSelf());
  }
}

// Two star balls on screen (the star menu's reward), tapped with the pointer: both in one frame,
// then one while the popup of the other is up. Every ball collected is paid, and each showing
// of the popup claims and closes.
TEST_F(GoldBallsTest, EveryStarBallTappedIsPaidAndItsPopupAlwaysCloses) {
  store_->SetInt("starUpgrade0", 4);  // 8 stars a star ball
  store_->SetInt(ThreeGoldBallsController::kFirstCollectedKey, 1);
  Open();
  const BigInteger start = Stars();
  auto onScreen = [](BallBonus& ball) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(ball.transform().position());
    return engine::Vec2{p.x, p.y};
  };
  auto claimOnce = [this] {
    Wait(4);  // the plain claim comes after a moment
    ASSERT_TRUE(stars->collectMenu->activeInHierarchy());
    TapOn(*stars->claimRewardButtob);
    Wait(1.5);
    EXPECT_FALSE(stars->collectMenu->activeInHierarchy()) << "the claim closes the popup";
  };

  BallBonus& a = GoldBall(BallBonus::GoldType::Star);
  BallBonus& b = GoldBall(BallBonus::GoldType::Star);
  b.transform().SetPosition(a.transform().position() + engine::Vec3{1.5f, 0, 0});
  Frames(1);
  engine::Time::SetTimeScale(0);
  TapAt(onScreen(a));
  TapAt(onScreen(b));
  claimOnce();
  EXPECT_EQ(Stars(), start + BigInteger(16)) << "both balls of one frame are paid by one claim";

  BallBonus& c = GoldBall(BallBonus::GoldType::Star);
  BallBonus& d = GoldBall(BallBonus::GoldType::Star);
  d.transform().SetPosition(c.transform().position() + engine::Vec3{1.5f, 0, 0});
  Frames(1);
  engine::Time::SetTimeScale(0);
  const engine::Vec2 atD = onScreen(d);
  TapAt(onScreen(c));
  Wait(0.2);
  TapAt(atD);  // under the popup: the popup takes it
  claimOnce();
  EXPECT_EQ(Stars(), start + BigInteger(24));
  engine::Time::SetTimeScale(0);
  TapAt(onScreen(d));  // still on screen, still paying
  claimOnce();
  EXPECT_EQ(Stars(), start + BigInteger(32));
  EXPECT_FALSE(MenusQueueController::IsOpenOrQueued(*stars->collectMenu));
}

TEST_F(GoldBallsTest, StarBallsOfferTheirStarsPlainlyOrTripledAndTheFirstPaysTripled) {
  store_->SetInt("starUpgrade0", 4);  // 8 stars a star ball
  Open();
  const BigInteger start = Stars();
  BallBonus& first = GoldBall(BallBonus::GoldType::Star);
  EXPECT_TRUE(first.starIco->activeSelf());
  first.Click();
  Wait(0.1);
  ASSERT_TRUE(stars->collectMenu->activeInHierarchy());
  EXPECT_TRUE(stars->firstBar->activeSelf());
  EXPECT_TRUE(BallsSpeedSpawnController::instance->stoped) << "the machine waits for the claim";
  stars->Claim();
  EXPECT_EQ(Stars(), start + BigInteger(24));
  EXPECT_FALSE(BallsSpeedSpawnController::instance->stoped);
  Wait(1);

  GoldBall(BallBonus::GoldType::Star).Click();
  Wait(0.1);
  EXPECT_TRUE(stars->simpleBar->activeSelf());
  EXPECT_THAT(stars->rewardText->text, HasSubstr(">8"));
  EXPECT_THAT(stars->rewardX5Text->text, HasSubstr(">24"));
  EXPECT_FALSE(stars->claimRewardButtob->activeSelf());
  Wait(3);
  EXPECT_TRUE(stars->claimRewardButtob->activeSelf());
  stars->ClaimX5();
  stars->Claim();  // already claimed
  EXPECT_EQ(Stars(), start + BigInteger(48));
}

TEST_F(GoldBallsTest, TheThirdGoldBallOfARunStartsTheTutorialOnTheFirstLevel) {
  tutorialDone = false;
  store_->SetInt("level_button_1_1upgradeBut2open", 1);  // past the first tutorial, which opens part 2
  Open();
  ASSERT_FALSE(TutorController::onTutor);
  // Two gold balls shown and missed (a tap on one would count as knowing them already).
  for (int i = 0; i < 2; ++i) {
    BallBonus& missed = GoldBall(BallBonus::GoldType::Gold10P);
    missed.gameObject().SetActive(false);
    BallsSpawner::instance->EnqueueGold(missed.gameObject());
  }
  BallBonus& third = GoldBall(BallBonus::GoldType::Gold2P);
  Wait(3.2);
  ASSERT_TRUE(third.tutor);
  EXPECT_TRUE(TutorController::onTutor);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(store_->GetInt("firstGold"), 1);
  third.Click();
  EXPECT_FALSE(TutorController::onTutor);
  Wait(0.5);
  EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

}  // namespace
