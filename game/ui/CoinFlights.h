#pragma once
// CoinFlights: coins that fly from a collected reward to the money counter, so the player sees
// where the money went. The wallet is paid at once and its counter counts up meanwhile; the
// coins carry nothing. They are pooled copies of one hidden template.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/ui/DropUIItemPool.h"

class CoinFlights : public engine::Behaviour<CoinFlights> {
 public:
  static inline CoinFlights* instance = nullptr;

  engine::GameObject* coinIcon = nullptr;  // the hidden template
  engine::Transform* target = nullptr;     // the money counter
  engine::Transform* from = nullptr;       // where popups' rewards start: the screen's middle
  float radius = 120;                      // layout units the coins start scattered over
  int coins = 10;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(coinIcon);
    map.Remap(target);
    map.Remap(from);
  }

  // One burst of coins from `from` to the counter.
  void Fly();

 private:
  DropUIItemPool pool_;
};
