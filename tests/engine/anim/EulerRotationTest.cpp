// The rotation a rotation tween writes, kept from frame to frame where its angles stay put: the
// same bits as Quat::Euler for every sequence of angles (one axis turning, all three, angles
// coming back, -0 against +0), and an animator writes it again after other code turned the part.
#include "engine/anim/Animator.h"
#include "engine/anim/EulerRotation.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {
using engine::Quat;
using engine::Vec3;

bool SameBits(Quat a, Quat b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(EulerRotationTest, EverySequenceOfAnglesGivesEulersOwnBits) {
  const std::vector<std::vector<Vec3>> sequences = {
      {{0, 0, -90}, {0, 0, -80.5f}, {0, 0, 12}, {0, 0, -90}, {0, 0, -90}},  // an arm's swing and back
      {{10, 20, 30}, {10, 20, 31}, {11, 20, 31}, {11, 21, 31}, {10, 20, 30}},
      {{0, 0, 0}, {-0.0f, 0, 0}, {0, -0.0f, -0.0f}, {0, 0, 0}},  // the same angles, other bits
      {{0, 0, 45}, {0, 45, 45}, {45, 45, 45}, {45, 45, 45}},
  };
  for (const auto& angles : sequences) {
    engine::EulerRotation rotation;
    for (const Vec3& a : angles) {
      EXPECT_TRUE(SameBits(rotation.Of(a), Quat::Euler(a.x, a.y, a.z))) << a.x << " " << a.y << " " << a.z;
    }
  }
}

class TweenWriteBackTest : public testing_support::WorldFixture {};

TEST_F(TweenWriteBackTest, AnAngleTheTweenHadBeforeIsWrittenAgainOverAnotherTurn) {
  auto& figure = scene().CreateObject("figure");
  engine::Transform& arm = scene().CreateObject("Arm", &figure.transform()).transform();
  auto& anim = figure.AddComponent<engine::Animator>();
  anim.realTime = false;
  engine::AnimationClip hold{"Hold", 1.0f, true, {}, {}};
  hold.tweens.push_back({engine::Tween::Property::Rotation, {0, 0, 30}, {0, 0, 30}, 1, 1, engine::Tween::Ease::Linear,
                         "Arm"});
  anim.clips = {hold};
  anim.SetTrigger("Hold");
  Frames(2);
  const Quat held = Quat::Euler(0, 0, 30);
  EXPECT_TRUE(SameBits(arm.localRotation, held));
  arm.localRotation = Quat::Euler(0, 0, 75);  // a script turns the arm between two frames
  Frames(1);
  EXPECT_TRUE(SameBits(arm.localRotation, held));
}

}  // namespace
