#pragma once
// engine/ui/Button: a clickable UI element with a sprite per state, shown on a target image.
//
// Input calls the pointer entry points; a press released over the button is a click. A button
// that is not interactable, or not active and enabled, ignores clicks. The look follows the
// state: disabled when not interactable, else pressed, highlighted (pointer over it), selected
// or normal. A state without a sprite of its own shows the normal sprite, and a normal sprite
// left empty is taken from the target image when the button wakes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace engine {

class Button : public Behaviour<Button> {
 public:
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  struct SpriteState {
    const Sprite* highlightedSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
    const Sprite* selectedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
  };

  bool interactable = true;
  Image* targetGraphic = nullptr;  // this object's image when left empty
  const Sprite* normalSprite = nullptr;
  SpriteState spriteState;
  Event<> onClick;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override { map.Remap(targetGraphic); }

  void PointerDown();
  void PointerUp(bool inside);
  void PointerEnter();
  void PointerExit();
  void Click();

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  void SetSelected(bool selected);
  State CurrentState() const;
  // Applies the look of the current state now (after sprites or `interactable` changed); the
  // button also catches up by itself at the end of the frame.
  void RefreshLook();

  bool isPressed() const { return pressed_; }
  // Whether any button is held down right now.
  static bool AnyPressed() { return pressedCount_ > 0; }

 private:
  template <class F>
  void TellHandlers(F&& f);
  void Release();
  const Sprite* SpriteFor(State state) const;

  bool pressed_ = false;
  bool hovered_ = false;
  bool selected_ = false;
  State shown_ = State::Normal;
  const Sprite* shownSprite_ = nullptr;
  static inline int pressedCount_ = 0;
};

}  // namespace engine
