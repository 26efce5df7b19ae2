/*
 * Register hands the level builder a set of hooks for water levels: one that ends each part with a
 * counting box, two that build pieces from the level data, and one for what the scene needs once.
 * Emitter pieces, teleport exits and box outlets all come from the same Emitter helper, and differ
 * in where they hang and who triggers them. The systems hook builds the pool, camera ball and
 * catcher first, then searches the scene for water levels and links their parts, so the levels
 * must already stand when it runs.
 */
#include "game/navigation/WaterLevelKind.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/CustomGravity.h"
#include "game/levels/BallW3.h"
#include "game/levels/BallWithCam.h"
#include "game/levels/BallsW3Emitter.h"
#include "game/levels/BoxPulsator.h"
#include "game/levels/W3Teleport.h"
#include "game/levels/PlayAnimFromNormalizedTime.h"
#include "game/levels/WaterLevel.h"
#include "game/machine/LevelController.h"
#include "game/navigation/KindLooks.h"
#include "game/navigation/LevelKinds.h"
#include "game/navigation/MachineBuilder.h"
#include "game/navigation/PlaneData.h"
#include "game/navigation/X2MoneyBuilder.h"
#include "game/navigation/screens/BonusPanelBuilder.h"
#include "game/scene_helpers/SaveWorldRotation.h"

#include <nlohmann/json.hpp>

namespace WaterLevelKind {
namespace {
using engine::Vec3;
using KindLooks::Look;
using PlaneData::ReadDegrees;
using PlaneData::ReadXY;
constexpr float kBallRadius = 0.15f;
// Under the lowest part any level can have: whatever falls past the machine ends here.
constexpr float kBottomY = -MachineBuilder::kBandHeight * 8 - 2;

// An emitter whose forward runs `degrees` in the machine's plane (0 = right, -90 = down).
BallsW3Emitter& Emitter(engine::Scene& scene, engine::Transform& parent, const char* name, Vec3 at, float degrees,
                        float speed, float drag) {
  // The caller gets the emitter back to wire it up. Its emit flag is left at the default here;
  // only EmitterPiece switches it on, while teleport exits and outlets are handed to the component
  // that uses them.
  auto& object = scene.CreateObject(name, &parent);
  object.transform().localPosition = at;
  object.transform().localRotation = KindLooks::ForwardInPlane(degrees);
  auto& emitter = object.AddComponent<BallsW3Emitter>();
  emitter.startSpeed = speed;
  emitter.drag = drag;
  Look(object, KindLooks::Glow(), engine::PrimitiveType::Box, {0.06f, 0.06f, 0.35f}, {0.6f, 0.9f, 1, 1});
  // Moves the visible barrel forward along the emitter's own z, so it points the way the balls
  // leave; the emitting point itself stays at the object's origin.
  object.GetComponent<engine::MeshRenderer>()->meshOffset = {0, 0, 0.1f};
  return emitter;
}

void EmitterPiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  // Direction and place are both read with the mirror flag, so a mirrored part gets a matching
  // emitter from the same data.
  const float degrees = ReadDegrees(data, "direction", -60.0f, mirror);
  auto& emitter = Emitter(scene, part, "WaterEmitter", ReadXY(data, "at", mirror), degrees,
                          data.value("speed", 4.0f), data.value("drag", 2.0f));
  emitter.emit = true;
  emitter.speedRange = {data.value("speedMin", 0.8f), data.value("speedMax", 1.2f)};
}

// A volume that takes a ball to its exit and shoots it on from there.
void TeleportPiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  // A "size" in the data must hold at least two numbers, width and height, as both are indexed
  // unchecked by this code. The depth is not taken from the data: the volume fills the machine
  // from front to back, so a ball cannot pass in front of it or behind it.
  const nlohmann::json size = data.value("size", nlohmann::json::array({0.5, 0.5}));
  auto& volume = scene.CreateObject("Teleport", &part);
  volume.tag = "Teleport";
  volume.transform().localPosition = ReadXY(data, "at", mirror);
  auto& shape = volume.AddComponent<engine::BoxCollider>();
  shape.SetSize({size[0].get<float>(), size[1].get<float>(), MachineBuilder::kHalfDepth * 2});
  shape.SetTrigger(true);
  Look(volume, KindLooks::Glass(), engine::PrimitiveType::Box, shape.size(), {0.75f, 0.45f, 1.0f, 0.45f});
  float degrees = data.value("direction", -90.0f);
  // Mirroring left to right turns an angle a into 180 - a: -60 (down to the right) becomes 240,
  // the same as -120 (down to the left), while straight down, -90, becomes 270 and so stays
  // straight down.
  if (mirror) degrees = 180.0f - degrees;
  // The exit lives in the part, not under the volume, so the volume's place does not move it.
  const Vec3 exit = ReadXY(data, "to", mirror);
  auto& out = Emitter(scene, part, "TeleportExit", exit, degrees, data.value("speed", 3.0f), data.value("drag", 2.0f));
  // The teleport keeps a plain pointer to the exit's emitter. Both objects are children of the
  // same part.
  volume.AddComponent<W3Teleport>().emitter = &out;
  // The ring has a look but no collider, so it marks the exit without getting in the way of the
  // balls.
  auto& ring = scene.CreateObject("ExitRing", &part);
  ring.transform().localPosition = exit;
  Look(ring, KindLooks::Glass(), engine::PrimitiveType::Sphere, {0.5f, 0.5f, 0.1f}, {0.75f, 0.45f, 1.0f, 0.4f});
}

