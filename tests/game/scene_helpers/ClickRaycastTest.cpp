// The tap dispatcher: a tap ray reaches the gold ball it passes through, and only that.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/balls/BallsSpawner.h"
#include "game/bonuses/BallBonus.h"
#include "game/scene_helpers/ClickRaycast.h"
#include "support/LevelSceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {
using engine::Vec3;

// Sends tap rays at gold balls and checks which ball gets collected. The first fixture runs the
// whole level, so a tap also has to carry the ball back into the spawner's pool. The second holds
// a bare world with one dispatcher, where the order of hits and the tags are set up by hand. In
// both, taps start at a negative z and travel along this direction, so a smaller z is nearer to
// the tap.
constexpr Vec3 kAlongDepth{0, 0, 1};  // a tap looks into the machine's plane

class LevelTapTest : public testing_support::LevelSceneFixture {};

TEST_F(LevelTapTest, ATapThroughAGoldBallCollectsItAndATapBesideItDoesNot) {
  StartLevel();
  BallsSpawner& spawner = *BallsSpawner::instance;
  spawner.respawnDelay = 1e9f;
  struct Case {
    float offset;
    bool collected;
  };
  for (const Case c : {Case{0.0f, true}, Case{0.1f, true}, Case{1.0f, false}}) {
    const Vec3 at{0, 6, 0};  // above the machine
    engine::GameObject& ball = spawner.SpawnNewGoldBall(at, {}, BallBonus::GoldType::Gold2P);
    BallBonus& bonus = *ball.GetComponent<BallBonus>();
    const int clicks = bonus.clicks;
    // Counted after the spawn, so that only the tap can change the number, whatever the spawn did
    // to the queue.
    const std::size_t pooled = spawner.goldBallsQueue.size();
    ClickRaycast::instance->OnTap(at + Vec3{c.offset, 0, -20}, kAlongDepth);
    EXPECT_EQ(bonus.clicks - clicks, c.collected ? 1 : 0) << c.offset;
    EXPECT_EQ(ball.activeSelf(), !c.collected) << c.offset;
    EXPECT_EQ(spawner.goldBallsQueue.size(), pooled + (c.collected ? 1 : 0)) << c.offset;
    if (!c.collected) bonus.Click();  // out of the way of the next case
  }
}

class TapOrderTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override { dispatcher = &scene().CreateObject("taps").AddComponent<ClickRaycast>(); }
  engine::GameObject& Sphere(const std::string& name, engine::Transform* parent, Vec3 at, const char* tag) {
    engine::GameObject& object = scene().CreateObject(name, parent);
    object.transform().SetPosition(at);
    object.tag = tag;
    object.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    return object;
  }
  BallBonus& GoldBall(Vec3 at) { return Sphere("gold", nullptr, at, "Ball Bonus").AddComponent<BallBonus>(); }
  bool Tap(float x) { return dispatcher->RaycastBallBonus({x, 0, -10}, kAlongDepth, true); }

  ClickRaycast* dispatcher = nullptr;
};

// Along the ray from z = -10 lie the board at 0, then the balls at 2 and 4. The board is hit first
// but has no ball tag, so it must not stop the tap.
TEST_F(TapOrderTest, TheNearestTaggedHitIsCollectedAndUntaggedThingsAreSeenThrough) {
  auto& board = scene().CreateObject("board");
  board.AddComponent<engine::BoxCollider>().SetSize({2, 2, 0.1f});
  BallBonus& near = GoldBall({0, 0, 2});
  BallBonus& far = GoldBall({0, 0, 4});
  EXPECT_TRUE(Tap(0));
  EXPECT_EQ(near.clicks, 1);
  EXPECT_EQ(far.clicks, 0);
  EXPECT_TRUE(Tap(0));  // the near one has left play
  EXPECT_EQ(far.clicks, 1);
  EXPECT_FALSE(Tap(0));  // only the board is left
}

// The bonus sits on the root while the tagged collider is its grandchild, so the dispatcher has to
// climb from the hit object to find it.
TEST_F(TapOrderTest, ABallsSmallTapShapeCollectsTheBallTwoLevelsUp) {
  auto& ball = scene().CreateObject("ball");
  BallBonus& bonus = ball.AddComponent<BallBonus>();
  auto& body = scene().CreateObject("body", &ball.transform());
  Sphere("tapShape", &body.transform(), {3, 0, 0}, "Ball Bonus Butt");
  EXPECT_TRUE(Tap(3));
  EXPECT_EQ(bonus.clicks, 1);
  EXPECT_FALSE(ball.activeSelf());
}

}  // namespace
