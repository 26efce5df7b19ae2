#pragma once
// ScrollSnaper: glides the map so that a chosen element comes to the middle of the screen;
// a finger on the map takes over at once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>

class ScrollSnaper : public engine::Behaviour<ScrollSnaper> {
 public:
  static inline ScrollSnaper* instance = nullptr;
  static constexpr float kCloseEnough = 50.0f;  // canvas units

  engine::ScrollView* scroll = nullptr;
  float speed = 6.0f;  // share of the way per second

  void Awake() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(scroll);
    map.Remap(pending_);
  }

  void SetFollowPos(const engine::GameObject& target);
  bool snaping() const { return snaping_; }

 private:
  void Aim(const engine::RectTransform& rect);

  engine::Vec2 target_{};
  bool snaping_ = false;
  // A popup asked for as it opens has no place yet (or one from its last showing): it is aimed
  // at once the layout of a later frame has placed it.
  const engine::RectTransform* pending_ = nullptr;
  int64_t askedFrame_ = 0;
};
