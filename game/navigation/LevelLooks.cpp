#include "game/navigation/LevelLooks.h"

#include "engine/core/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/ColorText.h"
#include "game/balls/BallsSpawner.h"
#include "game/economy/CrossSceneData.h"
#include "game/machine/Level.h"
#include "game/navigation/BallTint.h"
#include "game/navigation/LevelTapRouter.h"
#include "game/navigation/MachineBuilder.h"
#include "game/scene_helpers/AddMaterialToChildren.h"
#include "game/scene_helpers/EdgeRT.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace LevelLooks {
namespace {
using engine::Color;

constexpr Color kBackground{0.11f, 0.13f, 0.21f, 1};
constexpr Color kBackPanel{0.20f, 0.23f, 0.33f, 1};
constexpr Color kWall{0.33f, 0.37f, 0.50f, 1};
constexpr Color kBoard{0.95f, 0.65f, 0.26f, 1};
constexpr Color kBrass{0.91f, 0.78f, 0.45f, 1};
constexpr Color kHub{0.55f, 0.58f, 0.66f, 1};
// Buckets: painted tin with a brass rim, the front a pane so the balls are seen landing.
constexpr Color kBucket{0.27f, 0.60f, 0.70f, 1};
constexpr Color kBucketFront{0.60f, 0.86f, 0.95f, 0.22f};
// The chute the balls drop from: a glass tube between two brass collars.
constexpr Color kChute{0.75f, 0.90f, 1.0f, 0.28f};
constexpr Color kBooster{0.35f, 0.90f, 1.0f, 0.30f};
constexpr Color kArrow{0.55f, 0.95f, 1.0f, 1};
constexpr Color kFireItem{0.55f, 0.42f, 0.32f, 1};

// The materials every part shares: a renderer's own colour never splits a batch, so the whole
// machine draws in a handful of calls however many parts and pins it has.
struct Materials {
  std::shared_ptr<engine::Material> solid = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> metal = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> glass = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> ball = std::make_shared<engine::Material>();
  // Gold balls draw apart from the plain ones: polished, with a warm shine all round.
  std::shared_ptr<engine::Material> gold = std::make_shared<engine::Material>();
  std::shared_ptr<engine::Material> glow = std::make_shared<engine::Material>();
  // Every ball's wake shares this one, so all trails draw in one call.
  std::shared_ptr<engine::Material> trail = std::make_shared<engine::Material>();

