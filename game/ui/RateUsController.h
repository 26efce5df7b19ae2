#pragma once
// RateUsController: asks the player to rate the game.
//
// Placeholder: it records each request and its delay. The prompt itself (its popup, the
// answers and the store page) arrives with its own feature.
#include "engine/core/Component.h"

#include <vector>

class RateUsController : public engine::Behaviour<RateUsController> {
 public:
  static inline RateUsController* instance = nullptr;

  std::vector<float> requestedDelays;  // seconds of real time, one per request

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void EnableRateUsMenu(float delay) { requestedDelays.push_back(delay); }
};
