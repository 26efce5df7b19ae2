// The water level's rules on the real scene of island 2: boxes counting by game speed and
// paying once per count, balls shot on or taken out, the emitter's bursts, the gold balls'
// payouts and taps, and the camera ball on a plain level.
#include "engine/time/Time.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BonusController.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/bonuses/X2MoneyController.h"
#include "game/economy/MoneyController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/levels/BallW3.h"
#include "game/levels/BallWithCam.h"
#include "game/levels/BallsW3Emitter.h"
#include "game/levels/BoxPulsator.h"
#include "game/levels/W3Teleport.h"
#include "game/machine/Hall.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/scene_helpers/ClickRaycast.h"
#include "game/ui/TutorController.h"
#include "support/SpecialLevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Vec3;

// Runs each test on level 1 of island 2 with a chosen number of parts open. Tests that need exact
// counts call HoldEmitter after Open and then pass their own balls to the boxes by hand; direct
// calls such as AddBall, Receive and OnTriggerEnter keep physics and timing out of the result.
class WaterLevelTest : public testing_support::SpecialLevelFixture<BoxPulsator, BallsW3Emitter> {
 protected:
  WaterLevelTest() : SpecialLevelFixture(2) {}
  void Open(int parts) { OpenLevel(parts, 1); }
  // Takes the ball from the pool, so the reference is to a recycled object: once the ball has left
  // play it is back in the queue and a later Spawn may hand out the same one.
  BallW3& Spawn(bool gold = false, BallW3::GoldType type = BallW3::GoldType::Star) {
    return *BallsPoolSpawner::instance->SpawnNew({0, 6, 0}, {}, 2, gold, type).GetComponent<BallW3>();
  }
  // Parts count from zero here, so Revenue(0) is what the first part pays.
  BigInteger Revenue(int part) const { return UphgradeButtonsController::instance->upgradeButtons[part]->GetRevenue(); }

  // A reference, because it is bound when the fixture is built, before Open runs; a copy would
  // stay as the list was at that moment.
  std::vector<BoxPulsator*>& boxes = collectors;
};

TEST_F(WaterLevelTest, ABoxCountsBallsByGameSpeedAndPaysOncePerCount) {
  Open(1);
  HoldEmitter();
  BoxPulsator& box = *boxes[0];
  // A fixed goal of ten makes the ball numbers in the table below exact.
  box.ballsCount = 10;
  struct Case {
    float speed;
    int ballsToPay;
  };
  // 1 each at normal speed, 2 at triple; at double speed 7 balls make 10.5, the half dropped.
  for (const Case c : {Case{1, 10}, Case{3, 5}, Case{2, 7}}) {
    engine::Time::SetTimeScale(c.speed);
    box.balls = 0;
    const BigInteger before = Money();
    // Stops one ball short of the goal. At double speed six balls make 6 x 1.5 = 9, still under
    // ten, so the seventh has to be the one that pays.
    for (int i = 1; i < c.ballsToPay; ++i) EXPECT_FALSE(box.AddBall()) << "speed " << c.speed << " ball " << i;
    EXPECT_TRUE(box.AddBall()) << "speed " << c.speed;
    // Zero also after 10.5: the extra half is not carried into the next count.
    EXPECT_FLOAT_EQ(box.balls, 0) << "speed " << c.speed;
    EXPECT_EQ(Money(), before + Revenue(0) * BoostsAndPrestigeController::GetMuls());
  }
}

TEST_F(WaterLevelTest, BallsGoOnFromEveryOpenBoxAndLeaveAtTheLastOpenOne) {
  Open(3);
  HoldEmitter();
  // Far above what one ball adds, so no box reaches its goal and resets to zero, which would break
  // the check that the count has grown.
  for (BoxPulsator* box : boxes) box->ballsCount = 100;
  BallW3& ball = Spawn();
  // With three parts open, boxes 0 and 1 pass the ball on and box 2 takes it out.
  for (int i = 0; i < 2; ++i) {
    const float before = boxes[i]->balls;
    boxes[i]->Receive(ball);
    EXPECT_GT(boxes[i]->balls, before);
    ASSERT_TRUE(ball.gameObject().activeSelf()) << "box " << i << " is not the last open one";
    EXPECT_EQ(ball.rb->velocity(), boxes[i]->emitter->velocity);
    EXPECT_FLOAT_EQ(ball.rb->drag(), boxes[i]->emitter->drag);
  }
  // Read just before the last box, so the ball's return is the only change the comparison can see.
  const std::size_t pooled = BallsPoolSpawner::instance->queue.size();
  boxes[2]->Receive(ball);
  EXPECT_FALSE(ball.gameObject().activeSelf());
  EXPECT_EQ(BallsPoolSpawner::instance->queue.size(), pooled + 1);
}

