#pragma once
// CopyInstantiate: makes a fresh copy of a template where it stood at the start (a part that
// drops a new crate each time the old one is used up).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

class CopyInstantiate : public engine::Behaviour<CopyInstantiate> {
 public:
  engine::GameObject* origin = nullptr;

  void Start() override {
    parent_ = transform().parent();
    position_ = transform().position();
    rotation_ = transform().rotation();
  }
  void OnCloned(const engine::CloneMap& map) override { map.Remap(origin); }
  engine::GameObject* Copy() {
    if (!origin) return nullptr;
    engine::GameObject& copy = engine::Instantiate(*origin, parent_);
    copy.transform().SetPosition(position_);
    copy.transform().SetRotation(rotation_);
    copy.SetActive(true);
    return &copy;
  }

 private:
  engine::Transform* parent_ = nullptr;
  engine::Vec3 position_;
  engine::Quat rotation_;
};
