/*
 * Turns the reward of a collector or a tapped thing into money, a floating text and a particle
 * burst. Both money paths build the amount, add it to the balance and then hand it to Show. The
 * singletons are looked up on every call and skipped when null, so the remaining effects still
 * happen without them. The star path adds no money here and passes its figures to the reward menu.
 */
#include "game/levels/PartPayout.h"

#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/ui/Vibrotap.h"

#include <string>

namespace PartPayout {
namespace {
// The next PayPart overwrites this value, so a caller that wants to keep it must copy it.
BigInteger& Scratch() {
  static BigInteger amount;
  return amount;
}

void Show(const BigInteger& amount, bool gold, engine::Transform* at) {
  if (UIDropMoneySpawner::instance) {
    static std::string text;
    text = StringFormats::FormatBigInt(amount, 3);
    if (at) {
      UIDropMoneySpawner::instance->SpawnNew(text, gold, at->position());
    } else {
      UIDropMoneySpawner::instance->SpawnNew(text, gold);
    }
  }
  if (HallDropParticlesSpawner::instance) HallDropParticlesSpawner::instance->SpawnNew(at);
}
}  // namespace

void PayPart(int partIndex, engine::Transform* particleAt) {
  const auto* strip = UphgradeButtonsController::instance;
  // The range is checked before the cast to size_t, where a negative index would turn into a huge
  // one.
  if (!strip || partIndex < 0 || partIndex >= static_cast<int>(strip->upgradeButtons.size())) return;
  BigInteger& amount = Scratch();
  amount = strip->upgradeButtons[static_cast<std::size_t>(partIndex)]->GetRevenue();
  amount *= BoostsAndPrestigeController::GetMuls();
  if (MoneyController::instance) MoneyController::instance->AddMoney(amount);
  Show(amount, false, particleAt);
}

// With totalRevenue 100 and a multiplier of 2, the smaller kind pays 100 / 3 = 33, then 66, then
// 660; dividing last would give 666. Without a revenue controller the result is zero.
BigInteger CoinGold(bool larger) {
  const OnlineRevenueController* online = OnlineRevenueController::instance;
  BigInteger amount = online ? online->totalRevenue : BigInteger(0);
  amount /= 3;  // income per second, truncated before it is multiplied
  amount *= BoostsAndPrestigeController::GetMuls();
  amount *= larger ? 30 : 10;
  return amount;
}

void PayCoinGold(bool larger, engine::Transform& at) {
  const BigInteger amount = CoinGold(larger);
  if (MoneyController::instance) MoneyController::instance->AddMoney(amount);
  Show(amount, true, &at);
  Vibrotap::Trigger(VibrotapKind::ImpactLight);
}

// CollectBall runs even when there is no menu to open.
void OfferStars(int currencyId) {
  const BigInteger stars = StarUpgradeBar::GetStarsPerBall(currencyId);
  if (ThreeGoldBallsController::instance) ThreeGoldBallsController::instance->EnableRewardMenu(stars, stars * 3);
  if (GoldBallsController::instance) GoldBallsController::instance->CollectBall();
}

}  // namespace PartPayout
