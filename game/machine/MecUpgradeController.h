#pragma once
// MecUpgradeController: the upgrade popup of a part, one per level scene, serving whichever part
// opened it (UpgradeButton::EnableUpgradeMenu).
//
// The player picks a step (1, 10 or 50 levels, or as many as the money affords), sees its price,
// the revenue it adds per second, the passive (offline) rate it adds and the gems it earns at
// level marks, and pays. Every paid or free upgrade starts a cooldown of `upgradeCD` seconds of
// wall-clock time that blocks paid upgrades of every part of the level, also while the game is
// closed. After three paid upgrades in a level the paid button gives way to a free upgrade,
// granted through a rewarded request, that raises every open part of the level by ten levels.
//
// Stored, per level (w = island, l = level, joined without separators):
//   "cdTimer" + w + l         float   cooldown seconds left
//   "ucd" + w + l             moment  when the cooldown was last advanced (SpentTime)
//   "upgradesCount_" + w + "_" + l  int  paid upgrades since the last free upgrade
//
// The popup opens through the menu queue and closes with the hide sequence; while open, its
// step preview is refreshed every 0.5 s of real time. Money is in hundredths of a coin.
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/DropUIItemPool.h"
#include "game/economy/BigInteger.h"

#include <array>
#include <string>

class UpgradeButton;

class MecUpgradeController : public engine::Behaviour<MecUpgradeController> {
 public:
  static constexpr int kSteps = 4;  // 1, 10, 50 levels, and as many as affordable
  static constexpr int kMaxStep = 3;
  static constexpr int kPaidUpgradesBeforeFree = 3;
  static constexpr int kFreeUpgradeLevels = 10;
  static constexpr int kMaxGemIcons = 50;  // more gems than this share 50 icons
  static inline MecUpgradeController* instance = nullptr;

  // --- state
  UpgradeButton* currUpgradeButton = nullptr;
  int currMulID = 0;
  int plusLvl = 1;
  BigInteger currPrice{0};
  int plusGems = 0;
  bool enoughMoney = false;  // the step can be paid now, and no cooldown runs
  bool menuActive = false;
  bool isEnabled = true;  // the live refresh runs
  bool onCD = false;
  double cdTimer = 0;     // seconds
  float upgradeCD = 30;   // seconds
  bool adUpgrade = false;  // the free upgrade is offered instead of the paid one

  // --- looks (scene data)
  engine::GameObject* menu = nullptr;
  engine::Animator* menuAnims = nullptr;
  engine::Text* headerText = nullptr;
  engine::Image* icoImg = nullptr;
  engine::Image* levelFillImg = nullptr;    // progress to the part's next 50-level mark
  engine::Image* levelBgFillImg = nullptr;  // the same after the chosen step
  engine::Text* gemsText = nullptr;
  engine::Text* boostText = nullptr;
  engine::Text* currIncomeText = nullptr;
  engine::Text* plusIncomeText = nullptr;
  engine::Text* currPassiveText = nullptr;
  engine::Text* plusPassiveText = nullptr;
  std::array<engine::Transform*, kSteps> buttonsTransforms{};
  engine::Transform* selectorTransform = nullptr;
  engine::Button* upgradeButton = nullptr;  // the paid button
  engine::Text* priceText = nullptr;
  engine::Color aPriceColor = engine::Color::White();
  engine::Color dPriceColor{1, 0.69f, 0.69f, 1};  // reads on the greyed pay button
  engine::Text* xLevelText = nullptr;  // levels of the "as many as affordable" step
  engine::Image* upgradeFill = nullptr;  // cooldown
  engine::GameObject* upgradeButtObj = nullptr;
  engine::GameObject* priceTextObj = nullptr;
  engine::GameObject* adsUpgradeButt = nullptr;
  engine::GameObject* flyGem = nullptr;  // flying gem icon template
  engine::Transform* gemSpawnTransform = nullptr;
  float gemSpawnRadius = 0;
  engine::Transform* gemTransform = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void EnableMenu(UpgradeButton& part);
  void ChangeMul(int newMulID);
  void Upgrade();
  void AdUpgrade();
  void DisableMenu();

  static int GetGemsCount(int lvl);
  // Gems of the chosen step: the marks of levels L + 1 to L + plusLvl.
  int CalcPlusGems() const;
  // How many levels the money affords, 0 when not even one, with their total price; when it is
  // 0 the answer is 1, priced as the next single level (so the step shows what it would cost).
  int GetMaxLevel(BigInteger& totalPrice);
  // The same, at least 1.
  int GetMaxLevel();
  // The step preview, while the refresh runs.
  void UpdatePlusIncome();
  // Counts `add` more paid upgrades and shows the paid or the free button accordingly.
  void CheckAdUpgrade(int add);

  // Stored keys of the cooldown and the paid-upgrade count of level `lvl` of island `world`.
  static std::string CooldownKey(int world, int lvl);
  static std::string CooldownMomentKey(int world, int lvl);
  static std::string UpgradesCountKey(int world, int lvl);

 private:
  void Preview();
  void ShowPreview(const BigInteger& gain);
  void RefreshPart();
  void PlaceSelector();
  void StartCooldown();
  void AdvanceCooldown();
  double CooldownLap();
  void EndCooldown();
  void GrantFreeUpgrade();
  void LaunchGems(int gems);
  void StopRefresh();
  engine::Routine RefreshLoop();
  engine::Routine Hide();
  BigInteger WalletMoney() const;

  std::string cdKey_;
  std::string ucdKey_;
  std::string countKey_;
  engine::RoutineId refresh_;
  engine::RoutineId hide_;
  bool hiding_ = false;
  DropUIItemPool gemIcons_;
};
