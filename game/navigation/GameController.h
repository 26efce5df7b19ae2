#pragma once
// GameController: the application root, kept across scene loads; wipes the player's data for
// a fresh start (the developer menu's reset, asked twice).
#include "engine/core/Component.h"

class GameController : public engine::Behaviour<GameController> {
 public:
  static inline GameController* instance = nullptr;
  bool started = false;

  void Awake() override;
  void Start() override { started = true; }
  void OnDestroy() override;

  // Every stored key goes, once the save file has been copied beside itself
  // ("save.db.before-wipe-<time>"); the session keeps its island and level, whose scene starts
  // afresh. False, and nothing wiped, when the copy could not be made.
  bool ResetData();
};
