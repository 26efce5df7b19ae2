/*
 * Dress picks one builder per kind, and the builder dresses the prop through a run of Piece calls,
 * each adding a renderer with its own offset, scale and turn. Offsets and scales are mostly
 * fractions of the given size, so a look stretches with its prop. The material is shared between
 * all pieces, while colour is set on each renderer.
 */
#include "game/navigation/ScriptPropLooks.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <memory>

namespace ScriptPropLooks {
namespace {
using engine::PrimitiveType;
using engine::Quat;
using engine::Vec3;
constexpr engine::Color kDark{0.16f, 0.16f, 0.2f, 1};
constexpr engine::Color kSignal{0.86f, 0.28f, 0.22f, 1};
constexpr engine::Color kDummyYellow{0.96f, 0.78f, 0.22f, 1};

// Built on the first call and kept for the life of the program. Because every piece holds the same
// material, a change to it would show on all props at once.
const std::shared_ptr<engine::Material>& PropMaterial() {
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>();
    m->specular = 0.3f;
    return m;
  }();
  return material;
}

// Cylinders stand along y; turned, they face the camera (wheels, hubs, pivots).
const Quat kFacing = Quat::AngleAxis(90, {1, 0, 0});

// Each call adds another renderer and replaces none, so dressing a prop twice would stack a second
// set of pieces on the first.
void Piece(engine::GameObject& prop, PrimitiveType shape, Vec3 at, Vec3 scale, engine::Color color, Quat turn = {}) {
  auto& look = prop.AddComponent<engine::MeshRenderer>();
  look.mesh = engine::Mesh::Primitive(shape);
  look.material = PropMaterial();
  look.meshOffset = at;
  look.meshScale = scale;
  look.meshRotation = turn;
  look.SetColor(color);
}

// The bar is centred on the pivot, with the knob on the +x end only. With s = {2, 0.2, 0.3} the
// knob sits at x = 1 with a scale of 0.48.
void Lever(engine::GameObject& p, Vec3 s, engine::Color c) {
  Piece(p, PrimitiveType::Box, {}, s, c);
  Piece(p, PrimitiveType::Sphere, {s.x * 0.5f, 0, 0}, Vec3{1, 1, 1} * (s.y * 2.4f), kSignal);
  // kFacing lays the cylinder's y axis along depth, so the y scale of s.z * 1.4 is the hub's depth
  // and makes it stand out from the bar.
  Piece(p, PrimitiveType::Cylinder, {}, {s.y * 2, s.z * 1.4f, s.y * 2}, kDark, kFacing);
}

void Pusher(engine::GameObject& p, Vec3 s, engine::Color c) {
  Piece(p, PrimitiveType::Cylinder, {0, -s.y * 0.05f, 0}, {s.x * 0.55f, s.y * 0.8f, s.x * 0.55f}, c);
  // The plate covers 0.35 to 0.49 of the height above the centre.
  Piece(p, PrimitiveType::Box, {0, s.y * 0.42f, 0}, {s.x * 1.8f, s.y * 0.14f, s.z * 2.2f}, kSignal);
  Piece(p, PrimitiveType::Box, {0, -s.y * 0.47f, 0}, {s.x * 2.2f, s.y * 0.08f, s.z * 2.2f}, kDark);
}

void Cart(engine::GameObject& p, Vec3 s, engine::Color c) {
  // The tub runs from -0.19 to 0.43 of the height and the rim from 0.41 to 0.49, so they overlap
  // and leave no gap.
  Piece(p, PrimitiveType::Box, {0, s.y * 0.12f, 0}, {s.x, s.y * 0.62f, s.z}, c);
  Piece(p, PrimitiveType::Box, {0, s.y * 0.45f, 0}, {s.x * 1.06f, s.y * 0.08f, s.z * 1.06f}, kDark);  // the rim
  for (float side : {-0.3f, 0.3f}) {
    Piece(p, PrimitiveType::Cylinder, {s.x * side, -s.y * 0.3f, 0}, {s.y * 0.55f, s.z * 1.15f, s.y * 0.55f}, kDark,
          kFacing);
  }
  // A 30 degree turn about z leans the handle's top outwards, away from the tub.
  Piece(p, PrimitiveType::Box, {-s.x * 0.6f, s.y * 0.55f, 0}, {s.x * 0.06f, s.y * 0.9f, s.z * 0.3f}, kDark,
        Quat::AngleAxis(30, {0, 0, 1}));
}

void Spinner(engine::GameObject& p, Vec3 s, engine::Color c) {
  Piece(p, PrimitiveType::Box, {}, s, c);
  for (float side : {-0.5f, 0.5f}) {
    Piece(p, PrimitiveType::Box, {s.x * side, 0, 0}, {s.y * 1.2f, s.y * 3.5f, s.z}, kSignal);
  }
  Piece(p, PrimitiveType::Cylinder, {}, {s.y * 2.6f, s.z * 1.4f, s.y * 2.6f}, kDark, kFacing);
}

// Here s.y is the thickness of the deck, not the whole height: the posts hang well below it. The
// tread's underside, at 0.475 of s.y, is sunk just under the deck's top at 0.5.
void Platform(engine::GameObject& p, Vec3 s, engine::Color c) {
  Piece(p, PrimitiveType::Box, {}, s, c);
  Piece(p, PrimitiveType::Box, {0, s.y * 0.6f, 0}, {s.x * 0.92f, s.y * 0.25f, s.z * 0.6f}, kSignal);  // the tread
  for (float side : {-0.38f, 0.38f}) {
    Piece(p, PrimitiveType::Cylinder, {s.x * side, -s.y * 2.2f, 0}, {s.y * 0.8f, s.y * 3.6f, s.y * 0.8f}, kDark);
  }
}

void PressurePlate(engine::GameObject& p, Vec3 s, engine::Color c) {
  Piece(p, PrimitiveType::Box, {}, {s.x, s.y * 0.6f, s.z}, c);
  Piece(p, PrimitiveType::Cylinder, {0, s.y * 0.55f, 0}, {s.x * 0.35f, s.y * 0.7f, s.x * 0.35f}, kSignal);
}

// The island's dummies, smaller: origin at the hips, so that a turn is a lean or a bow.
void Figure(engine::GameObject& p, Vec3 s, engine::Color) {
  // Only the height is read: the offsets and scales below are written for a height of 0.9, so a
  // height of 1.8 gives k = 2 and puts the head's centre at y = 1.1. The colour argument is
  // ignored.
  const float k = s.y / 0.9f;
  auto at = [k](float x, float y) { return Vec3{x * k, y * k, 0}; };
  Piece(p, PrimitiveType::Box, at(0, 0.21f), Vec3{0.26f, 0.42f, 0.2f} * k, kDummyYellow);
  Piece(p, PrimitiveType::Sphere, at(0, 0.55f), Vec3{0.22f, 0.22f, 0.22f} * k, kDummyYellow);
  Piece(p, PrimitiveType::Box, at(0, 0.03f), Vec3{0.27f, 0.06f, 0.21f} * k, kDark);
  for (float side : {-1.0f, 1.0f}) {
    Piece(p, PrimitiveType::Box, at(0.07f * side, -0.21f), Vec3{0.09f, 0.42f, 0.12f} * k, kDark);
    Piece(p, PrimitiveType::Box, at(0.17f * side, 0.22f), Vec3{0.07f, 0.34f, 0.08f} * k, kDummyYellow);
  }
}
}  // namespace

void Dress(engine::GameObject& prop, Kind kind, Vec3 size, engine::Color color) {
  switch (kind) {
    case Kind::Lever: Lever(prop, size, color); break;
    case Kind::Pusher: Pusher(prop, size, color); break;
    case Kind::Cart: Cart(prop, size, color); break;
    case Kind::Spinner: Spinner(prop, size, color); break;
    case Kind::Platform: Platform(prop, size, color); break;
    case Kind::PressurePlate: PressurePlate(prop, size, color); break;
    case Kind::Figure: Figure(prop, size, color); break;
  }
}

}  // namespace ScriptPropLooks
