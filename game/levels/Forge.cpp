/*
 * Sells forge levels and keeps the menu in step with the wallet. Start loads the level and
 * subscribes to money changes; each change runs UpdatePlusIncome, which prices the chosen purchase
 * while the menu is open and then lets CheckMoney set the buttons. Upgrade acts on the values that
 * preview left behind (plusLvl, currPrice, plusGems, enoughMoney), so they must match currLVL.
 * LevelChanged refreshes the figures that depend on the level alone.
 */
#include "game/levels/Forge.h"

#include "engine/store/KeyValueStore.h"
#include "game/bonuses/PrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OfflineEarningController.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/levels/ForgeEconomics.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/LanguageController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <algorithm>

namespace {
const BigInteger& Money() {
  static const BigInteger none;
  return MoneyController::instance ? MoneyController::instance->money : none;
}

void SetFill(engine::Image* image, float fill) {
  if (image) image->SetFillAmount(fill);
}
}  // namespace

// The loops go through the addresses of the fields, so that Remap can rewrite the clone's own
// pointers.
void Forge::OnCloned(const engine::CloneMap& map) {
  for (engine::GameObject** object : {&menu, &flyGem}) map.Remap(*object);
  map.Remap(menuAnims);
  for (engine::Text** text : {&headerText, &gemsText, &boostText, &currIncomeText, &plusIncomeText, &priceText}) {
    map.Remap(*text);
  }
  for (engine::Image** image : {&levelBgFillImg, &levelFillImg, &upgradeButtonImg}) map.Remap(*image);
  for (engine::Transform*& t : buttonsTransforms) map.Remap(t);
  for (engine::Transform** t : {&selectorTransform, &gemSpawnTransform, &gemTransform}) map.Remap(*t);
  map.Remap(upgradeButton);
  map.Remap(menuButton);
  // The clone starts with a fresh pool instead of the one copied from its source.
  gems_ = DropUIItemPool{};
}

void Forge::Start() {
  key = CrossSceneData::Current().worldName + "Forge";
  // The level set on the object serves only when the store has none; a stored level below 1 is
  // raised to 1. The result is written back, so the key exists from the first visit on.
  currLVL = std::max(1, engine::Store().GetInt(LevelKey(CrossSceneData::Current().worldName), currLVL));
  engine::Store().SetInt(LevelKey(CrossSceneData::Current().worldName), currLVL);
  // Has to come before LevelChanged, which works out the next step's price from it.
  startPrice_ = startPrice.value();
  LevelChanged();
  if (MoneyController::instance) {
    // The callback holds `this`, which is why OnDestroy has to unsubscribe it.
    moneyListener_ = MoneyController::instance->onMoneyChanged.Subscribe([this] { UpdatePlusIncome(); });
  }
  UpdatePlusIncome();
  RefreshTexts();
}

// Call this after every change of currLVL, or the income and the one-level price stay those of the
// old level.
void Forge::LevelChanged() {
  currCapacity = CalculateRevenue(currLVL);
  oneLevelPrice_ = ForgeEconomics::StepPrice(startPrice_, currLVL);
}

void Forge::OnDestroy() {
  if (moneyListener_ && MoneyController::instance) MoneyController::instance->onMoneyChanged.Unsubscribe(moneyListener_);
  // Clears the pointer only if it is still this forge's, so a newer forge that has already taken
  // over in Awake keeps it.
  if (instance == this) instance = nullptr;
}

void Forge::Update() {
  if (isEnabled) MoveSelector();
}

BigInteger Forge::CalculateRevenue(int lvl) const {
  return ForgeEconomics::CalculateRevenue(startRevenue.value(), lvl, PrestigeController::CurrentIncome());
}

BigInteger Forge::CalculateSumPriceFromToLevel(int from, int to) const {
  return ForgeEconomics::CalculateSumPriceFromToLevel(startPrice_, from, to);
}

float Forge::GetNextLvlProgress(int nextLvl) const { return ForgeEconomics::GetNextLvlProgress(currLVL, nextLvl); }
float Forge::GetProgressFill() const { return ForgeEconomics::GetProgressFill(currLVL); }

void Forge::EnableMenu() {
  // Set before UpdatePlusIncome, which otherwise skips the preview once its first run is over.
  isEnabled = true;
  menuActive = true;
  if (menu && MenusQueueController::instance) MenusQueueController::instance->AddMenu(*menu);
  MoveSelector();
  UpdatePlusIncome();
  RefreshTexts();
}

void Forge::DisableMenu() {
  // menuActive drops at once, so a second call does not start another hide. isEnabled stays true
  // until the animation has ended, which keeps the selector and the preview current while the menu
  // is still visible.
  if (!menuActive) return;
  menuActive = false;
  StartCoroutine(Hide());
}

engine::Routine Forge::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  OptionalUi::Show(menu, false);
  isEnabled = false;
}

void Forge::ChangeMul(int newMulID) {
  // The clamp keeps the index valid for the four buttons; 3 lies past kPlusLevels and selects the
  // wallet's maximum.
  currMulID = std::clamp(newMulID, 0, kMaxMul);
  MoveSelector();
  UpdatePlusIncome();
}

void Forge::MoveSelector() {
  engine::Transform* button = buttonsTransforms[static_cast<std::size_t>(currMulID)];
  if (selectorTransform && button) selectorTransform->SetPosition(button->position());
}

