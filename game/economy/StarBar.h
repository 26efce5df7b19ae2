#pragma once
// StarBar: one row of the star bar: a currency's star image and its star count.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

class AmountCounter;

class StarBar : public engine::Behaviour<StarBar> {
 public:
  engine::Text* countText = nullptr;
  engine::Image* starImg = nullptr;
  AmountCounter* counter = nullptr;  // counts the label to each count when set
  int currencyID = 0;

  // Stars are whole units; the count goes through the money format (which divides by 100), so
  // it is multiplied by 100 first: 1500 stars read 1,5K.
  void SetCountText(const BigInteger& value);
  void SetStarImg(const engine::Sprite* sprite);
  void SetCurrencyID(int id) { currencyID = id; }

  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(countText);
    map.Remap(starImg);
    map.Remap(counter);
  }
};
