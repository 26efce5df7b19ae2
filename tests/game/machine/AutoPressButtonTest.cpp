#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "game/machine/AutoPressButton.h"
#include "game/ui/Vibrotap.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

// Frames of 2.5 ms: every wait of the repeat (0.25 s, 0.1 s / mul down to 0.0125 s) ends on a
// frame boundary, so the counts below are exact.
constexpr int64_t kStep = 2'500;

class AutoPressButtonTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    vibrotap = &scene().CreateObject("vibro").AddComponent<Vibrotap>();
    auto& object = scene().CreateObject("button");
    object.SetActive(false);
    button = &object.AddComponent<engine::Button>();
    anim = &object.AddComponent<engine::Animator>();
    press = &object.AddComponent<AutoPressButton>();
    press->anim = anim;
    press->onPress.Subscribe([this] { ++presses; });
    object.SetActive(true);
    Frames(1);
  }
  void Hold(double seconds) { Frames(static_cast<int>(seconds * 1e6 / kStep + 0.5), kStep); }
  int PressesDuring(double seconds) {
    const int before = presses;
    Hold(seconds);
    return presses - before;
  }

  Vibrotap* vibrotap = nullptr;
  engine::Button* button = nullptr;
  engine::Animator* anim = nullptr;
  AutoPressButton* press = nullptr;
  int presses = 0;
};

TEST_F(AutoPressButtonTest, HoldingRepeatsAfterTheStartDelayAndSpeedsUp) {
  button->PointerDown();
  EXPECT_EQ(PressesDuring(0.2475), 0);
  EXPECT_FALSE(press->holding);
  // First repeat at 0.25 s, then every 0.1 s: 0.25 ... 0.95.
  EXPECT_EQ(PressesDuring(1.0 - 0.2475), 8);
  EXPECT_TRUE(press->holding);
  EXPECT_EQ(PressesDuring(1.0), 10);
  EXPECT_EQ(PressesDuring(1.0), 20);  // doubled after 2 s
  EXPECT_EQ(press->mul, 2);
  Hold(11.1);
  EXPECT_EQ(press->mul, 8);  // after 14 s: every 0.0125 s
  EXPECT_EQ(PressesDuring(1.0), 80);
  EXPECT_EQ(anim->currentState(), "Pressed");
  EXPECT_EQ(vibrotap->RequestCount(VibrotapKind::ImpactLight), presses);

  button->PointerUp(true);
  EXPECT_FALSE(press->holding);
  EXPECT_FALSE(press->pressing);
  EXPECT_EQ(press->mul, 1);
  EXPECT_EQ(PressesDuring(1.0), 0);
}

TEST_F(AutoPressButtonTest, AQuickTapRepeatsNothing) {
  button->PointerDown();
  Hold(0.2);
  button->PointerUp(true);
  EXPECT_EQ(PressesDuring(2.0), 0);
}

TEST_F(AutoPressButtonTest, RepeatStopsAtOnceWhenTheActionMakesTheButtonUnclickable) {
  press->onPress.Subscribe([this] {
    if (presses == 3) button->interactable = false;  // the third purchase spends the last stars
  });
  button->PointerDown();
  Hold(3.0);
  EXPECT_EQ(presses, 3);
  EXPECT_FALSE(press->holding);
  EXPECT_TRUE(press->pressing);  // the finger is still down; it just does nothing more
}

TEST_F(AutoPressButtonTest, LeavingTheButtonWhileRepeatingEndsThePress) {
  button->PointerDown();
  Hold(0.5);
  ASSERT_TRUE(press->holding);
  button->PointerExit();
  EXPECT_EQ(PressesDuring(1.0), 0);
}

TEST_F(AutoPressButtonTest, PressOnAnUnclickableButtonStartsNothing) {
  button->interactable = false;
  button->PointerDown();
  EXPECT_TRUE(press->pressing);
  EXPECT_EQ(PressesDuring(1.0), 0);
}

}  // namespace
