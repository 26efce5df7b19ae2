/*
 * Drives the clips from PopupShowAndHide on a small popup: an animator and an image on one object,
 * a text on its child. The tests fire triggers, let time pass and read back alpha, scale and
 * normalized time, so the animator is judged by what it writes to the objects. The last test needs
 * no world and checks the easing curves at their ends.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class AnimationClipTest : public testing_support::WorldFixture {
 protected:
  AnimationClipTest() {
    // The members below are built before this body runs, on an active object. Switching it off
    // while the clips and entry state are filled in makes the last SetActive a real opening, which
    // enters "show".
    popup.SetActive(false);
    animator.clips = engine::AnimationClip::PopupShowAndHide(0.5f);
    animator.entryState = "show";
    scene().CreateObject("label", &popup.transform()).AddComponent<engine::Text>();
    popup.SetActive(true);
  }
  engine::GameObject& popup = scene().CreateObject("popup");
  engine::Animator& animator = popup.AddComponent<engine::Animator>();
  engine::Image& image = popup.AddComponent<engine::Image>();
};

TEST_F(AnimationClipTest, ShowGrowsAndFadesInThenHideShrinksAndFadesOutOnRealTime) {
  Frames(1);
  EXPECT_LT(image.color.a, 0.2f);
  EXPECT_LT(popup.transform().localScale.value().x, 0.9f);
  engine::Time::SetTimeScale(0);  // popups animate while the game is frozen
  // Longer than the 0.5 s clip, so the show has reached its end pose.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(image.color.a, 1);
  EXPECT_FLOAT_EQ(popup.transform().localScale.value().x, 1);
  animator.SetTrigger("hide");
  // Half of the 0.5 s clip, hence 0.5; the tolerances leave room for time advancing in whole
  // frames.
  Seconds(0.25);
  EXPECT_NEAR(animator.GetCurrentStateNormalizedTime(), 0.5f, 0.05f);
  EXPECT_NEAR(image.color.a, 0.5f, 0.06f);
  // 0.25 + 0.3 = 0.55 s, just past the clip's end.
  Seconds(0.3);
  EXPECT_GE(animator.GetCurrentStateNormalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  EXPECT_FLOAT_EQ(popup.transform().GetChild(0)->gameObject().GetComponent<engine::Text>()->color.a, 0);
}

TEST_F(AnimationClipTest, OpeningAgainPlaysTheEntryNotTheLastExit) {
  animator.SetTrigger("hide");
  Seconds(1);
  // The hide has left the image at alpha 0, so the final alpha of 1 can come only from "show"
  // playing again.
  popup.SetActive(false);
  popup.SetActive(true);
  EXPECT_EQ(animator.currentState(), "show");
  Seconds(1);
  EXPECT_FLOAT_EQ(image.color.a, 1);
}

// The images and texts a fade reaches are gathered once, so the ones that join (at any depth),
// leave or are destroyed while it plays must be seen all the same (a destroyed one is never
// written to).
TEST_F(AnimationClipTest, AFadeFollowsChildrenThatJoinLeaveOrAreDestroyedWhileItPlays) {
  Seconds(0.6);
  engine::GameObject& label = popup.transform().GetChild(0)->gameObject();
  engine::GameObject& joined = scene().CreateObject("joined", &popup.transform());
  auto& joinedText = joined.AddComponent<engine::Text>();
  engine::GameObject& left = scene().CreateObject("left", &popup.transform());
  auto& leftImage = left.AddComponent<engine::Image>();
  animator.SetTrigger("hide");
  Seconds(0.1);
  left.transform().SetParent(nullptr);
  // Read after the move and before another frame runs: any later change would mean the fade still
  // writes to it.
  const float leftAlpha = leftImage.color.a;
  world->Destroy(label);
  Seconds(0.1);
  auto& deepImage = scene().CreateObject("deep", &joined.transform()).AddComponent<engine::Image>();
  // Set opaque by hand, so ending at 0 proves that the fade reached it.
  deepImage.color.a = 1;
  // 0.1 + 0.1 + 0.4 = 0.6 s since the trigger, beyond the 0.5 s clip.
  Seconds(0.4);
  EXPECT_FLOAT_EQ(image.color.a, 0);
  EXPECT_FLOAT_EQ(joinedText.color.a, 0);
  EXPECT_FLOAT_EQ(deepImage.color.a, 0) << "two levels down, joined late";
  EXPECT_FLOAT_EQ(leftImage.color.a, leftAlpha) << "moved out of the popup, no longer faded";
}

TEST(TweenEaseTest, EasesStartAtZeroAndEndAtOne) {
  for (auto ease : {engine::Tween::Ease::Linear, engine::Tween::Ease::SmoothStep, engine::Tween::Ease::BackOut}) {
    engine::Tween tween;
    tween.ease = ease;
    EXPECT_NEAR(tween.Eased(0), 0, 1e-6);
    EXPECT_NEAR(tween.Eased(1), 1, 1e-6);
    EXPECT_NEAR(tween.Eased(2), 1, 1e-6);  // past the end holds the last pose
  }
}

}  // namespace