// The water of a tank: seen, not simulated (each ball's drag is the water).
void Water(engine::Scene& scene, engine::Transform& part) {
  // The centre and height put the surface 0.4 below the part's top and the bottom exactly one band
  // height down. The extra 0.02 of depth pushes the front and back faces 0.01 past the machine's
  // half depth, so they do not coincide with surfaces lying at that depth.
  auto& water = scene.CreateObject("Water", &part);
  water.transform().localPosition = {0, -MachineBuilder::kBandHeight / 2 - 0.2f, 0};
  Look(water, KindLooks::Glass(), engine::PrimitiveType::Box,
       {MachineBuilder::kHalfWidth * 2, MachineBuilder::kBandHeight - 0.4f, MachineBuilder::kHalfDepth * 2 + 0.02f},
       {0.15f, 0.45f, 0.85f, 0.28f});
}

void Collector(engine::Scene& scene, engine::Transform& part, int number, bool last, const nlohmann::json& data) {
  Water(scene, part);
  auto& hall = scene.CreateObject("WaterBox", &part);
  hall.tag = "Hall";
  // The trigger is 0.3 high and centred 0.15 above the band's lower edge, so it stands right on
  // the floor of the tank.
  hall.transform().localPosition = {0, -MachineBuilder::kBandHeight + 0.15f, 0};
  auto& shape = hall.AddComponent<engine::BoxCollider>();
  shape.SetSize({0.9f, 0.3f, MachineBuilder::kHalfDepth * 2});
  shape.SetTrigger(true);
  auto& box = hall.AddComponent<BoxPulsator>();
  // Parts are numbered from 1 but box ids from 0: part 1 gets id 0.
  box.id = number - 1;
  box.ballsCount = data.value("ballsCount", 3);
  box.lastPart = last;
  box.maxScale = data.value("maxScale", 1.8f);
  // First child: the box that swells with the count.
  auto& swelling = scene.CreateObject("Box", &hall.transform());
  swelling.transform().localPosition = {0, -0.05f, 0};
  Look(swelling, KindLooks::Solid(), engine::PrimitiveType::Box, {0.9f, 0.2f, MachineBuilder::kHalfDepth * 2},
       {0.25f, 0.85f, 0.95f, 1});
  const bool mirror = data.value("mirror", false);
  float degrees = data.value("outDirection", -75.0f);
  if (mirror) degrees = 180.0f - degrees;
  // Created after "Box", which has to remain the first child. As a child of the hall with no
  // offset, the outlet shoots from the hall's centre and moves with it. With mirror set, the
  // default -75 becomes 255, the same as -105.
  box.emitter = &Emitter(scene, hall.transform(), "Outlet", {}, degrees, data.value("outSpeed", 2.5f),
                         data.value("outDrag", 2.0f));
  box.particleTransform = &hall.transform();
}

