/*
 * Tracks press, hover and selection, tells the pointer handlers on the same object, and puts the
 * matching sprite on the target image. The pointer calls change the flags first, then tell the
 * handlers, then refresh the look, so handlers see the new state. A release leads to a click only
 * when it is inside and a press came before it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerHandler.h"

namespace engine {

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Image>();
  if (!normalSprite && targetGraphic) normalSprite = targetGraphic->sprite;
  RefreshLook();
}

// Whether a component is active is checked at its turn, so a handler that an earlier one switched
// off is skipped.
template <class F>
void Button::TellHandlers(F&& f) {
  // By index: a handler may add components to the object.
  const auto& components = gameObject().components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(c)) f(*handler);
  }
}

void Button::PointerDown() {
  if (!isActiveAndEnabled()) return;
  // Guards the count shared by all buttons: a second press without a release must not raise it
  // again, since Release lowers it once.
  if (!pressed_) {
    pressed_ = true;
    ++pressedCount_;
  }
  TellHandlers([](PointerHandler& h) { h.OnPointerDown(); });
  RefreshLook();
}

void Button::PointerUp(bool inside) {
  if (!pressed_) return;
  Release();
  TellHandlers([inside](PointerHandler& h) { h.OnPointerUp(inside); });
  RefreshLook();
  // Comes last and checks the state again, so a handler that disables the button on release also
  // stops the click.
  if (inside) Click();
}

void Button::PointerEnter() {
  if (!isActiveAndEnabled()) return;
  hovered_ = true;
  TellHandlers([](PointerHandler& h) { h.OnPointerEnter(); });
  RefreshLook();
}

void Button::PointerExit() {
  // Cleared before the check, so a button that is switched off does not keep its highlight.
  hovered_ = false;
  if (!isActiveAndEnabled()) return;
  TellHandlers([](PointerHandler& h) { h.OnPointerExit(); });
  RefreshLook();
}

void Button::Click() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::SetSelected(bool selected) {
  selected_ = selected;
  RefreshLook();
}

void Button::Release() {
  if (!pressed_) return;
  pressed_ = false;
  --pressedCount_;
}

void Button::OnDisable() {
  // A button switched off under the finger is no longer held.
  Release();
  hovered_ = false;
}

Button::State Button::CurrentState() const {
  if (!interactable) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

const Sprite* Button::SpriteFor(State state) const {
  const Sprite* own = nullptr;
  switch (state) {
    case State::Normal: break;
    case State::Highlighted: own = spriteState.highlightedSprite; break;
    case State::Pressed: own = spriteState.pressedSprite; break;
    case State::Selected: own = spriteState.selectedSprite; break;
    case State::Disabled: own = spriteState.disabledSprite; break;
  }
  return own ? own : normalSprite;
}

void Button::RefreshLook() {
  shown_ = CurrentState();
  shownSprite_ = SpriteFor(shown_);
  if (targetGraphic && shownSprite_) targetGraphic->sprite = shownSprite_;
}

void Button::LateUpdate() {
  // `interactable` and the sprites are public and can change without a call; comparing both state
  // and sprite catches either change.
  if (CurrentState() != shown_ || SpriteFor(CurrentState()) != shownSprite_) RefreshLook();
}

}  // namespace engine
