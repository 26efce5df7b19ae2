#pragma once
// ShopController: the shop popup, with its gems tab (free gems, the social-page gift) and its
// goods tab (a lump of money for gems).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "game/ui/SwitchButtons.h"

class ShopController : public engine::Behaviour<ShopController> {
 public:
  static constexpr int kGemsTab = 0;
  static constexpr int kGoodsTab = 1;
  static inline ShopController* instance = nullptr;

  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;
  SwitchButtons* switchButtons = nullptr;
  bool menuActive = false;
  engine::Event<> onEnable;  // each time the shop opens

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(menu);
    map.Remap(menuAnims);
    map.Remap(switchButtons);
  }

  void EnableMenu(int menuID);
  void DisableMenu();

 private:
  engine::Routine Hide();
};
