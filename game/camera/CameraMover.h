#pragma once
// CameraMover: moves the level camera along the path of the open parts. Placeholder until the
// cameras arrive: it remembers which path the camera should be on and counts the restarts.
#include "engine/core/Component.h"

class CameraMover : public engine::Behaviour<CameraMover> {
 public:
  static inline CameraMover* instance = nullptr;
  int resets = 0;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void ResetPath() { ++resets; }
};
