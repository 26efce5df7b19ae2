#pragma once
// BallW3: a ball of the water levels. It takes a random size and colour each time it is shot
// (gold balls are bigger and golden), is counted by every open part's box it drops into and shot
// on from there, and leaves play at the box of the last open part, at the bottom of the machine
// or when a tap collects it. Its size is drawn, not simulated: the collider keeps one radius, so
// a shot never rebuilds a physics shape. The catcher under the machine ("Bottom") is a
// volume, not a floor: a ball listening for solid contacts would have every touch of every
// ball tracked and delivered, which costs more than all the rest of a water level.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Routine.h"

#include <vector>

class BallW3 : public engine::Behaviour<BallW3> {
 public:
  enum class GoldType { Star = 0, Gold2P = 1, Gold10P = 2 };
  // The stars of a water star ball are those of this currency's star upgrade.
  static constexpr int kStarCurrency = 1;

  bool gold = false;
  GoldType goldType = GoldType::Star;
  std::vector<float> sizes{1.0f};
  std::vector<engine::Color> colors{{0.3f, 0.6f, 1.0f, 1}};
  engine::Color reflColor{0.7f, 0.9f, 1.0f, 0.8f};
  float goldScale = 1.5f;
  engine::Color goldColor{1.0f, 0.78f, 0.2f, 1};
  engine::Color goldRefColor{1.0f, 0.95f, 0.6f, 0.9f};
  engine::GameObject* goldIco = nullptr;
  engine::GameObject* particle = nullptr;
  engine::GameObject* starIco = nullptr;
  engine::GameObject* ballIco = nullptr;
  engine::MeshRenderer* meshRenderer = nullptr;  // this object's when left empty
  engine::Rigidbody* rb = nullptr;               // this object's when left empty

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnCloned(const engine::CloneMap& map) override;

  // A tap on a gold ball.
  void CollectGold();
  // Out of play and back to the pool; a star ball that leaves untapped is reported lost.
  void LeavePlay();
  // Leaves the ball flying on with an emitter's velocity and drag (a box's or a teleport's).
  void Relaunch(engine::Vec3 velocity, float drag);

 private:
  void Look();
  engine::Routine FallCheck();
  engine::Vec3 baseMeshScale_{1, 1, 1};
  bool captured_ = false;
};
