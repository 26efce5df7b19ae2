#pragma once
// DummyBrick: a brick of a dummy level: decoration with a life of its own. Dropped where a
// collector pays, it rides conveyors, is caught and thrown once by a brick-throwing dummy, and
// vanishes in a puff when it hits the building the dummies put up. Bricks never pay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

class Dummy;

class DummyBrick : public engine::Behaviour<DummyBrick> {
 public:
  static constexpr float kPullPerSecond = 2.5f;
  static constexpr float kFallOutHeight = -30.0f;

  float speed = 1.5f;  // on a conveyor
  engine::Vec3 vel{};
  bool onMover = false;
  bool throwing = false;
  bool catchable = true;
  Dummy* lastDummy = nullptr;
  bool started = false;
  engine::Rigidbody* rb = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { lastDummy = nullptr; }
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(rb);
    lastDummy = nullptr;
  }

  void HoldIn(engine::Transform& hand);
  void ThrowFromDummy(engine::Vec3 dir);
};
