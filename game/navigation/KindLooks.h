#pragma once
// KindLooks: what the special level kinds share to build and show their pieces: the materials
// (one of each for the whole game, so every piece of a kind draws in one call), a renderer
// sized to a shape, directions in the machine's plane (places in it: PlaneData), and the
// tap shape of a collectable.
#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace KindLooks {

// Tap shapes live on this layer, which touches nothing: taps find them, balls pass through.
constexpr int kTapLayer = 31;

const std::shared_ptr<engine::Material>& Solid();
const std::shared_ptr<engine::Material>& Glass();
const std::shared_ptr<engine::Material>& Glow();
const std::shared_ptr<engine::Material>& WaterBall();
const std::shared_ptr<engine::Material>& Beam();  // laser heads: unlit, full colour
const std::shared_ptr<engine::Material>& Trail();

void Look(engine::GameObject& object, const std::shared_ptr<engine::Material>& material, engine::PrimitiveType shape,
          engine::Vec3 scale, engine::Color color);
// A rotation whose forward runs `degrees` in the machine's plane (0 = right, 90 = up).
engine::Quat ForwardInPlane(float degrees);
// A trigger sphere tagged `tag` under `parent` (a collectable's child, so the shape is two
// levels below the collectable), with a kinematic body of its own so that it
// follows a moving ball; on kTapLayer. Call KeepTapLayerApart once per scene.
engine::GameObject& TapShape(engine::Scene& scene, engine::Transform& parent, const char* tag, float diameter);
void KeepTapLayerApart();

}  // namespace KindLooks
