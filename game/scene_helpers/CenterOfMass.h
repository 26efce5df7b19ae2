#pragma once
// CenterOfMass: moves its body's centre of mass (a weighted flap that always falls back).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

class CenterOfMass : public engine::Behaviour<CenterOfMass> {
 public:
  engine::Vec3 center;  // local

  void Start() override {
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) body->SetCenterOfMass(center);
  }
};
