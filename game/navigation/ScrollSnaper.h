#pragma once
// ScrollSnaper: glides the map so that a chosen element comes to the middle of the screen;
// a finger on the map takes over at once.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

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
  void OnCloned(const engine::CloneMap& map) override { map.Remap(scroll); }

  void SetFollowPos(const engine::GameObject& target);
  bool snaping() const { return snaping_; }

 private:
  engine::Vec2 target_{};
  bool snaping_ = false;
};