TEST_F(WaterLevelTest, ATeleportPutsABallAtItsExitWithTheExitsVelocityAndDrag) {
  Open(6);
  HoldEmitter();
  const W3Teleport& teleport = *scene().Find("Teleport")->GetComponent<W3Teleport>();
  BallW3& ball = Spawn();
  // Faster than the exit's 2.5 and straight down, so a velocity carried through the teleport would
  // show.
  ball.rb->SetVelocity({0, -9, 0});
  // Called directly: no physics step runs before the checks, so the ball must stand exactly at the
  // exit.
  ball.OnTriggerEnter(*teleport.GetComponent<engine::Collider>());
  EXPECT_LT((ball.transform().position() - teleport.emitter->transform().position()).Length(), 1e-4f);
  EXPECT_EQ(ball.rb->velocity(), teleport.emitter->velocity);
  EXPECT_FLOAT_EQ(ball.rb->velocity().Length(), 2.5f) << "the exit's own speed, whatever the ball came in with";
  EXPECT_FLOAT_EQ(ball.rb->drag(), teleport.emitter->drag);
}

TEST_F(WaterLevelTest, TheEmitterFiresBurstsOfTenAndWaitsForTheFirstPart) {
  Open(1);
  // Switched off while the button and the counter are set, so that the burst starts afresh with
  // the part not bought.
  emitter->gameObject().SetActive(false);
  UpgradeButton& first = *UphgradeButtonsController::instance->upgradeButtons[0];
  first.bought = false;
  emitter->launched = 0;
  emitter->gameObject().SetActive(true);
  Seconds(1);
  EXPECT_EQ(emitter->launched, 0) << "nothing while the first part is not bought";
  first.bought = true;
  // One frame is enough, since the first wait of 0.2 s ran out during the second spent without the
  // part.
  Frames(1);
  EXPECT_EQ(emitter->launched, 1) << "the burst carries on as soon as it is";
  // Switching off and on restarts the burst from its first wait, which gives the timings below a
  // known zero.
  emitter->gameObject().SetActive(false);
  emitter->launched = 0;
  emitter->gameObject().SetActive(true);
  Frames(11);  // 0.18 s
  EXPECT_EQ(emitter->launched, 0) << "the first ball comes 0.2 s after enabling";
  // The clock then stands at about 2.38 s, past the tenth ball at 2.0 s and well before the
  // eleventh.
  Seconds(2.2);  // 0.2 + 9 x 0.2 = 2.0 s for the burst, then the rest
  EXPECT_EQ(emitter->launched, 10);
  Seconds(2.7);  // 5.08 s
  EXPECT_EQ(emitter->launched, 10) << "3.2 s between the last ball of a burst and the next";
  // 5.28 s, just past the next burst's first ball at 2.0 + 3.2 = 5.2 s.
  Seconds(0.2);
  EXPECT_EQ(emitter->launched, 11);
}

TEST_F(WaterLevelTest, GoldBallsPayTheirKindAndAStarBallIsLostOnlyOnceWhenItLeaves) {
  Open(3);
  HoldEmitter();
  OnlineRevenueController::instance->totalRevenue = BigInteger(300);
  const int muls = BoostsAndPrestigeController::GetMuls();
  // The second number is how many seconds of revenue the kind pays: Gold10P gives 100 x 10 = 1000,
  // times the multiplier in force.
  for (auto [type, seconds] : {std::pair{BallW3::GoldType::Gold2P, 30}, std::pair{BallW3::GoldType::Gold10P, 10}}) {
    BallW3& ball = Spawn(true, type);
    EXPECT_TRUE(ball.ballIco->activeInHierarchy());
    EXPECT_FALSE(ball.starIco->activeInHierarchy());
    const BigInteger before = Money();
    ball.CollectGold();
    EXPECT_EQ(Money(), before + BigInteger(100 * muls * seconds));  // 300 / 3 x 3 x 30 = 9000
    EXPECT_FALSE(ball.gameObject().activeSelf());
    EXPECT_FALSE(ball.gold);
  }
  // A loss reported sets the star-ball countdown to its short after-loss wait.
  GoldBallsController& goldBalls = *GoldBallsController::instance;
  goldBalls.freeBals = 0;
  // currCD hands out a reference, so this sets the countdown itself. 1000 is far from the
  // after-loss wait, which makes a reported loss easy to tell from ordinary ticking.
  goldBalls.currCD() = 1000;
  BallW3& star = Spawn(true, BallW3::GoldType::Star);
  boxes[0]->Receive(star);
  boxes[1]->Receive(star);
  EXPECT_GT(goldBalls.currCD(), 900) << "passing boxes loses nothing";
  boxes[2]->Receive(star);
  EXPECT_FLOAT_EQ(goldBalls.currCD(), GoldBallsController::kAfterLossSeconds) << "leaving play untapped is a loss";
  // The loss above has just set the countdown to the after-loss wait; without this reset the check
  // on the tapped ball could not tell whether it was lost too.
  goldBalls.currCD() = 1000;
  store_->SetInt("starUpgrade1", 3);  // water balls pay stars of currency 1: 4 a ball at this level, 12 through the reward button
  // Currency 0 gets another level, so that a reward worked out from the wrong currency does not
  // pass for the right one.
  store_->SetInt("starUpgrade0", 5);
  BallW3& tapped = Spawn(true, BallW3::GoldType::Star);
  tapped.CollectGold();
  EXPECT_NE(goldBalls.currCD(), GoldBallsController::kAfterLossSeconds) << "a tapped star ball is never lost";
  EXPECT_EQ(ThreeGoldBallsController::instance->x5RewardValue, BigInteger(4 * 3));
}

