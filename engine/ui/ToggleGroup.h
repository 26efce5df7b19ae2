#pragma once
// engine/ui/ToggleGroup: keeps at most one of its toggles on.
//
// Toggles join by Toggle::SetGroup and stay members while enabled. Turning one on turns the
// others off. Unless `allowSwitchOff`, clicking the toggle that is on leaves it on, so a group of
// tabs always shows one; game code may still switch every toggle off (SetAllTogglesOff).
#include "engine/core/Component.h"

#include <vector>

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour<ToggleGroup> {
 public:
  bool allowSwitchOff = false;

  ToggleGroup() = default;
  // A clone starts with no members: its toggles join it as they are enabled.
  ToggleGroup(const ToggleGroup& other) : Behaviour(other), allowSwitchOff(other.allowSwitchOff) {}

  void OnDestroy() override;

  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  void SetAllTogglesOff(bool notify = true);
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);
  void SwitchOthersOff(Toggle& keep, bool notify);

  std::vector<Toggle*> toggles_;
};

}  // namespace engine
