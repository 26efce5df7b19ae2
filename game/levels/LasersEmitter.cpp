/*
 * Fires lasers from the pool in an endless timed routine, skipping a shot while the first upgrade
 * is not bought or no pool exists. The direction is captured at the first switch-on only, so with
 * dynamicPos the firing place follows the object but ballVelocity does not turn with it.
 */
#include "game/levels/LasersEmitter.h"

#include "engine/core/GameObject.h"
#include "game/levels/LasersPool.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

void LasersEmitter::OnEnable() {
  if (!captured_) {
    captured_ = true;
    position = transform().position();
    ballVelocity = transform().forward() * startSpeed;
  }
  instance = this;
  StartCoroutine(Shots());
}

engine::Routine LasersEmitter::Shots() {
  while (true) {
    co_await engine::WaitForSeconds(spawnDelay);
    const auto* strip = UphgradeButtonsController::instance;
    if (!strip || strip->upgradeButtons.empty() || !strip->upgradeButtons.front()->bought) continue;
    if (dynamicPos) position = transform().position();
    if (!LasersPool::instance) continue;
    if (setColor) {
      LasersPool::instance->SpawnNew(position, ballVelocity, color, reflectiveColor);
    } else {
      LasersPool::instance->SpawnNew(position, ballVelocity);
    }
    ++shots;
  }
}
