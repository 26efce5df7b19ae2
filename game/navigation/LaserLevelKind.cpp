/*
 * Teaches the level builder to make laser levels: Register fills a LevelKind with a collector
 * function, a table of named pieces and a systems function, and files it under the Laser type.
 * Pieces and collectors are built under a part's transform, from JSON given in that part's
 * coordinates, and pieces pass the mirror flag on whenever they read a place or an angle. Systems
 * builds what the whole scene shares: the pool with its two laser templates, the follow laser, the
 * walls that catch strays, the painted canvas and the layer rules that keep lasers and tap shapes
 * from colliding.
 */
#include "game/navigation/LaserLevelKind.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TrailRenderer.h"
#include "game/balls/ZeroGravityField.h"
#include "game/levels/LaserBall.h"
#include "game/levels/LaserHall.h"
#include "game/levels/LaserTriggers.h"
#include "game/levels/LasersEmitter.h"
#include "game/levels/LasersPool.h"
#include "game/levels/PositionCDChanger.h"
#include "game/navigation/KindLooks.h"
#include "game/navigation/LaserCanvasBuilder.h"
#include "game/navigation/LaserPropsBuilder.h"
#include "game/navigation/LevelKinds.h"
#include "game/navigation/MachineBuilder.h"
#include "game/navigation/PlaneData.h"
#include "game/navigation/X2MoneyBuilder.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <tuple>

namespace LaserLevelKind {
namespace {
using engine::Color;
using engine::Vec3;
using KindLooks::Look;
using PlaneData::ReadDegrees;
using PlaneData::ReadXY;
constexpr float kLaserRadius = 0.07f;
// Lasers pass through each other: one laser is not a wall for another.
constexpr int kLaserLayer = 30;
// Two units below an eighth band. It goes with the limit of 8 parts in Systems: a deeper machine
// would run into the floor canvas.
constexpr float kBottomY = -MachineBuilder::kBandHeight * 8 - 2;
constexpr Color kLaserColor{1.0f, 0.25f, 0.45f, 1};
constexpr Color kLaserGlow{1.0f, 0.75f, 0.85f, 1};
constexpr Color kGold{1.0f, 0.82f, 0.25f, 1};

// Common base of dividers, teleporters, fields and gate sensors: a tagged box, turned in the
// plane, without a look. As a trigger it lets lasers through and only reports them; otherwise it
// is solid. "size" needs two numbers and falls back to 0.5 by 0.5.
engine::GameObject& Volume(engine::Scene& scene, engine::Transform& part, const char* name, const char* tag,
                           const nlohmann::json& data, bool mirror, bool trigger) {
  const nlohmann::json size = data.value("size", nlohmann::json::array({0.5, 0.5}));
  auto& object = scene.CreateObject(name, &part);
  object.tag = tag;
  object.transform().localPosition = ReadXY(data, "at", mirror);
  object.transform().localRotation = engine::Quat::AngleAxis(ReadDegrees(data, "angle", 0, mirror), {0, 0, 1});
  auto& shape = object.AddComponent<engine::BoxCollider>();
  // The box fills the machine from front to back, so its depth cannot be set in the data.
  shape.SetSize({size[0].get<float>(), size[1].get<float>(), MachineBuilder::kHalfDepth * 2});
  shape.SetTrigger(trigger);
  return object;
}

void EmitterPiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& object = scene.CreateObject("LaserEmitter", &part);
  object.transform().localPosition = ReadXY(data, "at", mirror);
  // The object's forward is the firing direction. The default of -30 points right and a little
  // down, about (0.87, -0.5).
  object.transform().localRotation = KindLooks::ForwardInPlane(ReadDegrees(data, "direction", -30, mirror));
  auto& emitter = object.AddComponent<LasersEmitter>();
  emitter.startSpeed = data.value("speed", 6.0f);
  emitter.spawnDelay = data.value("spawnDelay", 0.6f);
  emitter.setColor = true;
  emitter.color = kLaserColor;
  emitter.reflectiveColor = kLaserGlow;
  Look(object, KindLooks::Solid(), engine::PrimitiveType::Cylinder, {0.3f, 0.4f, 0.3f}, {0.45f, 0.5f, 0.6f, 1});
  // Only the mesh is turned, which lays its y axis along the object's forward. Turning the object
  // instead would change the direction set above.
  object.GetComponent<engine::MeshRenderer>()->meshRotation = engine::Quat::AngleAxis(90, {1, 0, 0});
}

// A prism: the laser leaves from its first outlet, and a plain copy from every further one.
void DividerPiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& divider = Volume(scene, part, "Divider", "LazerDivider", data, mirror, false);
  Look(divider, KindLooks::Glass(), engine::PrimitiveType::Box, divider.GetComponent<engine::BoxCollider>()->size(),
       {0.6f, 0.95f, 1.0f, 0.55f});
  // Outlets are written in the part's axes but become children of the turned divider, so its angle
  // is taken out of them here. With an angle of 90, an outlet at (0.5, 0) is stored as (0, -0.5),
  // and the divider's own turn brings it back to (0.5, 0). The angle must be read just as Volume
  // reads it, with the same default and mirror flag, or the two no longer cancel.
  const engine::Quat undo = engine::Quat::AngleAxis(-ReadDegrees(data, "angle", 0, mirror), {0, 0, 1});
  for (const auto& outlet : data.value("outlets", nlohmann::json::array())) {
    auto& out = scene.CreateObject("Outlet", &divider.transform());
    // The place is an offset from the divider's centre, not from the part's origin.
    out.transform().localPosition = undo * ReadXY(outlet, "at", mirror);
    out.transform().localRotation = undo * KindLooks::ForwardInPlane(ReadDegrees(outlet, "direction", -90, mirror));
  }
}

void TeleportPiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& volume = Volume(scene, part, "LaserTeleport", "LaserTeleport", data, mirror, true);
  Look(volume, KindLooks::Glass(), engine::PrimitiveType::Box, volume.GetComponent<engine::BoxCollider>()->size(),
       {0.75f, 0.45f, 1.0f, 0.45f});
  auto& teleporter = volume.AddComponent<LaserTeleporter>();
  teleporter.dontDestroyLaser = data.value("protect", false);
  teleporter.destroyDelay = data.value("destroyDelay", 0.2f);
  auto& exit = scene.CreateObject("Exit", &volume.transform());
  // "to" is a place in the part, while the exit is a child of the volume, so it is set in world
  // space; otherwise the volume's own place and angle would be added to it. The sum takes the part
  // as neither turned nor scaled. The volume must already be in place, as later moves carry the
  // exit along.
  exit.transform().SetPosition(part.position() + ReadXY(data, "to", mirror));
  exit.transform().SetRotation(KindLooks::ForwardInPlane(ReadDegrees(data, "direction", -60, mirror)));
  Look(exit, KindLooks::Glass(), engine::PrimitiveType::Sphere, {0.4f, 0.4f, 0.1f}, {0.75f, 0.45f, 1.0f, 0.45f});
}

void FieldPiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& field = Volume(scene, part, "ZeroGravityField", "ZeroGravityField", data, mirror, true);
  field.AddComponent<ZeroGravityField>().dirs = {1, data.value("vertical", 1.0f), 0};
  Look(field, KindLooks::Glass(), engine::PrimitiveType::Box, field.GetComponent<engine::BoxCollider>()->size(),
       {0.4f, 1.0f, 0.6f, 0.25f});
}

// A gate that a passing laser pushes aside for a while.
void GatePiece(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& sensor = Volume(scene, part, "GateSensor", "Position Changer", data, mirror, true);
  // The changer sits on the sensor and moves another object, the gate. Both hang directly under
  // the part, so the places below are in the same coordinates as the gate's localPosition.
  auto& changer = sensor.AddComponent<PositionCDChanger>();
  auto& gate = scene.CreateObject("Gate", &part);
  const Vec3 rest = ReadXY(data, "gate", mirror);
  gate.transform().localPosition = rest;
  Look(gate, KindLooks::Solid(), engine::PrimitiveType::Box, {0.5f, 0.12f, MachineBuilder::kHalfDepth * 2},
       {0.95f, 0.55f, 0.3f, 1});
  changer.targetTransform = &gate.transform();
  changer.normalPos = rest;
  // "shift" is an offset from the rest place, mirrored like it. Without mirroring, a gate at (1,
  // 2) with the default shift goes to (1, 2.4).
  changer.changePos = rest + ReadXY(data.value("shift", nlohmann::json::array({0.0, 0.4})), mirror);
  changer.changeScale = {1.2f, 1.2f, 1};
  changer.lifeTime = data.value("lifeTime", 1.0f);
}

