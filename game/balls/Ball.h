#pragma once
// Ball: a ball of the plain-ball levels. It pays the part of every collector it drops into,
// rolls on while the next part is open, and goes back to its pool when it ends in a collector,
// leaves the machine or turns gold.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/bonuses/BallBonus.h"

class BallsSpawner;

class Ball : public engine::Behaviour<Ball> {
 public:
  bool gold = false;
  bool gold100perc = false;
  engine::Color defColor{0.85f, 0.88f, 0.95f, 1};
  engine::Color color{0.85f, 0.88f, 0.95f, 1};  // what the renderer shows
  engine::Rigidbody* rb = nullptr;  // this object's body when left empty
  BallBonus* bonus = nullptr;       // gold balls only; this object's when left empty

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(rb);
    map.Remap(bonus);
  }

  // The gold check of a normal ball on release; true when it turned gold (and left play).
  bool TryToGold();
  // The coin roll: 2 % a Gold2P ball, 8 % a Gold10P ball.
  bool CoinGoldCheck();

  // Position in the spawner's list of active normal balls; -1 when not in it.
  int activeIndex = -1;
  // The collector a gold ball was born in: its entry there was paid to the ball it replaced.
  const engine::Collider* bornInHall = nullptr;

 private:
  engine::Routine FallCheck();
  void DropInto(engine::Collider& hallCollider, bool last);
  bool CoinGoldRoll(const engine::Collider* insideHall);
  void ReturnToPool();
  void TurnGold(BallBonus::GoldType type, const engine::Collider* insideHall = nullptr);
  void PushAlongField(engine::Collider& field, bool once);
};
