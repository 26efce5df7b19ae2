/*
 * Prices and sells the lump of money in the goods tab. UpdateMoney works out the amount, stores it
 * in moneyVal and shows it; PurchaseMoney pays out that stored amount without working it out
 * again, so the player gets what the last update displayed.
 */
#include "game/ui/ShopGoods.h"

#include "game/balls/FlyCoinController.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/ShopController.h"

void ShopGoods::UpdateMoney() {
  // With a revenue of 100, moneyMul 1 and a boost multiplier of 2, the offer is 100 * 20 * 1 * 2 =
  // 4000. Without a revenue controller it is 0.
  moneyVal = OnlineRevenueController::instance ? OnlineRevenueController::instance->totalRevenue : BigInteger(0);
  moneyVal *= 20;
  moneyVal *= moneyMul;
  moneyVal *= BoostsAndPrestigeController::GetMuls();
  if (moneyText) moneyText->text = StringFormats::FormatBigInt(moneyVal, 3);
}

void ShopGoods::PurchaseMoney() {
  GemsController* gems = GemsController::instance;
  // Exactly 25 gems are enough; with 24 the player is sent to the other tab and nothing is
  // charged.
  if (!gems || gems->gems < kGemsPrice) {
    if (switchButtons) switchButtons->Select(ShopController::kGemsTab);  // where gems are to be had
    return;
  }
  if (TreckEventsController::instance) TreckEventsController::instance->TreckItem_Purchase("passive", "gems", "25");
  if (MoneyController::instance) MoneyController::instance->AddMoney(moneyVal, MoneySource::Shop);
  gems->WithdrawGems(BigInteger(kGemsPrice));
  if (ShopController::instance) ShopController::instance->DisableMenu();
  if (FlyCoinController::instance) FlyCoinController::instance->EnableRevMenu(moneyVal);
}
