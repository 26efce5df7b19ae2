#pragma once
// ClickRaycast: the level screen's tap dispatcher. Gold balls (and, as their levels arrive, gold
// lasers, gold water balls and burning forge items) are collected by tapping them in the 3D
// scene: the tap becomes a sphere cast along the ray through the tapped point, and the first hit
// whose tag names a collectable hands the tap to that object's own collect operation. Hits with
// other tags are passed over, so a board in front of a gold ball does not shield it.
//
// The input module hands over the ray through the main camera. While the free-look ball camera
// is in use, the tap is cast through that camera's `raycastCam` instead, from the same point of
// the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <vector>

class ClickRaycast : public engine::Behaviour<ClickRaycast> {
 public:
  static constexpr float kCastRadius = 0.125f;
  static constexpr float kCastDistance = 2000.0f;
  static inline ClickRaycast* instance = nullptr;

  uint32_t layers = engine::PhysicsWorld::kAllLayers;  // the physics layers searched

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap&) override { hits_.clear(); }

  // A tap on the screen, as the world-space ray through the tapped point.
  void OnTap(engine::Vec3 origin, engine::Vec3 direction);
  // `taped`: a real tap, which alone puts out burning forge items. True when something tagged
  // as collectable was hit (and handed the tap).
  bool RaycastBallBonus(engine::Vec3 origin, engine::Vec3 direction, bool taped);

 private:
  std::vector<engine::RaycastHit> hits_;  // kept between taps so that a tap allocates nothing
};
