#pragma once
// World: one island of the map. Locked islands are bought once with stars of one colour and
// stay open; tapping a level button opens the island's popup with what it earned while the
// player was away. An island whose levels are not in content/ yet stands closed with a caption
// and sells nothing.
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/AmountCounter.h"
#include "game/economy/BigInteger.h"
#include "game/economy/CurrencySettings.h"
#include "game/economy/WorldEconomyData.h"

#include <string>
#include <vector>

class LevelButton;
class LevelButtonsController;

class World : public engine::Behaviour<World> {
 public:
  static constexpr int kMaxAwayMinutes = 180;

  bool open = false;
  int worldNum = 1;
  std::string worldName;
  BigInteger price;
  CurrencySettings::CurrencyType priceCurrencyType = CurrencySettings::CurrencyType::First;
  CurrencySettings::CurrencyType currencyType = CurrencySettings::CurrencyType::First;
  std::vector<WorldEconomyData::EconomyData> economyData;  // empty: the levels are still to come
  std::string key;
  bool isOpen = false;
  BigInteger currPrice;
  engine::Event<> onBuy;
  LevelButton* currLevelBNutton = nullptr;

  engine::GameObject* closedObj = nullptr;
  engine::GameObject* lockBar = nullptr;
  engine::GameObject* comingSoonObj = nullptr;  // shown instead of the price while no levels exist
  engine::GameObject* openPopup = nullptr;
  engine::Animator* openPopupAnims = nullptr;
  engine::Text* popupPriceText = nullptr;
  engine::Button* openButton = nullptr;
  engine::Animator* lockedAnims = nullptr;
  engine::GameObject* popup = nullptr;
  engine::Animator* popupAnims = nullptr;
  engine::Text* offlineEarnText = nullptr;
  AmountCounter* offlineEarnCounter = nullptr;  // counts the away earnings up when the popup opens
  // The island popup's own play button (level 1); hidden while the level card on it offers play,
  // so the stack shows one way in.
  engine::GameObject* playButt = nullptr;
  engine::Text* priceText = nullptr;
  engine::Color aPriceTextColor{1, 1, 1, 1};
  engine::Color dPriceTextColor{1, 0.45f, 0.45f, 1};
  engine::GameObject* tutorFinger = nullptr;
  LevelButtonsController* levelButtonsController = nullptr;

  // Built again at Start: a component added to a live scene wakes before its fields are set.
  void Awake() override { key = "world_" + std::to_string(worldNum); }
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  bool hasLevels() const { return !economyData.empty(); }
  bool StarsSuffice() const;
  void TriggerPopup();
  void Open();
  void Play();
  void EnablePopup(LevelButton& levelButton);
  void DisablePopup();
  void HidePopup();
  void UpdatePrice();

  // What the island earned while away: "<n>passive" per minute × whole minutes since
  // "<n>time" (at most 180) × the boost multiplier × the prestige factor.
  static BigInteger AwayEarnings(int worldNum);

 private:
  void ShowLockState();
  void SetButtonsTouchable(bool touchable);
  engine::Routine Hide(engine::GameObject* object, engine::Animator* anims);
  void DropLevelCards();
  static void Restart(engine::GameObject* object);
};
