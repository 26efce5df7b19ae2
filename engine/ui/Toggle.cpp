/*
 * Keeps an on/off state in step with a check mark, a Button and an optional group. A release
 * inside flips the state through SetIsOn, which updates the graphic, then the group, then the
 * listeners. Membership follows enabling, and registered_ records whether the group currently
 * holds this toggle.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Button.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// button_ and registered_ keep their defaults, so a clone's Awake finds its own button and its
// OnEnable joins the group afresh.
Toggle::Toggle(const Toggle& other)
    : Behaviour(other),
      PointerHandler(other),
      interactable(other.interactable),
      graphic(other.graphic),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      group_(other.group_) {}

void Toggle::Awake() {
  button_ = GetComponent<Button>();
  if (!button_) button_ = &gameObject().AddComponent<Button>();
  button_->interactable = interactable;
  ShowGraphic();
}

void Toggle::OnCloned(const CloneMap& map) {
  map.Remap(graphic);
  map.Remap(group_);
}

void Toggle::OnEnable() {
  if (group_ && !registered_) {
    registered_ = true;
    group_->Add(*this);
  }
}

void Toggle::OnDisable() {
  if (group_ && registered_) group_->Remove(*this);
  registered_ = false;
}

void Toggle::LateUpdate() {
  // The button's look follows the plain field, like the button's own.
  if (button_ && button_->interactable != interactable) button_->interactable = interactable;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_ && registered_) group_->Remove(*this);
  registered_ = false;
  group_ = group;
  if (isActiveAndEnabled()) OnEnable();
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  // isOn_ is already set here. The others are switched off first, so their listeners hear false
  // before this toggle's hear true.
  if (on && group_ && registered_) group_->SwitchOthersOff(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerUp(bool inside) {
  if (!inside || !IsInteractable()) return;
  if (isOn_ && group_ && registered_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

}  // namespace engine