engine::GameObject& Icon(engine::Scene& scene, engine::Transform& parent, const char* name, engine::Color color) {
  auto& icon = scene.CreateObject(name, &parent);
  // The ball's radius is 0.15, so at z = -0.2 the badge floats just in front of its surface. The
  // turn about x makes the flat disc face the viewer.
  icon.transform().localPosition = {0, 0, -0.2f};
  icon.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});
  Look(icon, KindLooks::Glow(), engine::PrimitiveType::Cylinder, {0.18f, 0.02f, 0.18f}, color);
  return icon;
}

engine::GameObject& BallTemplate(engine::Scene& scene, engine::Transform& parent, const nlohmann::json& data) {
  auto& ball = scene.CreateObject("WaterBall", &parent);
  // Switched off before its components are added, so the template does not fall or collide as a
  // ball of its own; it only serves the pool as the object to copy.
  ball.SetActive(false);
  ball.AddComponent<engine::SphereCollider>().SetRadius(kBallRadius);
  auto& body = ball.AddComponent<engine::Rigidbody>();
  // Continuous detection keeps a small, fast ball from skipping through a thin wall between two
  // physics steps.
  body.SetCollisionDetectionContinuous(true);
  // What remains free is movement in x and y and rolling about z, so balls stay in the machine's
  // plane.
  body.SetConstraints(engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotationX |
                      engine::Rigidbody::FreezeRotationY);
  // In water a ball weighs less: its own lighter gravity instead of the world's.
  ball.AddComponent<CustomGravity>().gravityScale = data.value("ballGravity", 0.6f);
  Look(ball, KindLooks::WaterBall(), engine::PrimitiveType::Sphere, {kBallRadius * 2, kBallRadius * 2, kBallRadius * 2},
       {0.3f, 0.6f, 1, 1});
  auto& w3 = ball.AddComponent<BallW3>();
  w3.sizes = {0.8f, 1.0f, 1.15f};
  w3.colors = {{0.20f, 0.55f, 1.0f, 1}, {0.25f, 0.80f, 0.95f, 1}, {0.45f, 0.65f, 1.0f, 1}, {0.15f, 0.85f, 0.75f, 1}};
  // Shown on gold balls only: the kind's badge and, two levels down, the shape a tap hits.
  auto& goldIco = scene.CreateObject("GoldIco", &ball.transform());
  // The badges and the tap shape are all children of this one object, so switching it on or off
  // shows and enables them together.
  w3.goldIco = &goldIco;
  w3.starIco = &Icon(scene, goldIco.transform(), "StarIco", {0.36f, 0.78f, 0.96f, 1});
  w3.ballIco = &Icon(scene, goldIco.transform(), "CoinIco", {1.0f, 0.8f, 0.25f, 1});
  KindLooks::TapShape(scene, goldIco.transform(), "Gold Ball W3", kBallRadius * 2.2f);
  return ball;
}

