#include "game/idle/OnlineRevenueController.h"

#include "engine/store/KeyValueStore.h"
#include "engine/time/Routine.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/PrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OfflineEarningController.h"
#include "game/machine/Level.h"
#include "game/machine/LevelController.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/machine/StoredPartLevel.h"
#include "game/machine/UpgradeButton.h"

namespace {

std::string PartLevelKey(int level, int world, int part) {
  return "level_button_" + std::to_string(level) + "_" + std::to_string(world) + "UB" + std::to_string(part) + "lvl";
}

// The island's levels as the level controller holds them; none outside a level scene.
const std::vector<Level*>* IslandLevels() {
  const LevelController* levels = LevelController::instance;
  const int island = CrossSceneData::Current().world;
  if (!levels || island < 1 || island > static_cast<int>(levels->worlds.size())) return nullptr;
  return &levels->worlds[static_cast<std::size_t>(island - 1)].lvls;
}

}  // namespace

void OnlineRevenueController::Start() { StartCoroutine(Begin()); }

engine::Routine OnlineRevenueController::Begin() {
  // The strip's start reads and writes the current level's part levels that the table reads.
  const UphgradeButtonsController* strip = UphgradeButtonsController::instance;
  if (strip && !strip->started()) co_await engine::WaitUntil{[strip] { return strip->started(); }};
  BuildTable();
  tableBuilt_ = true;
  CalcTotalRevenueperSec();
  SetRevPerMinText();
  StartPayments();
  co_await engine::NextFrame();
  while (true) {
    SetRevPerMinText();
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
  }
}

void OnlineRevenueController::BuildTable() {
  revenues.clear();
  const std::vector<Level*>* levels = IslandLevels();
  if (!levels) return;
  const int world = CrossSceneData::Current().world;
  for (std::size_t i = 0; i < levels->size(); ++i) {
    const Level* level = (*levels)[i];
    const int parts = level && level->partsTransform ? level->partsTransform->childCount() : 0;
    Revenue& row = revenues.emplace_back();
    for (int j = 0; j < parts; ++j) {
      const int partLevel = StoredPartLevel::Read(PartLevelKey(static_cast<int>(i) + 1, world, j + 1), 0);
      // What the strip's button for that part would answer; asked of the part number, since
      // the buttons learn theirs only when the strip starts.
      SetValue(row, static_cast<std::size_t>(j), UpgradeButton::PartRevenue(j + 1, partLevel, static_cast<int>(i)));
    }
  }
}

void OnlineRevenueController::CalcTotalRevenueperSec() {
  for (const Revenue& row : revenues) {
    for (const BigInteger& value : row.revValues) totalRevenue += value;
  }
}

void OnlineRevenueController::StartPayments() {
  const int current = CrossSceneData::Current().lvl;
  for (std::size_t i = 0; i < revenues.size(); ++i) {
    if (static_cast<int>(i) + 1 == current) continue;  // it pays through its collectors
    const std::vector<BigInteger>& values = revenues[i].revValues;
    for (std::size_t j = 0; j < values.size(); ++j) {
      if (values[j] <= 0) continue;
      // Part 1 of every level starts at once; the later parts are spread out.
      const float firstWait = static_cast<float>((i + 1) * (j * 3));
      StartCoroutine(Pay(values[j], firstWait));
    }
  }
}

engine::Routine OnlineRevenueController::Pay(BigInteger value, float firstWait) {
  if (firstWait > 0) co_await engine::WaitForSeconds(firstWait);
  while (true) {
    co_await engine::WaitForSeconds(kPaymentSeconds);
    if (!MoneyController::instance) continue;
    // The island's other levels earn under its prestige too; a prestige reloads the scene, so
    // the factor read here holds for the routine's life.
    const int prestige = PrestigeController::CurrentIncome();
    if (prestige == 1) {
      MoneyController::instance->AddMoney(value, MoneySource::Online);
    } else {
      MoneyController::instance->AddMoney(value * prestige, MoneySource::Online);
    }
  }
}

void OnlineRevenueController::ModifyRevenue(int id, const BigInteger& plusRevenue) {
  // Before the table is built (a purchase in an earlier Start) the change is already in the
  // stored part levels it will read.
  if (id < 0 || !tableBuilt_) return;
  const int k = CrossSceneData::Current().lvl - 1;
  if (k >= 0) {
    // A level or part the table does not know (a scene without the island's levels) is added.
    if (revenues.size() <= static_cast<std::size_t>(k)) revenues.resize(static_cast<std::size_t>(k) + 1);
    Revenue& row = revenues[static_cast<std::size_t>(k)];
    const auto part = static_cast<std::size_t>(id);
    const BigInteger before = part < row.revValues.size() ? row.revValues[part] : BigInteger(0);
    SetValue(row, part, before + plusRevenue);
  }
  totalRevenue += plusRevenue;
  SetRevPerMinText();
  if (OfflineEarningController::instance) OfflineEarningController::instance->SetOfflineEarningPerMinuteText();
}

void OnlineRevenueController::SetRevPerMinText() {
  if (!revenuePerSecText) return;
  // In place, into kept storage: this runs twice a second for the life of the level.
  perSecond_ = totalRevenue;
  perSecond_ /= 3;
  perSecond_ *= BoostsAndPrestigeController::GetMuls();
  revenuePerSecText->text = StringFormats::FormatBigInt(perSecond_, 3);
  revenuePerSecText->text += StringFormats::PerSecond();
}

void OnlineRevenueController::SetValue(Revenue& level, std::size_t part, const BigInteger& value) {
  if (level.revValues.size() <= part) {
    level.revValues.resize(part + 1, BigInteger(0));
    level.revStrings.resize(part + 1, StringFormats::FormatBigInt(BigInteger(0), 3));
  }
  level.revValues[part] = value;
  level.revStrings[part] = StringFormats::FormatBigInt(value, 3);
}
