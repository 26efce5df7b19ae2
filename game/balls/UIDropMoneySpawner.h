#pragma once
// UIDropMoneySpawner: the floating earnings texts. Placeholder until the earnings feedback
// arrives with the level screen: it keeps the texts it was asked to show, so the flow of
// payments can be followed headless, and shows nothing while the player is away (dreaming).
#include "engine/core/Component.h"

#include <string>

class UIDropMoneySpawner : public engine::Behaviour<UIDropMoneySpawner> {
 public:
  static inline UIDropMoneySpawner* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void SpawnNew(const std::string& text, bool gold);

  int spawned() const { return spawned_; }
  const std::string& lastText() const { return lastText_; }

 private:
  int spawned_ = 0;
  std::string lastText_;
};
