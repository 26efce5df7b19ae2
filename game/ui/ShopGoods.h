#pragma once
// ShopGoods: the shop's goods tab: 25 gems buy twenty times the island's online revenue, times
// the shop's multiplier and the boost multiplier.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/SwitchButtons.h"
#include "game/economy/BigInteger.h"

class ShopGoods : public engine::Behaviour<ShopGoods> {
 public:
  static constexpr int kGemsPrice = 25;
  static inline ShopGoods* instance = nullptr;

  int moneyMul = 1;
  BigInteger moneyVal;
  engine::Text* moneyText = nullptr;
  SwitchButtons* switchButtons = nullptr;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(moneyText);
    map.Remap(switchButtons);
  }

  void UpdateMoney();
  void PurchaseMoney();
};
