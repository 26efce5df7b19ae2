#pragma once
// LangObjSwitch: shows one of two objects by the player's language (a picture with words in it,
// a layout that only one language needs).
#include "engine/core/Component.h"

class LangObjSwitch : public engine::Behaviour<LangObjSwitch> {
 public:
  engine::GameObject* engObj = nullptr;
  engine::GameObject* chineseObj = nullptr;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;
};
