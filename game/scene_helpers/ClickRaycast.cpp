#include "game/scene_helpers/ClickRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/bonuses/BallBonus.h"
#include "game/camera/CameraMoverBall.h"
#include "game/levels/BallW3.h"
#include "game/levels/LaserBall.h"
#include "game/levels/FireMecItem.h"

#include <string_view>

namespace {
// What a tag stands for: how far up the tree the collectable's object is from the collision
// shape that was hit, whether only a real tap counts, and what collecting it calls.
struct TapRule {
  std::string_view tag;
  int levelsUp;
  bool tapOnly;
  void (*collect)(engine::GameObject& object);
};

void CollectGoldBall(engine::GameObject& object) {
  if (auto* bonus = object.GetComponent<BallBonus>()) bonus->Click();
}

void PutOutFire(engine::GameObject& object) {
  if (auto* item = object.GetComponent<FireMecItem>()) item->Click();
}

void CollectLaser(engine::GameObject& object) {
  if (auto* laser = object.GetComponent<LaserBall>()) laser->Click();
}

void CollectWaterBall(engine::GameObject& object) {
  if (auto* ball = object.GetComponent<BallW3>()) ball->CollectGold();
}

constexpr TapRule kRules[] = {
    {"Ball Bonus", 0, false, &CollectGoldBall},
    {"Ball Bonus Butt", 2, false, &CollectGoldBall},  // the ball's small tap shape
    {"FireMecItem", 0, true, &PutOutFire},
    {"Gold Ball W3", 2, false, &CollectWaterBall},
    {"Gold Laser", 2, false, &CollectLaser},
};

const TapRule* RuleFor(const engine::GameObject& object) {
  for (const TapRule& rule : kRules) {
    if (object.CompareTag(rule.tag)) return &rule;
  }
  return nullptr;
}

engine::GameObject* Ancestor(engine::GameObject& object, int levelsUp) {
  engine::Transform* t = &object.transform();
  for (int i = 0; i < levelsUp && t; ++i) t = t->parent();
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

void ClickRaycast::OnTap(engine::Vec3 origin, engine::Vec3 direction) {
  const CameraMoverBall* look = CameraMoverBall::instance;
  engine::Camera* seen = engine::Camera::main();
  if (look && look->active && look->raycastCam && seen && look->raycastCam != seen) {
    const engine::Vec3 screen = seen->WorldToScreenPoint(origin);
    const engine::Ray ray = look->raycastCam->ScreenPointToRay({screen.x, screen.y});
    origin = ray.origin;
    direction = ray.direction;
  }
  RaycastBallBonus(origin, direction, true);
}

bool ClickRaycast::RaycastBallBonus(engine::Vec3 origin, engine::Vec3 direction, bool taped) {
  // Taps may land on trigger shapes as well as solid ones: a collectable's tap shape need not
  // collide with anything.
  engine::Physics::SphereCastAll(origin, kCastRadius, direction, hits_, kCastDistance, layers, true);
  for (const engine::RaycastHit& hit : hits_) {
    if (!hit.collider) continue;
    const TapRule* rule = RuleFor(hit.collider->gameObject());
    if (!rule || (rule->tapOnly && !taped)) continue;
    engine::GameObject* target = Ancestor(hit.collider->gameObject(), rule->levelsUp);
    if (!target) continue;
    rule->collect(*target);
    return true;
  }
  return false;
}
