#pragma once
// level_4d_3_part3: part 3 of the third dummy level: a new cart is made for each run and sent
// off, and the dummy riding it throws the ball it took, if it took one.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

class Dummy;

class level_4d_3_part3 : public engine::Behaviour<level_4d_3_part3> {
 public:
  engine::GameObject* tachka = nullptr;      // the cart's template
  engine::GameObject* lastTachka = nullptr;  // the cart made last
  Dummy* dummy = nullptr;
  engine::Animator* takeDummyAnims = nullptr;

  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(tachka);
    map.Remap(lastTachka);
    map.Remap(dummy);
    map.Remap(takeDummyAnims);
  }
  void InstantiateNewTachka();
  void EnableTachka();
  void DummyThrow();
};
