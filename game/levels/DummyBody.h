#pragma once
// DummyBody: on a dummy's animated figure. The figure's animation announces its throwing moment
// as an event; this runs the scene's list for it (the dummy's throw, or a scripted step).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

class DummyBody : public engine::Behaviour<DummyBody> {
 public:
  static constexpr const char* kActionEvent = "AnimAction";

  engine::Event<> animAction;

  void Awake() override {
    if (auto* anims = GetComponent<engine::Animator>()) {
      anims->onEvent.Subscribe([this](const std::string& name) {
        if (name == kActionEvent) AnimAction();
      });
    }
  }
  void AnimAction() { animAction.Invoke(); }
};
