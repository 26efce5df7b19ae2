#pragma once
// ClippingPlane: feeds a material the plane through this object with its up direction as the
// normal, as "_Plane" = (normal, -normal . position), for a shader that cuts the machine open
// along a plane the scene can move. Switched off, it leaves the material whole again: the
// material is shared with views that cut nothing.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <memory>

class ClippingPlane : public engine::Behaviour<ClippingPlane> {
 public:
  std::shared_ptr<engine::Material> mat;

  void OnDisable() override {
    if (mat) mat->SetVector("_Plane", {});
  }
  void Update() override {
    if (!mat) return;
    const engine::Vec3 n = transform().up();
    mat->SetVector("_Plane", {n.x, n.y, n.z, -engine::Vec3::Dot(n, transform().position())});
  }
};
