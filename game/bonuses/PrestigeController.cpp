/*
 * Sells prestige levels for stars and publishes the income factor of the current one. Start takes
 * the level from the store, ShowLevel turns it into markers and factors, and SetPrices rebuilds
 * the price line and canPrestige when the star count changes. Upgrade checks the price again,
 * pays, stores the new level, deletes the data of three machine levels and reloads the scene,
 * whose Start then reads the stored level back.
 */
#include "game/bonuses/PrestigeController.h"

#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/bonuses/PrestigeLevel.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/StarsBarControlle.h"
#include "game/machine/Level.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/navigation/GameScenes.h"

#include <algorithm>
#include <cstdio>

namespace {
int Island() { return CrossSceneData::Current().world; }

std::string Hex(engine::Color c) {
  // Adding 0.5 before the cut to an integer rounds to the nearest: 0.4 gives 102.5, so 102 or 66
  // in hex, and the default dPriceColor becomes FF6666FF.
  auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  char out[10];
  std::snprintf(out, sizeof out, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return out;
}

// Appended rather than "x" + to_string(...): GCC 12 warns falsely (-Wrestrict) on a literal put
// in front of a temporary string.
std::string IncomeText(int factor) {
  std::string text = "x";
  text += std::to_string(factor);
  return text;
}
}  // namespace

int PrestigeController::GetIncomeMul(int worldNum) {
  const int level = engine::Store().GetInt(LevelKey(worldNum), 0);
  // The clamp keeps a stored level inside the six entries: a 7 would read the last one, 48.
  return incomesArray[static_cast<std::size_t>(std::clamp(level, 0, kSteps))];
}

void PrestigeController::OnCloned(const engine::CloneMap& map) {
  map.Remap(levelsTransform);
  map.Remap(currIncomeText);
  map.Remap(newIncomeText);
  map.Remap(purchaseBar);
  map.Remap(upgradeButton);
  map.Remap(priceText);
}

void PrestigeController::Start() {
  currLvl = std::clamp(engine::Store().GetInt(LevelKey(Island()), 0), 0, MaxLevel());
  ShowLevel();
  SetPrices();
  if (StarsBarControlle::instance) {
    starsListener_ = StarsBarControlle::instance->onStarsCountChange.Subscribe([this] { SetPrices(); });
  }
}

void PrestigeController::OnDestroy() {
  // The subscribed lambda holds this, so it has to be removed before the controller goes away; a
  // later star change would otherwise call into a destroyed object.
  if (starsListener_ && StarsBarControlle::instance) StarsBarControlle::instance->onStarsCountChange.Unsubscribe(starsListener_);
  if (instance == this) instance = nullptr;
}

int PrestigeController::MaxLevel() const {
  const int markers = levelsTransform ? levelsTransform->childCount() : kSteps;
  // Level 0 needs an income entry too, hence the minus one: six incomes allow level 5 at most, and
  // three markers would lower that to 3.
  return std::min(markers, static_cast<int>(incomes.size()) - 1);
}

// The price at index currLvl pays for the step from currLvl to currLvl + 1; null means that no
// such step is listed for the island.
const PrestigeController::Price* PrestigeController::CurrentPrice() const {
  const int world = Island();
  if (world < 1 || world > static_cast<int>(worlds.size())) return nullptr;
  const auto& steps = worlds[static_cast<std::size_t>(world - 1)].prices;
  if (currLvl < 0 || currLvl >= static_cast<int>(steps.size())) return nullptr;
  return &steps[static_cast<std::size_t>(currLvl)];
}

void PrestigeController::ShowLevel() {
  if (levelsTransform) {
    const auto& markers = levelsTransform->children();
    for (std::size_t i = 0; i < markers.size(); ++i) {
      if (auto* marker = markers[i]->gameObject().GetComponent<PrestigeLevel>()) marker->SetState(static_cast<int>(i) < currLvl);
    }
  }
  const bool atMax = currLvl >= MaxLevel();
  if (purchaseBar) purchaseBar->SetActive(!atMax);
  if (currIncomeText) currIncomeText->text = IncomeText(incomes[static_cast<std::size_t>(currLvl)]);
  // At the top level incomes may have no entry at currLvl + 1, so atMax is tested before the index
  // is used.
  if (newIncomeText) newIncomeText->text = atMax ? "max" : IncomeText(incomes[static_cast<std::size_t>(currLvl + 1)]);
  currIncome = incomes[static_cast<std::size_t>(currLvl)];
}

void PrestigeController::SetPrices() {
  if (currLvl >= MaxLevel()) return;
  const Price* price = CurrentPrice();
  canPrestige = price != nullptr;  // no price list for the island: nothing to buy
  std::string text;
  if (price) {
    for (std::size_t id = 0; id < price->prices.size(); ++id) {
      const int stars = price->prices[id];
      if (stars <= 0) continue;
      const bool ok = StarsBarControlle::EnoughStars(static_cast<int>(id), BigInteger(stars));
      // One short currency makes the whole step unaffordable, yet the loop goes on so that each
      // required amount gets its own colour.
      canPrestige = canPrestige && ok;
      text += "<sprite=" + std::to_string(id + 4) + "><color=#" + Hex(ok ? aPriceColor : dPriceColor) + ">" +
              std::to_string(stars) + "</color> ";
    }
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (priceText) priceText->text = text;
  if (upgradeButton) upgradeButton->interactable = canPrestige;
}

void PrestigeController::Upgrade() {
  SetPrices();  // the stars as they are now, not as they were at the last refresh
  if (!canPrestige) return;
  if (const Price* price = CurrentPrice()) {
    for (std::size_t id = 0; id < price->prices.size(); ++id) {
      if (price->prices[id] > 0) StarsBarControlle::WithdrawStars(static_cast<int>(id), BigInteger(price->prices[id]));
    }
  }
  // Raised after the payment, because CurrentPrice looks the price up by currLvl and would return
  // the next step's.
  ++currLvl;
  engine::Store().SetInt(LevelKey(Island()), currLvl);
  ShowLevel();
  // The island's first three machines start again; money and completed levels stay.
  if (UphgradeButtonsController::instance) UphgradeButtonsController::instance->ClearData();
  for (int lvl = 1; lvl <= 3; ++lvl) Level::DeleteData(CrossSceneData::LevelKey(lvl, Island()));
  engine::World::current()->LoadScene(GameScenes::kLevelScene);  // at the end of this frame
}
