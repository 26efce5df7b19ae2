/*
 * Switches a group of elements between normal and pressed looks, with `input` recording which one
 * is shown.
 */
#include "game/machine/ButtonsTapVisual.h"

void ButtonsTapVisual::Awake() {
  startPositions.clear();
  for (const engine::Transform* t : posTransforms) {
    // A null entry still gets a placeholder, so both lists keep matching indices.
    startPositions.push_back(t ? t->localPosition : engine::Vec3{});
  }
}

void ButtonsTapVisual::OnCloned(const engine::CloneMap& map) {
  for (auto*& t : posTransforms) map.Remap(t);
  for (auto*& t : texts) map.Remap(t);
  for (auto*& t : richTexts) map.Remap(t);
  for (auto*& i : imgs) map.Remap(i);
  map.Remap(targetButton);
}

void ButtonsTapVisual::OnPointerDown() {
  if (targetButton && !targetButton->IsInteractable()) return;
  ShowPressed(true);
}

void ButtonsTapVisual::LateUpdate() {
  if (input && !engine::Button::AnyPressed()) ShowPressed(false);
}

void ButtonsTapVisual::ShowPressed(bool pressedLook) {
  // Releases are ignored while the look is off, so a repeated lift or a disable does not rewrite
  // positions and colours.
  if (!pressedLook && !input) return;
  input = pressedLook;
  const float sink = pressedLook ? kSink : 0;
  for (std::size_t i = 0; i < posTransforms.size() && i < startPositions.size(); ++i) {
    // Sinking is measured from the stored start, not the current position, so repeated presses
    // never add up.
    if (posTransforms[i]) posTransforms[i]->localPosition = startPositions[i] - engine::Vec3{0, sink, 0};
  }
  const engine::Color textColor = pressedLook ? tapTextColor : normalTextColor;
  for (engine::Text* t : texts) {
    if (t) t->color = textColor;
  }
  for (engine::Text* t : richTexts) {
    if (t) t->color = textColor;
  }
  for (engine::Image* image : imgs) {
    if (image) image->color = pressedLook ? tapColor : normalColor;
  }
}
