#pragma once
// CurrencySpriteSet: paints the current island's coin, star or ore icon onto an image when the
// object is created, so one prefab serves all four islands.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "game/economy/CurrencyIconType.h"

class CurrencySpriteSet : public engine::Behaviour<CurrencySpriteSet> {
 public:
  CurrencyIconType type = CurrencyIconType::Coin;
  engine::Image* img = nullptr;  // this object's own image when left empty

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(img); }
};
