#pragma once
// Forge: the island's forge building and its menu. The player buys forge levels with coins, 1,
// 10, 50 or as many as the wallet allows at a time; levels raise the income figure the forge
// pays per production cycle (see ForgeController) and give gems at the milestones of every
// hundred levels. The level is kept per island.
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DropUIItemPool.h"
#include "game/economy/BigInt.h"
#include "game/economy/BigInteger.h"

#include <array>
#include <string>

class Forge : public engine::Behaviour<Forge> {
 public:
  static constexpr std::array<int, 3> kPlusLevels = {1, 10, 50};
  static constexpr int kMaxMul = 3;  // as many levels as the wallet allows
  static inline Forge* instance = nullptr;

  BigInt startPrice;    // hundredths, the step from level 1 to 2
  BigInt startRevenue;  // hundredths, before the prestige factor
  int currLVL = 1;      // as set here: a new island's forge level
  BigInteger currPrice;
  BigInteger currCapacity;
  int currMulID = 0;
  int plusLvl = 0;
  int plusGems = 0;
  BigInteger plusIncome;
  std::string key;
  bool isEnabled = false;
  bool menuActive = false;
  bool enoughMoney = false;
  bool first = true;

  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;
  engine::Text* headerText = nullptr;
  engine::Image* levelBgFillImg = nullptr;
  engine::Image* levelFillImg = nullptr;
  engine::Text* gemsText = nullptr;
  engine::Text* boostText = nullptr;
  engine::Text* currIncomeText = nullptr;
  engine::Text* plusIncomeText = nullptr;
  std::array<engine::Transform*, 4> buttonsTransforms{};
  engine::Transform* selectorTransform = nullptr;
  engine::Button* upgradeButton = nullptr;
  engine::Image* upgradeButtonImg = nullptr;
  engine::Button* menuButton = nullptr;
  const engine::Sprite* aNormalButtonSprite = nullptr;
  const engine::Sprite* aPressedButtonSprite = nullptr;
  const engine::Sprite* dNormalButtonSprite = nullptr;
  const engine::Sprite* dPressedButtonSprite = nullptr;
  engine::Text* priceText = nullptr;
  engine::Color aPriceColor{1, 1, 1, 1};
  engine::Color dPriceColor{1, 0.69f, 0.69f, 1};  // reads on the greyed pay button
  engine::GameObject* flyGem = nullptr;
  engine::Transform* gemSpawnTransform = nullptr;
  float gemSpawnRadius = 0;
  engine::Transform* gemTransform = nullptr;

  static std::string LevelKey(const std::string& worldName) { return worldName + "Forgelvl"; }

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void EnableMenu();
  void DisableMenu();
  void ChangeMul(int newMulID);
  void Upgrade();

  const BigInteger& GetRevenue() const { return currCapacity; }
  BigInteger CalculateRevenue(int lvl) const;
  BigInteger CalculateSumPriceFromToLevel(int from, int to) const;
  float GetNextLvlProgress(int nextLvl) const;
  float GetProgressFill() const;

  void UpdatePlusIncome();

 private:
  engine::Routine Hide();
  void CheckMoney();
  void MoveSelector();
  void RefreshTexts();
  void SpawnGems(int count);

  void LevelChanged();

  uint32_t moneyListener_ = 0;
  DropUIItemPool gems_;
  // Checked on every payment: kept ready instead of worked out level by level each time.
  BigInteger startPrice_;
  BigInteger oneLevelPrice_;
};