void CameraBall(engine::Scene& scene, engine::Transform& parent) {
  auto& ball = scene.CreateObject("CamBall", &parent);
  // Unlike the pooled template, this ball is active from the start and may roll about every axis;
  // only its depth is frozen.
  ball.AddComponent<engine::SphereCollider>().SetRadius(kBallRadius);
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.SetCollisionDetectionContinuous(true);
  body.SetConstraints(engine::Rigidbody::FreezePositionZ);
  body.SetDrag(2);
  ball.AddComponent<CustomGravity>().gravityScale = 0.6f;
  Look(ball, KindLooks::WaterBall(), engine::PrimitiveType::Sphere, {kBallRadius * 2, kBallRadius * 2, kBallRadius * 2},
       {0.95f, 0.95f, 1.0f, 1});
  ball.GetComponent<engine::MeshRenderer>()->SetReflectColor({0.5f, 0.9f, 1, 1});
  auto& cam = ball.AddComponent<BallWithCam>();
  // The catcher is 1 high and centred on kBottomY, so this height lies 0.5 above its top face and
  // the camera ball reaches it before it reaches the catcher.
  cam.fallHeight = kBottomY + 1;
  // The rig rides the ball without rolling with it: the view from behind the ball stays upright.
  auto& rig = scene.CreateObject("CamRig", &ball.transform());
  rig.AddComponent<SaveWorldRotation>();
  auto& eye = scene.CreateObject("CamPoint", &rig.transform());
  eye.transform().localPosition = {0, 0.6f, -1.8f};
  eye.transform().localRotation = engine::Quat::AngleAxis(18.4f, {1, 0, 0});  // tilted down onto the ball
  // The component gets the rig rather than the eye, so the eye's offset and tilt stay fixed
  // relative to what it handles.
  cam.camT = &rig.transform();
}

void Systems(engine::Scene& scene, const nlohmann::json& data) {
  auto& root = scene.CreateObject("WaterBalls");
  auto& pool = root.AddComponent<BallsPoolSpawner>();
  pool.startCount = data.value("poolSize", 60);
  auto& templates = scene.CreateObject("Templates", &root.transform());
  // The template must be set for the pool to have anything to copy. It is kept under its own
  // "Templates" node, apart from other children of the root.
  pool.ball = &BallTemplate(scene, templates.transform(), data);
  CameraBall(scene, root.transform());
  auto& bottom = scene.CreateObject("Bottom");
  bottom.tag = "Bottom";
  bottom.transform().localPosition = {0, kBottomY, 0};
  auto& catcher = bottom.AddComponent<engine::BoxCollider>();
  // Much wider and deeper than the machine needs, so a ball flung sideways still lands in it. As a
  // trigger it reports balls and does not stop them.
  catcher.SetSize({40, 1, 4});
  catcher.SetTrigger(true);
  X2MoneyBuilder::Build(scene);
  BonusPanelBuilder::Build(scene);
  KindLooks::KeepTapLayerApart();
}

// Keeps the open parts and their waves in step once the level is chosen.
void WaterLevels(engine::Scene& scene) {
  std::vector<Level*> levels;
  for (engine::Transform* root : scene.roots()) root->gameObject().GetComponentsInChildren(levels, true);
  for (Level* level : levels) {
    // Levels of other kinds, and levels without a parts transform, are left untouched.
    if (level->levelType != Level::LevelType::Water || !level->partsTransform) continue;
    auto& water = level->gameObject().AddComponent<WaterLevel>();
    for (engine::Transform* part : level->partsTransform->children()) {
      water.levelParts.push_back(&part->gameObject());
      // A part's wave runs behind the one above it, so the waves roll down the chain of tanks.
      auto* wave = part->gameObject().GetComponentInChildren<PlayAnimFromNormalizedTime>(true);
      // A part without a wave still adds a null to both lists, so index i means the same part in
      // levelParts, playAnims and anims. Readers of the two animation lists have to allow for
      // null.
      water.playAnims.push_back(wave);
      water.anims.push_back(wave ? wave->GetComponent<engine::Animator>() : nullptr);
    }
  }
}
}  // namespace

void Register() {
  LevelKind kind;
  kind.collector = &Collector;
  kind.pieces["emitter"] = &EmitterPiece;
  kind.pieces["teleport"] = &TeleportPiece;
  kind.systems = [](engine::Scene& scene, const nlohmann::json& data) {
    Systems(scene, data);
    WaterLevels(scene);
  };
  // The kind is moved into the registry, so every hook must be set before this line.
  LevelKinds::Register(Level::LevelType::Water, std::move(kind));
}

}  // namespace WaterLevelKind
