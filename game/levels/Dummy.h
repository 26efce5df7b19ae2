#pragma once
// Dummy: a crash-test dummy of a dummy level. A ball (or brick) that comes within reach is
// caught, held in the hand and thrown on in `throwTransform`'s forward direction when the
// dummy's action animation reaches its throwing moment. A dummy holds one ball at a time.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

class DummyBall;
class DummyBrick;

class Dummy : public engine::Behaviour<Dummy> {
 public:
  bool brick = false;
  bool playOnAwake = false;
  engine::Animator* anims = nullptr;
  std::string actionAnimKey = "Action";
  engine::Transform* handleTransform = nullptr;
  engine::Transform* throwTransform = nullptr;
  float throwPower = 6;
  engine::Collider* triggerCol = nullptr;
  engine::Collider* myCol = nullptr;
  bool enableBorderCollider = true;
  DummyBall* myDummyBall = nullptr;
  DummyBrick* myDummyBrick = nullptr;
  engine::Event<> onCatch;
  bool withAction = false;
  bool playingOnAwake = false;

  // The dummies in play now (enabled, in an active object), in the order they came into play.
  static const std::vector<Dummy*>& InPlay() { return inPlay_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  void OnBallCatch(DummyBall& dummyBall, bool& got);
  void OnBallCatch(DummyBrick& dummyBrick);
  void ThrowBall();

 private:
  void Holding(bool holding);
  bool started_ = false;
  static inline std::vector<Dummy*> inPlay_;
};
