#pragma once
// BuyParticlesSpawner: the pooled bursts played on every part upgrade. A held upgrade can fire
// many per second, so kStartBursts wait in the queue from the start and the pool grows only when
// the queue is empty; bursts are switched off, never destroyed, while the level runs.
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"

#include <vector>

class BuyParticle;

class BuyParticlesSpawner : public engine::Behaviour<BuyParticlesSpawner> {
 public:
  static constexpr int kStartBursts = 10;

  engine::GameObject* particle = nullptr;  // the burst template
  engine::Transform* parent = nullptr;     // where bursts live; this object when left empty
  engine::FifoQueue<BuyParticle*> queue;   // inactive bursts, oldest first

  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void SpawnNew();
  void Enqueue(BuyParticle& burst);
  void Forget(BuyParticle& burst);
  std::size_t madeCount() const { return made_.size(); }

 private:
  BuyParticle* Make();
  // Keeps the queued bursts for which `keep` holds, in order (rare: destruction and cloning).
  template <class F>
  void FilterQueue(F&& keep);

  std::vector<BuyParticle*> made_;
};
