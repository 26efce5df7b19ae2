#pragma once
// HallDropParticlesSpawner: the burst a collector plays when it pays, placed where the collector
// is. Bursts are pooled (FeedbackPool) under the spawner: kStartBursts are made when the level
// starts and more only when every one is playing.
#include "engine/core/Component.h"
#include "game/balls/FeedbackPool.h"
#include "game/balls/HallDropParticle.h"

class HallDropParticlesSpawner : public engine::Behaviour<HallDropParticlesSpawner> {
 public:
  static constexpr int kStartBursts = 10;
  static inline HallDropParticlesSpawner* instance = nullptr;

  engine::GameObject* particle = nullptr;  // template burst

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(particle); }

  // One burst at the place's position; without a place there is nowhere to show it.
  void SpawnNew(engine::Transform* place);
  void Enqueue(HallDropParticle& burst) { pool_.Return(burst); }

  std::size_t madeCount() const { return pool_.madeCount(); }
  int spawned() const { return spawned_; }

 private:
  FeedbackPool<HallDropParticle> pool_;
  int spawned_ = 0;
};
