/*
 * Registers the dummy level type with the level kinds: a table of piece builders by name, and one
 * function that adds the scene-wide systems. That function makes inactive templates for balls,
 * bricks and puffs, and hands each to the spawner that uses it. It then finds the session's level
 * among the objects already built and pairs its parts with the level file's entries by position,
 * adding brick drop points and scripts where an entry asks for them. The parts must therefore
 * exist, in file order, before the systems run.
 */
#include "game/navigation/DummyLevelKind.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/bonuses/BallBonus.h"
#include "game/economy/CrossSceneData.h"
#include "game/levels/BrickHall.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/DummyBrick.h"
#include "game/levels/DummyBrickParticle.h"
#include "game/levels/DummyBrickParticleSpawner.h"
#include "game/levels/DummyBricksSpawner.h"
#include "game/machine/Hall.h"
#include "game/machine/Level.h"
#include "game/navigation/DummyFigureBuilder.h"
#include "game/navigation/LevelKinds.h"
#include "game/navigation/LevelScriptBuilder.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace DummyLevelKind {
namespace {
using engine::Vec3;
// The collider, the drawn sphere and the badges of a gold ball all take their size from this
// radius.
constexpr float kBallRadius = 0.18f;
constexpr engine::Color kPlainBall{0.85f, 0.88f, 0.95f, 1};
constexpr engine::Color kStarBadge{0.36f, 0.78f, 0.96f, 1};
constexpr engine::Color kCoinBadge{1.0f, 0.8f, 0.25f, 1};

// Makes a new material on each call; callers keep the result in a static, so repeated scene builds
// reuse it.
std::shared_ptr<engine::Material> Shiny(bool unlit = false) {
  auto material = std::make_shared<engine::Material>();
  material->specular = 0.8f;
  material->unlit = unlit;
  return material;
}

void Look(engine::GameObject& object, const std::shared_ptr<engine::Material>& material, engine::PrimitiveType shape,
          Vec3 scale, engine::Color color) {
  auto& look = object.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Mesh::Primitive(shape);
  look.material = material;
  look.meshScale = scale;
  look.SetColor(color);
}

// Builds the pattern for plain or gold balls. Both share the same shape and physics; a gold one
// adds the bonus component, its two badges, another tag and another colour.
engine::GameObject& BallTemplate(engine::Scene& scene, engine::Transform& parent, const char* name, bool gold) {
  static const auto ballMaterial = Shiny();
  static const auto badgeMaterial = Shiny(true);
  auto& ball = scene.CreateObject(name, &parent);
  // The object is switched off before its components go on, so the template itself never takes
  // part in play.
  ball.SetActive(false);
  ball.tag = gold ? "Ball Bonus" : "Ball";
  auto& shape = ball.AddComponent<engine::SphereCollider>();
  shape.SetRadius(kBallRadius);
  shape.SetMaterial({.friction = 0.1f, .bounciness = 0.1f});
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.SetCollisionDetectionContinuous(true);
  // Depth is locked and so is turning about x and y: the ball stays in the machine's plane and can
  // spin only about z.
  body.SetConstraints(engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotationX |
                      engine::Rigidbody::FreezeRotationY);
  auto& dummyBall = ball.AddComponent<DummyBall>();
  dummyBall.gold = gold;
  const float d = kBallRadius * 2;
  engine::Color color = kPlainBall;
  if (gold) {
    auto& bonus = ball.AddComponent<BallBonus>();
    bonus.dummy = true;  // its stars are the dummy island's
    color = bonus.goldColor;
    // Each round makes one badge and stores it through the pointer to the matching field of the
    // bonus component, so both fields are filled by the time the template is finished.
    for (auto [field, badge, tint] : {std::tuple{&bonus.starIco, "StarIco", kStarBadge}, std::tuple{&bonus.ballIco, "CoinIco", kCoinBadge}}) {
      auto& icon = scene.CreateObject(badge, &ball.transform());
      // The badge's centre lies 0.01 in front of the ball's surface, at -0.19 for a radius of
      // 0.18, so the sphere does not hide it.
      icon.transform().localPosition = {0, 0, -kBallRadius - 0.01f};
      // A cylinder stands along y; the quarter turn about x points its round face along the depth
      // axis, making it a disc seen from the front.
      icon.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});
      Look(icon, badgeMaterial, engine::PrimitiveType::Cylinder, {d * 0.6f, 0.02f, d * 0.6f}, tint);
      *field = &icon;
    }
  }
  // The mesh is scaled by the diameter, 0.36, while the collider takes the radius.
  Look(ball, ballMaterial, engine::PrimitiveType::Sphere, {d, d, d}, color);
  return ball;
}

// The brick template, inactive like the balls. The collider and the mesh share one size, so what
// is seen is what collides.
engine::GameObject& BrickTemplate(engine::Scene& scene, engine::Transform& parent) {
  static const auto material = Shiny();
  auto& brick = scene.CreateObject("Brick", &parent);
  brick.SetActive(false);
  const Vec3 size{0.22f, 0.11f, 0.14f};
  auto& shape = brick.AddComponent<engine::BoxCollider>();
  shape.SetSize(size);
  shape.SetMaterial({.friction = 0.6f, .bounciness = 0.05f});
  auto& body = brick.AddComponent<engine::Rigidbody>();
  // The depth lock keeps a brick in the lane where it was dropped, apart from the balls' plane,
  // while it can still tumble about z.
  body.SetConstraints(engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotationX |
                      engine::Rigidbody::FreezeRotationY);
  brick.AddComponent<DummyBrick>();
  Look(brick, material, engine::PrimitiveType::Box, size, {0.78f, 0.36f, 0.26f, 1});
  return brick;
}

