#pragma once
// BallsPoolSpawner: the pool of balls of the water levels, whose bursts release many at once.
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/core/Math.h"
#include "game/levels/BallW3.h"

class BallsPoolSpawner : public engine::Behaviour<BallsPoolSpawner> {
 public:
  static inline BallsPoolSpawner* instance = nullptr;

  engine::GameObject* ball = nullptr;  // template, inactive
  int startCount = 30;
  engine::GameObject* lastBall = nullptr;
  engine::FifoQueue<engine::GameObject*> queue;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  engine::GameObject& SpawnNew(engine::Vec3 position, engine::Vec3 velocity, float drag, bool gold,
                               BallW3::GoldType goldType);
  // Balls shot since the level started, and those of them that fell out of the machine.
  int64_t spawned = 0;
  int64_t fellOut = 0;
  void Enqueue(engine::GameObject& object) { queue.push(&object); }

 private:
  engine::GameObject& Take();
};
