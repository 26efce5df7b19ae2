#pragma once
// DummyBricksSpawner: the pool of a dummy level's bricks (ten made when the level starts).
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/core/Math.h"

class DummyBricksSpawner : public engine::Behaviour<DummyBricksSpawner> {
 public:
  static constexpr int kPrewarmCount = 10;
  static inline DummyBricksSpawner* instance = nullptr;

  engine::GameObject* brick = nullptr;  // template
  engine::FifoQueue<engine::GameObject*> bricksQueue;

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(brick); }

  // A brick at `pos`, turned like the template and rolled `angle` degrees about its forward axis.
  engine::GameObject* SpawnNew(engine::Vec3 pos, float angle);
  void Enqueue(engine::GameObject& brickObject);
};
