#pragma once
// DummyBall: a ball of a dummy level. It pays like a plain ball at every collector it drops
// into, and dummies along the way catch it, hold it in a hand and throw it on. A ball is never
// offered to the same dummy twice in a row.
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Routine.h"
#include "game/bonuses/BallBonus.h"

class Dummy;

class DummyBall : public engine::Behaviour<DummyBall> {
 public:
  static constexpr float kPullPerSecond = 3;  // towards the hand, as a share of the distance

  bool gold100perc = false;
  bool gold = false;
  bool throwing = false;
  bool catchable = true;
  Dummy* lastDummy = nullptr;
  bool started = false;
  engine::Rigidbody* rb = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  // No solid-contact handler: every force field is a trigger (MachineBuilder's boosters), so one
  // could never push on a solid touch, and a ball that hears none is not tracked against every
  // board and ball it rolls over, step after step.
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(rb);
    lastDummy = nullptr;
  }

  bool TryToGold();
  // Taken by a dummy: kinematic, in its hand.
  void HoldIn(engine::Transform& hand);
  // Out of a hand it is being held in, before it leaves play (a tap collects a gold ball held
  // there): a ball pooled in a hand would come back kinematic, under the hand, and hang there.
  void LeaveHand();
  void ThrowFromDummy(engine::Vec3 dir);

 private:
  bool CoinRoll();
  void TurnGold(BallBonus::GoldType type);
  void ReturnToPool();
  void DropInto(engine::Collider& hallCollider, bool last);
  void Push(engine::Collider& field, bool once);
  engine::Routine CatchableNextFrame();
};