// The puff template: a single burst of ten dust particles, next to the component that its spawner
// handles.
engine::GameObject& PuffTemplate(engine::Scene& scene, engine::Transform& parent) {
  auto& puff = scene.CreateObject("Puff", &parent);
  puff.SetActive(false);
  puff.AddComponent<DummyBrickParticle>();
  auto& dust = puff.AddComponent<engine::ParticleSystem>();
  dust.burstCount = 10;
  dust.speed = 1.4f;
  dust.gravity = 1.5f;
  dust.color = {0.85f, 0.7f, 0.6f, 0.9f};
  return puff;
}

// `data` is the session level's file: its parts get their drop points and their scripts.
Level* SessionLevel(engine::Scene& scene) {
  std::vector<Level*> levels;
  for (engine::Transform* root : scene.roots()) root->gameObject().GetComponentsInChildren(levels, true);
  // Levels are matched by object name, so session level 3 looks for "Level3". One without a parts
  // transform is passed over, and the result is null when nothing fits; callers then add nothing.
  const std::string name = "Level" + std::to_string(CrossSceneData::Current().lvl);
  for (Level* level : levels) {
    if (level->gameObject().name() == name && level->partsTransform) return level;
  }
  return nullptr;
}

void Scripts(engine::Scene& scene, const nlohmann::json& data) {
  Level* level = SessionLevel(scene);
  if (!level) return;
  const auto parts = data.value("parts", nlohmann::json::array());
  const auto& built = level->partsTransform->children();
  // Entry i of the file belongs to child i of the parts transform, so nothing else may be inserted
  // among those children beforehand. The loop stops at the shorter of the two lists.
  for (std::size_t i = 0; i < built.size() && i < parts.size(); ++i) {
    if (!parts[i].is_object() || !parts[i].contains("script")) continue;
    const std::string script = parts[i].value("script", std::string());
    if (!LevelScriptBuilder::Build(scene, *built[i], script, parts[i].value("mirror", false))) {
      // The message counts parts from 1, so index 0 is reported as part 1. The part itself stays
      // in the level, just without its script.
      engine::log::Error("part " + std::to_string(i + 1) + " names the script \"" + script + "\", which does not exist; it plays unstaged");
    }
  }
}

void BrickHalls(engine::Scene& scene, const nlohmann::json& data) {
  const auto parts = data.value("parts", nlohmann::json::array());
  if (Level* level = SessionLevel(scene)) {
    const auto& built = level->partsTransform->children();
    for (std::size_t i = 0; i < built.size() && i < parts.size(); ++i) {
      // Entries that do not ask for bricks are skipped, and so are parts that hold no hall to
      // attach the drop to.
      if (!parts[i].is_object() || !parts[i].value("bricks", false)) continue;
      Hall* hall = built[i]->gameObject().GetComponentInChildren<Hall>(true);
      if (!hall) continue;
      // The drop point goes under the part, not beside it, so the list of parts keeps its order
      // for the script pass that follows.
      auto& drop = scene.CreateObject("BrickDrop", built[i]);
      const bool mirror = parts[i].value("mirror", false);
      const auto at = parts[i].value("brickDrop", nlohmann::json::array({0.9, -2.3}));
      const float x = at.is_array() && at.size() >= 2 ? at[0].get<float>() : 0.9f;
      // With no entry, or fewer than two values, the point is (0.9, -2.3), and a mirrored part
      // turns that into (-0.9, -2.3). The depth is the brick lane, since bricks keep the depth
      // they start with.
      drop.transform().localPosition = {mirror ? -x : x, at.is_array() && at.size() >= 2 ? at[1].get<float>() : -2.3f,
                                        DummyFigureBuilder::kBrickLaneZ};
      auto& bricks = hall->gameObject().AddComponent<BrickHall>();
      bricks.spawnTransform = &drop.transform();
      bricks.angle = parts[i].value("brickAngle", 0.0f);
    }
  }
}

// Creates the spawners with their templates first, then works on the level's parts. The templates
// are children of their spawner objects and so share their lifetime.
void Systems(engine::Scene& scene, const nlohmann::json& data) {
  auto& object = scene.CreateObject("DummyBalls");
  auto& spawner = object.AddComponent<DummyBallsSpawner>();
  spawner.respawnDelay = data.value("respawnDelay", 1.0f);
  auto& templates = scene.CreateObject("Templates", &object.transform());
  spawner.ball = &BallTemplate(scene, templates.transform(), "DummyBall", false);
  spawner.goldBall = &BallTemplate(scene, templates.transform(), "GoldDummyBall", true);
  auto& brickPool = scene.CreateObject("Bricks");
  brickPool.AddComponent<DummyBricksSpawner>().brick = &BrickTemplate(scene, brickPool.transform());
  auto& puffPool = scene.CreateObject("BrickPuffs");
  puffPool.AddComponent<DummyBrickParticleSpawner>().particle = &PuffTemplate(scene, puffPool.transform());
  BrickHalls(scene, data);
  Scripts(scene, data);
}
}  // namespace

void Register() {
  // The keys are the piece names used in the part files. The finished kind is moved into the
  // registry, so it must be filled in completely before the last call.
  LevelKind kind;
  kind.pieces["dummy"] = &DummyFigureBuilder::Dummy;
  kind.pieces["conveyor"] = &DummyFigureBuilder::Conveyor;
  kind.pieces["building"] = &DummyFigureBuilder::Building;
  kind.systems = &Systems;
  LevelKinds::Register(Level::LevelType::Dummy, std::move(kind));
}

}  // namespace DummyLevelKind
