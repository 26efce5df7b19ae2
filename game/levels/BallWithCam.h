#pragma once
// BallWithCam: the ball the third-person camera rides. It never leaves play: where another ball
// would end (the last open collector, falling out of the machine) it starts again from the
// level's spawn point. On plain-ball levels it pays every collector it passes, doubled only by
// the fixed-length double-money boost; on the other kinds the boxes count it like a water ball.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "game/economy/BigInteger.h"

class BallWithCam : public engine::Behaviour<BallWithCam> {
 public:
  engine::Transform* camT = nullptr;  // the rig riding the ball
  engine::Rigidbody* rb = nullptr;    // this object's when left empty
  // Below this height the ball has left the machine (set under the level's lowest part).
  float fallHeight = -10;
  int64_t restarts = 0;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;

  void Restart();

 private:
  void PlainHall(engine::Collider& other, bool finish);
  BigInteger payment_;
};
