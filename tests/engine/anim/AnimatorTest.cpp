/*
 * Checks the animator as a state machine with a clock: triggers and changed bools enter states,
 * and normalized time measures how far the current one has run. Each test builds a bare animator,
 * sets its public tables (clip lengths, clips, bool states) directly and steps frames of known
 * length. States need no clip to be entered or timed.
 */
#include "engine/anim/Animator.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnimatorTest : public testing_support::WorldFixture {
 protected:
  engine::Animator& Make() { return scene().CreateObject("anim").AddComponent<engine::Animator>(); }
};

TEST_F(AnimatorTest, ATriggeredClipRunsOnRealTimeEvenWhenTheGameIsFrozen) {
  engine::Animator& anim = Make();
  engine::Time::SetTimeScale(0);
  anim.SetTrigger("hide");
  EXPECT_EQ(anim.currentState(), "hide");
  EXPECT_FLOAT_EQ(anim.GetCurrentStateNormalizedTime(), 0);
  // Frame lengths are in microseconds: 6 x 0.02 s = 0.12 s, and 0.48 of the way means a state
  // without a listed length lasts 0.25 s. Seven more frames make 0.26 s, past the end.
  Frames(6, 20'000);
  EXPECT_NEAR(anim.GetCurrentStateNormalizedTime(), 0.48f, 1e-4f);
  Frames(7, 20'000);
  EXPECT_GE(anim.GetCurrentStateNormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, ClipLengthsByStateAndAGameTimeClock) {
  engine::Animator& anim = Make();
  anim.clipLengths = {{"Open", 1.0f}, {"instant", 0.0f}};
  anim.realTime = false;
  anim.SetTrigger("Open");
  engine::Time::SetTimeScale(0.5f);
  Frames(10, 20'000);  // 0.2 s of real time, 0.1 s of game time
  // 0.1 s of game time over the 1 s listed for "Open"; on real time it would read 0.2.
  EXPECT_NEAR(anim.GetCurrentStateNormalizedTime(), 0.1f, 1e-4f);
  anim.SetTrigger("instant");
  // A zero length reads as finished at once, before a frame has run.
  EXPECT_FLOAT_EQ(anim.GetCurrentStateNormalizedTime(), 1.0f);
}

// A state looks its clip up once: a clip added while the state plays (the list growing) is
// still found, and a state entered again finds its own clip anew.
TEST_F(AnimatorTest, AClipAddedWhileItsStatePlaysIsFoundAndEachStatePlaysItsOwn) {
  engine::Animator& anim = Make();
  // Builds a 0.1 s clip that scales linearly from 1 to the given size, so the final scale tells
  // which clip played.
  auto grow = [](const char* state, engine::Vec3 to) {
    engine::AnimationClip clip;
    clip.state = state;
    clip.length = 0.1f;
    clip.tweens.push_back({.property = engine::Tween::Property::Scale, .from = {1, 1, 1}, .to = to,
                           .ease = engine::Tween::Ease::Linear, .target = {}});
    return clip;
  };
  anim.clips.push_back(grow("small", {0.5f, 0.5f, 0.5f}));
  anim.SetTrigger("big");  // no clip yet: nothing moves
  Frames(2);
  EXPECT_EQ(anim.transform().localScale.value(), (engine::Vec3{1, 1, 1}));
  // These scale to 3, a size no assertion expects, so taking the wrong entry would show.
  for (int i = 0; i < 8; ++i) anim.clips.push_back(grow("other", {3, 3, 3}));  // the list moves in memory
  anim.clips.push_back(grow("big", {2, 2, 2}));
  Frames(10);
  EXPECT_EQ(anim.transform().localScale.value(), (engine::Vec3{2, 2, 2}));
  anim.SetTrigger("small");
  Frames(10);
  EXPECT_EQ(anim.transform().localScale.value(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
}

// A bool set every physics step must not restart its clip each time: only a change enters.
TEST_F(AnimatorTest, ABoolEntersItsStateOnlyWhenItChanges) {
  engine::Animator& anim = Make();
  // The entry reads: bool name, state entered on true, state entered on false.
  anim.boolStates = {{"On", "Right", "Left"}};
  anim.SetBool("On", false);
  EXPECT_EQ(anim.currentState(), "Idle") << "a bool never set already reads false";
  anim.SetBool("On", true);
  EXPECT_EQ(anim.currentState(), "Right");
  // Moves the clip off 0, so that a restart by the repeated SetBool would be noticed.
  Frames(3, 20'000);
  const float into = anim.GetCurrentStateNormalizedTime();
  anim.SetBool("On", true);
  EXPECT_FLOAT_EQ(anim.GetCurrentStateNormalizedTime(), into) << "the same value again changes nothing";
  anim.SetBool("On", false);
  EXPECT_EQ(anim.currentState(), "Left");
  // "Other" has no entry in boolStates, so setting it leaves the state alone.
  anim.SetBool("Other", true);
  EXPECT_EQ(anim.currentState(), "Left");
}

TEST_F(AnimatorTest, ParametersAndTheRecentTriggers) {
  engine::Animator& anim = Make();
  anim.SetBool("open", true);
  anim.SetFloat("NormalTime", 0.25f);
  anim.SetFloat("NormalTime", 0.75f);
  EXPECT_TRUE(anim.GetBool("open"));
  EXPECT_FALSE(anim.GetBool("missing"));
  EXPECT_FLOAT_EQ(anim.GetFloat("NormalTime"), 0.75f);
  // More triggers than the history holds: the count covers all 20, while the list keeps the
  // newest, oldest first. From t4 to t19 that is 16 names.
  for (int i = 0; i < 20; ++i) anim.SetTrigger("t" + std::to_string(i));
  EXPECT_EQ(anim.triggerCount(), 20);
  const auto recent = anim.RecentTriggers();
  ASSERT_EQ(recent.size(), engine::Animator::kTriggerHistory);
  EXPECT_EQ(recent.front(), "t4");
  EXPECT_EQ(recent.back(), "t19");
}

}  // namespace
