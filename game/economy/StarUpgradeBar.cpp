/*
 * Sells a lasting star upgrade for coins and a pack of stars for gems. Compute derives stars, pack
 * size and price from the level, WriteTexts prints them, and the two Check methods decide what is
 * affordable and set the buttons. Start reads the level first, then runs these steps and
 * subscribes the checks to the wallets. A coin purchase raises the level and runs them again,
 * while a gem purchase leaves the level alone and only hands out stars.
 */
#include "game/economy/StarUpgradeBar.h"

#include "engine/core/Log.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrencySettings.h"
#include "game/economy/CurrentCurrencyId.h"
#include "game/economy/GemsController.h"
#include "game/economy/MapStarRows.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/OptionalUi.h"

namespace {
constexpr int64_t kFirstPrice = 20'000'000;  // 200 000 coins, in hundredths
constexpr int64_t kPriceGrowth = 100;

std::string Stars(const BigInteger& stars) { return StringFormats::FormatBigInt(stars * 100, 3); }

// Names the item in purchase events; a currency without an entry goes by its number, so an
// unlisted 7 gives "7_stars".
std::string CurrencyKey(int id) {
  const auto currency = CurrencySettings::BuiltIn().GetCurrencyByID(id);
  return currency ? currency->key : std::to_string(id);
}
}  // namespace

using OptionalUi::SetText;

// A cloned panel has to drive its own texts, buttons and images, not those of the panel it was
// copied from. The two background sprites are shared pictures and stay as they are.
void StarUpgradeBar::OnCloned(const engine::CloneMap& map) {
  map.Remap(headerText);
  map.Remap(coinsHeaderText);
  map.Remap(coinsPlusStarsText);
  map.Remap(coinsPriceText);
  map.Remap(gemsPlusStarsText);
  map.Remap(gemsPriceText);
  map.Remap(coinsButton);
  map.Remap(gemsButton);
  map.Remap(bgCoinsImg);
  map.Remap(bgGemsImg);
}

void StarUpgradeBar::Start() {
  currLvl = engine::Store().GetInt(LevelKey(currencyId), 1);
  // Must come before CheckCoins, which compares the balance with the price computed here.
  Compute();
  WriteTexts(true);
  CheckGems();
  CheckCoins();
  if (GemsController::instance) gemsListener_ = GemsController::instance->onGemsCountChange.Subscribe([this] { CheckGems(); });
  if (!fromMainMenu && MoneyController::instance) {
    moneyListener_ = MoneyController::instance->onMoneyChanged.Subscribe([this] { CheckCoins(); });
  }
  started = true;
}

void StarUpgradeBar::OnEnable() {
  // Before Start the level is not read yet, so there is nothing to print. Later enables print
  // again with the language setting of that moment.
  if (started) WriteTexts(true);
}

// A wallet may be destroyed before this panel, so its instance is tested again; a listener number
// of 0 means nothing was subscribed.
void StarUpgradeBar::OnDestroy() {
  if (gemsListener_ && GemsController::instance) GemsController::instance->onGemsCountChange.Unsubscribe(gemsListener_);
  if (moneyListener_ && MoneyController::instance) MoneyController::instance->onMoneyChanged.Unsubscribe(moneyListener_);
}

// Level 3 is two steps: 4 stars per ball, a pack of 300, and a price of 20,000,000 * 100 * 100 =
// 200,000,000,000 hundredths, or 2 billion coins. At level 7 the price no longer fits 64 bits,
// hence BigInteger. A level below 1 counts as no steps.
void StarUpgradeBar::Compute() {
  const unsigned steps = currLvl > 1 ? static_cast<unsigned>(currLvl - 1) : 0u;
  currStarsPerBall = BigInteger::Pow(BigInteger(2), steps);
  currStartFromGems = BigInteger(currLvl) * 100;
  currPrice = BigInteger(kFirstPrice) * BigInteger::Pow(BigInteger(kPriceGrowth), steps);
}

void StarUpgradeBar::WriteTexts(bool withGemPrice) {
  const bool english = !StringFormats::useChineseSuffixes;
  // The star icon and the word "ball" say what the number counts: a bare "1 per" reads as cut off.
  const std::string star = "<sprite=" + std::to_string(currencyId + 4) + ">";
  const std::string perBall = english ? star + Stars(currStarsPerBall) + " per star ball" : "每个星星球 " + star + Stars(currStarsPerBall);
  SetText(headerText, perBall);
  SetText(coinsHeaderText, perBall);
  // The gain of the next level: going from 4 to 8 shows "+4".
  SetText(coinsPlusStarsText, "+" + Stars(currStarsPerBall * 2 - currStarsPerBall));
  const std::string coin = std::to_string(currencyId);
  SetText(coinsPriceText, "<sprite=" + coin + (canBuyCoins ? " tint=1>" : ">") + StringFormats::FormatBigInt(currPrice, 3));
  // Star icons sit four places after the coin icons, so currency 2 uses sprite 2 for its coin and
  // 6 for its star.
  SetText(gemsPlusStarsText, "<sprite=" + std::to_string(currencyId + 4) + ">" + Stars(currStartFromGems));
  if (withGemPrice) {
    // The gem is the sheet's icon after the four coins and the four stars.
    SetText(gemsPriceText, std::string(canBuyGems ? "<sprite=8 tint=1>" : "<sprite=8>") + StringFormats::FormatInt(gemsPrice, 3));
  }
}

