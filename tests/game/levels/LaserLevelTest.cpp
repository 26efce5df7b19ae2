// The laser level's rules on the real scene of island 3: collectors paying once per count,
// lasers flying on or leaving at the last open part, the mirror off a tilted wall, dividers and
// teleporters, gold lasers, and the emitter's timing.
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/camera/LerpFollow.h"
#include "game/camera/ThirdCamController.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/levels/HolstController.h"
#include "game/levels/LaserBall.h"
#include "game/levels/LaserHall.h"
#include "game/levels/LaserTriggers.h"
#include "game/levels/LasersEmitter.h"
#include "game/levels/LasersPool.h"
#include "game/machine/LevelController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/scene_helpers/ClickRaycast.h"
#include "support/SpecialLevelFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Vec3;

class LaserLevelTest : public testing_support::SpecialLevelFixture<LaserHall, LasersEmitter> {
 protected:
  LaserLevelTest() : SpecialLevelFixture(3) {}
  void Open(int parts, int level = 1) {
    OpenLevel(parts, level);
    // No gold rolls unless a test asks: the star-ball countdown far off, the coin roll is chance.
    GoldBallsController::instance->currCD() = 1e6f;
  }
  // A plain laser that has had its first start (and its one gold roll at it) already.
  LaserBall& Laser(Vec3 at, Vec3 velocity) {
    for (int tries = 0; tries < 50; ++tries) {
      LaserBall& l = LasersPool::instance->SpawnNew(at, velocity);
      Frames(1);
      if (l.gameObject().activeSelf() && !l.gold) return l;
    }
    ADD_FAILURE() << "every laser turned gold";
    return LasersPool::instance->SpawnNew(at, velocity);
  }
  engine::Collider& ShapeOf(engine::Component& c) { return *c.GetComponent<engine::Collider>(); }

  std::vector<LaserHall*>& halls = collectors;
};

TEST_F(LaserLevelTest, ACollectorPaysOncePerCountAndItsBoxFollowsTheCount) {
  Open(1);
  HoldEmitter();
  LaserHall& hall = *halls[0];
  hall.lasersReq = 3;
  hall.lasersCount = 0;
  const BigInteger pays = UphgradeButtonsController::instance->upgradeButtons[0]->GetRevenue() *
                          BoostsAndPrestigeController::GetMuls();
  const float m = hall.maxScale;
  const float expected[] = {1 + (m - 1) / 3, 1 + (m - 1) * 2 / 3, 1};
  for (int i = 0; i < 3; ++i) {
    const BigInteger before = Money();
    EXPECT_EQ(hall.AddLaser(), i == 2);
    EXPECT_NEAR(hall.swell.targetScale, expected[i], 1e-5) << "laser " << i + 1;
    EXPECT_EQ(Money(), before + (i == 2 ? pays : BigInteger(0)));
  }
  EXPECT_FLOAT_EQ(hall.lasersCount, 0);
  hall.lasersReq = 1;
  EXPECT_TRUE(hall.AddLaser());
  EXPECT_TRUE(hall.AddLaser());
}

