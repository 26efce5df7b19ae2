// A figure made of several objects: one clip turns and moves named parts under the animator,
// announces its moments as it passes them, and can be entered part-way.
#include "engine/anim/Animator.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using engine::Tween;

class FigureClipTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    auto& figure = scene().CreateObject("figure");
    auto& body = scene().CreateObject("Body", &figure.transform());
    arm = &scene().CreateObject("Arm", &body.transform()).transform();
    anim = &figure.AddComponent<engine::Animator>();
    anim->realTime = false;
    engine::AnimationClip swing{"Throw", 1.0f, false, {}, {}};
    swing.tweens.push_back({Tween::Property::Rotation, {0, 0, 0}, {0, 0, 90}, 1, 1, Tween::Ease::Linear, "Body/Arm"});
    swing.tweens.push_back({Tween::Property::Position, {0, 0, 0}, {0, 2, 0}, 1, 1, Tween::Ease::Linear, "Body"});
    swing.events = {{0.5f, "release"}, {1.0f, "done"}};
    engine::AnimationClip walk{"Walk", 0.5f, true, {}, {}};
    walk.events = {{0.0f, "step"}};
    anim->clips = {swing, walk};
    anim->onEvent.Subscribe([this](const std::string& name) { heard.push_back(name); });
    body_ = &body.transform();
  }
  engine::Animator* anim = nullptr;
  engine::Transform* arm = nullptr;
  engine::Transform* body_ = nullptr;
  std::vector<std::string> heard;
};

TEST_F(FigureClipTest, AClipTurnsAndMovesNamedPartsAndAnnouncesEachMomentOnce) {
  anim->SetTrigger("Throw");
  Frames(15, 20'000);  // 0.3 s
  EXPECT_TRUE(heard.empty());
  const engine::Vec3 tip = arm->localRotation * engine::Vec3{1, 0, 0};
  EXPECT_NEAR(tip.y, std::sin(27.0f * 3.14159265f / 180), 0.03f);  // a third of the way to 90 degrees
  EXPECT_NEAR(body_->localPosition.value().y, 0.6f, 0.05f);
  Frames(15, 20'000);  // past the middle
  EXPECT_EQ(heard, std::vector<std::string>{"release"});
  Frames(50, 20'000);  // well past the end: "done" once, the pose held
  EXPECT_EQ(heard, (std::vector<std::string>{"release", "done"}));
  EXPECT_NEAR(body_->localPosition.value().y, 2.0f, 1e-4f);
}

TEST_F(FigureClipTest, EnteringPartWaySkipsTheEarlierMomentsAndALoopAnnouncesEveryRound) {
  anim->Play("Throw", 1.0f);  // straight to the end pose
  Frames(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_NEAR(body_->localPosition.value().y, 2.0f, 1e-4f);
  anim->Play("Throw", 0.4f);
  Frames(10, 20'000);  // 0.4 -> 0.6
  EXPECT_EQ(heard, std::vector<std::string>{"release"});
  heard.clear();
  anim->SetTrigger("Walk");
  Frames(1, 10'000);
  Frames(60, 20'000);  // 1.2 s of a 0.5 s loop: its start and two more rounds
  EXPECT_EQ(heard, (std::vector<std::string>{"step", "step", "step"}));
}

}  // namespace
