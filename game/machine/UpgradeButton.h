#pragma once
// UpgradeButton: one part of the level's machine, as its button in the upgrade strip: whether
// the part is open (bought with stars), its level, the money price of its next level and its
// revenue, which is what one ball pays in its collector before the boost multiplier.
//
// Money is in hundredths of a coin, stars in whole stars. Revenue and prices follow
// PartEconomics; both walk from level 1, so the button keeps the points it has reached
// (GrowthSequence) and the previews a few levels ahead cost only those few steps.
//
// The strip calls StartUpdate once per button in strip order, so a button can read the one
// before it. The button's object must be the strip's child: its place there is its part number.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInt.h"
#include "game/economy/BigInteger.h"
#include "game/machine/GrowthSequence.h"
#include "game/machine/PartEconomics.h"

#include <array>
#include <string>

class AutoPressButton;
class BuyParticlesSpawner;
class ButtonsTapVisual;

class UpgradeButton : public engine::Behaviour<UpgradeButton> {
 public:
  // Part n is letter n in analytics ("1B": part 2 of level 1), so a level has at most 8 parts.
  static constexpr std::array<const char*, 8> idChars = {"A", "B", "C", "D", "E", "F", "G", "H"};

  // --- state
  int myNum = 1;
  std::string key = "UB1";
  bool bought = false;
  int currLVL = 0;  // the scene's value is the level of part 1 of level 1 on a new game
  BigInt openPrice;
  BigInt startRevenue;
  BigInt startPrice;
  BigInteger currPrice;
  BigInteger currRevenue;
  BuyParticlesSpawner* buyParticleSpawner = nullptr;
  AutoPressButton* autoPressButton = nullptr;

  // --- looks (scene data)
  engine::GameObject* buyButt = nullptr;      // the open face, while not bought
  engine::GameObject* upgradeButt = nullptr;  // the upgrade face, once bought
  engine::Button* butt = nullptr;             // the open face's button
  engine::Button* upgradeButtB = nullptr;     // the upgrade face's button, which wears its looks
  engine::GameObject* tutorFinger = nullptr;
  engine::GameObject* enCoinsBuyBg = nullptr;
  engine::GameObject* notEnCoinsBuyBg = nullptr;
  engine::Image* buyButtImg = nullptr;
  const engine::Sprite* enButtImgSprite = nullptr;
  const engine::Sprite* nEnButtImgSprite = nullptr;
  ButtonsTapVisual* aBuyTint = nullptr;
  engine::Text* buyPriceText = nullptr;
  engine::Text* buyPlusRevText = nullptr;
  engine::Image* ico = nullptr;
  engine::Image* icoBuy = nullptr;
  engine::Text* plusNextRevenueText = nullptr;
  engine::Text* lvlText = nullptr;
  engine::Image* lvlProgFillImg = nullptr;
  engine::Image* buttImg = nullptr;
  const engine::Sprite* activeSprite = nullptr;
  const engine::Sprite* activePressedSprite = nullptr;
  const engine::Sprite* notActiveSprite = nullptr;
  const engine::Sprite* notActivePressedSprite = nullptr;
  const engine::Sprite* adButtSprite = nullptr;
  const engine::Sprite* adButtPressedSprite = nullptr;
  engine::GameObject* freeObj = nullptr;
  engine::Image* barImg = nullptr;
  const engine::Sprite* activeBarSprite = nullptr;
  const engine::Sprite* notActiveBarSprite = nullptr;

  void OnEnable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void StartUpdate();
  void Buy();
  // After the upgrade menu has taken the money; `price` (whole coins) is reported only.
  void UpgrateFromBar(int plusLvl, const BigInteger& price);
  // A reward that raises every open part: no money changes hands.
  void UpgrateFromBar(int plusLvl);
  void EnableUpgradeMenu();
  void DeleteData();

  BigInteger CalculateSumPriceFromToLevel(int from, int to);
  BigInteger CalculateRevenue(int lvl);
  // This part's revenue at `lvl` in level lvlID + 1 of the island; 0 at level 0 or when that
  // level has no such part.
  BigInteger CalculateRevenue(int lvl, int lvlID) const { return PartRevenue(myNum, lvl, lvlID); }
  // The same for part number `partNum`, whether or not its button has started.
  static BigInteger PartRevenue(int partNum, int lvl, int lvlID);
  const BigInteger& GetRevenue() const { return currRevenue; }
  static double GetRevMul(int i);
  static double GetRevPow(int i);

  // Progress towards the next 50-level mark; GetProgressFill also shows it on the level bar.
  float GetProgressFill();
  float GetNextLvlProgress(int nextLvl) const;

  void SetPriceAndRevenue();
  void SetPriceText();
  void SetRevenueText();
  void CheckActive();

  // Stored keys of part `partNum` under a level's key prefix.
  static std::string OpenKey(const std::string& levelKey, int partNum);
  static std::string LevelKey(const std::string& levelKey, int partNum);
  static std::string AdUpKey(const std::string& levelKey, int partNum);

 private:
  void LoadEconomy();
  void LoadBoughtState(const std::string& levelKey);
  void SaveLevel() const;
  void ShowFaces();
  void RefreshLevelText();
  void ShowPartIcon();
  void StartRefreshLoops();
  engine::Routine RefreshStateLoop();
  engine::Routine RefreshTextLoop();
  void CheckOpenable();
  void CheckUpgradable();
  void ApplyButtonLook(const engine::Sprite* normal, const engine::Sprite* pressed);
  bool PreviousPartOpen() const;
  bool IsFirstLevelOfFirstIsland() const;
  bool CanStartTutorial() const;
  void EndTutorial();
  // Closed parts and empty steps are left alone.
  void Upgrade(int plusLvl, std::string currency, std::string price);
  void ReportUpgrade(int newLevel, std::string currency, std::string price) const;
  void SyncRevenueBase();

  BigInteger textScratch_;  // amounts on their way into a label
  // What the revenue label was last given, and from what.
  engine::Text* revenueLabel_ = nullptr;
  int revenueMuls_ = 0;
  int revenueCurrency_ = -1;
  BigInteger revenueShown_;
  std::string revenueText_;
  GrowthSequence revenues_{&PartEconomics::RevenueStep};  // by level
  GrowthSequence prices_{&PartEconomics::PriceStep};      // by step: step i buys level i + 1
  std::string revenueBaseText_ = "0";  // the texts the sequences were last based on
  std::string priceBaseText_ = "0";
  bool started_ = false;
  bool tutorShown_ = false;  // this button's tutorial step is on screen
};
