// The small motion helpers parts of a machine are dressed with: staged wind-ups, queued turns,
// ticks, timed flashes, rotations held against a moving parent, copies where a template stood,
// and the flap that tips towards the side a ball lands on.
#include "engine/anim/Animator.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "game/scene_helpers/AnimOnLeftRight.h"
#include "game/scene_helpers/ComponentCDDisabler.h"
#include "game/scene_helpers/CopyInstantiate.h"
#include "game/scene_helpers/Destroyer.h"
#include "game/scene_helpers/Rotator.h"
#include "game/scene_helpers/RotatorAdditive.h"
#include "game/scene_helpers/RotatorTowards.h"
#include "game/scene_helpers/SaveGlobalRotByAxis.h"
#include "game/scene_helpers/SaveWorldRotation.h"
#include "game/scene_helpers/StepRotator.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Quat;
using engine::Vec3;

// Drives each helper by its public calls or by passing time, then compares the resulting rotation,
// state or hierarchy with a value worked out by hand. Rotations are compared through this
// function, as the angle in degrees between two orientations, because their components can differ
// while the orientation is the same. Most tests set the fields right after adding the component
// and let time run afterwards, since the helpers take their starting state once the world runs.
float AngleBetween(Quat a, Quat b) {
  // The dot product of two unit quaternions is the cosine of half the angle, so 0.7071 gives 90
  // degrees. The absolute value is needed because q and -q are the same rotation, and the cap at 1
  // keeps rounding from making acos return NaN.
  return 2 * std::acos(std::min(1.0f, std::abs(Quat::Dot(a, b)))) * 180.0f / 3.14159265f;
}

class MotionHelpersTest : public testing_support::WorldFixture {
 protected:
  engine::GameObject& Object(const char* name, engine::Transform* parent = nullptr) {
    return scene().CreateObject(name, parent);
  }
};

// With three steps and a multiplier of 2, the first two calls aim for factors 2 and 4. The third
// is the last step: it runs onFullSpeed and brings the factor back to 0.
TEST_F(MotionHelpersTest, AStagedRotatorWindsUpStageByStageAndStopsAfterTheLast) {
  auto& r = Object("wheel").AddComponent<RotatorAdditive>();
  r.steps = 3;
  r.speedIncrMul = 2;
  int full = 0;
  r.onFullSpeed.Subscribe([&] { ++full; });
  Seconds(1);
  EXPECT_EQ(r.mul, 0) << "still until the first call";
  struct Stage {
    float factor;
    int fullSpeedRuns;
  };
  for (const Stage s : {Stage{2, 0}, Stage{4, 0}, Stage{0, 1}}) {
    r.AddSpeed();
    Seconds(1);  // the factor eases at 10 a second: long enough for any stage
    EXPECT_FLOAT_EQ(r.mul, s.factor);
    EXPECT_EQ(full, s.fullSpeedRuns);
  }
}

TEST_F(MotionHelpersTest, ARotatorTurnsBySpeedAlongItsAxesAndResetsToWhereItStarted) {
  auto& o = Object("wheel");
  const Quat start = Quat::AngleAxis(30, {0, 0, 1});
  o.transform().localRotation = start;
  auto& r = o.AddComponent<Rotator>();
  r.dir = {0, 0, 2};
  r.speed = 45;
  Seconds(0.5f);  // 2 × 45 degrees a second for half a second
  // The tolerance of 2 degrees leaves room for one frame more or less, which at 90 degrees a
  // second is 1.5 degrees.
  EXPECT_NEAR(AngleBetween(o.transform().rotation(), start), 45, 2);
  r.ResetRot();
  EXPECT_NEAR(AngleBetween(o.transform().rotation(), start), 0, 0.1f);  // acos near 1 is coarse in float
}

// Two turns of 90 degrees at 180 a second take one second together. At half a second the first is
// done, and after 1.5 seconds the flap rests at 180. Had the second call replaced the first, it
// would have stopped at 90.
TEST_F(MotionHelpersTest, TurnsAskedForFasterThanTheyRunQueueUp) {
  auto& r = Object("flap").AddComponent<RotatorTowards>();
  r.dir = {0, 0, 1};
  r.angle = 90;
  r.speed = 180;
  Frames(1);
  r.RotateTowards();
  r.RotateTowards();
  Seconds(0.5);
  EXPECT_NEAR(AngleBetween(r.transform().localRotation, Quat{}), 90, 1.5f) << "halfway after half a second";
  Seconds(1);
  EXPECT_NEAR(AngleBetween(r.transform().localRotation, Quat::AngleAxis(180, {0, 0, 1})), 0, 0.1f);
}

TEST_F(MotionHelpersTest, AStepRotatorTicksOncePerDelayFromEachEnable) {
  auto& object = Object("hand");
  auto& r = object.AddComponent<StepRotator>();
  r.angle = 30;
  r.delay = 1;
  // Ticks fall at 1 and 2 seconds, giving 2 × 30 = 60 degrees, with half a second of the next wait
  // already spent.
  Seconds(2.5);
  EXPECT_NEAR(AngleBetween(object.transform().localRotation, Quat{}), 60, 1e-2f);
  object.SetActive(false);
  object.SetActive(true);
  // If that half second were kept, 0.5 + 0.9 would pass the delay and the hand would stand at 90.
  Seconds(0.9);
  EXPECT_NEAR(AngleBetween(object.transform().localRotation, Quat{}), 60, 1e-2f) << "the wait starts again";
}

