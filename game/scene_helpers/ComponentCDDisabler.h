#pragma once
// ComponentCDDisabler: shows an object for a while after each Enable (a flash, a hit mark) and
// hides it again by itself; every Enable starts the while afresh.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ComponentCDDisabler : public engine::Behaviour<ComponentCDDisabler> {
 public:
  engine::GameObject* obj = nullptr;
  float lifeTime = 1;  // s of game time

  void OnEnable() override {
    left_ = 0;
    if (obj) obj->SetActive(false);
  }
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(obj); }
  void Enable() { left_ = lifeTime; }

 private:
  float left_ = 0;
};
