#pragma once
// ResetDataConfirm: the developer menu's "wipe everything" button asks first: the first press
// only arms it (its caption says what a second press does), the second wipes. Hiding the menu
// disarms it, so a press long after never wipes by surprise.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <string>

class ResetDataConfirm : public engine::Behaviour<ResetDataConfirm> {
 public:
  engine::Text* label = nullptr;
  std::string askText = "Reset data";
  std::string confirmText = "Sure? Wipe!";
  bool armed = false;

  void Press();
  void OnDisable() override { Disarm(); }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(label); }

 private:
  void Disarm();
};