void StarUpgradeBar::Look(engine::Button* button, engine::Image* background, bool on, const engine::Sprite* a,
                          const engine::Sprite* d) {
  if (button) button->interactable = on;
  if (background) background->sprite = on ? a : d;
}

void StarUpgradeBar::CheckGems() {
  // Without a gems wallet the pack cannot be bought. The true count decides, not the one the label
  // is still counting towards.
  canBuyGems = GemsController::instance && GemsController::instance->gems >= gemsPrice;
  Look(gemsButton, bgGemsImg, canBuyGems, aBgSprite, dBgSprite);
}

void StarUpgradeBar::CheckCoins() {
  // The live wallet's stored text may be a commit behind its balance.
  const bool live = currencyId == CurrentCurrencyId() && MoneyController::instance;
  canBuyCoins = (live ? MoneyController::instance->money : MoneyController::GetMoneyByID(currencyId)) >= currPrice;
  Look(coinsButton, bgCoinsImg, canBuyCoins, aBgSprite, dBgSprite);
}

void StarUpgradeBar::BuyByCoins(bool inGame) {
  if (!started) return;  // the level and the price are not read yet
  // The button is interactive only when the price is there, but a tap can come in the same frame
  // as a payment that changed that; buying on credit would leave the wallet below zero.
  const bool live = inGame && currencyId == CurrentCurrencyId() && MoneyController::instance;
  // The check and the withdrawal below use the same source, live wallet or store, so the money
  // tested is the money taken.
  const BigInteger held = live ? MoneyController::instance->money : MoneyController::GetMoneyByID(currencyId);
  if (held < currPrice) {
    engine::log::Warning("star upgrade not bought: the price is no longer there");
    CheckCoins();
    return;
  }
  // Reported while currPrice is still the price being paid, in whole coins: 20,000,000 hundredths
  // is sent as "200000".
  if (TreckEventsController::instance) {
    TreckEventsController::instance->TreckItem_Purchase(CurrencyKey(currencyId) + "_stars_upgrade", "coins",
                                                        (currPrice / 100).ToString());
  }
  const BigInteger price = currPrice;
  ++currLvl;
  // GetStarsPerBall reads this key on each call, so star balls pay by the new level from here on.
  engine::Store().SetInt(LevelKey(currencyId), currLvl);
  if (live) {
    MoneyController::instance->WithdrawMoney(price);
  } else {
    MoneyController::WithdrawMoney(currencyId, price);
  }
  // The live withdrawal may already have run CheckCoins through the listener, against the old
  // price. The new price has to be computed and checked again, or the button could stay on for an
  // upgrade the player cannot afford.
  Compute();
  // The gem price does not depend on the level, so its text is left alone.
  WriteTexts(false);
  CheckCoins();
}

void StarUpgradeBar::BuyByGems() {
  if (!started) return;
  if (!GemsController::instance || GemsController::instance->gems < gemsPrice) {
    engine::log::Warning("stars not bought: the gems are no longer there");
    CheckGems();
    return;
  }
  if (TreckEventsController::instance) {
    TreckEventsController::instance->TreckItem_Purchase(CurrencyKey(currencyId) + "_stars", "gems", std::to_string(gemsPrice));
  }
  GemsController::instance->WithdrawGems(BigInteger(gemsPrice));
  StarsBarControlle* stars = StarsBarControlle::instance;
  // The stars go to whoever is running: the map's rows for a map panel, the static call when there
  // is no star bar, and otherwise the bar itself, which takes the current currency and the others
  // through different methods.
  if (fromMainMenu && MapStarRows::instance) {
    MapStarRows::instance->AddStars(currencyId, currStartFromGems);
  } else if (!stars) {
    StarsBarControlle::AddStars(currencyId, currStartFromGems);
  } else if (currencyId == CurrentCurrencyId()) {
    stars->AddStar(currStartFromGems);
  } else {
    stars->AddCustomStars(currencyId, currStartFromGems);
  }
}
