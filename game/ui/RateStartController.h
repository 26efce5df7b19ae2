#pragma once
// RateStartController: the five stars of the rate-us prompt. The rate button waits until a star
// is chosen; the stars up to the chosen one light up. Each showing starts with none chosen.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <vector>

class RateStartController : public engine::Behaviour<RateStartController> {
 public:
  static inline RateStartController* instance = nullptr;

  engine::Transform* starsParent = nullptr;  // stars 1 to 5, in order
  engine::Button* rateButt = nullptr;
  engine::GameObject* aRate = nullptr;
  engine::GameObject* dRate = nullptr;
  const engine::Sprite* aStarSprite = nullptr;
  const engine::Sprite* dStarSprite = nullptr;
  int starsSelected = 0;

  void Awake() override { instance = this; }
  void OnEnable() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(starsParent);
    map.Remap(rateButt);
    map.Remap(aRate);
    map.Remap(dRate);
  }

  void SelectStar(int num);  // 1 to 5

 private:
  std::vector<engine::Image*> stars_;
};
