#pragma once
// MapStarsMenu: the map's star menu, opened from the row of star counters: one star upgrade
// panel per currency, paid from the stored wallets (no live wallet runs on the map), its gem
// packs flying to their rows.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

class MapStarsMenu : public engine::Behaviour<MapStarsMenu> {
 public:
  static inline MapStarsMenu* instance = nullptr;

  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;
  bool menuActive = false;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(menu);
    map.Remap(menuAnims);
  }

  void EnableMenu();
  void DisableMenu();

 private:
  engine::Routine Hide();
};