TEST_F(LaserLevelTest, LasersFlyOnThroughOpenCollectorsAndLeaveAtTheLastOpenOne) {
  Open(3);
  HoldEmitter();
  LaserBall& l = Laser({0, 5, 0}, {0, -1, 0});
  for (int i = 0; i < 2; ++i) {
    const float before = halls[i]->lasersCount;
    l.OnTriggerEnter(ShapeOf(*halls[i]));
    EXPECT_NE(halls[i]->lasersCount, before) << "collector " << i << " counts it";
    if (!l.gameObject().activeSelf()) GTEST_SKIP() << "the coin roll at a collector turned it gold";
  }
  l.OnTriggerEnter(ShapeOf(*halls[2]));
  EXPECT_FALSE(l.gameObject().activeSelf());
  EXPECT_TRUE(l.queued);

  // A star laser that reaches the end untapped is one loss; the countdown shows it.
  LaserBall& star = LasersPool::instance->SpawnNewGold({0, 5, 0}, {0, -1, 0}, LaserBall::GoldType::Star);
  Frames(1);
  star.OnTriggerEnter(ShapeOf(*halls[0]));
  EXPECT_TRUE(star.gameObject().activeSelf()) << "a gold laser never rolls again";
  star.OnTriggerEnter(ShapeOf(*halls[2]));
  EXPECT_FALSE(star.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(GoldBallsController::instance->currCD(), GoldBallsController::kAfterLossSeconds);

  // Any other way out loses it too, once, and the ration lets the next star laser come.
  for (bool tapped : {false, true}) {
    GoldBallsController::instance->currCD() = 0;
    ASSERT_TRUE(GoldBallsController::instance->CanGold());
    LaserBall& next = LasersPool::instance->SpawnNewGold({0, 5, 0}, {0, -1, 0}, LaserBall::GoldType::Star);
    Frames(1);
    if (tapped) next.Click();
    else next.RemoveAfter(0.1f);  // as the canvas or a prop that takes lasers does
    Seconds(0.5f);
    EXPECT_FALSE(GoldBallsController::instance->oneActive) << (tapped ? "tapped" : "taken");
    EXPECT_NEAR(GoldBallsController::instance->currCD(),
                tapped ? GoldBallsController::instance->basicCD + GoldBallsController::instance->plusCD
                       : GoldBallsController::kAfterLossSeconds,
                GoldBallsController::kTickSeconds)
        << (tapped ? "tapped" : "taken");
  }
}

TEST_F(LaserLevelTest, CoinLasersPayTheirShareOfIncome) {
  Open(1);
  HoldEmitter();
  OnlineRevenueController::instance->totalRevenue = BigInteger(100);
  const int muls = BoostsAndPrestigeController::GetMuls();
  for (auto [type, seconds] : {std::pair{LaserBall::GoldType::Gold2P, 30}, std::pair{LaserBall::GoldType::Gold10P, 10}}) {
    LaserBall& l = LasersPool::instance->SpawnNewGold({0, 5, 0}, {1, 0, 0}, type);
    EXPECT_TRUE(l.ballIco->activeSelf());
    const BigInteger before = Money();
    l.Click();
    EXPECT_EQ(Money(), before + BigInteger(33 * muls * seconds));  // 100 / 3 = 33, then x 3 x 30 = 2970
    EXPECT_FALSE(l.gameObject().activeSelf());
  }
  // A star laser offers stars of currency 2: 8 a laser at this level (the reward button three times that).
  store_->SetInt("starUpgrade2", 4);
  store_->SetInt("starUpgrade1", 2);
  LaserBall& star = LasersPool::instance->SpawnNewGold({0, 5, 0}, {1, 0, 0}, LaserBall::GoldType::Star);
  star.Click();
  EXPECT_EQ(ThreeGoldBallsController::instance->x5RewardValue, BigInteger(8 * 3));
}

// The tap shape meets nothing, so the step leaves it alone: a tap finds it where the laser is.
TEST_F(LaserLevelTest, ATapOnAGoldLaserInFlightCollectsIt) {
  Open(1);
  HoldEmitter();
  OnlineRevenueController::instance->totalRevenue = BigInteger(100);
  LaserBall& l = LasersPool::instance->SpawnNewGold({0, 5, 0}, {2, 0, 0}, LaserBall::GoldType::Gold10P);
  Frames(10);
  ASSERT_TRUE(l.gameObject().activeSelf());
  const Vec3 at = l.transform().position();
  ASSERT_GT(at.x, 0.2f) << "in flight";
  ClickRaycast::instance->OnTap(at + Vec3{0, 0.6f, -20}, {0, 0, 1});
  EXPECT_TRUE(l.gameObject().activeSelf()) << "beside it, not on it";
  const BigInteger before = Money();
  ClickRaycast::instance->OnTap(at + Vec3{0.1f, 0, -20}, {0, 0, 1});
  EXPECT_FALSE(l.gameObject().activeSelf());
  EXPECT_GT(Money(), before);
}

// The mirror is worked out from the wall's nearest point: how close it comes to the exact
// reflection at the level's speeds, at normal and at triple game speed.
TEST_F(LaserLevelTest, ALaserIsMirroredOffATiltedWallKeepingItsSpeed) {
  Open(1);
  HoldEmitter();
  for (float scale : {1.0f, 3.0f}) {
    engine::Time::SetTimeScale(scale);
    auto& wall = scene().CreateObject("TiltedWall");
    wall.transform().localPosition = {0, 20, 0};
    wall.transform().localRotation = engine::Quat::AngleAxis(30, {0, 0, 1});
    wall.AddComponent<engine::BoxCollider>().SetSize({4, 0.2f, 1});
    Frames(1);
    const Vec3 v{0, -6, 0};
    LaserBall& l = Laser({0, 22, 0}, v);
    const int64_t before = l.reflections;
    for (int i = 0; i < 60 && l.reflections == before; ++i) Frames(1);
    ASSERT_GT(l.reflections, before) << "scale " << scale;
    const Vec3 n{-std::sin(30 * 3.14159265f / 180), std::cos(30 * 3.14159265f / 180), 0};
    const Vec3 exact = v - n * (2 * Vec3::Dot(v, n));
    EXPECT_NEAR(l.velocity.x, exact.x, 0.05f) << "scale " << scale;
    EXPECT_NEAR(l.velocity.y, exact.y, 0.05f) << "scale " << scale;
    EXPECT_NEAR(l.velocity.Length(), 6.0f, 1e-3f);
    l.LeavePlay();
    wall.SetActive(false);
  }
}

TEST_F(LaserLevelTest, ADividerSplitsAtTheLasersSpeedAndATeleporterRemovesOnlyTheCopies) {
  // Copies roll for gold as they start; a fixed seed keeps them plain whatever ran before.
  engine::Random::Seed(7);
  Open(1);
  HoldEmitter();
  auto& divider = scene().CreateObject("Prism");
  divider.tag = "LazerDivider";
  divider.transform().localPosition = {0, 20, 0};
  divider.AddComponent<engine::BoxCollider>().SetSize({1, 0.2f, 1});
  for (float x : {0.0f, -0.5f, 0.5f}) {
    auto& outlet = scene().CreateObject("Outlet", &divider.transform());
    outlet.transform().localPosition = {x, -0.3f, 0};
    outlet.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});  // forward points down
  }
  Frames(1);
  LaserBall& l = Laser({0, 21, 0}, {0, -5, 0});
  const int64_t spawned = LasersPool::instance->spawned;
  for (int i = 0; i < 30 && LasersPool::instance->spawned == spawned; ++i) Frames(1);
  ASSERT_EQ(LasersPool::instance->spawned, spawned + 2) << "two copies from outlets 1 and 2";
  EXPECT_NEAR(l.velocity.y, -5, 1e-3f);
  EXPECT_FALSE(l.destroyOnTeleport);
  std::vector<LaserBall*> all;
  LasersPool::instance->gameObject().GetComponentsInChildren(all);
  std::vector<LaserBall*> copies;
  for (LaserBall* c : all) {
    if (c->destroyOnTeleport) copies.push_back(c);
  }
  ASSERT_EQ(copies.size(), 2u);
  for (LaserBall* c : copies) EXPECT_NEAR(c->velocity.Length(), 5, 1e-3f);

  auto& volume = scene().CreateObject("Portal");
  volume.tag = "LaserTeleport";
  volume.transform().localPosition = {0, 30, 0};
  volume.AddComponent<engine::BoxCollider>().SetTrigger(true);
  auto& teleporter = volume.AddComponent<LaserTeleporter>();
  teleporter.dontDestroyLaser = false;
  teleporter.destroyDelay = 0.5f;
  auto& exit = scene().CreateObject("Exit", &volume.transform());
  exit.transform().localPosition = {3, 0, 0};
  for (LaserBall* c : {&l, copies[0]}) {
    c->OnTriggerEnter(*volume.GetComponent<engine::Collider>());
    EXPECT_NEAR(c->velocity.Length(), 5, 1e-3f) << "a teleport keeps the speed";
    EXPECT_NEAR(c->transform().position().x, 3, 1e-3f);
  }
  Seconds(0.6f);
  EXPECT_FALSE(copies[0]->gameObject().activeSelf()) << "the copy is removed after the delay";
  EXPECT_TRUE(l.gameObject().activeSelf()) << "the laser itself flies on";
}