// With the menu closed, only the first call works out the preview; later ones go straight to
// CheckMoney, which keeps the menu button's look current.
void Forge::UpdatePlusIncome() {
  if (isEnabled || first) {
    first = false;
    if (currMulID < kMaxMul) {
      plusLvl = kPlusLevels[static_cast<std::size_t>(currMulID)];
      // A fixed choice is priced whether or not the wallet covers it; CheckMoney decides that.
      // With a start price of 1000, two levels from level 1 would cost 1000 + 1050 = 2050.
      plusIncome = CalculateRevenue(currLVL + plusLvl) - currCapacity;
      currPrice = CalculateSumPriceFromToLevel(currLVL, currLVL + plusLvl);
    } else {
      auto purchase = ForgeEconomics::AffordableMax(startPrice_, currLVL, Money());
      plusLvl = purchase.levels;
      currPrice = std::move(purchase.price);
      plusIncome = plusLvl > 0 ? CalculateRevenue(currLVL + plusLvl) - currCapacity : BigInteger();
    }
    // The back bar shows where the purchase would lead: at level 5 with one more level it stands
    // at 0.6, while the front bar shows 0.5.
    SetFill(levelBgFillImg, GetNextLvlProgress(currLVL + plusLvl));
    plusGems = ForgeEconomics::GemsBetween(currLVL, plusLvl);
    // A purchase that crosses no milestone shows the next one's gems instead. From level 12, one
    // level earns 0, so the text shows the 2 gems of level 25; from level 1, fifty levels earn 1 +
    // 2 + 3 = 6.
    const int shownGems = plusGems > 0 ? plusGems : ForgeEconomics::NextMilestoneGems(currLVL);
    OptionalUi::SetText(gemsText, "+" + std::to_string(shownGems));
    OptionalUi::SetText(priceText, "<sprite=" + std::to_string(StarsBarControlle::CurrentId()) + ">" + StringFormats::FormatBigInt(currPrice, 3));
    OptionalUi::SetText(plusIncomeText, "+" + StringFormats::FormatBigInt(plusIncome, 3));
  }
  CheckMoney();
}

void Forge::CheckMoney() {
  const BigInteger& money = Money();
  // The sign check refuses a price of zero, as when the maximum choice finds no affordable level.
  enoughMoney = money >= currPrice && currPrice.Sign() != 0;
  if (priceText) priceText->color = enoughMoney ? aPriceColor : dPriceColor;
  if (upgradeButton) upgradeButton->interactable = enoughMoney;
  // The sprites follow the price of a single level, whatever amount is chosen. With 5000 in the
  // wallet and a step of 1000, they look active although ten levels are out of reach and
  // upgradeButton is disabled.
  const bool oneLevel = money >= oneLevelPrice_;
  if (upgradeButtonImg) upgradeButtonImg->sprite = oneLevel ? aNormalButtonSprite : dNormalButtonSprite;
  if (menuButton) {
    const engine::Sprite* normal = oneLevel ? aNormalButtonSprite : dNormalButtonSprite;
    menuButton->spriteState = {.highlightedSprite = normal,
                               .pressedSprite = oneLevel ? aPressedButtonSprite : dPressedButtonSprite,
                               .selectedSprite = normal,
                               .disabledSprite = normal};
  }
}

void Forge::Upgrade() {
  if (!enoughMoney || plusLvl <= 0) return;
  if (TreckEventsController::instance) {
    // Prices are in hundredths, so the division reports whole coins.
    TreckEventsController::instance->Treck_Upgrade_Forge(std::to_string(currLVL + plusLvl), "coins", (currPrice / 100).ToString());
  }
  const int gems = plusGems;
  SpawnGems(gems);
  if (GemsController::instance && gems > 0) GemsController::instance->AddGems(BigInteger(gems));
  // The level and its figures change before the withdrawal, because the money event runs
  // UpdatePlusIncome, which must price the next purchase from the new level.
  currLVL += plusLvl;
  engine::Store().SetInt(LevelKey(CrossSceneData::Current().worldName), currLVL);
  LevelChanged();
  const BigInteger price = currPrice;  // the withdrawal's change event recomputes currPrice
  if (MoneyController::instance) MoneyController::instance->WithdrawMoney(price);
  RefreshTexts();
  if (OnlineRevenueController::instance) OnlineRevenueController::instance->SetRevPerMinText();
  if (OfflineEarningController::instance) OfflineEarningController::instance->SetOfflineEarningPerMinuteText();
}

// Only shows the gems; Upgrade credits them through AddGems. Each flying gem stands for one, and
// without a template the whole count goes to AddVisualGems at once.
void Forge::SpawnGems(int count) {
  if (count <= 0) return;
  if (!flyGem) {
    if (GemsController::instance) GemsController::instance->AddVisualGems(BigInteger(count));
    return;
  }
  const engine::Vec3 from = gemSpawnTransform ? gemSpawnTransform->position() : flyGem->transform().position();
  for (int i = 0; i < count; ++i) {
    gems_.Launch(*flyGem, from, gemSpawnRadius, gemTransform, DropUIItem::Type::Crystall, BigInteger(1));
  }
}

// These texts depend on the level, not on the wallet, so money changes do not call this. At level
// 12 the next boost level is 25; at level 80 it is 100.
void Forge::RefreshTexts() {
  const bool chinese = LanguageController::IsChinese();
  OptionalUi::SetText(headerText, (chinese ? "锻㐀关卡" : "FORGE LVL ") + std::to_string(currLVL));
  OptionalUi::SetText(boostText, (chinese ? "加㏿关卡" : "Boost Lvl ") + std::to_string(ForgeEconomics::NextBoostLevel(currLVL)));
  OptionalUi::SetText(currIncomeText, StringFormats::FormatBigInt(currCapacity, 3));
  SetFill(levelFillImg, GetProgressFill());
}