TEST_F(MotionHelpersTest, AnEnableShowsTheObjectForItsLifeTimeOfGameTime) {
  auto& flash = Object("flash");
  auto& d = Object("disabler").AddComponent<ComponentCDDisabler>();
  d.obj = &flash;
  d.lifeTime = 1;
  // The first frame hides the object, which was created active.
  Frames(1);
  EXPECT_FALSE(flash.activeSelf());
  d.Enable();
  Seconds(0.9);
  EXPECT_TRUE(flash.activeSelf());
  Seconds(0.2);
  EXPECT_FALSE(flash.activeSelf());
}

TEST_F(MotionHelpersTest, HeldRotationsIgnoreTheTurningParent) {
  auto& parent = Object("wheel");
  auto& held = Object("label", &parent.transform());
  held.AddComponent<SaveWorldRotation>();
  auto& arm = Object("arm", &parent.transform());
  arm.transform().localRotation = Quat::Euler(0, 20, 0);
  arm.AddComponent<SaveGlobalRotByAxis>().y = true;
  // This frame lets both helpers take the rotations they hold, so it has to come before the parent
  // turns. Without them the arm would follow the parent to 90 degrees about y.
  Frames(1);
  parent.transform().localRotation = Quat::Euler(0, 70, 0);
  Frames(1);
  EXPECT_NEAR(AngleBetween(held.transform().rotation(), Quat{}), 0, 0.1f);
  EXPECT_NEAR(AngleBetween(arm.transform().rotation(), Quat::Euler(0, 20, 0)), 0, 0.1f);
}

// The copy plays itself out: its clip's event removes it, and the template stays for the next.
TEST_F(MotionHelpersTest, ACopyAppearsWhereTheCopierStoodAtTheStartAndGoesWhenItsClipEnds) {
  auto& holder = Object("holder");
  auto& templ = Object("crate");
  auto& fall = templ.AddComponent<engine::Animator>();
  fall.realTime = false;
  fall.entryState = "Fall";
  engine::AnimationClip clip;
  clip.state = "Fall";
  clip.length = 0.5f;
  // The event comes at 0.98 of the half-second clip, about 0.49 seconds in, so the 40 frames below
  // reach it.
  clip.events = {{0.98f, "gone"}};
  fall.clips = {clip};
  templ.AddComponent<Destroyer>().onClipEvent = "gone";
  // Switched off before any frame runs, so that the template's own clip does not play and remove
  // it.
  templ.SetActive(false);
  auto& copier = Object("copier", &holder.transform());
  copier.transform().localPosition = {1, 2, 3};
  auto& c = copier.AddComponent<CopyInstantiate>();
  c.origin = &templ;
  Frames(1);
  // Moved after the start: the copy must still appear at the first place, (1, 2, 3).
  copier.transform().localPosition = {9, 9, 9};
  engine::GameObject* copy = c.Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(copy->transform().parent(), &holder.transform());
  EXPECT_EQ(copy->transform().position(), (Vec3{1, 2, 3}));
  // Counts the copy as well, which is why one fewer child is expected once it has gone.
  const std::size_t before = holder.transform().children().size();
  Frames(40);  // 0.67 s of game time
  EXPECT_EQ(holder.transform().children().size(), before - 1) << "the copy removed itself";
  EXPECT_FALSE(templ.activeSelf());
  EXPECT_NE(c.Copy(), nullptr) << "the template is still there to copy";
}

TEST_F(MotionHelpersTest, AFlapTipsTowardsTheBallsSideAndABallDeadCentreCountsAsRight) {
  auto& flap = Object("flap");
  auto& anims = flap.AddComponent<engine::Animator>();
  auto& tips = flap.AddComponent<AnimOnLeftRight>();
  auto& ball = Object("ball");
  ball.tag = "Ball";
  auto& shape = ball.AddComponent<engine::SphereCollider>();
  auto& stone = Object("stone");
  auto& other = stone.AddComponent<engine::SphereCollider>();
  Frames(1);
  engine::Collision touch;
  struct Case {
    engine::Collider* collider;
    float x;
    bool on;
  };
  // The order of the cases matters. The stone comes after a case that left "On" true, and at x =
  // -0.5 a ball would set it to false, so an unchanged true shows that the stone was ignored.
  for (const Case c : {Case{&shape, -0.5f, false}, Case{&shape, 0, true}, Case{&shape, 0.5f, true},
                       Case{&other, -0.5f, true}}) {  // not a ball: left as it was
    c.collider->transform().SetPosition({c.x, 0, 0});
    touch.collider = c.collider;
    tips.OnCollisionStay(touch);
    EXPECT_EQ(anims.GetBool("On"), c.on) << c.x;
  }
}

}  // namespace
