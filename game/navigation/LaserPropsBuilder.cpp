/*
 * Builds the props a laser sets off on its way through a part: a wall that lights up, a board
 * shown by a sensor, a target that releases a fan of lasers, and a press with a stamp. Each
 * function reads one JSON entry in the part's coordinates, creates the objects under the part and
 * then links them, either by subscribing to an event or by giving a sensor's component a pointer
 * to the object it acts on. Slab, Box and Flash do the shared construction.
 */
#include "game/navigation/LaserPropsBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LaserTriggers.h"
#include "game/levels/PositionCDChanger.h"
#include "game/navigation/KindLooks.h"
#include "game/navigation/MachineBuilder.h"
#include "game/navigation/PlaneData.h"
#include "game/scene_helpers/ComponentCDDisabler.h"

#include <nlohmann/json.hpp>


namespace LaserPropsBuilder {
namespace {
using engine::Color;
using engine::Vec3;
using KindLooks::Look;
using PlaneData::ReadDegrees;
using PlaneData::ReadXY;
constexpr float kDepth = MachineBuilder::kHalfDepth * 2;
constexpr Color kLampOff{0.35f, 0.3f, 0.4f, 1};
constexpr Color kLampOn{1.0f, 0.95f, 0.55f, 1};
constexpr Color kBoard{0.55f, 0.9f, 1.0f, 0.8f};
constexpr Color kTarget{1.0f, 0.5f, 0.2f, 1};
constexpr Color kCup{0.5f, 0.55f, 0.7f, 1};
constexpr Color kStamp{0.95f, 0.35f, 0.75f, 1};

// A solid box from `from` to `to` (a wall of the machine) with its look.
engine::GameObject& Slab(engine::Scene& scene, engine::Transform& parent, const char* name, const nlohmann::json& data,
                         bool mirror, Color color) {
  const Vec3 from = ReadXY(data, "from", mirror);
  const Vec3 to = ReadXY(data, "to", mirror);
  // The box is centred midway between the ends, as long as their distance, and turned along the
  // line. From (0, 0) to (3, 4) that gives a centre of (1.5, 2), a length of 5 and an angle of
  // about 53 degrees.
  const Vec3 along = to - from;
  auto& object = scene.CreateObject(name, &parent);
  object.transform().localPosition = (from + to) * 0.5f;
  object.transform().localRotation = engine::Quat::AngleAxis(PlaneData::DegreesAlong(along), {0, 0, 1});
  const Vec3 size{along.Length(), data.value("thickness", 0.1f), kDepth};
  object.AddComponent<engine::BoxCollider>().SetSize(size);
  Look(object, KindLooks::Solid(), engine::PrimitiveType::Box, size, color);
  return object;
}

// Unlike Slab it sets neither a turn nor a look. Callers add those and read the size back from the
// collider, so that what is drawn matches what is hit.
engine::GameObject& Box(engine::Scene& scene, engine::Transform& parent, const char* name, Vec3 at, Vec3 size,
                        bool trigger) {
  auto& object = scene.CreateObject(name, &parent);
  object.transform().localPosition = at;
  auto& shape = object.AddComponent<engine::BoxCollider>();
  shape.SetSize(size);
  shape.SetTrigger(trigger);
  return object;
}

Vec3 SizeOf(const nlohmann::json& data, const char* field, float w, float h) {
  // w and h serve only when the field is absent; a field that is given needs two numbers. The
  // depth is not read from the data.
  const nlohmann::json size = data.value(field, nlohmann::json::array({w, h}));
  return {size[0].get<float>(), size[1].get<float>(), kDepth};
}

// A lit copy laid over `under`, shown for `lifeTime` after each Enable.
ComponentCDDisabler& Flash(engine::Scene& scene, engine::GameObject& owner, engine::Transform& under, Vec3 scale,
                           float lifeTime) {
  auto& lit = scene.CreateObject("Flash", &under);
  // As a child, the copy follows the place and turn of what it covers. It sits slightly forward,
  // and callers pass a scale a little larger than the box beneath, so that the lit faces are not
  // hidden in the unlit ones.
  lit.transform().localPosition = {0, 0, -0.01f};
  Look(lit, KindLooks::Glow(), engine::PrimitiveType::Box, scale, kLampOn);
  // The timer belongs to the owner, not to the copy, since the copy is what it shows and hides.
  auto& flash = owner.AddComponent<ComponentCDDisabler>();
  flash.obj = &lit;
  flash.lifeTime = lifeTime;
  return flash;
}
}  // namespace

void HitWall(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& wall = Slab(scene, part, "HitWall", data, mirror, kLampOff);
  const Vec3 size = wall.GetComponent<engine::BoxCollider>()->size();
  // Grows in thickness and depth but not in length: a wall 0.1 thick gets a flash 0.12 thick, and
  // the ends stay flush with the neighbouring walls.
  ComponentCDDisabler& flash = Flash(scene, wall, wall.transform(), {size.x, size.y * 1.2f, size.z * 1.05f},
                                     data.value("flash", 0.25f));
  // The lambda keeps a reference, which holds because both components belong to the same wall.
  wall.AddComponent<LaserHitObj>().onHit.Subscribe([&flash] { flash.Enable(); });
}

void FlashBoard(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& sensor = Box(scene, part, "BoardSensor", ReadXY(data, "at", mirror),
                     SizeOf(data, "size", 0.6f, 0.4f), true);
  sensor.tag = "Obj Enabler";
  Look(sensor, KindLooks::Glass(), engine::PrimitiveType::Box, sensor.GetComponent<engine::BoxCollider>()->size(),
       {0.55f, 0.9f, 1.0f, 0.15f});
  // The board hangs under the part, so its ends are places in the part and not offsets from the
  // sensor.
  auto& board = Slab(scene, part, "FlashBoard", data.value("board", nlohmann::json::object()), mirror, kBoard);
  // Slab gives its boxes the lit material; the board swaps it for the unlit one and keeps its
  // colour.
  board.GetComponent<engine::MeshRenderer>()->material = KindLooks::Glow();
  // The sensor holds the timer and the board is its target, so the sensor stays in place while the
  // board comes and goes.
  auto& shower = sensor.AddComponent<ComponentCDDisabler>();
  shower.obj = &board;
  shower.lifeTime = data.value("lifeTime", 1.5f);
}

void Eventer(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& target = Box(scene, part, "LaserTarget", ReadXY(data, "at", mirror),
                     SizeOf(data, "size", 0.35f, 0.35f), false);
  target.tag = "Laser Eventer";
  // Box leaves its object unturned, so the angle is set here; the flash, made later as a child,
  // turns with it.
  target.transform().localRotation = engine::Quat::AngleAxis(ReadDegrees(data, "angle", 0, mirror), {0, 0, 1});
  const Vec3 size = target.GetComponent<engine::BoxCollider>()->size();
  Look(target, KindLooks::Solid(), engine::PrimitiveType::Box, size, kTarget);
  ComponentCDDisabler& flash = Flash(scene, target, target.transform(), size * 1.1f, 0.3f);
  // The fan's points are the spawner's children, in order, each pointing the way its laser flies.
  auto& fan = scene.CreateObject("LaserFan", &part);
  auto& spawner = fan.AddComponent<LasersSpawner>();
  spawner.speed = data.value("speed", 2.5f);
  // The points hang under the fan and not under the target, so the target's angle does not turn
  // them and they need no correction like a divider's outlets. A direction left out means straight
  // down; without "burst" the fan has no points.
  for (const auto& point : data.value("burst", nlohmann::json::array())) {
    auto& p = scene.CreateObject("FanPoint", &fan.transform());
    p.transform().localPosition = ReadXY(point, "at", mirror);
    p.transform().localRotation = KindLooks::ForwardInPlane(ReadDegrees(point, "direction", -90, mirror));
  }
  auto& eventer = target.AddComponent<LaserEventer>();
  eventer.destroyLaser = true;
  eventer.eventToInvoke.Subscribe([&flash] { flash.Enable(); });
  // The spawner sits on another object than the event it listens to. Both are children of the
  // part, and the fan must not be removed while the target can still fire.
  eventer.eventToInvoke.Subscribe([&spawner] { spawner.SpawnLasers(); });
}

// Heights are measured from "at", the cup's centre. With the defaults the cup's top is at 0.05,
// the sensor spans 0.2 to 0.4, and the stamp waits with its underside at 0.82.
void Press(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  const Vec3 at = ReadXY(data, "at", mirror);
  const float width = data.value("width", 0.7f);
  auto& cup = Box(scene, part, "PressCup", at, {width, 0.1f, kDepth}, false);
  cup.tag = "Stay";
  Look(cup, KindLooks::Solid(), engine::PrimitiveType::Box, cup.GetComponent<engine::BoxCollider>()->size(), kCup);
  // A laser dropping into the cup passes the sensor first and starts the stamp on its way down.
  auto& sensor = Box(scene, part, "PressSensor", at + Vec3{0, 0.3f, 0}, {width, 0.2f, kDepth}, true);
  sensor.tag = "Position Changer";
  // The stamp is 0.16 high, so a drop below 0.48 would make it rest inside the sensor.
  const float drop = data.value("drop", 0.9f);
  // At 0.9 of the cup's width the stamp leaves a margin at both sides: 0.63 over a cup of 0.7.
  auto& stamp = Box(scene, part, "PressStamp", at + Vec3{0, drop, 0}, {width * 0.9f, 0.16f, kDepth}, false);
  stamp.tag = "Holst";
  Look(stamp, KindLooks::Solid(), engine::PrimitiveType::Box, stamp.GetComponent<engine::BoxCollider>()->size(), kStamp);
  auto& changer = sensor.AddComponent<PositionCDChanger>();
  changer.targetTransform = &stamp.transform();
  // Taken from the stamp's transform, so Box must have placed it first. Sensor and stamp share the
  // part as parent, which keeps both end places in the same coordinates.
  changer.normalPos = stamp.transform().localPosition;
  // Pressed down, the stamp's underside is at 0.02, just below the cup's top at 0.05, so no gap is
  // left between them.
  changer.changePos = at + Vec3{0, 0.1f, 0};
  // Set to 1 so that the stamp keeps its size while it moves, where a gate grows by a fifth.
  changer.changeScale = {1, 1, 1};
  changer.speed = data.value("speed", 2.0f);
  changer.lifeTime = data.value("lifeTime", 0.8f);
}

}  // namespace LaserPropsBuilder
