/*
 * Pays one upgrade button's revenue into the player's money, with a floating amount and particles.
 * The button is found by this object's sibling index, read on enabling, and GetRev runs from the
 * timer coroutine or from outside calls.
 */
#include "game/machine/MechanicPart.h"

#include "engine/core/GameObject.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

void MechanicPart::OnEnable() {
  partIndex_ = transform().GetSiblingIndex();
  if (useTimer) StartCoroutine(PayOnTimer());
}

engine::Routine MechanicPart::PayOnTimer() {
  co_await engine::WaitForSeconds(startRevDelay);
  while (true) {
    GetRev();
    co_await engine::WaitForSeconds(revDelay);
  }
}

void MechanicPart::GetRev() {
  auto* strip = UphgradeButtonsController::instance;
  // A part with no button at its index pays nothing, while a missing money controller, spawner or
  // particle system skips just its own step.
  if (!strip || partIndex_ < 0 || partIndex_ >= static_cast<int>(strip->upgradeButtons.size())) return;
  const BigInteger amount = strip->upgradeButtons[static_cast<std::size_t>(partIndex_)]->GetRevenue();
  if (MoneyController::instance) MoneyController::instance->AddMoney(amount, MoneySource::Collectors);
  if (UIDropMoneySpawner::instance) UIDropMoneySpawner::instance->SpawnNew(StringFormats::FormatBigInt(amount, 3), false);
  if (collectParticle) collectParticle->Play();
}
