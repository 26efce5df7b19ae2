/*
 * Builds the mural behind a laser level: one object with a HolstController, a child holding the
 * pictures, and an emitter per part when the run draws. The controller gets the pictures as a
 * parent transform and the emitters as a list, so both are known by order: the mural of part i is
 * child i + 2, after the frame and the ground, and its emitter is entry i. Adding or reordering
 * children shifts that numbering.
 */
#include "game/navigation/LaserCanvasBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "game/levels/HolstController.h"
#include "game/levels/PaintOnStamp.h"
#include "game/navigation/KindLooks.h"
#include "game/navigation/MachineBuilder.h"

#include <nlohmann/json.hpp>

#include <array>

namespace LaserCanvasBuilder {
namespace {
using engine::Color;
using engine::Vec3;
using MachineBuilder::kBandHeight;
// Mural and emitter of a part take the same entry, by part number modulo 8; a part with index 8
// would start again at the first colour.
constexpr std::array<Color, 8> kPaints{{{1.0f, 0.35f, 0.5f, 1},
                                        {0.35f, 0.8f, 1.0f, 1},
                                        {0.5f, 1.0f, 0.55f, 1},
                                        {1.0f, 0.8f, 0.3f, 1},
                                        {0.75f, 0.5f, 1.0f, 1},
                                        {1.0f, 0.55f, 0.3f, 1},
                                        {0.4f, 1.0f, 0.9f, 1},
                                        {1.0f, 0.45f, 0.85f, 1}}};
// Just in front of the panel behind each part.
constexpr float kMuralZ = MachineBuilder::kHalfDepth - 0.02f;

// Parts count from 0 and stack downwards from y = 0, so the middle of part 2 lies 2.5 bands down.
float BandMiddle(int part) { return -kBandHeight * (static_cast<float>(part) + 0.5f); }

void Picture(engine::Scene& scene, engine::Transform& sprites, const char* name, Vec3 at, Vec3 size, Color color) {
  auto& picture = scene.CreateObject(name, &sprites);
  picture.transform().localPosition = at;
  KindLooks::Look(picture, KindLooks::Glass(), engine::PrimitiveType::Sphere, size, color);
}

engine::ParticleSystem& Emitter(engine::Scene& scene, engine::Transform& parent, int part, Color color) {
  auto& object = scene.CreateObject("PaintEmitter", &parent);
  // The floor of part i is i + 1 bands down; the emitter sits 0.35 above it and slightly in front
  // of the mural.
  object.transform().localPosition = {0, -kBandHeight * static_cast<float>(part + 1) + 0.35f, kMuralZ - 0.05f};
  auto& paint = object.AddComponent<engine::ParticleSystem>();
  paint.loop = true;
  // A steady spray without a burst: a rate of 5 and a lifetime of 1.4 keep about 7 particles in
  // the air.
  paint.burstCount = 0;
  paint.rate = 5;
  paint.lifetime = 1.4f;
  paint.speed = 1.6f;
  paint.spread = 0.5f;
  paint.area = {1.2f, 0.05f, 0};
  paint.gravity = 0.6f;
  paint.size = 0.12f;
  paint.color = color;
  return paint;
}

}  // namespace

void Build(engine::Scene& scene, int parts, const nlohmann::json& canvas) {
  auto& object = scene.CreateObject("PaintedCanvas");
  auto& holst = object.AddComponent<HolstController>();
  auto& sprites = scene.CreateObject("Pictures", &object.transform());
  holst.spritesTransform = &sprites.transform();
  const float bottom = -kBandHeight * static_cast<float>(parts);
  // Child 0, the frame, and child 1, the primed ground, stay whatever is open.
  Picture(scene, sprites.transform(), "Frame", {0, bottom - 0.6f, 0}, {4.6f, 0.25f, 0.02f}, {0.8f, 0.7f, 0.5f, 0.6f});
  Picture(scene, sprites.transform(), "Ground", {0, bottom - 0.6f, 0.01f}, {4.2f, 0.18f, 0.02f}, {1, 1, 1, 0.35f});
  for (int i = 0; i < parts; ++i) {
    const Color c = kPaints[static_cast<std::size_t>(i) % kPaints.size()];
    // Murals alternate sides, part 0 on the left and part 1 on the right, and start out faint with
    // an alpha of 0.14.
    Picture(scene, sprites.transform(), "Mural", {i % 2 ? 0.9f : -0.9f, BandMiddle(i), kMuralZ}, {1.5f, 1.5f, 0.02f},
            {c.r, c.g, c.b, 0.14f});
  }
  holst.clearColor = {1, 1, 1, 0.3f};
  // The check has to come before the lookup: canvas is const, and operator[] on a const json must
  // not be given a key that is absent.
  if (canvas.contains("paintAfterStamp")) {
    auto& painter = object.AddComponent<PaintOnStamp>();
    painter.holst = &holst;
    painter.paintFor = canvas["paintAfterStamp"].get<float>();
  }
  // Whatever follows runs only when drawing, so anything the game's rules depend on belongs above
  // this line.
  if (!engine::RenderSettings::drawing) return;
  for (int i = 0; i < parts; ++i) {
    holst.paintParticles.push_back(&Emitter(scene, object.transform(), i, kPaints[static_cast<std::size_t>(i) % kPaints.size()]));
  }
}

}  // namespace LaserCanvasBuilder
