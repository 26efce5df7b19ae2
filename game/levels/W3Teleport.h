#pragma once
// W3Teleport: a trigger that moves a water ball to its emitter and shoots it on from there.
#include "engine/core/Component.h"

class BallsW3Emitter;

class W3Teleport : public engine::Behaviour<W3Teleport> {
 public:
  BallsW3Emitter* emitter = nullptr;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(emitter); }
};