  Materials() {
    solid->name = "Board";
    metal->name = "Metal";
    glass->name = "Glass";
    ball->name = "Ball";
    gold->name = "Gold";
    // Glows are the machine's lights: a coat over the machine leaves them bare.
    glow->name = "Light";
    trail->name = "Trail";
    gold->specular = 1.0f;
    glow->unlit = true;
    solid->specular = 0.15f;
    metal->specular = 0.7f;
    glass->transparent = true;
    glass->specular = 0.4f;
    ball->specular = 0.6f;
    trail->unlit = true;
    trail->transparent = true;
  }
};

constexpr Color kStarBadge{0.36f, 0.78f, 0.96f, 1};
// A plain ball is pearl: a faint cool sheen at its rim. A gold ball shines warm all over.
constexpr Color kPearlSheen{0.72f, 0.84f, 1.0f, 0.35f};
constexpr Color kGoldShine{1.0f, 0.93f, 0.55f, 0.85f};
constexpr Color kCoinBadge{1.0f, 0.8f, 0.25f, 1};

Color ColorOf(const nlohmann::json& data, const char* field, Color fallback) {
  if (!data.is_object() || !data.contains(field) || !data[field].is_string()) return fallback;
  return engine::ParseColor(data[field].get<std::string>()).value_or(fallback);
}

void Look(engine::GameObject& object, const std::shared_ptr<engine::Material>& material, engine::PrimitiveType shape,
          engine::Vec3 scale, Color color) {
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Primitive(shape);
  renderer.material = material;
  renderer.meshScale = scale;
  renderer.SetColor(color);
}

// A child that only shows (no collider): the collector's trigger stays its own box.
engine::GameObject& Shown(engine::GameObject& parent, const char* name, const std::shared_ptr<engine::Material>& material,
                          engine::PrimitiveType shape, engine::Vec3 at, engine::Vec3 size, Color color, float tilt = 0) {
  auto& object = parent.scene().CreateObject(name, &parent.transform());
  object.transform().localPosition = at;
  if (tilt != 0) object.transform().localRotation = engine::Quat::AngleAxis(tilt, {0, 0, 1});
  Look(object, material, shape, size, color);
  return object;
}

// A collector drawn as a bucket: floor, back and sides leaning out a little, an open pane in
// front and a brass rim round the top.
void Bucket(engine::GameObject& collector, const Materials& m, engine::Vec3 size, engine::Vec3 centre) {
  using engine::PrimitiveType;
  constexpr float t = 0.05f;  // wall thickness
  const float w = size.x, h = size.y, d = size.z;
  const float lean = 7;
  const float sideX = w / 2 - t / 2 + std::sin(lean * 3.14159265f / 180) * h / 2;
  Shown(collector, "Floor", m.solid, PrimitiveType::Box, centre + engine::Vec3{0, -h / 2 + t / 2, 0}, {w - 2 * t, t, d}, kBucket);
  Shown(collector, "Back", m.solid, PrimitiveType::Box, centre + engine::Vec3{0, 0, d / 2 - t / 2}, {w, h, t}, kBucket);
  Shown(collector, "Side", m.solid, PrimitiveType::Box, centre + engine::Vec3{-sideX, 0, 0}, {t, h, d}, kBucket, -lean);
  Shown(collector, "Side", m.solid, PrimitiveType::Box, centre + engine::Vec3{sideX, 0, 0}, {t, h, d}, kBucket, lean);
  Shown(collector, "Front", m.glass, PrimitiveType::Box, centre + engine::Vec3{0, 0, -d / 2 + t / 2}, {w, h, t}, kBucketFront);
  const float rimWidth = w + 2 * std::sin(lean * 3.14159265f / 180) * h + t;
  Shown(collector, "Rim", m.metal, PrimitiveType::Box, centre + engine::Vec3{0, h / 2, -d / 2}, {rimWidth, 0.05f, 0.05f}, kBrass);
  Shown(collector, "Rim", m.metal, PrimitiveType::Box, centre + engine::Vec3{0, h / 2, d / 2}, {rimWidth, 0.05f, 0.05f}, kBrass);
}

// One object of a part: its look follows its name (what MachineBuilder called it) and its size
// its collider.
void Piece(engine::GameObject& object, const Materials& m, Color board) {
  if (object.GetComponent<engine::MeshRenderer>()) return;  // a level kind's piece, looked by its kind
  const std::string& name = object.name();
  if (auto* box = object.GetComponent<engine::BoxCollider>()) {
    Color color = board;
    auto material = m.solid;
    if (name == "LeftWall" || name == "RightWall") color = kWall;
    if (name == "Collector") {
      Bucket(object, m, box->size(), box->center());
      return;
    }
    if (name == "Booster") material = m.glass, color = kBooster;
    if (name == "FireItem") material = m.metal, color = kFireItem;
    Look(object, material, engine::PrimitiveType::Box, box->size(), color);
    object.GetComponent<engine::MeshRenderer>()->meshOffset = box->center();
    return;
  }
  if (name == "Direction") {
    // A booster's push runs along this object's forward: a short glowing bar shows which way.
    Look(object, m.glow, engine::PrimitiveType::Box, {0.05f, 0.05f, 0.32f}, kArrow);
    object.GetComponent<engine::MeshRenderer>()->meshOffset = {0, 0, 0.08f};
    return;
  }
  if (auto* cylinder = object.GetComponent<engine::CylinderCollider>()) {
    const float d = cylinder->radius() * 2;
    Look(object, m.metal, engine::PrimitiveType::Cylinder, {d, cylinder->height(), d}, name == "Hub" ? kHub : kBrass);
    object.GetComponent<engine::MeshRenderer>()->meshOffset = cylinder->center();
  }
}

void Subtree(engine::Transform& t, const Materials& m, Color board) {
  Piece(t.gameObject(), m, board);
  for (engine::Transform* child : t.children()) Subtree(*child, m, board);
}

// The machine has no back wall (balls keep to their plane by themselves); a panel behind each
// part gives the parts something to stand out against. It has no collider.
void Backdrop(engine::Scene& scene, engine::Transform& part, const Materials& m) {
  auto& panel = scene.CreateObject("Backdrop", &part);
  const float depth = 0.1f;
  panel.transform().localPosition = {0, -MachineBuilder::kBandHeight / 2, MachineBuilder::kHalfDepth + depth / 2};
  Look(panel, m.solid, engine::PrimitiveType::Box,
       {MachineBuilder::kHalfWidth * 2 + 0.2f, MachineBuilder::kBandHeight, depth}, kBackPanel);
}

// The level file the session plays: what it asks of the level's looks.
std::optional<nlohmann::json> SessionLevelFile() {
  const CrossSceneData& session = CrossSceneData::Current();
  return engine::content::LoadJson("levels/island" + std::to_string(session.world) + "/level" +
                                   std::to_string(session.lvl) + ".json");
}

bool Flag(const std::optional<nlohmann::json>& data, const char* field) {
  return data && data->is_object() && data->contains(field) && (*data)[field].is_boolean() && (*data)[field].get<bool>();
}

// "coat": { "color": "#RRGGBBAA", "specular": 1 }: one more see-through material over the
// whole machine of that level (a frost, a glaze).
void Coat(engine::GameObject& parts, const nlohmann::json& data) {
  if (!data.is_object() || !data.contains("coat") || !data["coat"].is_object()) return;
  const nlohmann::json& coat = data["coat"];
  auto material = std::make_shared<engine::Material>();
  material->name = "Coat";
  material->transparent = true;
  material->color = ColorOf(coat, "color", {1, 1, 1, 0.2f});
  const auto specular = coat.find("specular");
  material->specular = specular != coat.end() && specular->is_number() ? specular->get<float>() : 1.0f;
  parts.AddComponent<AddMaterialToChildren>().material = std::move(material);
}

// Plain levels drop their balls from a chute above the first part: the balls are seen coming in.
void Chute(engine::Scene& scene, Level& level, const Materials& m) {
  if (level.levelType != Level::LevelType::Balls || !level.spawnTransform) return;
  using engine::PrimitiveType;
  constexpr float kLength = 0.8f, kBore = 0.46f;
  auto& chute = scene.CreateObject("Chute", &level.transform());
  chute.transform().localPosition = level.spawnTransform->localPosition + engine::Vec3{0, kLength / 2, 0};
  Look(chute, m.glass, PrimitiveType::Cylinder, {kBore, kLength, kBore}, kChute);
  Shown(chute, "Collar", m.metal, PrimitiveType::Cylinder, {0, -kLength / 2, 0}, {kBore + 0.12f, 0.08f, kBore + 0.12f}, kBrass);
  Shown(chute, "Collar", m.metal, PrimitiveType::Cylinder, {0, kLength / 2, 0}, {kBore + 0.16f, 0.1f, kBore + 0.16f}, kBrass);
}

void Machine(engine::Scene& scene, const Materials& m) {
  std::vector<Level*> levels;
  for (engine::Transform* root : scene.roots()) root->gameObject().GetComponentsInChildren(levels, true);
  const int island = CrossSceneData::Current().world;
  for (Level* level : levels) {
    if (!level->partsTransform) continue;
    // "LevelN", as LevelsBuilder names them: the data file says which shape each part has.
    const std::string number = level->gameObject().name().substr(5);
    const auto data = engine::content::LoadJson("levels/island" + std::to_string(island) + "/level" + number + ".json");
    const nlohmann::json parts = data ? data->value("parts", nlohmann::json::array()) : nlohmann::json::array();
    const auto& children = level->partsTransform->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
      Color board = kBoard;
      if (i < parts.size() && parts[i].is_object()) {
        const std::string shape = parts[i].value("part", std::string("ramp"));
        if (const auto shapeData = engine::content::LoadJson("parts/" + shape + ".json")) {
          board = ColorOf(*shapeData, "color", board);
        }
        board = ColorOf(parts[i], "color", board);  // a level may recolour one of its parts
      }
      Subtree(*children[i], m, board);
      Backdrop(scene, *children[i], m);
    }
    if (data) Coat(level->partsTransform->gameObject(), *data);
    Chute(scene, *level, m);
  }
}

