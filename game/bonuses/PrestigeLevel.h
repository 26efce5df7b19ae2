#pragma once
// PrestigeLevel: one marker of the prestige page, lit once the island has reached it.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class PrestigeLevel : public engine::Behaviour<PrestigeLevel> {
 public:
  engine::GameObject* activeObj = nullptr;
  engine::Text* lvlText = nullptr;

  void Start() override {
    if (lvlText) lvlText->text = std::to_string(transform().GetSiblingIndex() + 1);
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(activeObj);
    map.Remap(lvlText);
  }
  void SetState(bool active) {
    if (activeObj) activeObj->SetActive(active);
  }
};