TEST_F(WaterLevelTest, ATapOnAGoldWaterBallsTapShapeCollectsIt) {
  Open(1);
  HoldEmitter();
  OnlineRevenueController::instance->totalRevenue = BigInteger(300);
  BallW3& plain = Spawn();
  Frames(1);
  // The tap is a ray that starts 20 in front of the ball and runs along +z through its centre.
  ClickRaycast::instance->OnTap(plain.transform().position() + Vec3{0, 0, -20}, {0, 0, 1});
  EXPECT_TRUE(plain.gameObject().activeSelf()) << "a plain water ball is not collected";
  // Both balls spawn at the same point, so the plain one has to go before it can stand in the way
  // of the next tap.
  plain.LeavePlay();
  BallW3& gold = Spawn(true, BallW3::GoldType::Gold10P);
  Frames(1);
  const BigInteger before = Money();
  // 0.2 beside the centre: the hit has to come from the shape's width, not from a perfect aim.
  ClickRaycast::instance->OnTap(gold.transform().position() + Vec3{0.2f, 0, -20}, {0, 0, 1});
  EXPECT_FALSE(gold.gameObject().activeSelf());
  EXPECT_GT(Money(), before);
}

TEST_F(WaterLevelTest, TheFixedDoubleMoneyBoostStopsForFrozenGamesAndTutorials) {
  Open(1);
  X2MoneyController& x2 = *X2MoneyController::instance;
  x2.duration = 30;
  x2.Activate();
  EXPECT_TRUE(x2.active);
  EXPECT_FALSE(x2.adButt->activeSelf());
  engine::Time::SetTimeScale(0);
  Seconds(2);
  // Two seconds of frames have gone by and the stored time has hardly moved; the tolerance allows
  // for about three frames of countdown.
  EXPECT_NEAR(store_->GetFloat(X2MoneyController::kDurationKey), 30, 0.05);
  // Normal speed again, so that only the tutorial flag can be holding the countdown.
  engine::Time::SetTimeScale(1);
  TutorController::onTutor = true;
  Seconds(2);
  EXPECT_NEAR(store_->GetFloat(X2MoneyController::kDurationKey), 30, 0.05);
  // The flag is static and outlives the scene: left on, it would hold this countdown and reach
  // into later tests.
  TutorController::onTutor = false;
  // One second more than the 30 still left, as neither hold used any up.
  Seconds(31);
  EXPECT_FALSE(x2.active);
  EXPECT_TRUE(x2.adButt->activeSelf());
}

