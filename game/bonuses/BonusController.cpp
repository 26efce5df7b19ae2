/*
 * Drives a popup with two stored bonus factors. Start loads them and fills the texts; an upgrade
 * button changes its factor in memory and on screen at once, and a delayed coroutine copies both
 * factors to the store. The upgrading flag is shared by the two buttons, so whichever is pressed
 * first blocks the other too.
 */
#include "game/bonuses/BonusController.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/machine/LevelController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <cmath>

namespace {
// A stored factor below 1 or not finite is no bonus anyone earned: the panel starts from 1.
float ReadFactor(const char* key) {
  const float value = engine::Store().GetFloat(key, 1);
  if (std::isfinite(value) && value >= 1) return value;
  engine::log::Warning(std::string("stored \"") + key + "\" is not a bonus factor; read as 1");
  return 1;
}

// Appended rather than "+" + to_string(...): GCC 12 warns falsely (-Wrestrict) on a literal put
// in front of a temporary string.
std::string StepText(int perc) {
  std::string text = "+";
  text += std::to_string(perc);
  text += '%';
  return text;
}
}  // namespace

void BonusController::OnCloned(const engine::CloneMap& map) {
  map.Remap(levelText);
  map.Remap(spawnRateStatText);
  map.Remap(moneyStatText);
  map.Remap(spawnRateUpgradeText);
  map.Remap(moneyUpgradeText);
  map.Remap(menu);
  map.Remap(menuAnims);
}

void BonusController::Start() {
  if (levelText && LevelController::instance) levelText->text = std::to_string(LevelController::instance->lvl);
  spawnRateMul = ReadFactor(kSpawnRateKey);
  moneyMul = ReadFactor(kMoneyKey);
  if (spawnRateUpgradeText) spawnRateUpgradeText->text = StepText(spawnRatePerc);
  if (moneyUpgradeText) moneyUpgradeText->text = StepText(moneyPerc);
  RefreshStats();
}

std::string BonusController::StatText(float mul) {
  // nearbyint rounds halves to the even neighbour under the default rounding mode.
  const double percent = std::nearbyint((static_cast<double>(mul) - 1.0) * 100.0);
  // Rounding comes before the cast because the cast cuts toward zero: the float nearest 1.3 lies
  // just below it and gives about 29.999995, which would show as 29% instead of 30%.
  return std::to_string(static_cast<long long>(percent)) + "%";
}

void BonusController::UpgradeRate() { Upgrade(spawnRateMul, spawnRatePerc); }
void BonusController::UpgradeMoney() { Upgrade(moneyMul, moneyPerc); }

void BonusController::Upgrade(float& mul, int perc) {
  if (upgrading) return;
  // Percentage points are added, not compounded: with perc 10 a factor of 1.5 becomes 1.6, not
  // 1.65.
  mul += static_cast<float>(perc) / 100.0f;
  RefreshStats();
  upgrading = true;
  StartCoroutine(StoreLater());
}

void BonusController::RefreshStats() {
  if (spawnRateStatText) spawnRateStatText->text = StatText(spawnRateMul);
  if (moneyStatText) moneyStatText->text = StatText(moneyMul);
}

// Both keys are written whichever button was pressed, so a bad stored value that ReadFactor
// replaced with 1 is overwritten here as well.
engine::Routine BonusController::StoreLater() {
  co_await engine::WaitForSecondsRealtime(upgradeTime);
  engine::Store().SetFloat(kSpawnRateKey, spawnRateMul);
  engine::Store().SetFloat(kMoneyKey, moneyMul);
}

void BonusController::OpenMenu() { OptionalUi::Show(menu, true); }

void BonusController::CloseMenu() {
  if (menu && menu->activeSelf()) StartCoroutine(Hide());
}

engine::Routine BonusController::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  OptionalUi::Show(menu, false);
}
