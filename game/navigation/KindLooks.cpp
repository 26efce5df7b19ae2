/*
 * Supplies the shared materials and the small construction steps that level pieces are made from.
 * A material is created on the first call of its function and the same pointer is handed out from
 * then on, so a change to its fields shows on every piece using it; what differs between pieces,
 * colour and size, goes on the renderer in Look. TapShape puts trigger spheres on a layer that
 * KeepTapLayerApart cuts off from collisions.
 */
#include "game/navigation/KindLooks.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

namespace KindLooks {
namespace {
std::shared_ptr<engine::Material> Make(float specular, bool transparent, bool unlit) {
  auto material = std::make_shared<engine::Material>();
  material->specular = specular;
  material->transparent = transparent;
  material->unlit = unlit;
  return material;
}
}  // namespace

const std::shared_ptr<engine::Material>& Solid() {
  static const auto m = Make(0.2f, false, false);
  return m;
}
const std::shared_ptr<engine::Material>& Glass() {
  static const auto m = Make(0.5f, true, false);
  return m;
}
const std::shared_ptr<engine::Material>& Glow() {
  static const auto m = Make(0, false, true);
  return m;
}
const std::shared_ptr<engine::Material>& WaterBall() {
  static const auto m = Make(0.9f, false, false);
  return m;
}
const std::shared_ptr<engine::Material>& Beam() {
  static const auto m = Make(0, false, true);
  return m;
}
const std::shared_ptr<engine::Material>& Trail() {
  static const auto m = Make(0, true, true);
  return m;
}

// Adds a new renderer on every call, so call it once per object; later changes go through that
// MeshRenderer.
void Look(engine::GameObject& object, const std::shared_ptr<engine::Material>& material, engine::PrimitiveType shape,
          engine::Vec3 scale, engine::Color color) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Primitive(shape);
  renderer.material = material;
  renderer.meshScale = scale;
  renderer.SetColor(color);
}

engine::Quat ForwardInPlane(float degrees) {
  // The right-hand turn applies first: it swings forward from z to x, then the other turns it
  // within the plane. For 90 degrees, (0, 0, 1) becomes (1, 0, 0) and then (0, 1, 0).
  return engine::Quat::AngleAxis(degrees, {0, 0, 1}) * engine::Quat::AngleAxis(90, {0, 1, 0});
}

engine::GameObject& TapShape(engine::Scene& scene, engine::Transform& parent, const char* tag, float diameter) {
  auto& tap = scene.CreateObject("Tap", &parent);
  tap.tag = tag;
  tap.layer = kTapLayer;
  auto& shape = tap.AddComponent<engine::SphereCollider>();
  shape.SetRadius(diameter / 2);
  shape.SetTrigger(true);
  auto& body = tap.AddComponent<engine::Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  return tap;
}

void KeepTapLayerApart() {
  // The loop includes layer 31 itself, so tap shapes do not touch one another either.
  for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(kTapLayer, layer);
}

}  // namespace KindLooks