TEST_F(LaserLevelTest, TheEmitterFiresAWholeDelayAfterItStartsAndOnlyWithTheFirstPartBought) {
  Open(1);
  HoldEmitter();
  UpgradeButton& first = *UphgradeButtonsController::instance->upgradeButtons[0];
  emitter->shots = 0;
  emitter->gameObject().SetActive(true);
  const float delay = emitter->spawnDelay;
  Seconds(delay * 0.9f);
  EXPECT_EQ(emitter->shots, 0) << "never at once";
  Seconds(delay * 0.2f);
  EXPECT_EQ(emitter->shots, 1);
  first.bought = false;
  Seconds(delay * 3);
  EXPECT_EQ(emitter->shots, 1) << "no lasers while the first part is not bought";
}

TEST_F(LaserLevelTest, EverySwitchOfTheBallViewRelaunchesTheFollowLaserFromTheEmitter) {
  Open(1);
  ASSERT_NE(ThirdCamController::instance, nullptr);
  LasersPool& pool = *LasersPool::instance;
  ASSERT_NE(pool.followLaser, nullptr);
  ASSERT_NE(pool.cam3rdFollow, nullptr) << "the ball view's rig is the one the pool steers";
  for (int view = 0; view < 2; ++view) {
    Seconds(1);
    ThirdCamController::instance->EnableDisable();
    EXPECT_TRUE(pool.followLaser->activeSelf()) << "switch " << view;
    EXPECT_NEAR((pool.followLaser->transform().position() - emitter->transform().position()).Length(), 0, 1e-3f);
    EXPECT_EQ(pool.cam3rdFollow->target, &pool.followLaser->transform());
  }
  ThirdCamController::instance->EnableDisable();  // on again: the rig rides the laser
  Seconds(0.5f);
  EXPECT_LT((pool.cam3rdFollow->transform().position() - pool.followLaser->transform().position()).Length(), 1.5f);
  EXPECT_FALSE(pool.followLaser->GetComponent<LaserBall>()->queued) << "the follow laser never enters a queue";
}

