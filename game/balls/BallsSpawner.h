#pragma once
// BallsSpawner: releases the balls of the plain-ball levels at a fixed interval of game time and
// keeps the two pools (normal and gold balls). Balls are never destroyed during a level.
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/core/Math.h"
#include "game/balls/CollectorPayment.h"
#include "game/bonuses/BallBonus.h"

#include <string>
#include <vector>

class Ball;
class Hall;

class BallsSpawner : public engine::Behaviour<BallsSpawner> {
 public:
  static inline BallsSpawner* instance = nullptr;
  // The busiest island-1 machines hold 22 to 24 balls in steady play; the rest is headroom for
  // speed taps and the auto mode, which release balls faster than the machine drains them.
  static constexpr int kPrewarmCount = 40;

  engine::GameObject* ball = nullptr;      // template of a normal ball
  engine::GameObject* goldBall = nullptr;  // template of a gold ball
  engine::Transform* parent = nullptr;
  engine::Transform* spawnPoint = nullptr;
  float respawnDelay = 1.0f;
  bool cmBallsToggle = false;
  engine::FifoQueue<engine::GameObject*> ballsQueue;
  engine::FifoQueue<engine::GameObject*> goldBallsQueue;
  engine::GameObject* lastBall = nullptr;
  std::vector<Ball*> activeBalls;
  float timer = 0;
  int64_t released = 0;  // normal balls let go since the level started
  int64_t fellOut = 0;   // balls that left the machine and fell out of it

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::GameObject& SpawnNewGoldBall(engine::Vec3 position, engine::Vec3 velocity, BallBonus::GoldType goldType);
  void Enqueue(engine::GameObject& object) { ballsQueue.push(&object); }
  void EnqueueGold(engine::GameObject& object) { goldBallsQueue.push(&object); }
  void RecheckFor3rdCam();

  // Pays the collector's part revenue times the boost multiplier, with its feedback.
  void PayCollector(const Hall& hall);

  // One normal ball from the pool let go at the spawn point (nothing before the level opens).
  void ReleaseBall();

  void AddActive(Ball& b);
  void RemoveActive(Ball& b);
  bool started() const { return started_; }

 private:
  engine::Routine StartSequence();

  bool started_ = false;
  CollectorPayment payment_;
};
