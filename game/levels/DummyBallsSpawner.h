#pragma once
// DummyBallsSpawner: releases the balls of a dummy level at a fixed interval of game time and
// keeps their two pools (20 plain and 20 gold balls made when the level starts). In any other
// kind of level it switches itself off.
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/core/Math.h"
#include "game/balls/CollectorPayment.h"
#include "game/bonuses/BallBonus.h"

#include <string>

class Hall;

class DummyBallsSpawner : public engine::Behaviour<DummyBallsSpawner> {
 public:
  static constexpr int kPrewarmCount = 20;
  static inline DummyBallsSpawner* instance = nullptr;

  engine::GameObject* ball = nullptr;
  engine::GameObject* goldBall = nullptr;
  engine::Transform* parent = nullptr;
  engine::Transform* spawnPoint = nullptr;
  float respawnDelay = 1.0f;
  engine::FifoQueue<engine::GameObject*> ballsQueue;
  engine::FifoQueue<engine::GameObject*> goldBallsQueue;
  engine::GameObject* lastBall = nullptr;
  float timer = 0;
  int64_t released = 0;
  int ballsInPlay = 0;  // plain and gold, loose or in a dummy's hand

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(ball);
    map.Remap(goldBall);
  }

  void Enqueue(engine::GameObject& g) { ballsQueue.push(&g); }
  void EnqueueGold(engine::GameObject& g) { goldBallsQueue.push(&g); }
  engine::GameObject& SpawnNewGoldBall(engine::Vec3 pos, engine::Vec3 velocity, BallBonus::GoldType goldType);
  engine::GameObject& SpawnNewObject();
  void RecheckFor3rdCam();
  bool started() const { return started_; }
  // The collector's part revenue times the boost multiplier, its feedback, and a brick where
  // the collector drops them.
  void PayCollector(const Hall& hall);

 private:
  bool started_ = false;
  CollectorPayment payment_;
};