// The workshop part's props, each met by a laser in flight: the sensor that shows a deflecting
// board, the wall whose lamp flashes at a hit, the target that takes the laser and fires a fan,
// and the press whose cup holds a laser until the stamp takes it onto the canvas.
TEST_F(LaserLevelTest, TheWorkshopPropsAnswerLasersInFlight) {
  Open(8, 2);
  HoldEmitter();
  auto at = [&](const char* name) { return scene().Find(name)->transform().position(); };
  engine::GameObject& board = *scene().Find("FlashBoard");
  ASSERT_FALSE(board.activeSelf());
  Laser(at("BoardSensor") + Vec3{0, 0.4f, 0}, {0, -2.5f, 0});
  Seconds(0.3f);
  EXPECT_TRUE(board.activeSelf()) << "a laser through the sensor shows the board";
  Seconds(2);
  EXPECT_FALSE(board.activeSelf()) << "and it hides again by itself";

  engine::GameObject& lamp = scene().Find("HitWall")->transform().children().front()->gameObject();
  LaserBall& hitter = Laser(at("HitWall") + Vec3{0, 0.5f, 0}, {0, -2.5f, 0});
  Seconds(0.35f);
  EXPECT_GT(hitter.velocity.y, 0) << "mirrored off the wall";
  EXPECT_TRUE(lamp.activeSelf()) << "the wall's lamp flashes";

  const int64_t spawnedBefore = LasersPool::instance->spawned;
  LaserBall& shot = Laser(at("LaserTarget") - Vec3{0.6f, 0, 0}, {2.5f, 0, 0});
  Seconds(0.3f);
  EXPECT_GE(LasersPool::instance->spawned - spawnedBefore, 1 + 2) << "the shot and its fan of two";
  Seconds(0.3f);
  EXPECT_FALSE(shot.gameObject().activeSelf()) << "the target takes the laser";

  const Vec3 cup = at("PressCup");
  const Vec3 stampRest = at("PressStamp");
  LaserBall& held = Laser(cup + Vec3{0, 0.6f, 0}, {0, -2.5f, 0});
  Seconds(0.25f);
  EXPECT_TRUE(held.gameObject().activeSelf());
  EXPECT_LT(at("PressStamp").y, stampRest.y) << "the stamp is on its way down";
  Seconds(1);
  EXPECT_FALSE(held.gameObject().activeSelf()) << "the stamp takes what the cup held";
  Seconds(2);
  EXPECT_NEAR(at("PressStamp").y, stampRest.y, 1e-3f) << "and goes back up";
}

// Once the press is in play the canvas shows colour only for a while after each stamp; while its
// part is shut the canvas paints all along.
TEST_F(LaserLevelTest, TheCanvasPaintsInColourForAWhileAfterEachStampOfAPressInPlay) {
  Open(8, 2);
  HoldEmitter();
  const HolstController& holst = *scene().FindObjectOfType<HolstController>();
  Seconds(3.5f);
  EXPECT_FALSE(holst.painting) << "an idle press: clear paint";
  Laser(scene().Find("PressCup")->transform().position() + Vec3{0, 0.6f, 0}, {0, -2.5f, 0});
  Seconds(0.3f);
  EXPECT_TRUE(holst.painting) << "the stamp is coming down";
  Seconds(2.5f);
  EXPECT_TRUE(holst.painting) << "colour stays a while after the stamp";
  Seconds(1.5f);
  EXPECT_FALSE(holst.painting);
  scene().Find("PressSensor")->transform().parent()->gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(holst.painting) << "no press in play";
}

}  // namespace
