#pragma once
// HallDropParticlesSpawner: the burst a collector plays when a ball drops in. Placeholder until
// the earnings feedback arrives with the level screen: it counts the bursts and where the last
// one played.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HallDropParticlesSpawner : public engine::Behaviour<HallDropParticlesSpawner> {
 public:
  static inline HallDropParticlesSpawner* instance = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  void SpawnNew(engine::Transform* place);

  int spawned() const { return spawned_; }
  engine::Vec3 lastPosition() const { return lastPosition_; }

 private:
  int spawned_ = 0;
  engine::Vec3 lastPosition_{};
};
