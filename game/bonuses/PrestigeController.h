#pragma once
// PrestigeController: the island-level reset on the prestige page of the boosts popup. The
// player pays stars (of one or more currencies) to raise the island's prestige level by one;
// every part of the island's first three levels is closed again and set back to level 0, and
// the level scene reloads. Each prestige level has an income factor, shown on the page and in
// the buy preview of closed parts.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

class PrestigeController : public engine::Behaviour<PrestigeController> {
 public:
  static constexpr int kSteps = 5;
  static constexpr std::array<int, kSteps + 1> incomesArray = {1, 3, 6, 12, 24, 48};
  static inline PrestigeController* instance = nullptr;

  struct Price {
    std::vector<int> prices;  // stars by currency number; 0 or less: not needed
  };
  struct World {
    std::vector<Price> prices = std::vector<Price>(kSteps);  // one per prestige step
  };

  std::vector<int> incomes{incomesArray.begin(), incomesArray.end()};
  std::vector<World> worlds;  // one per island
  engine::Transform* levelsTransform = nullptr;  // one marker per prestige level
  engine::Text* currIncomeText = nullptr;
  engine::Text* newIncomeText = nullptr;
  engine::GameObject* purchaseBar = nullptr;
  engine::Button* upgradeButton = nullptr;
  engine::Text* priceText = nullptr;
  engine::Color aPriceColor{1, 1, 1, 1};
  engine::Color dPriceColor{1, 0.4f, 0.4f, 1};
  int currIncome = 1;
  int currLvl = 0;
  bool canPrestige = false;

  // The factor of the live controller, 1 when the scene has none.
  static int CurrentIncome() { return instance ? instance->currIncome : 1; }
  // The factor of island `worldNum`'s stored prestige level.
  static int GetIncomeMul(int worldNum);
  static std::string LevelKey(int world) { return std::to_string(world) + "prestigeLvl"; }

  void Awake() override { instance = this; }
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Upgrade();  // the prestige button

 private:
  int MaxLevel() const;
  const Price* CurrentPrice() const;
  void ShowLevel();
  void SetPrices();

  uint32_t starsListener_ = 0;
};
