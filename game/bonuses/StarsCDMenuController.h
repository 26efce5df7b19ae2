#pragma once
// StarsCDMenuController: the star menu of the level scene. It shows how long until the next
// star ball may come and until the cooldown growth is undone, offers two extra star balls
// through a reward button with its own cooldown per island, and holds the star upgrade panel
// of the current currency.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/timer.h"

#include <vector>

class StarsCDMenuController : public engine::Behaviour<StarsCDMenuController> {
 public:
  static constexpr float kFirstCheckSeconds = 0.3f;
  static constexpr float kCheckSeconds = 0.5f;
  static inline StarsCDMenuController* instance = nullptr;

  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;
  engine::Transform* upgradeBarsTransform = nullptr;  // one star upgrade panel per currency
  engine::Text* currCDTimerText = nullptr;
  engine::Text* resetCDText = nullptr;
  std::vector<timer*> twoBallsTimers;  // the reward button's cooldown, one per island
  engine::Button* button = nullptr;
  engine::Animator* buttonAnims = nullptr;
  engine::GameObject* timerObj = nullptr;  // shown while the reward button cools down
  engine::GameObject* active = nullptr;    // shown while it is available
  bool lastActive = true;
  bool isEnabled = false;
  bool menuActive = false;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void EnableMenu();
  void DisableMenu();
  void ResetTimer();
  void SetCurrCDTimer(float seconds);
  void SetResetCDText(float seconds);

 private:
  engine::Routine CheckLoop();
  void CheckAvailability();
  timer* IslandTimer() const;
  engine::Routine Hide();
};
