#pragma once
// BallTint: shows a ball in its Ball::color. The ball's colour changes with its state (gold,
// a colour from the developer menu's queue); the renderer's own colour follows it each frame,
// so every ball keeps sharing one material and all of them draw in one call.
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/balls/Ball.h"

class BallTint : public engine::Behaviour<BallTint> {
 public:
  Ball* ball = nullptr;                      // this object's when left empty
  engine::MeshRenderer* renderer = nullptr;  // this object's when left empty

  void Awake() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(ball);
    map.Remap(renderer);
  }
};