void Balls(engine::Scene& scene, const Materials& m) {
  auto* spawner = scene.FindObjectOfType<BallsSpawner>(true);
  if (!spawner) return;
  for (engine::GameObject* templ : {spawner->ball, spawner->goldBall}) {
    if (!templ) continue;
    const auto* shape = templ->GetComponent<engine::SphereCollider>();
    const float d = shape ? shape->radius() * 2 : 0.36f;
    const auto* ball = templ->GetComponent<Ball>();
    const auto* bonus = templ->GetComponent<BallBonus>();
    Look(*templ, bonus ? m.gold : m.ball, engine::PrimitiveType::Sphere, {d, d, d},
         bonus ? bonus->goldColor : (ball ? ball->color : Color::White()));
    templ->GetComponent<engine::MeshRenderer>()->SetReflectColor(bonus ? kGoldShine : kPearlSheen);
    if (bonus) {
      // A star ball wears a star-blue badge, a coin ball a coin-gold one.
      const float badge = d * 0.6f;
      if (bonus->starIco) Look(*bonus->starIco, m.glow, engine::PrimitiveType::Cylinder, {badge, 0.02f, badge}, kStarBadge);
      if (bonus->ballIco) Look(*bonus->ballIco, m.glow, engine::PrimitiveType::Cylinder, {badge, 0.02f, badge}, kCoinBadge);
    }
    if (!engine::RenderSettings::drawing) continue;  // headless: nothing to tint or trail
    templ->AddComponent<BallTint>();
    // A short, faint wake in the ball's own colour: it shows the path without hiding the machine.
    auto& trail = templ->AddComponent<engine::TrailRenderer>();
    trail.material = m.trail;
    trail.width = d * 0.6f;
    trail.minDistance = d * 0.25f;
    trail.color = {1, 1, 1, 0.3f};
  }
}

