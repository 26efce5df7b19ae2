#pragma once
// FireMecItem: a piece of the machine that now and then catches fire: it glows, shakes and
// smokes until the player taps it, which puts it out and pays five times the revenue of the
// last bought part (no boost multiplier). Every 3 s of game time it has a 6 % chance to catch.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"

#include <cstdint>

class FireMecItem : public engine::Behaviour<FireMecItem> {
 public:
  static constexpr float kCheckSeconds = 3;
  static constexpr float kFireChancePercent = 6;
  static constexpr int kRevenueTimes = 5;
  static constexpr float kShakeChangePerSecond = 0.5f;

  engine::MeshRenderer* meshRend = nullptr;  // its own renderer when left empty
  engine::ParticleSystem* cloudsParticle = nullptr;
  engine::ParticleSystem* coinsParticle = nullptr;
  engine::ParticleSystem* cloudOut = nullptr;
  engine::GameObject* targetObj = nullptr;
  engine::Color normalColor;
  engine::Color fireColor{1.0f, 0.35f, 0.1f, 1};
  float colorChangeSpeed = 1.5f;
  engine::Transform* shakeTransform = nullptr;  // its own transform when left empty
  float shakeAmount = 0.7f;
  bool isOnFire = false;
  float shakeSpeed = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Click();

  // Rises whenever a fire item is made or goes away: a list of them kept elsewhere is stale once
  // it moved.
  static std::uint64_t censusChanges() { return Census::changes; }

 private:
  struct Census {
    Census() { ++changes; }
    Census(const Census&) { ++changes; }
    Census& operator=(const Census&) = default;
    ~Census() { ++changes; }
    static inline std::uint64_t changes = 0;
  };

  engine::Routine FireCountdown();
  void CatchFire();
  void FindRenderer();
  void Pay();
  void Shake();
  void Tint();

  engine::Vec3 restPosition_{};
  engine::Quat restRotation_{};
  engine::RoutineId countdown_{};
  Census census_;
};
