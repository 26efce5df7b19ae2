#pragma once
// Destroyer: lets a scene event (an animation's end, a button) remove the object it is on. With
// `onClipEvent` set it listens to its own animator and goes when a clip announces that event, so
// a copy that plays itself out (falling ribbon halves) cleans up after itself.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>

class Destroyer : public engine::Behaviour<Destroyer> {
 public:
  std::string onClipEvent;

  void Start() override {
    auto* anims = gameObject().GetComponent<engine::Animator>();
    if (!anims || onClipEvent.empty()) return;
    anims->onEvent.Subscribe([this](const std::string& name) {
      if (name == onClipEvent) Destroy();
    });
  }
  void Destroy() { engine::Destroy(gameObject()); }
};
