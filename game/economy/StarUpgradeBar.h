#pragma once
// StarUpgradeBar: the star upgrade panel of one currency. The level doubles the stars one star
// ball pays; the player raises it with coins of that currency (200 000 coins, then 100 times
// more each level). The panel also sells a pack of stars for gems, growing with the level.
// Its static GetStarsPerBall is the rule every star-ball payer uses.
#include "engine/core/Component.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

#include <string>

class StarUpgradeBar : public engine::Behaviour<StarUpgradeBar> {
 public:
  static std::string LevelKey(int currencyId) { return "starUpgrade" + std::to_string(currencyId); }

  // 1 at star upgrade level 1 (the level of a new player), doubling with each level.
  static BigInteger GetStarsPerBall(int currencyId) {
    const int level = engine::Store().GetInt(LevelKey(currencyId), 1);
    return BigInteger::Pow(BigInteger(2), level > 1 ? static_cast<unsigned>(level - 1) : 0u);
  }

  int currencyId = 0;
  bool fromMainMenu = false;  // in the map scene, where no live wallet runs
  int currLvl = 1;
  BigInteger currStarsPerBall{1};
  BigInteger currStartFromGems;
  BigInteger currPrice;  // in hundredths of a coin
  int gemsPrice = 100;
  bool canBuyCoins = false, canBuyGems = false;
  bool started = false;
  engine::Text* headerText = nullptr;
  engine::Text* coinsHeaderText = nullptr;
  engine::Text* coinsPlusStarsText = nullptr;
  engine::Text* coinsPriceText = nullptr;
  engine::Text* gemsPlusStarsText = nullptr;
  engine::Text* gemsPriceText = nullptr;
  engine::Button* coinsButton = nullptr;
  engine::Button* gemsButton = nullptr;
  engine::Image* bgCoinsImg = nullptr;
  engine::Image* bgGemsImg = nullptr;
  const engine::Sprite* aBgSprite = nullptr;
  const engine::Sprite* dBgSprite = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  // The coins button; `inGame` for the panel of the level scene, which pays from the live wallet.
  void BuyByCoins(bool inGame);
  void BuyByGems();

 private:
  void Compute();
  void WriteTexts(bool withGemPrice);
  void CheckGems();
  void CheckCoins();
  static void Look(engine::Button* button, engine::Image* background, bool on, const engine::Sprite* a,
                   const engine::Sprite* d);

  uint32_t gemsListener_ = 0, moneyListener_ = 0;
};
