// Trigger events: order, both sides, and a ball leaving the world from inside its own event.
#include "PhysicsTestScene.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The ball's own script: back to the pool on touching the collector.
class ReturnToPool : public engine::Behaviour<ReturnToPool> {
 public:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.gameObject().name() == "collector") gameObject().SetActive(false);
  }
};

class Thrower : public engine::Behaviour<Thrower> {
 public:
  void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("payout table missing"); }
};

TEST_F(PhysicsTest, BallFallingThroughATriggerEntersStaysAndExits) {
  engine::GameObject& gate = TriggerBox("gate", {0, 5, 0}, {2, 1, 2});
  engine::GameObject& ball = Ball("ball", {0, 8, 0});
  Log(gate);
  Log(ball);
  Steps(100);
  // Both sides hear each event, the collider made first (the gate) first.
  ASSERT_GE(events.size(), 6u) << ::testing::PrintToString(events);
  EXPECT_THAT(std::vector(events.begin(), events.begin() + 2),
              ElementsAre("gate.TriggerEnter(ball)", "ball.TriggerEnter(gate)"));
  EXPECT_THAT(std::vector(events.end() - 2, events.end()),
              ElementsAre("gate.TriggerExit(ball)", "ball.TriggerExit(gate)"));
  EXPECT_THAT(std::vector(events.begin() + 2, events.end() - 2), ::testing::Each(HasSubstr("TriggerStay")));
  // Falling at about 7.5 m/s through 1.4 m of gate (radius included): some ten steps inside.
  EXPECT_NEAR(static_cast<double>(events.size() - 4) / 2, 10, 2);
}

TEST_F(PhysicsTest, BallDeactivatedInItsTriggerEnterGetsNothingMoreAndIsReusedCleanly) {
  engine::GameObject& collector = TriggerBox("collector", {0, 0, 0}, {4, 1, 4});
  engine::GameObject& ball = Ball("ball", {0, 3, 0});
  Log(collector);
  Log(ball);
  ball.AddComponent<ReturnToPool>();
  Steps(60);
  ASSERT_FALSE(ball.activeSelf());
  // The collector hears of the ball even though the ball left during its own callback, then
  // hears that it left; the ball hears nothing after its Enter.
  EXPECT_THAT(events, ElementsAre("collector.TriggerEnter(ball)", "ball.TriggerEnter(collector)",
                                  "collector.TriggerExit(ball)"));

  events.clear();
  ball.transform().SetPosition({0, 3, 0});
  ball.SetActive(true);
  Steps(60);
  EXPECT_FALSE(ball.activeSelf());
  EXPECT_THAT(events, ElementsAre("collector.TriggerEnter(ball)", "ball.TriggerEnter(collector)",
                                  "collector.TriggerExit(ball)"));
}

TEST_F(PhysicsTest, ABallGoneInOneEventTakesNoPartInTheRestOfThatStep) {
  // Two overlapping gates; the ball reaches both in the same step and leaves on the first.
  engine::GameObject& collector = TriggerBox("collector", {0, 0, 0}, {4, 1, 4});
  engine::GameObject& other = TriggerBox("other", {0, 0, 0}, {3, 1, 3});
  engine::GameObject& ball = Ball("ball", {0, 3, 0});
  Log(collector);
  Log(other);
  ball.AddComponent<ReturnToPool>();
  Steps(60);
  EXPECT_THAT(events, ElementsAre("collector.TriggerEnter(ball)", "collector.TriggerExit(ball)"));
}

TEST_F(PhysicsTest, ABallReusedWhereItWasArrivesAnew) {
  // A pooled ball brought back inside the trigger it was in is a new arrival, not a stay.
  engine::GameObject& gate = TriggerBox("gate", {0, 0, 0}, {4, 1, 4});
  engine::GameObject& ball = Ball("ball", {0, 0, 0});
  Body(ball).SetUseGravity(false);
  Log(gate);
  Steps(2);
  events.clear();
  ball.SetActive(false);
  ball.SetActive(true);
  Steps(2);
  EXPECT_THAT(events, ElementsAre("gate.TriggerExit(ball)", "gate.TriggerEnter(ball)", "gate.TriggerStay(ball)"));
}

TEST_F(PhysicsTest, ADestroyedBallLeavesNoExitBehind) {
  engine::GameObject& gate = TriggerBox("gate", {0, 0, 0}, {4, 1, 4});
  engine::GameObject& ball = Ball("ball", {0, 0, 0});
  Body(ball).SetUseGravity(false);
  Log(gate);
  Steps(3);
  ASSERT_THAT(events, ::testing::Contains("gate.TriggerEnter(ball)"));
  events.clear();
  engine::Destroy(ball);
  Steps(3);
  EXPECT_THAT(events, ::testing::Each(::testing::Not(HasSubstr("Exit"))));
}

TEST_F(PhysicsTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  engine::GameObject& gate = TriggerBox("gate", {0, 0, 0}, {4, 1, 4});
  engine::GameObject& ball = Ball("ball", {0, 0, 0});
  Body(ball).SetUseGravity(false);
  gate.AddComponent<Thrower>();
  Log(gate);
  Log(ball);
  Steps(1);
  EXPECT_THAT(events, ElementsAre("gate.TriggerEnter(ball)", "ball.TriggerEnter(gate)"));
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_THAT(logLines[0], HasSubstr("gate/"));
  EXPECT_THAT(logLines[0], HasSubstr("Thrower.OnTriggerEnter: payout table missing"));
}

TEST_F(PhysicsTest, ATriggerOnABallRidesWithItAndSensesStaticThings) {
  engine::GameObject& post = Box("post", {1.0f, 5, 0}, {0.2f, 0.2f, 0.2f});
  engine::GameObject& ball = Ball("ball", {0, 8, 0});
  auto& sensor = ball.AddComponent<engine::SphereCollider>();
  sensor.SetRadius(1.2f);
  sensor.SetTrigger(true);
  Log(ball);
  Steps(100);
  // The post passes within the sensor's reach but never touches the ball itself.
  EXPECT_THAT(Collapsed(events), ElementsAre("ball.TriggerEnter(post)", "ball.TriggerStay(post)", "ball.TriggerExit(post)"));
  EXPECT_EQ(sensor.attachedRigidbody(), &Body(ball));
  EXPECT_EQ(post.GetComponent<engine::Collider>()->attachedRigidbody(), nullptr);
  EXPECT_LT(ball.transform().position().y, -5.0f);
}

TEST_F(PhysicsTest, StaticThingsDoNotTriggerEachOther) {
  engine::GameObject& gate = TriggerBox("gate", {0, 0, 0}, {4, 4, 4});
  Log(gate);
  Box("ramp", {0, 0, 0}, {1, 0.1f, 1});
  TriggerBox("sensor", {0, 0, 0}, {1, 1, 1});
  Steps(5);
  EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace physics_test
