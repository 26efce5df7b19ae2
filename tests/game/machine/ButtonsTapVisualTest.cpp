/*
 * Checks the look of a held button: the listed transforms sink, the listed texts take the tap
 * colour, and release puts both back. The fixture wires the label in while the object is off, so
 * the component has its lists before it first runs. The look follows the target button, so an
 * unclickable one shows nothing.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/machine/ButtonsTapVisual.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr engine::Color kTap{0.5f, 0.5f, 0.5f, 1};

class ButtonsTapVisualTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    auto& object = scene().CreateObject("button");
    object.SetActive(false);
    button = &object.AddComponent<engine::Button>();
    visual = &object.AddComponent<ButtonsTapVisual>();
    label = &scene().CreateObject("label", &object.transform()).AddComponent<engine::Text>();
    label->transform().localPosition = {10, 20, 0};
    visual->posTransforms = {&label->transform()};
    visual->texts = {label};
    visual->tapTextColor = kTap;
    visual->targetButton = button;
    object.SetActive(true);
    Frames(1);
  }

  engine::Button* button = nullptr;
  ButtonsTapVisual* visual = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(ButtonsTapVisualTest, PressSinksAndTintsAndReleaseRestores) {
  button->PointerDown();
  Frames(1);
  // Sinks by 3: from 20 to 17, x untouched.
  EXPECT_EQ(label->transform().localPosition, (engine::Vec3{10, 17, 0}));
  EXPECT_EQ(label->color, kTap);
  button->PointerUp(false);
  EXPECT_EQ(label->transform().localPosition, (engine::Vec3{10, 20, 0}));
  // The label was never given a colour, so its own is the default one.
  EXPECT_EQ(label->color, engine::Color{});
}

TEST_F(ButtonsTapVisualTest, NoLookOnAnUnclickableButtonAndNoneLeftBehindByALostRelease) {
  button->interactable = false;
  button->PointerDown();
  EXPECT_EQ(label->transform().localPosition, (engine::Vec3{10, 20, 0}));
  button->PointerUp(false);
  button->interactable = true;

  visual->OnPointerDown();  // a press whose button never saw it
  EXPECT_TRUE(visual->input);
  Frames(1);
  // The press is dropped within one frame because the button itself is not pressed; otherwise the
  // label would stay sunk.
  EXPECT_FALSE(visual->input);
  EXPECT_EQ(label->transform().localPosition, (engine::Vec3{10, 20, 0}));
}

}  // namespace
