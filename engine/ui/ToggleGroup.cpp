#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Add(Toggle& toggle) {
  // A member arriving on while another is on arrives off: the group's choice stands.
  if (toggle.isOn() && AnyTogglesOn()) toggle.SetIsOn(false, false);
  toggles_.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::OnDestroy() {
  for (Toggle* toggle : toggles_) {
    toggle->group_ = nullptr;
    toggle->registered_ = false;
  }
  toggles_.clear();
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : toggles_) {
    if (toggle->isOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SwitchOthersOff(Toggle& keep, bool notify) {
  // By copy: a listener may move toggles in or out of the group.
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* toggle : members) {
    if (toggle != &keep) toggle->SetIsOn(false, notify);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const std::vector<Toggle*> members = toggles_;
  for (Toggle* toggle : members) toggle->SetIsOn(false, notify);
}

}  // namespace engine
