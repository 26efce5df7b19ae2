// Helpers that move props on their own or keep them turned to something: the shuttle's loop, the
// kinematic paddle, the joint a ball pushes from below, animations restarted part-way, fired at
// random or switched on late, marks that face the camera or a target, and a popup kept on screen.
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/levels/PlayAnimFromNormalizedTime.h"
#include "game/scene_helpers/AnimJoint.h"
#include "game/scene_helpers/AnimatorNormilizedTimeAtStart.h"
#include "game/scene_helpers/AutoMover.h"
#include "game/scene_helpers/ClampUI.h"
#include "game/scene_helpers/DelayedComponentEnable.h"
#include "game/scene_helpers/LookAtOneAxis.h"
#include "game/scene_helpers/LookRotation.h"
#include "game/scene_helpers/LoockAtCamera.h"
#include "game/scene_helpers/PlayAnimInRandomDelay.h"
#include "game/scene_helpers/RotatorKinematic.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
using engine::Quat;
using engine::Vec3;

// Lets each helper run for a chosen number of frames or seconds and compares where its object
// stands, faces or is in its animation with values worked out by hand. Several tests switch an
// object off and on again, because these helpers start their wait, clip position or placement
// afresh on activation, while one of them must act just once. Triggers are called directly,
// without simulated contacts. Directions are compared by component through this function, which
// names the case in a failure.
void ExpectNear(Vec3 got, Vec3 want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

class MoversAndLookersTest : public testing_support::WorldFixture {
 protected:
  // The popup test changes the static screen size, which would otherwise carry over into the next
  // test.
  ~MoversAndLookersTest() override { engine::Screen::Driver::Reset(); }
  engine::GameObject& Object(const char* name, engine::Transform* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
  engine::Collider& Ball(Vec3 at, const char* tag = "Ball") {
    auto& ball = Object("ball");
    ball.tag = tag;
    ball.transform().localPosition = at;
    return ball.AddComponent<engine::SphereCollider>();
  }
};

TEST_F(MoversAndLookersTest, TheShuttleWaitsGoesOutRestsComesBackAndLoopsFromEachActivation) {
  auto& object = Object("shuttle");
  // Away from both ends, so that x = 0 during the delay shows the mover placing the object at bPos
  // before it first sets off.
  object.transform().localPosition = {5, 5, 5};
  auto& mover = object.AddComponent<AutoMover>();
  mover.bPos = {0, 0, 0};
  mover.fPos = {2, 0, 0};
  mover.startDelay = 0.5f;
  mover.fTravellTime = mover.bTravellTime = 1;
  mover.fStayTime = mover.bStayTime = 0.5f;
  mover.fTravellCurve = mover.bTravellCurve = EasingCurve::Linear();
  struct At {
    double seconds;  // since the start
    float x;
    AutoMover::Leg leg;
  };
  // The legs change at 0.5, 1.5, 2, 3 and 3.5 seconds, and each sample lies in the middle of one.
  // The sample at 4.0 is halfway forth again, so the start delay is not part of the loop.
  const std::vector<At> loop = {{0.25, 0, AutoMover::Leg::Delay},    {1.0, 1, AutoMover::Leg::Forth},
                                {1.75, 2, AutoMover::Leg::StayForth}, {2.5, 1, AutoMover::Leg::Back},
                                {3.25, 0, AutoMover::Leg::StayBack},  {4.0, 1, AutoMover::Leg::Forth}};
  double played = 0;
  for (const At& at : loop) {
    // The times are counted from the start, so only the difference from the last sample is played.
    Seconds(at.seconds - played);
    played = at.seconds;
    EXPECT_NEAR(object.transform().localPosition.value().x, at.x, 0.05f) << at.seconds << " s";
    EXPECT_EQ(mover.leg(), at.leg) << at.seconds << " s";
  }
  object.SetActive(false);
  object.SetActive(true);
  Seconds(0.25);
  EXPECT_EQ(mover.leg(), AutoMover::Leg::Delay) << "shown again, it waits its delay afresh";
}

TEST_F(MoversAndLookersTest, AnOvershootingCurveStillEndsTheMoveBetweenItsTwoPlaces) {
  auto& mover = Object("shuttle").AddComponent<AutoMover>();
  mover.fPos = {1, 0, 0};
  mover.fTravellTime = 1;
  // A long stay keeps the shuttle from turning back within the 90 frames, so the last check finds
  // it at fPos.
  mover.fStayTime = 10;
  mover.fTravellCurve = EasingCurve::Overshoot();
  float furthest = 0;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    furthest = std::max(furthest, mover.transform().localPosition.value().x);
  }
  // The curve goes past 1 on its way, so without the limit on the blend x would exceed 1 here.
  EXPECT_LE(furthest, 1.0f + 1e-5f) << "the blend is held to 0 ... 1";
  EXPECT_NEAR(mover.transform().localPosition.value().x, 1, 1e-4f);
}

TEST_F(MoversAndLookersTest, AKinematicPaddleTurnsByItsRateEveryStep) {
  auto& paddle = Object("paddle");
  paddle.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
  auto& body = paddle.AddComponent<engine::Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  paddle.AddComponent<RotatorKinematic>().rot = {0, 0, 90};
  // At 90 degrees a second the paddle's x axis ends on the y axis. The tolerance of 0.05 allows
  // just under 3 degrees of difference in steps.
  Seconds(1);
  const Vec3 right = paddle.transform().rotation() * Vec3{1, 0, 0};
  ExpectNear(right, {0, 1, 0}, 0.05f, "a quarter turn about z in a second");
}

TEST_F(MoversAndLookersTest, AJointOpensForABallBelowOnceAndFallsBackAStepAfterTheLastTouch) {
  auto& joint = Object("joint");
  auto& anims = joint.AddComponent<engine::Animator>();
  auto& j = joint.AddComponent<AnimJoint>();
  Frames(1);
  EXPECT_FALSE(anims.GetBool("On"));
  // Below the joint's own height of 0, which is the side that opens it.
  engine::Collider& below = Ball({0, -0.3f, 0});
  for (int i = 0; i < 3; ++i) {
    j.OnTriggerStay(below);
    Frames(1);
    EXPECT_TRUE(anims.GetBool("On")) << "held open while the ball pushes";
  }
  EXPECT_EQ(anims.triggerCount(), 1) << "\"OnT\" fires once as it opens";
  EXPECT_TRUE(anims.IsInState("OnT"));
  // No exit call is made: the joint closes because the touches have stopped coming.
  Frames(2);
  EXPECT_FALSE(anims.GetBool("On")) << "no touch for more than a physics step";
  // Opens the joint again with no frame in between, so the shut state checked next comes from the
  // ball on top and not from a lapse of time. That ball carries the other tag, which counts as a
  // ball as well.
  j.OnTriggerStay(below);
  engine::Collider& above = Ball({0, 0.3f, 0}, "Ball Bonus");
  j.OnTriggerStay(above);
  EXPECT_FALSE(anims.GetBool("On")) << "a ball on top shuts it";
  // It lies below like the first ball, so only its tag can keep the joint shut.
  engine::Collider& brick = Ball({0, -0.3f, 0}, "Brick");
  j.OnTriggerStay(brick);
  EXPECT_FALSE(anims.GetBool("On")) << "only balls move it";
}

TEST_F(MoversAndLookersTest, BothRestartsPutTheAnimationAtTheirNormalisedTimeOnEveryActivation) {
  // The second parameter carries just the type to test and is never read, which is why the callers
  // pass a typed null pointer.
  auto expectRestartAt = [this]<typename Restart>(engine::GameObject& object, Restart*) {
    // While the object is inactive, adding the components does not wake them, so the time of 0.4
    // is in place before the first activation uses it.
    object.SetActive(false);  // set up as a scene builder does, before it wakes
    auto& anims = object.AddComponent<engine::Animator>();
    anims.realTime = false;
    anims.defaultClipLength = 2;
    object.AddComponent<Restart>().time = 0.4f;
    object.SetActive(true);
    Frames(1);
    EXPECT_NEAR(anims.GetCurrentStateNormalizedTime(), 0.4f, 0.02f) << object.name();
    // Leaves the idle state, so the next activation has to bring back the state as well as the
    // time.
    anims.SetTrigger("Swing");
    object.SetActive(false);
    object.SetActive(true);
    // Checked with no frame in between: the restart happens within SetActive itself. The tolerance
    // can therefore be tighter than above, where a frame of the two-second clip had already
    // played.
    EXPECT_TRUE(anims.IsInState("Idle")) << object.name();
    EXPECT_NEAR(anims.GetCurrentStateNormalizedTime(), 0.4f, 1e-3f) << object.name() << ": each activation restarts";
  };
  expectRestartAt(Object("lamp"), static_cast<AnimatorNormilizedTimeAtStart*>(nullptr));
  expectRestartAt(Object("wave"), static_cast<PlayAnimFromNormalizedTime*>(nullptr));
}

TEST_F(MoversAndLookersTest, RandomFiringWaitsItsStartThenEachDelayInRealTime) {
  auto& lamp = Object("lamp");
  auto& anims = lamp.AddComponent<engine::Animator>();
  auto& random = lamp.AddComponent<PlayAnimInRandomDelay>();
  random.key = "Blink";
  random.startDelay = 1;
  random.delay = 2;
  engine::Time::SetTimeScale(0);  // the game frozen: lamps go on blinking
  Seconds(0.9);
  EXPECT_EQ(random.fired(), 0);
  // The total is now 9.1 seconds, just past the fifth firing at 1 + 4 × 2 = 9.
  Seconds(8.2);  // fires at 1, 3, 5, 7 and 9 s
  EXPECT_EQ(random.fired(), 5);
  EXPECT_TRUE(anims.IsInState("Blink"));
}

TEST_F(MoversAndLookersTest, ALateAnimationWaitsAfreshWhenShownAgainAndActsOnlyOnce) {
  auto& object = Object("button");
  auto& anims = object.AddComponent<engine::Animator>();
  anims.SetEnabled(false);
  auto& delayed = object.AddComponent<DelayedComponentEnable>();
  delayed.seconds = 1;
  delayed.animator = &anims;
  Seconds(0.6);
  object.SetActive(false);
  object.SetActive(true);
  // Both stretches add up to 1.2 seconds, more than the wait, so an animator still off shows that
  // the first 0.6 was dropped. The 0.5 that follows brings the new wait to 1.1.
  Seconds(0.6);
  EXPECT_FALSE(anims.enabled()) << "the wait began again";
  Seconds(0.5);
  EXPECT_TRUE(anims.enabled());
  // Switched off by hand after the helper has acted. Another activation followed by twice the wait
  // must leave it so.
  anims.SetEnabled(false);
  object.SetActive(false);
  object.SetActive(true);
  Seconds(2);
  EXPECT_FALSE(anims.enabled()) << "done once, never again";
}

// Camera and mark both stand at the origin, where no direction leads from one to the other. The
// mark has to take the camera's rotation, and it must do so again after the camera turns.
TEST_F(MoversAndLookersTest, AMarkTurnsWithTheMainCameraAndFollowsWhicheverIsDrawn) {
  auto& cameraObject = Object("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<engine::Camera>();
  cameraObject.transform().localRotation = Quat::Euler(20, 35, 0);
  auto& mark = Object("mark");
  mark.AddComponent<LoockAtCamera>();
  Frames(1);
  const Quat view = cameraObject.transform().rotation();
  ExpectNear(mark.transform().forward(), view * Vec3{0, 0, 1}, 1e-3f, "faces along the view");
  ExpectNear(mark.transform().up(), view * Vec3{0, 1, 0}, 1e-3f, "the camera's up is its up");
  cameraObject.transform().localRotation = Quat::Euler(-10, -60, 0);
  Frames(1);
  ExpectNear(mark.transform().forward(), cameraObject.transform().forward(), 1e-3f, "after a sway");
}

TEST_F(MoversAndLookersTest, LookingAtATargetTurnsAboutTheChosenAxesOnly) {
  auto& target = Object("target");
  target.transform().localPosition = {3, 2, -4};
  struct Mode {
    const char* name;
    bool customAxis, newSystem;
    Vec3 forward;
  };
  // The direction to the target without its height: (3, 0, -4) has length 5, so this is (0.6, 0,
  // -0.8).
  const Vec3 level = Vec3{3, 0, -4}.Normalized();
  // The plain mode drops x from the direction (3, 2, -4), while the other two drop y and so share
  // one expected forward.
  const Mode modes[] = {{"plain: about x", false, false, Vec3{0, 2, -4}.Normalized()},
                        {"custom: about the vertical", true, false, level},
                        {"new system: the target's right as up", false, true, level}};
  for (const Mode& m : modes) {
    // A new looker for each mode, so that no rotation is left over from the one before.
    auto& looker = Object("looker");
    auto& look = looker.AddComponent<LookAtOneAxis>();
    look.lookTarget = &target.transform();
    look.customAxis = m.customAxis;
    look.newSystem = m.newSystem;
    look.axises = {1, 0, 1};
    Frames(1);
    ExpectNear(looker.transform().forward(), m.forward, 1e-3f, m.name);
  }
  target.transform().localRotation = Quat::AngleAxis(90, {0, 0, 1});  // its right now points up
  auto& looker = Object("looker");
  auto& look = looker.AddComponent<LookAtOneAxis>();
  look.lookTarget = &target.transform();
  look.newSystem = true;
  Frames(1);
  ExpectNear(looker.transform().up(), {0, 1, 0}, 1e-3f, "up follows the target's right");
}

TEST_F(MoversAndLookersTest, APopupPastTheEdgeIsMovedJustInsideAndReplacedEachTimeItShows) {
  engine::Screen::Driver::SetSize(540, 960, 1);
  auto& canvasObject = Object("Canvas");
  auto& canvas = canvasObject.AddComponent<engine::Canvas>();
  auto& popup = Object("Popup", &canvasObject.transform());
  auto& rect = popup.AddComponent<engine::RectTransform>();
  rect.sizeDelta = {400, 200};
  auto& clamp = popup.AddComponent<ClampUI>();
  std::vector<engine::UiNode> nodes;
  // The first layout gives the clamp a current rectangle to measure, and the second, after the
  // frame, carries its shift into the screenRect that the checks read.
  auto frame = [&] {
    nodes.clear();
    engine::ui::LayOut(canvas, nodes);
    Frames(1);
    nodes.clear();
    engine::ui::LayOut(canvas, nodes);
  };
  struct Case {
    float x;      // canvas units from the middle
    float shift;  // canvas units the clamp adds
  };
  // The canvas is 1080 units wide at half scale: a 400-wide popup fits between -340 and 340.
  for (const Case c : {Case{450, -110}, Case{-500, 160}, Case{100, 0}}) {
    rect.anchoredPosition = {c.x, 0};
    // Shown afresh for each case, since the clamp works out its shift when the popup appears.
    popup.SetActive(false);
    popup.SetActive(true);
    frame();
    EXPECT_NEAR(clamp.shift(), c.shift, 0.5f) << c.x;
    EXPECT_GE(rect.screenRect().x, -0.5f) << c.x;
    EXPECT_LE(rect.screenRect().xMax(), 540.5f) << c.x;
  }
}

TEST_F(MoversAndLookersTest, ALookRotationHasTheAskedForwardAndAnUpFreeOfItWhenBothLineUp) {
  // Forward and up are parallel, so their cross product is zero and gives no sideways axis. The up
  // that comes out cannot be the one asked for, and is checked just for standing at a right angle
  // to it.
  const Quat q = LookRotation({0, 1, 0}, {0, 1, 0});  // straight up, asked with up as up
  ExpectNear(q * Vec3{0, 0, 1}, {0, 1, 0}, 1e-4f, "forward");
  EXPECT_NEAR(Vec3::Dot(q * Vec3{0, 1, 0}, {0, 1, 0}), 0, 1e-4f);
}

}  // namespace
