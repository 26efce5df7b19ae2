/*
 * Turns one drop into money and feedback. The amount is worked out once, boost included, and the
 * same figure goes to the wallet, the forge and the floating text. Each receiver is optional, so a
 * scene without one still pays the others.
 */
#include "game/balls/CollectorPayment.h"

#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/levels/ForgeController.h"
#include "game/machine/Hall.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

void CollectorPayment::Pay(const Hall& hall, bool textAtCollector) {
  const auto* strip = UphgradeButtonsController::instance;
  // Collectors are numbered from 1 and buttons from 0: number 3 uses button 2, while number 0
  // gives -1 and pays nothing.
  const int index = hall.number - 1;
  if (!strip || index < 0 || index >= static_cast<int>(strip->upgradeButtons.size())) return;
  payment_ = strip->upgradeButtons[static_cast<std::size_t>(index)]->GetRevenue();
  payment_ *= BoostsAndPrestigeController::GetMuls();
  if (MoneyController::instance) MoneyController::instance->AddMoney(payment_, MoneySource::Collectors);
  // What reaches the end of the machine also feeds the forge, which pays it again in its cycles.
  if (!hall.partActiveRequaired && ForgeController::instance) ForgeController::instance->AddOre(payment_);
  if (UIDropMoneySpawner::instance) {
    text_ = StringFormats::FormatBigInt(payment_, 3);
    // A collector without a particle transform falls back to the text's usual place.
    if (textAtCollector && hall.particleTransform) {
      UIDropMoneySpawner::instance->SpawnNew(text_, false, hall.particleTransform->position());
    } else {
      UIDropMoneySpawner::instance->SpawnNew(text_, false);
    }
  }
  if (HallDropParticlesSpawner::instance) HallDropParticlesSpawner::instance->SpawnNew(hall.particleTransform);
}
