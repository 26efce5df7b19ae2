#pragma once
// X2MoneyController: a fixed-length double-money boost granted by its reward button. It doubles
// only what the camera-carrying ball pays. Its remaining time is stored every frame, so it
// carries over to the next level scene; frames longer than a second, a frozen game and a running
// tutorial do not use it up.
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"

class X2MoneyController : public engine::Behaviour<X2MoneyController> {
 public:
  static inline X2MoneyController* instance = nullptr;
  static constexpr const char* kDurationKey = "x2Duration";

  float duration = 300;
  engine::GameObject* adButt = nullptr;
  engine::GameObject* activeBar = nullptr;
  engine::Text* timerText = nullptr;
  bool active = false;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The reward button's handler.
  void Activate();

 private:
  void TurnOn();
  engine::Routine Countdown(float dur);
  bool counting_ = false;
};
