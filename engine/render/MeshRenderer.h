#pragma once
// engine/render/MeshRenderer: draws a mesh at its object's place with a shared material.
//
// The mesh is drawn with the object's world transform, then the renderer's own meshOffset,
// meshRotation and meshScale inside the object: a renderer sized to a collider draws it without
// scaling the object (which would scale the collider too). A renderer's colour replaces its
// material's colour for this renderer only, so a thousand balls of different colours still share
// one material and are drawn in one call.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  MeshRenderer() : material(std::make_shared<Material>()) {}

  const Mesh* mesh = nullptr;  // must outlive the renderer; primitives always do
  std::shared_ptr<Material> material;
  // Further materials: each draws the mesh once more over the first, in the material's own
  // colour (a coat, a sheen); the renderer's own colours belong to the first only. Renderers
  // sharing one of these still draw it in one call per mesh.
  std::vector<std::shared_ptr<Material>> moreMaterials;
  Vec3 meshOffset{};
  Quat meshRotation{};
  Vec3 meshScale{1, 1, 1};

  void SetColor(Color color) {
    color_ = color;
    hasColor_ = true;
  }
  void ClearColor() { hasColor_ = false; }
  // The second colour: highlights and the rim of the shape take it (water shines blue, a laser
  // glows at its edge). Like the first it is this renderer's own and never splits a batch.
  void SetReflectColor(Color color) { reflectColor_ = color; }
  Color reflectColor() const { return reflectColor_; }
  bool hasColor() const { return hasColor_; }
  // What this renderer draws in: its own colour if set, else its material's.
  Color color() const { return hasColor_ || !material ? color_ : material->color; }

  void OnEnable() override { RenderRegistry::Add(RenderRegistry::Of(*this).renderers, *this); }
  void OnDisable() override { RenderRegistry::Remove(RenderRegistry::Of(*this).renderers, *this); }
  RegistrySlot& renderSlot() { return slot_; }

 private:
  Color color_ = Color::White();
  Color reflectColor_{1, 1, 1, 0};
  bool hasColor_ = false;
  RegistrySlot slot_;
};

}  // namespace engine
