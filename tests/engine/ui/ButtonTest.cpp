/*
 * Drives one button by calling its pointer methods directly, with no input events in between, and
 * checks the clicks it reports, the calls another component on its object hears and the sprite its
 * image shows. The fixture assembles the object anew for each test, so the click count and the
 * list of heard calls start empty. A press is complete only when a down is followed by an up
 * inside while the button stays active.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PointerHandler.h"
#include "support/WorldFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {
using ::testing::ElementsAre;

class Listener : public engine::Behaviour<Listener>, public engine::PointerHandler {
 public:
  // Set before the object becomes active, since the handlers dereference it unchecked.
  std::vector<std::string>* heard = nullptr;
  void OnPointerDown() override { heard->push_back("down"); }
  void OnPointerUp(bool inside) override { heard->push_back(inside ? "up inside" : "up outside"); }
  void OnPointerEnter() override { heard->push_back("enter"); }
  void OnPointerExit() override { heard->push_back("exit"); }
};

const engine::Sprite* S(const char* name) { return engine::Sprites::Get(name); }

class ButtonTest : public testing_support::WorldFixture {
 protected:
  void SetUp() override {
    auto& object = scene().CreateObject("button");
    // Kept inactive until the sprites, the listener's target and the click subscription are in
    // place, so activation finds the object complete.
    object.SetActive(false);
    image = &object.AddComponent<engine::Image>();
    image->sprite = S("normal");
    button = &object.AddComponent<engine::Button>();
    button->spriteState = {S("highlighted"), S("pressed"), nullptr, S("disabled")};
    listener = &object.AddComponent<Listener>();
    listener->heard = &heard;
    button->onClick.Subscribe([this] { ++clicks; });
    object.SetActive(true);
  }

  engine::Image* image = nullptr;
  engine::Button* button = nullptr;
  Listener* listener = nullptr;
  std::vector<std::string> heard;
  int clicks = 0;
};

TEST_F(ButtonTest, AReleaseOverTheButtonIsAClick) {
  button->PointerDown();
  EXPECT_TRUE(engine::Button::AnyPressed());
  button->PointerUp(true);
  button->PointerDown();
  button->PointerUp(false);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(engine::Button::AnyPressed());
  EXPECT_THAT(heard, ElementsAre("down", "up inside", "down", "up outside"));
}

TEST_F(ButtonTest, ClicksNeedAnInteractableActiveButton) {
  // Each block lifts the one before it, so every ignored click has a single cause; the last click
  // shows that nothing stays blocked.
  button->interactable = false;
  button->Click();
  button->interactable = true;
  button->SetEnabled(false);
  button->Click();
  button->SetEnabled(true);
  button->gameObject().SetActive(false);
  button->Click();
  EXPECT_EQ(clicks, 0);
  button->gameObject().SetActive(true);
  button->Click();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheImageShowsTheSpriteOfTheState) {
  struct Step {
    void (*act)(engine::Button&);
    const char* sprite;
  };
  // Steps build on each other: the release shows "highlighted" because the pointer entered in the
  // first step and has not left.
  const Step steps[] = {
      {[](engine::Button& b) { b.PointerEnter(); }, "highlighted"},
      {[](engine::Button& b) { b.PointerDown(); }, "pressed"},
      {[](engine::Button& b) { b.PointerUp(true); }, "highlighted"},
      {[](engine::Button& b) { b.PointerExit(); }, "normal"},
      {[](engine::Button& b) { b.SetSelected(true); }, "normal"},  // no selected sprite: normal
      {[](engine::Button& b) { b.interactable = false; }, "disabled"},
  };
  for (const Step& s : steps) {
    s.act(*button);
    Frames(1);  // a change of the plain field is caught up at the end of the frame
    EXPECT_EQ(image->sprite, S(s.sprite)) << s.sprite;
  }
}

TEST_F(ButtonTest, SwitchedOffUnderTheFingerItIsNoLongerHeld) {
  button->PointerDown();
  button->gameObject().SetActive(false);
  EXPECT_FALSE(engine::Button::AnyPressed());
  button->gameObject().SetActive(true);
  button->PointerUp(true);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
