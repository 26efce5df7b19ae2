#pragma once
// GameController: the application root, kept across scene loads; wipes the player's data for
// a fresh start (a developer control).
#include "engine/core/Component.h"

class GameController : public engine::Behaviour<GameController> {
 public:
  static inline GameController* instance = nullptr;
  bool started = false;

  void Awake() override;
  void Start() override { started = true; }
  void OnDestroy() override;

  // Every stored key goes; the session keeps its island and level, whose scene starts afresh.
  void ResetData();
};
