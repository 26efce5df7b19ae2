// The layer collision matrix decides which pairs collide and trigger.
#include "PhysicsTestScene.h"

#include <gmock/gmock.h>

namespace physics_test {
namespace {

// The tests rely only on these two layers being different from each other and from the layer a new
// object starts on.
constexpr int kBalls = 8;
constexpr int kMachine = 9;

struct LayerCase {
  bool ignore;
  bool ignoreAfterLanding;  // set once the ball already rests on the floor
  bool fallsThrough;
};

class LayerTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerTest, IgnoredLayersPassThroughEachOther) {
  const LayerCase c = GetParam();
  // The floor's top face lies at y = 0 and its underside at y = -1, since the size is the full
  // extent around the centre.
  engine::GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  floor.layer = kMachine;
  engine::GameObject& ball = Ball("ball", {0, 1, 0});
  ball.layer = kBalls;
  if (c.ignore && !c.ignoreAfterLanding) physics().IgnoreLayerCollision(kBalls, kMachine);
  Steps(50);
  // By now the ball has landed: its 0.8 m drop takes about 0.4 s of the 1 s stepped. Ignoring must
  // therefore also end a contact that already exists. The swapped arguments check that the pair is
  // stored without order.
  if (c.ignore && c.ignoreAfterLanding) physics().IgnoreLayerCollision(kMachine, kBalls);
  Steps(50);
  EXPECT_EQ(physics().GetIgnoreLayerCollision(kBalls, kMachine), c.ignore);
  EXPECT_EQ(physics().GetIgnoreLayerCollision(kMachine, kBalls), c.ignore);
  if (c.fallsThrough) {
    // Even in the late case the ball has 1 s to fall, about 4.9 m from its rest height, well past
    // the floor's underside.
    EXPECT_LT(ball.transform().position().y, -1.0f);
  } else {
    EXPECT_NEAR(ball.transform().position().y, 0.2f, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Matrix, LayerTest,
                         ::testing::Values(LayerCase{false, false, false}, LayerCase{true, false, true},
                                           LayerCase{true, true, true}));

TEST_F(PhysicsTest, IgnoredLayersDoNotTriggerAndCanBeRestored) {
  engine::GameObject& gate = TriggerBox("gate", {0, 0, 0}, {4, 1, 4});
  gate.layer = kMachine;
  Log(gate);
  engine::GameObject& ball = Ball("ball", {0, 0, 0});
  ball.layer = kBalls;
  // Without gravity the ball stays at the gate's centre, so the two overlap during every step.
  Body(ball).SetUseGravity(false);
  physics().IgnoreLayerCollision(kBalls, kMachine);
  Steps(5);
  EXPECT_THAT(events, ::testing::IsEmpty());

  physics().IgnoreLayerCollision(kBalls, kMachine, false);
  Steps(1);
  // Nothing moved, so the enter comes from the restored pair alone; a single step leaves no room
  // for a stay.
  EXPECT_THAT(events, ::testing::ElementsAre("gate.TriggerEnter(ball)"));
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerTakesEffectNextStep) {
  engine::GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  floor.layer = kMachine;
  // The ball keeps its initial layer at first, so the ignored pair does not concern it yet and it
  // rests.
  engine::GameObject& ball = Ball("ball", {0, 0.2f, 0});
  physics().IgnoreLayerCollision(kBalls, kMachine);
  Steps(20);
  ASSERT_NEAR(ball.transform().position().y, 0.2f, 0.01f);
  ball.layer = kBalls;
  Steps(30);
  EXPECT_LT(ball.transform().position().y, -0.5f);
}

// A still machine's colliders are not looked at while nothing they hang from changes; a layer
// change is such a change.
TEST_F(PhysicsTest, AStaticCollidersNewLayerTakesEffectNextStepAfterAStillSpell) {
  engine::GameObject& floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  engine::GameObject& ball = Ball("ball", {0, 0.2f, 0});
  ball.layer = kBalls;
  physics().IgnoreLayerCollision(kBalls, kMachine);
  Steps(60);  // many steps with nothing changed, short of the ball falling asleep
  ASSERT_NEAR(ball.transform().position().y, 0.2f, 0.01f);
  // Here the static side changes while the ball's layer stays as it was.
  floor.layer = kMachine;
  Steps(30);
  EXPECT_LT(ball.transform().position().y, -0.5f);
}

}  // namespace
}  // namespace physics_test