// Gives a part its counting floor and the bar that goes with it. The part number counts from 1.
void Collector(engine::Scene& scene, engine::Transform& part, int number, bool last, const nlohmann::json& data) {
  auto& hallObject = scene.CreateObject("LaserHall", &part);
  hallObject.tag = "Hall";
  // The centre is 0.15 above the part's floor and the box 0.3 high, so the sensor reaches from the
  // floor to 0.3 above it.
  hallObject.transform().localPosition = {0, -MachineBuilder::kBandHeight + 0.15f, 0};
  auto& shape = hallObject.AddComponent<engine::BoxCollider>();
  // The whole floor of the part: a laser on its way down always passes through it.
  shape.SetSize({MachineBuilder::kHalfWidth * 2, 0.3f, MachineBuilder::kHalfDepth * 2});
  shape.SetTrigger(true);
  Look(hallObject, KindLooks::Glass(), engine::PrimitiveType::Box, shape.size(), {1.0f, 0.4f, 0.6f, 0.18f});
  auto& hall = hallObject.AddComponent<LaserHall>();
  // Ids count from 0: part 1 has id 0.
  hall.id = number - 1;
  hall.lasersReq = data.value("lasersReq", 3.0f);
  hall.lastPart = last;
  hall.particleTransform = &hallObject.transform();
  auto& box = scene.CreateObject("CountBox", &part);
  box.transform().localPosition = {0, -MachineBuilder::kBandHeight + 0.02f, 0.12f};
  Look(box, KindLooks::Glow(), engine::PrimitiveType::Box, {1.2f, 0.06f, 0.06f}, {1.0f, 0.35f, 0.55f, 1});
  // The bar is a sibling of the hall, not its child, so moving or scaling the hall does not carry
  // it along; the hall reaches it through this pointer.
  hall.boxTransform = &box.transform();
}

engine::GameObject& Icon(engine::Scene& scene, engine::Transform& parent, const char* name, Color color) {
  auto& icon = scene.CreateObject(name, &parent);
  icon.transform().localPosition = {0, 0, -0.12f};
  // Tips the thin cylinder so that its round face looks out of the machine's plane, like a coin
  // seen from the front.
  icon.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});
  Look(icon, KindLooks::Glow(), engine::PrimitiveType::Cylinder, {0.16f, 0.02f, 0.16f}, color);
  return icon;
}

// Builds the model that lasers are copied from, plain or gold. The two share body and collider;
// the gold one is drawn larger and has a badge with two icons and a tap shape.
engine::GameObject& LaserTemplate(engine::Scene& scene, engine::Transform& parent, const char* name, bool gold) {
  auto& object = scene.CreateObject(name, &parent);
  // Switched off before its components are added: it is a source for copies, not a laser in play.
  object.SetActive(false);
  object.layer = kLaserLayer;
  auto& shape = object.AddComponent<engine::SphereCollider>();
  shape.SetRadius(kLaserRadius);
  shape.SetMaterial({.friction = 0, .bounciness = 0});
  auto& body = object.AddComponent<engine::Rigidbody>();
  // Gravity and drag would alter the speed a laser is launched with, so both are off, as is the
  // friction of its surface.
  body.SetUseGravity(false);
  body.SetDrag(0);
  body.SetAngularDrag(0);
  // Keeps a small, fast sphere from jumping through a thin wall between two steps: at speed 6, a
  // step of 0.02 seconds would carry it 0.12, further than a wall 0.1 thick.
  body.SetCollisionDetectionContinuous(true);
  // Holds the laser in the machine's plane and stops contacts from spinning it.
  body.SetConstraints(engine::Rigidbody::FreezePositionZ | engine::Rigidbody::FreezeRotationX |
                      engine::Rigidbody::FreezeRotationY | engine::Rigidbody::FreezeRotationZ);
  // Only the look differs: scale 0.238 for gold and 0.154 for plain, over a collider 0.14 across
  // in both cases.
  const float d = gold ? kLaserRadius * 3.4f : kLaserRadius * 2.2f;
  Look(object, KindLooks::Beam(), engine::PrimitiveType::Sphere, {d, d, d}, gold ? kGold : kLaserColor);
  object.GetComponent<engine::MeshRenderer>()->SetReflectColor(gold ? Color{1, 1, 0.8f, 1} : kLaserGlow);
  // Decoration only: a run that does not draw has no trail, so game code must not count on one.
  if (engine::RenderSettings::drawing) {
    auto& trail = object.AddComponent<engine::TrailRenderer>();
    trail.material = KindLooks::Trail();
    trail.length = 40;
    trail.width = kLaserRadius * 2.4f;
    trail.minDistance = 0.06f;
    trail.breakDistance = 1.0f;
    trail.colorFromRenderer = true;
    trail.color = {1, 1, 1, 0.8f};
  }
  auto& laser = object.AddComponent<LaserBall>();
  laser.gold = gold;
  // Every layer but the lasers' own and the tap shapes': bits 30 and 31 are cleared, which leaves
  // 0x3FFFFFFF.
  laser.layers = ~(1u << kLaserLayer) & ~(1u << KindLooks::kTapLayer);
  if (gold) {
    // The badge's children: the kind's icon and, two levels below the laser, the tap shape.
    auto& badge = scene.CreateObject("Badge", &object.transform());
    laser.starIco = &Icon(scene, badge.transform(), "StarIco", {0.36f, 0.78f, 0.96f, 1});
    laser.ballIco = &Icon(scene, badge.transform(), "CoinIco", kGold);
    KindLooks::TapShape(scene, badge.transform(), "Gold Laser", 0.5f);
  }
  return object;
}

