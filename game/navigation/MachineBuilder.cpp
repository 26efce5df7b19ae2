/*
 * Builds the physical machine of a level from JSON, as a stack of bands filled with fixed and
 * turning colliders. BuildParts walks the level's part list, fetches each named shape through
 * Shape, and runs Pieces twice: for the shape, then for the level's own additions. Walls and a
 * collector complete the band. Positions are local to the part, whose origin is the middle of its
 * top edge, so y runs from 0 down to -kBandHeight. A level kind may add piece builders and replace
 * the standard collector.
 */
#include "game/navigation/MachineBuilder.h"

#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "game/balls/ForceField.h"
#include "game/machine/Hall.h"
#include "game/navigation/FireItemBuilder.h"
#include "game/navigation/LevelKinds.h"
#include "game/navigation/PlaneData.h"
#include "game/navigation/PropBuilder.h"
#include "game/scene_helpers/Rotator.h"

#include <nlohmann/json.hpp>

#include <map>
#include <vector>

namespace MachineBuilder {
namespace {
using engine::Vec3;
using PlaneData::ReadXY;
constexpr float kBoardThickness = 0.08f;

// The angle turns the box about z, so a tilted box still lies in the machine's plane.
engine::GameObject& Box(engine::Scene& scene, engine::Transform& parent, const char* name, Vec3 center,
                        Vec3 size, float angleDegrees = 0) {
  auto& object = scene.CreateObject(name, &parent);
  object.transform().localPosition = center;
  object.transform().localRotation = engine::Quat::AngleAxis(angleDegrees, {0, 0, 1});
  object.AddComponent<engine::BoxCollider>().SetSize(size);
  return object;
}

// The board is centred between its two ends and turned along the line that joins them. From (0, 0)
// to (3, 4) it is 5 long, with its centre at (1.5, 2).
void Segment(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  const Vec3 from = ReadXY(data, "from", mirror);
  const Vec3 to = ReadXY(data, "to", mirror);
  const Vec3 along = to - from;
  const float thickness = data.value("thickness", kBoardThickness);
  Box(scene, part, "Board", (from + to) * 0.5f, {along.Length(), thickness, kHalfDepth * 2},
      PlaneData::DegreesAlong(along));
}

// Cylinders stand along their local y; pins and hubs run front to back, along z.
void PinAlongDepth(engine::Scene& scene, engine::Transform& parent, const char* name, Vec3 at, float radius) {
  auto& pin = scene.CreateObject(name, &parent);
  pin.transform().localPosition = at;
  pin.transform().localRotation = engine::Quat::AngleAxis(90, {1, 0, 0});
  auto& shape = pin.AddComponent<engine::CylinderCollider>();
  shape.SetRadius(radius);
  shape.SetHeight(kHalfDepth * 2);
}

void Peg(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  PinAlongDepth(scene, part, "Pin", ReadXY(data, "at", mirror), data.value("radius", 0.09f));
}

void Wheel(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  auto& wheel = scene.CreateObject("Wheel", &part);
  wheel.transform().localPosition = ReadXY(data, "at", mirror);
  // No body: the wheel's colliders are moved by its turning Transform, which makes them push
  // the balls they touch.
  auto& spin = wheel.AddComponent<Rotator>();
  // A mirrored wheel also turns the other way, so its motion is the mirror image and not just its
  // position.
  spin.speed = data.value("spin", 60.0f) * (mirror ? -1.0f : 1.0f);
  const float radius = data.value("radius", 0.8f);
  // At least one paddle is built, even when the data gives zero or less.
  const int paddles = std::max(1, data.value("paddles", 4));
  PinAlongDepth(scene, wheel.transform(), "Hub", {}, 0.15f);
  // A paddle is as long as the wheel's diameter and centred on the hub, so half a turn covers the
  // whole circle: four paddles lie at 0, 45, 90 and 135 degrees and show eight tips.
  for (int i = 0; i < paddles; ++i) {
    const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(paddles);
    Box(scene, wheel.transform(), "Paddle", {}, {radius * 2, kBoardThickness, kHalfDepth * 2}, angle);
  }
}

// A region that pushes balls along `direction` (degrees in the machine's plane, 0 = right):
// every step while they stay ("stay": true) or once as they enter.
void Booster(engine::Scene& scene, engine::Transform& part, const nlohmann::json& data, bool mirror) {
  const nlohmann::json size = data.value("size", nlohmann::json::array({0.8, 0.4}));
  auto& region = Box(scene, part, "Booster", ReadXY(data, "at", mirror),
                     {size[0].get<float>(), size[1].get<float>(), kHalfDepth * 2});
  region.GetComponent<engine::BoxCollider>()->SetTrigger(true);
  const bool stay = data.value("stay", true);
  // The stay choice is passed on through this tag alone; the ForceField component is given just
  // the force.
  region.tag = stay ? "Force Field Stay" : "Force field";
  region.AddComponent<ForceField>().force = data.value("force", 100.0f);
  float degrees = data.value("direction", 0.0f);
  // Mirroring swaps left and right but keeps up and down: 30 degrees, up to the right, becomes
  // 150, up to the left, while 90 stays straight up.
  if (mirror) degrees = 180.0f - degrees;
  // The push runs along the forward axis of the field's first child.
  auto& arrow = scene.CreateObject("Direction", &region.transform());
  // The right-hand factor applies first: it turns the forward axis from z to the machine's right.
  // The left-hand one then turns it within the plane by the chosen direction.
  arrow.transform().localRotation =
      engine::Quat::AngleAxis(degrees, {0, 0, 1}) * engine::Quat::AngleAxis(90, {0, 1, 0});
}

void Walls(engine::Scene& scene, engine::Transform& part) {
  const float midY = -kBandHeight / 2;
  const float wall = 0.1f;
  // The walls stand outside the playing width: this one is 0.1 thick and centred at -2.1, so its
  // inner face lies at -2.05.
  Box(scene, part, "LeftWall", {-kHalfWidth - wall / 2, midY, 0}, {wall, kBandHeight, kHalfDepth * 2});
  Box(scene, part, "RightWall", {kHalfWidth + wall / 2, midY, 0}, {wall, kBandHeight, kHalfDepth * 2});
  // No front or back glass: balls are held in the machine's plane by their bodies' constraints,
  // which costs nothing per step where glass would touch every ball all the time.
}

engine::GameObject& Collector(engine::Scene& scene, engine::Transform& part, int number, bool last) {
  // The trigger fills the lowest 0.3 of the band, from -3.2 to -2.9, because its centre is half
  // its own height above the bottom.
  auto& collector = Box(scene, part, "Collector", {0, -kBandHeight + 0.15f, 0}, {0.9f, 0.3f, kHalfDepth * 2});
  collector.tag = last ? "FinishHall" : "Hall";
  collector.GetComponent<engine::BoxCollider>()->SetTrigger(true);
  auto& hall = collector.AddComponent<Hall>();
  hall.number = number;
  hall.particleTransform = &collector.transform();
  return collector;
}

// Loads each shape once per name and keeps it for the rest of the run. A failed load is stored as
// an empty object, so the file is not tried again. The returned reference stays valid while more
// shapes are added, because std::map does not move its entries.
const nlohmann::json& Shape(const std::string& name) {
  static std::map<std::string, nlohmann::json> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    auto data = engine::content::LoadJson("parts/" + name + ".json");
    it = cache.emplace(name, data ? *data : nlohmann::json::object()).first;
  }
  return it->second;
}

// One piece may hold several keys, and a builder runs for each known key it has. Input without a
// "pieces" list builds nothing, so a level's part entry need not have one.
void Pieces(engine::Scene& scene, engine::Transform& part, const nlohmann::json& shape, bool mirror,
            const LevelKind* kind) {
  for (const auto& piece : shape.value("pieces", nlohmann::json::array())) {
    if (kind && piece.is_object()) {
      // The level kind's own pieces come first. A kind that reuses a standard name adds to that
      // piece and does not replace it, since the checks below still run.
      for (const auto& [name, builder] : kind->pieces) {
        if (piece.contains(name)) builder(scene, part, piece[name], mirror);
      }
    }
    if (piece.contains("segment")) Segment(scene, part, piece["segment"], mirror);
    if (piece.contains("peg")) Peg(scene, part, piece["peg"], mirror);
    if (piece.contains("wheel")) Wheel(scene, part, piece["wheel"], mirror);
    if (piece.contains("booster")) Booster(scene, part, piece["booster"], mirror);
    if (piece.contains("fireItem")) FireItemBuilder::Build(scene, part, piece["fireItem"], mirror);
    if (piece.contains("prop")) PropBuilder::Build(scene, part, piece["prop"], mirror);
  }
}
}  // namespace

