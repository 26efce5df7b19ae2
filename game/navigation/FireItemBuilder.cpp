/*
 * Builds a tappable fire item under a machine part: a trigger box with the gameplay component,
 * three particle systems and a glowing disc. Each effect is a child object whose pointer is stored
 * in the component, which decides when to use it. The box is centred on the item and fills the
 * machine's depth, while the disc sits just in front of it.
 */
#include "game/navigation/FireItemBuilder.h"

#include "engine/core/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/FireMecItem.h"
#include "game/navigation/MachineBuilder.h"
#include "game/scene_helpers/LoockAtCamera.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace FireItemBuilder {
namespace {
constexpr float kSize = 0.34f;

// Each effect gets its own child object, so it can have settings of its own and moves with the
// item.
engine::ParticleSystem& Particles(engine::Scene& scene, engine::GameObject& item, const char* name, engine::Color color) {
  auto& particles = scene.CreateObject(name, &item.transform()).AddComponent<engine::ParticleSystem>();
  particles.color = color;
  return particles;
}

// A glowing ring in front of the crate while it burns: the thing to tap.
engine::GameObject& Target(engine::Scene& scene, engine::GameObject& item) {
  static const auto glow = [] {
    auto material = std::make_shared<engine::Material>();
    material->unlit = true;
    return material;
  }();
  // The ring stays face on to the camera however far the view sways round the machine.
  auto& facing = scene.CreateObject("Facing", &item.transform());
  // Half the machine's depth plus 0.02 puts the ring just clear of the machine's front.
  facing.transform().localPosition = {0, 0, -MachineBuilder::kHalfDepth - 0.02f};
  facing.AddComponent<LoockAtCamera>();
  // The disc is a child of the facing object because its fixed quarter turn must survive; on one
  // object, turning to the camera would overwrite it.
  auto& target = scene.CreateObject("Target", &facing.transform());
  target.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});  // the disc's face along the view
  auto& look = target.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Mesh::Primitive(engine::PrimitiveType::Cylinder);
  look.material = glow;
  // One and a half times the crate's size, 0.51 across, so the ring shows around its edges.
  look.meshScale = {kSize * 1.5f, 0.02f, kSize * 1.5f};
  look.SetColor({1.0f, 0.85f, 0.3f, 1});
  return target;
}
}  // namespace

void Build(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  const auto at = data.value("at", nlohmann::json::array({0, 0}));
  // A missing or too short position falls back to the part's origin. Mirroring flips x alone:
  // [0.5, 1] becomes (-0.5, 1).
  const float x = at.is_array() && at.size() >= 2 ? at[0].get<float>() : 0.0f;
  const float y = at.is_array() && at.size() >= 2 ? at[1].get<float>() : 0.0f;
  auto& item = scene.CreateObject("FireItem", &part);
  item.tag = "FireMecItem";
  item.transform().localPosition = {mirror ? -x : x, y, 0};
  auto& shape = item.AddComponent<engine::BoxCollider>();
  shape.SetSize({kSize, kSize, MachineBuilder::kHalfDepth * 2});
  shape.SetTrigger(true);  // decoration: balls pass through it
  auto& fire = item.AddComponent<FireMecItem>();
  fire.shakeAmount = data.value("shake", 0.04f);
  auto& smoke = Particles(scene, item, "Smoke", {0.45f, 0.45f, 0.5f, 0.8f});
  smoke.loop = true;
  // No burst, just a steady rate: smoke is a continuous looping stream, while the coins and the
  // puff come in bursts.
  smoke.burstCount = 0;
  smoke.rate = 10;
  smoke.speed = 0.8f;
  smoke.gravity = -1.0f;  // smoke rises
  smoke.size = 0.2f;
  smoke.lifetime = 1.0f;
  fire.cloudsParticle = &smoke;
  auto& coins = Particles(scene, item, "Coins", {1.0f, 0.84f, 0.25f, 1});
  coins.burstCount = 12;
  coins.speed = 3;
  fire.coinsParticle = &coins;
  auto& puff = Particles(scene, item, "Puff", {0.8f, 0.8f, 0.85f, 0.9f});
  puff.burstCount = 8;
  puff.speed = 1.2f;
  puff.gravity = 0;
  fire.cloudOut = &puff;
  fire.targetObj = &Target(scene, item);
}

}  // namespace FireItemBuilder
