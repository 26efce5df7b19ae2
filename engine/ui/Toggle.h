#pragma once
// engine/ui/Toggle: an on/off switch clicked through its object's Button.
//
// The toggle listens as a PointerHandler, so it takes the same press-and-release-inside path as
// any button (a Button is added when the object has none). `graphic` (a check mark) is shown only
// while on. A toggle in a ToggleGroup leaves at most one of the group on. Not interactable, it
// ignores clicks and its button shows the disabled look; SetIsOn still works, for game code.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button;
class ToggleGroup;

class Toggle : public Behaviour<Toggle>, public PointerHandler {
 public:
  bool interactable = true;
  Image* graphic = nullptr;
  Event<bool> onValueChanged;

  // Clones keep their own state and group, not the original's registration.
  Toggle() = default;
  Toggle(const Toggle& other);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

  bool isOn() const { return isOn_; }
  // `notify`: whether onValueChanged hears it (off for loading saved state).
  void SetIsOn(bool on, bool notify = true);
  ToggleGroup* group() const { return group_; }
  void SetGroup(ToggleGroup* group);

  void OnPointerUp(bool inside) override;
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

 private:
  friend class ToggleGroup;
  void ShowGraphic();

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
  bool registered_ = false;
  Button* button_ = nullptr;
};

}  // namespace engine