void CameraAndLight(engine::Scene& scene) {
  // The rig rides the camera paths; the camera inside it slides on its own at a level switch.
  auto& rig = scene.CreateObject("Camera Rig");
  rig.transform().localPosition = {0, -MachineBuilder::kBandHeight / 2, -9};
  auto& cameraObject = scene.CreateObject("Main Camera", &rig.transform());
  cameraObject.tag = "MainCamera";
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.fieldOfView = 50;
  camera.nearClipPlane = 0.5f;
  camera.farClipPlane = 100;
  camera.backgroundColor = kBackground;
  // Taps on the scene are rays through this camera; the object that owns the camera hears them.
  cameraObject.AddComponent<LevelTapRouter>();
  // "edgeLines": the level's machine is drawn with dark outlines.
  if (Flag(SessionLevelFile(), "edgeLines")) cameraObject.AddComponent<EdgeRT>();

  auto& lightObject = scene.CreateObject("Light");
  // From the upper left, in front of the machine: boards show their tops and left ends lit.
  lightObject.transform().localRotation = engine::Quat::Euler(45, 30, 0);
  lightObject.AddComponent<engine::Light>().color = {1.0f, 0.97f, 0.92f, 1};
}
}  // namespace

void Build(engine::Scene& scene) {
  const Materials materials;
  CameraAndLight(scene);
  Machine(scene, materials);
  Balls(scene, materials);
}

}  // namespace LevelLooks
