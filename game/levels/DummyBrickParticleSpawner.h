#pragma once
// DummyBrickParticleSpawner: the pool of puffs a brick leaves when it hits the building (ten
// made when the level starts).
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/core/Math.h"

class DummyBrickParticleSpawner : public engine::Behaviour<DummyBrickParticleSpawner> {
 public:
  static constexpr int kPrewarmCount = 10;
  static inline DummyBrickParticleSpawner* instance = nullptr;

  engine::GameObject* particle = nullptr;  // template
  engine::FifoQueue<engine::GameObject*> particleQueue;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(particle); }

  void SpawnNew(engine::Vec3 pos);
  void Enqueue(engine::GameObject& obj);
};