// Builds the scene-wide objects. The templates come before the follow laser, which is copied from
// one of them.
void Systems(engine::Scene& scene, const nlohmann::json& data) {
  auto& root = scene.CreateObject("Lasers");
  auto& pool = root.AddComponent<LasersPool>();
  pool.startCount = data.value("poolSize", 30);
  auto& templates = scene.CreateObject("Templates", &root.transform());
  pool.laser = &LaserTemplate(scene, templates.transform(), "Laser", false);
  pool.laserGold = &LaserTemplate(scene, templates.transform(), "GoldLaser", true);
  // Placed beside the templates' parent instead of under it, and marked only after copying, so the
  // flag does not get into the template that other lasers come from.
  auto& follow = engine::Instantiate(*pool.laser, &root.transform());
  follow.GetComponent<LaserBall>()->camered = true;
  pool.followLaser = &follow;
  // Canvases all round the machine take out of play whatever left it: upwards, past every
  // collector, or through a gap at the side.
  const float top = 1.5f, height = top - kBottomY, middle = (top + kBottomY) / 2;
  // The side walls run exactly between the centres of floor and sky, and those are 40 wide while
  // the sides stand at x = -5 and 5, so the corners are closed.
  for (auto [name, at, size] : {std::tuple{"Canvas Floor", Vec3{0, kBottomY, 0}, Vec3{40, 1, 4}},
                                std::tuple{"Canvas Sky", Vec3{0, top, 0}, Vec3{40, 1, 4}},
                                std::tuple{"Canvas Left", Vec3{-5, middle, 0}, Vec3{1, height, 4}},
                                std::tuple{"Canvas Right", Vec3{5, middle, 0}, Vec3{1, height, 4}}}) {
    auto& canvas = scene.CreateObject(name);
    // The press's stamp in LaserPropsBuilder has the same tag, so code that goes by the tag treats
    // these walls and a stamp alike.
    canvas.tag = "Holst";
    canvas.transform().localPosition = at;
    canvas.AddComponent<engine::BoxCollider>().SetSize(size);
  }
  const auto parts = data.value("parts", nlohmann::json::array()).size();
  // Stops at 8 parts, the depth kBottomY is reckoned for: a level with 10 parts gets 8 murals. The
  // explicit type is there because size() and the literal differ in type, which std::min does not
  // accept.
  LaserCanvasBuilder::Build(scene, static_cast<int>(std::min<std::size_t>(parts, 8)),
                            data.value("canvas", nlohmann::json::object()));
  engine::Physics::IgnoreLayerCollision(kLaserLayer, kLaserLayer);
  // Needed here because the gold laser carries a tap shape, which would otherwise take part in
  // collisions.
  KindLooks::KeepTapLayerApart();
  X2MoneyBuilder::Build(scene);
}
}  // namespace

// The strings are the names under which a piece is looked up, so renaming one also means changing
// the data that uses it. The functions all have the same parameters: scene, part, data and mirror
// flag. The kind is moved away at the end, so it must be complete by then.
void Register() {
  LevelKind kind;
  kind.collector = &Collector;
  kind.pieces["laserEmitter"] = &EmitterPiece;
  kind.pieces["divider"] = &DividerPiece;
  kind.pieces["laserTeleport"] = &TeleportPiece;
  kind.pieces["field"] = &FieldPiece;
  kind.pieces["gate"] = &GatePiece;
  kind.pieces["hitWall"] = &LaserPropsBuilder::HitWall;
  kind.pieces["flashBoard"] = &LaserPropsBuilder::FlashBoard;
  kind.pieces["eventer"] = &LaserPropsBuilder::Eventer;
  kind.pieces["press"] = &LaserPropsBuilder::Press;
  kind.systems = &Systems;
  LevelKinds::Register(Level::LevelType::Laser, std::move(kind));
}

}  // namespace LaserLevelKind
