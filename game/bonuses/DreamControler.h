#pragma once
// DreamControler: the idle ("dream") screen. After `seconds` of real time without a touch it
// freezes the machine and covers it; while isDreaming is set the money wallet ignores every
// addition. A tap on the cover ends the dream, and its length is paid as time away (the
// offline earnings popup for a dream of a minute or more).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"

class DreamControler : public engine::Behaviour<DreamControler> {
 public:
  static inline DreamControler* instance = nullptr;

  float seconds = 120;  // idle time before dreaming
  engine::GameObject* bar = nullptr;  // the dream cover
  engine::Animator* barAnims = nullptr;
  bool isDreaming = false;
  float timer = 0;  // seconds without a touch

  // False when no dream controller exists in the scene.
  static bool IsDreaming() { return instance && instance->isDreaming; }

  void Awake() override { instance = this; }
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(bar);
    map.Remap(barAnims);
  }

  // The cover's tap: ends the dream.
  void DisableBar();

 private:
  engine::Routine HideBar();
};
