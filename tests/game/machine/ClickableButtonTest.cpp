/*
 * Checks the guard that the ClickableButton objects share: a tap on one blocks them all, itself
 * included, until a short delay is over, and only then does AfterDelay fire. Switching a guarded
 * button on lifts the block early, and switching off the one that was tapped must not leave it in
 * place.
 */
#include "engine/ui/Button.h"
#include "game/machine/ClickableButton.h"
#include "game/ui/Vibrotap.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

class ClickableButtonTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    vibrotap = &scene().CreateObject("vibro").AddComponent<Vibrotap>();
    first = &Guarded("first", firstClicks);
    second = &Guarded("second", secondClicks);
    first->haptic = true;
    first->hapticType = VibrotapKind::ImpactMedium;
    Frames(1);
  }
  ClickableButton& Guarded(const char* name, int& clicks) {
    auto& object = scene().CreateObject(name);
    object.SetActive(false);
    auto& button = object.AddComponent<engine::Button>();
    // Subscribed before the guard is added, so the guard has to displace handlers already on the
    // button, or every tap fails the test.
    button.onClick.Subscribe([] { FAIL() << "the guard is the only click handler"; });
    auto& guard = object.AddComponent<ClickableButton>();
    guard.OnClick.Subscribe([&clicks] { ++clicks; });
    object.SetActive(true);
    return guard;
  }
  void Tap(ClickableButton& b) { b.button->Click(); }

  Vibrotap* vibrotap = nullptr;
  ClickableButton* first = nullptr;
  ClickableButton* second = nullptr;
  int firstClicks = 0;
  int secondClicks = 0;
};

TEST_F(ClickableButtonTest, OnlyOneGuardedButtonActsPerDelay) {
  int afterDelay = 0;
  first->AfterDelay.Subscribe([&] { ++afterDelay; });
  Tap(*first);
  Seconds(0.1);
  Tap(*second);
  Tap(*first);
  EXPECT_EQ(firstClicks, 1);
  EXPECT_EQ(secondClicks, 0);
  EXPECT_EQ(vibrotap->RequestCount(VibrotapKind::ImpactMedium), 1);
  // The block holds at 0.1 s and is gone at 0.2 s, so the delay ends in between.
  Seconds(0.1);  // 0.2 s after the first tap
  EXPECT_EQ(afterDelay, 1);
  Tap(*second);
  EXPECT_EQ(secondClicks, 1);
}

TEST_F(ClickableButtonTest, SwitchingOnAGuardedButtonLiftsTheGuard) {
  second->gameObject().SetActive(false);
  Tap(*first);
  second->gameObject().SetActive(true);
  // No time has passed since the first tap, so only the switching on can have freed it.
  Tap(*second);
  EXPECT_EQ(secondClicks, 1);
}

TEST_F(ClickableButtonTest, SwitchingOffTheGuardHolderDoesNotLockEveryButton) {
  Tap(*first);
  first->gameObject().SetActive(false);  // its screen closed during the delay
  Seconds(1);
  Tap(*second);
  EXPECT_EQ(secondClicks, 1);
}

}  // namespace