// The bonus panel: stored factors shown as whole percentages (halves to the even neighbour), a
// damaged one read as no bonus, one upgrade per visit, stored only after the panel's wait.
TEST_F(WaterLevelTest, TheBonusPanelTakesOneUpgradePerVisitAndStoresItAfterItsWait) {
  // Stored before Open, because the panel's texts are checked as soon as the level stands and must
  // come from these values.
  store_->SetFloat(BonusController::kMoneyKey, 1.25f);
  store_->SetFloat(BonusController::kSpawnRateKey, -3);
  Open(1);
  BonusController& bonus = *BonusController::instance;
  EXPECT_EQ(bonus.moneyStatText->text, "25%");
  EXPECT_EQ(bonus.spawnRateStatText->text, "0%");
  EXPECT_EQ(bonus.spawnRateUpgradeText->text, "+" + std::to_string(bonus.spawnRatePerc) + "%");
  EXPECT_EQ(bonus.levelText->text, "1");
  EXPECT_FALSE(logLines.empty()) << "the damaged factor is named in the log";

  // A wait of 1 s lets the checks fall on both sides of it, at 0.5 s and at 1.1 s.
  bonus.upgradeTime = 1;
  bonus.UpgradeRate();
  // The raise starts from 1, the reading of the damaged -3; a step of 20 percent, say, would give
  // 1.2.
  const float raised = 1 + static_cast<float>(bonus.spawnRatePerc) / 100;
  EXPECT_FLOAT_EQ(bonus.spawnRateMul, raised);
  EXPECT_EQ(bonus.spawnRateStatText->text, BonusController::StatText(raised));
  bonus.UpgradeMoney();
  EXPECT_FLOAT_EQ(bonus.moneyMul, 1.25f) << "one upgrade per visit";
  Seconds(0.5);
  EXPECT_FLOAT_EQ(store_->GetFloat(BonusController::kSpawnRateKey), -3) << "not stored before the wait";
  Seconds(0.6);
  EXPECT_FLOAT_EQ(store_->GetFloat(BonusController::kSpawnRateKey), raised);
  EXPECT_FLOAT_EQ(store_->GetFloat(BonusController::kMoneyKey), 1.25f);

  // 1.125 and 1.375 are exact in binary, so 12.5 and 37.5 are true halves: one goes down to the
  // even 12, the other up to the even 38.
  for (auto [mul, text] : {std::pair{1.0f, "0%"}, std::pair{1.125f, "12%"}, std::pair{1.375f, "38%"}, std::pair{2.5f, "150%"}}) {
    EXPECT_EQ(BonusController::StatText(mul), text) << mul;
  }
}

// The rig on the camera ball rides along without rolling with it, and a restart puts it back
// at the spawn point upright.
TEST_F(WaterLevelTest, TheCameraBallsRigRidesItUprightWhileItRolls) {
  Open(3);
  BallWithCam& ball = *scene().FindObjectOfType<BallWithCam>();
  ASSERT_NE(ball.camT, nullptr);
  Seconds(3);
  const engine::Quat identity{};
  // A quaternion and its negative are the same rotation, hence the absolute value. Below 0.9999
  // means turned by more than about 1.6 degrees.
  EXPECT_LT(std::abs(engine::Quat::Dot(ball.transform().rotation(), identity)), 0.9999f) << "the ball has rolled";
  EXPECT_NEAR(std::abs(engine::Quat::Dot(ball.camT->rotation(), identity)), 1, 1e-4f);
  EXPECT_NEAR((ball.camT->position() - ball.transform().position()).Length(), 0, 1e-4f);
  const int64_t restarts = ball.restarts;
  ball.Restart();
  EXPECT_EQ(ball.restarts, restarts + 1);
  // No frame runs after Restart, so the ball has had no time to fall away from the spawn point.
  EXPECT_NEAR((ball.transform().position() - LevelController::instance->currLevel->spawnTransform->position()).Length(), 0, 1e-4f);
}

// Uses the general level fixture, as the plain level is on island 1 and the test adds the camera
// ball itself.
class CamBallTest : public testing_support::LevelSceneFixture {};

TEST_F(CamBallTest, OnAPlainLevelTheCameraBallPaysDoubleOnlyWithTheFixedBoost) {
  StartLevel(1, 1);
  auto& object = scene().CreateObject("CamBall");
  object.AddComponent<engine::Rigidbody>();
  auto& cam = object.AddComponent<BallWithCam>();
  auto& x2 = scene().CreateObject("X2").AddComponent<X2MoneyController>();
  Frames(1);
  Hall* hall = LevelController::instance->currLevel->gameObject().GetComponentInChildren<Hall>();
  ASSERT_NE(hall, nullptr);
  engine::Collider& hallShape = *hall->GetComponent<engine::Collider>();
  const BigInteger revenue = UphgradeButtonsController::instance->upgradeButtons[0]->GetRevenue();
  for (bool boosted : {false, true}) {
    // Set directly instead of through Activate, so the payout is tested apart from the boost's
    // countdown.
    x2.active = boosted;
    const BigInteger before = MoneyController::instance->money;
    const int64_t restarts = cam.restarts;
    // One direct call is one entry into the collector, so exactly one payment is due.
    cam.OnTriggerEnter(hallShape);
    EXPECT_EQ(MoneyController::instance->money, before + revenue * (boosted ? 2 : 1));
    EXPECT_EQ(cam.restarts, restarts + 1) << "the only open part's collector sends it back to the start";
  }
}

}  // namespace
