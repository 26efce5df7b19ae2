#pragma once
// LasersPool: the lasers of a laser level, in two first-in first-out queues (plain and gold),
// filled when the level starts and grown only when empty. Every spawn sets the place, the
// velocity and the kind before the laser is switched on, so its own start sees them.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/core/Math.h"
#include "game/levels/LaserBall.h"

class LerpFollow;

class LasersPool : public engine::Behaviour<LasersPool> {
 public:
  static inline LasersPool* instance = nullptr;
  static constexpr int kGoldStartCount = 10;

  engine::GameObject* laser = nullptr;
  engine::GameObject* laserGold = nullptr;
  engine::GameObject* followLaser = nullptr;
  int startCount = 30;
  LerpFollow* cam3rdFollow = nullptr;
  engine::FifoQueue<engine::GameObject*> queue;
  engine::FifoQueue<engine::GameObject*> goldQueue;
  engine::GameObject* lastLaser = nullptr;
  int64_t spawned = 0;
  int64_t expired = 0;  // freed by the time limit: caught somewhere no exit reaches

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  LaserBall& SpawnNew(engine::Vec3 pos, engine::Vec3 velocity);
  LaserBall& SpawnNew(engine::Vec3 pos, engine::Vec3 velocity, engine::Color color, engine::Color reflectiveColor);
  LaserBall& SpawnNewGold(engine::Vec3 pos, engine::Vec3 velocity, LaserBall::GoldType goldType);
  void Enqueue(engine::GameObject& object);
  void EnqueueGold(engine::GameObject& object);
  void SpawnNewForFollow();

 private:
  engine::GameObject& Take(engine::FifoQueue<engine::GameObject*>& from, engine::GameObject& templ);
  LaserBall& Place(engine::GameObject& object, engine::Vec3 pos, engine::Vec3 velocity);
};
