/*
 * Bursts circulate between the queue and the scene: SpawnNew pops one, or makes one when the queue
 * is empty, and switches it on; the burst's own OnDisable brings it back through Enqueue. made_
 * holds the bursts that point back here, so that they can be detached when the spawner goes.
 */
#include "game/machine/BuyParticlesSpawner.h"

#include "engine/core/World.h"
#include "game/machine/BuyParticle.h"

#include <algorithm>

void BuyParticlesSpawner::Start() {
  for (int i = static_cast<int>(made_.size()); i < kStartBursts; ++i) {
    if (BuyParticle* burst = Make()) Enqueue(*burst);
  }
}

void BuyParticlesSpawner::OnDestroy() {
  // A burst may outlive the spawner; with buyPS null its OnDisable and OnDestroy no longer call
  // back into it.
  for (BuyParticle* burst : made_) burst->buyPS = nullptr;
  made_.clear();
  queue.clear();
}

template <class F>
void BuyParticlesSpawner::FilterQueue(F&& keep) {
  engine::FifoQueue<BuyParticle*> kept;
  while (!queue.empty()) {
    BuyParticle* b = queue.pop();
    if (keep(b)) kept.push(b);
  }
  queue = std::move(kept);
}

void BuyParticlesSpawner::OnCloned(const engine::CloneMap& map) {
  map.Remap(particle);
  map.Remap(parent);
  // Only the bursts inside the copied tree belong to the copy.
  const auto notCopied = [&](BuyParticle* b) { return map.Map(b) == b; };
  // Filter before remapping: an already remapped burst would map to itself, look uncopied and be
  // dropped.
  std::erase_if(made_, notCopied);
  for (auto*& b : made_) map.Remap(b);
  FilterQueue([&](BuyParticle* b) { return !notCopied(b); });
  engine::FifoQueue<BuyParticle*> copied;
  while (!queue.empty()) copied.push(map.Map(queue.pop()));
  queue = std::move(copied);
}

BuyParticle* BuyParticlesSpawner::Make() {
  if (!particle) return nullptr;
  engine::GameObject& copy = engine::Instantiate(*particle, parent ? parent : &transform());
  BuyParticle* burst = copy.GetComponent<BuyParticle>();
  if (!burst) burst = &copy.AddComponent<BuyParticle>();
  burst->buyPS = this;
  made_.push_back(burst);
  // A template left active would start playing in its copy; pooled bursts start off.
  burst->queued_ = true;
  // Switching off can run OnDisable, which would enqueue the burst; queued_ held true prevents
  // that, so the caller decides: Start enqueues it, SpawnNew plays it at once.
  copy.SetActive(false);
  burst->queued_ = false;
  return burst;
}

void BuyParticlesSpawner::SpawnNew() {
  BuyParticle* burst = nullptr;
  if (!queue.empty()) {
    burst = queue.pop();
  } else {
    burst = Make();
  }
  if (!burst) return;
  // Left true, this would make OnDisable skip Enqueue, and the burst would never return to the
  // queue.
  burst->queued_ = false;
  burst->gameObject().SetActive(true);
}

void BuyParticlesSpawner::Enqueue(BuyParticle& burst) {
  if (burst.queued_) return;
  burst.queued_ = true;
  queue.push(&burst);
}

void BuyParticlesSpawner::Forget(BuyParticle& burst) {
  std::erase(made_, &burst);
  FilterQueue([&](BuyParticle* b) { return b != &burst; });
  burst.buyPS = nullptr;
}
