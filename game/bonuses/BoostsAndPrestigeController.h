#pragma once
// BoostsAndPrestigeController: the boost multiplier every payment of a running level is
// multiplied by, and the popup that shows the boosts and prestige pages.
//
// The multiplier is the permanent triple earnings times the double money boost while it runs.
// It is read at the moment of each payment, so a boost that ends between two balls changes the
// second payment only.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/ui/SwitchButtons.h"

#include <array>

class BoostsAndPrestigeController : public engine::Behaviour<BoostsAndPrestigeController> {
 public:
  static inline BoostsAndPrestigeController* instance = nullptr;

  SwitchButtons* switchButtons = nullptr;
  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;
  std::array<engine::Image*, 3> icos{};  // one per level of the current island
  bool menuActive = false;

  // Needs no controller in the scene: the permanent factor, the double-money boost and the
  // island's prestige factor.
  static int GetMuls();

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void EnableMenu();
  // Tab 0 is the boosts page.
  void EnableMenu(int tabId);
  void DisableMenu();

 private:
  engine::Routine Hide();
};