int BuildParts(engine::Scene& scene, engine::Transform& partsRoot, const nlohmann::json& levelData,
               const std::string& source) {
  const auto parts = levelData.value("parts", nlohmann::json::array());
  std::vector<engine::GameObject*> built;
  std::vector<Hall*> halls;
  const LevelKind* kind = LevelKinds::Find(LevelKinds::TypeOf(levelData));
  // Entries after the eighth are ignored; in a list of ten, part 8 counts as the last.
  for (std::size_t i = 0; i < parts.size() && i < 8; ++i) {
    const std::string shapeName = parts[i].value("part", std::string("ramp"));
    const nlohmann::json& shape = Shape(shapeName);
    if (!shape.contains("pieces")) engine::log::Error(source + ": part shape \"" + shapeName + "\" has no pieces");
    auto& part = scene.CreateObject("Part" + std::to_string(i + 1), &partsRoot);
    // Part 1 sits at 0, part 2 at -3.2 and part 3 at -6.4, so the bottom of one band is the top of
    // the next.
    part.transform().localPosition = {0, -kBandHeight * static_cast<float>(i), 0};
    Pieces(scene, part.transform(), shape, parts[i].value("mirror", false), kind);
    // A level may add pieces of its own to one of its parts (an emitter at the top of part 1).
    Pieces(scene, part.transform(), parts[i], parts[i].value("mirror", false), kind);
    Walls(scene, part.transform());
    const bool last = i + 1 == parts.size() || i + 1 == 8;
    if (kind && kind->collector) {
      // The kind's collector takes the place of the standard one and is also given the level's
      // part entry.
      kind->collector(scene, part.transform(), static_cast<int>(i) + 1, last, parts[i]);
    } else {
      halls.push_back(Collector(scene, part.transform(), static_cast<int>(i) + 1, last).GetComponent<Hall>());
    }
    built.push_back(&part);
  }
  // Each collector but the last points at the part below it, so part 1's hall gets part 2. The
  // kind is the same for the whole level, so halls holds either one entry per part, in step with
  // built, or none. Comparing i + 1 avoids the wrap-around that size() - 1 would give for an empty
  // list.
  for (std::size_t i = 0; i + 1 < halls.size(); ++i) halls[i]->partActiveRequaired = built[i + 1];
  return static_cast<int>(built.size());
}

}  // namespace MachineBuilder
