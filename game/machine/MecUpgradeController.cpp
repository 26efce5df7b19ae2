#include "game/machine/MecUpgradeController.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/ui/DropUIItem.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrentCurrencyId.h"
#include "game/economy/GemsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/SpentTime.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OfflineEarningController.h"
#include "game/machine/GemMilestones.h"
#include "game/machine/LevelController.h"
#include "game/machine/PartEconomics.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/services/AdsController.h"
#include "game/ui/MenusQueueController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/PopupHiding.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {
using OptionalUi::SetText;
using OptionalUi::Show;

constexpr std::array<int, 3> kStepLevels = {1, 10, 50};
constexpr float kRefreshSeconds = 0.5f;
// Prices grow 5 % a level, so even absurd wealth affords a few thousand levels at most; the
// bound keeps one refresh cheap whatever the save holds.

// The language setting has one switch so far, the Chinese one, which also picks the Chinese
// magnitude suffixes.
bool English() { return !StringFormats::useChineseSuffixes; }
const char* PerSecond() { return StringFormats::PerSecond(); }

void SetFill(engine::Image* image, float fill) {
  if (image) image->SetFillAmount(fill);
}

int PassivePercent() {
  return OfflineEarningController::instance ? OfflineEarningController::instance->PassivePercent() : 0;
}

std::string Amount(const BigInteger& hundredths) { return StringFormats::FormatBigInt(hundredths, 3); }
}  // namespace

// ---------------------------------------------------------------- keys and lifecycle

std::string MecUpgradeController::CooldownKey(int world, int lvl) {
  return "cdTimer" + std::to_string(world) + std::to_string(lvl);
}

std::string MecUpgradeController::CooldownMomentKey(int world, int lvl) {
  return "ucd" + std::to_string(world) + std::to_string(lvl);
}

std::string MecUpgradeController::UpgradesCountKey(int world, int lvl) {
  return "upgradesCount_" + std::to_string(world) + "_" + std::to_string(lvl);
}

void MecUpgradeController::Awake() {
  instance = this;
  // Made once: the cooldown writes them every frame while it runs.
  const CrossSceneData& session = CrossSceneData::Current();
  cdKey_ = CooldownKey(session.world, session.lvl);
  ucdKey_ = CooldownMomentKey(session.world, session.lvl);
  countKey_ = UpgradesCountKey(session.world, session.lvl);
}

void MecUpgradeController::Start() {
  cdTimer = engine::Store().GetFloat(cdKey_, 0.0f);
  // More than a full cooldown left (a damaged save, a shorter cooldown since) waits a full one.
  if (!(cdTimer <= upgradeCD)) cdTimer = upgradeCD;
  onCD = cdTimer > 0;
  SetFill(upgradeFill, 0);
  CheckAdUpgrade(0);
}

void MecUpgradeController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MecUpgradeController::OnCloned(const engine::CloneMap& map) {
  map.Remap(currUpgradeButton);
  map.Remap(menu);
  map.Remap(menuAnims);
  map.Remap(upgradeButton);
  for (engine::Text** t : {&headerText, &gemsText, &boostText, &currIncomeText, &plusIncomeText,
                           &currPassiveText, &plusPassiveText, &priceText, &xLevelText})
    map.Remap(*t);
  for (engine::Image** i : {&icoImg, &levelFillImg, &levelBgFillImg, &upgradeFill}) map.Remap(*i);
  for (engine::GameObject** o : {&upgradeButtObj, &priceTextObj, &adsUpgradeButt, &flyGem}) map.Remap(*o);
  for (engine::Transform*& t : buttonsTransforms) map.Remap(t);
  map.Remap(selectorTransform);
  map.Remap(gemSpawnTransform);
  map.Remap(gemTransform);
  gemIcons_ = DropUIItemPool{};  // the original's icons are not the copy's
}

void MecUpgradeController::Update() {
  if (isEnabled) PlaceSelector();
  if (onCD) AdvanceCooldown();
}

void MecUpgradeController::PlaceSelector() {
  if (!selectorTransform || currMulID < 0 || currMulID >= kSteps) return;
  if (const engine::Transform* step = buttonsTransforms[static_cast<std::size_t>(currMulID)])
    selectorTransform->SetPosition(step->position());
}

// ---------------------------------------------------------------- cooldown

void MecUpgradeController::StartCooldown() {
  onCD = true;
  cdTimer = upgradeCD;
  SpentTime::Reset(ucdKey_);
  engine::Store().SetFloat(cdKey_, upgradeCD);
}

void MecUpgradeController::AdvanceCooldown() {
  // Wall-clock laps, stamped in the store: time with the game closed counts too.
  cdTimer -= CooldownLap();
  engine::Store().SetFloat(cdKey_, static_cast<float>(cdTimer));
  SetFill(upgradeFill, static_cast<float>((upgradeCD - cdTimer) / upgradeCD));
  if (cdTimer <= 0) EndCooldown();
}

double MecUpgradeController::CooldownLap() {
  // A clock set back gives a negative lap: the cooldown then waits, it never grows.
  return std::max(0.0, SpentTime::GetSpentTime(ucdKey_));
}

void MecUpgradeController::EndCooldown() {
  onCD = false;
  SetFill(upgradeFill, 0);
  if (menuActive) UpdatePlusIncome();
}

// ---------------------------------------------------------------- opening and closing

void MecUpgradeController::EnableMenu(UpgradeButton& part) {
  // Still playing its hide sequence: switched off now, so that it can open again.
  if (hiding_) {
    StopCoroutine(hide_);
    hiding_ = false;
    Show(menu, false);
  }
  const bool alreadyOpen = menuActive;
  menuActive = true;
  StopRefresh();
  refresh_ = StartCoroutine(RefreshLoop());
  isEnabled = true;
  currUpgradeButton = &part;
  // Queued a second time, the popup would show again right after it is closed.
  if (menu && !alreadyOpen) MenusQueueController::Show(*menu);
  PlaceSelector();
  RefreshPart();
  Preview();
}

void MecUpgradeController::DisableMenu() {
  if (!menuActive) return;
  menuActive = false;
  StopRefresh();
  isEnabled = false;
  hiding_ = true;
  hide_ = StartCoroutine(Hide());
}

engine::Routine MecUpgradeController::Hide() {
  co_await PopupHiding::PlayHide(menuAnims);
  hiding_ = false;
  Show(menu, false);
}

void MecUpgradeController::StopRefresh() {
  if (refresh_) StopCoroutine(refresh_);
  refresh_ = {};
}

engine::Routine MecUpgradeController::RefreshLoop() {
  while (true) {
    co_await engine::WaitForSecondsRealtime{kRefreshSeconds};
    UpdatePlusIncome();
  }
}

void MecUpgradeController::ChangeMul(int newMulID) {
  if (newMulID < 0 || newMulID >= kSteps) return;
  currMulID = newMulID;
  PlaceSelector();
  UpdatePlusIncome();
}

// ---------------------------------------------------------------- texts and preview

void MecUpgradeController::RefreshPart() {
  if (!currUpgradeButton) return;
  UpgradeButton& part = *currUpgradeButton;
  const int level = part.currLVL;
  const Level* shown = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (icoImg && shown && part.myNum >= 1 && part.myNum <= static_cast<int>(shown->icos.size()))
    icoImg->sprite = shown->icos[static_cast<std::size_t>(part.myNum - 1)];
  SetText(headerText, (English() ? "UPGRADE LVL " : "升级关卡") + std::to_string(level));
  SetText(currIncomeText, Amount(part.GetRevenue() / 3) + PerSecond());
  SetText(boostText, (English() ? "Boost Lvl " : "加速关卡") + std::to_string(GemMilestones::NextMark(level)));
  SetFill(levelFillImg, part.GetProgressFill());
}

void MecUpgradeController::UpdatePlusIncome() {
  if (isEnabled) Preview();
}

void MecUpgradeController::Preview() {
  if (!currUpgradeButton) return;
  UpgradeButton& part = *currUpgradeButton;
  const int level = part.currLVL;
  if (currMulID < kMaxStep) {
    plusLvl = kStepLevels[static_cast<std::size_t>(std::max(currMulID, 0))];
    currPrice = part.CalculateSumPriceFromToLevel(level, level + plusLvl);
    SetText(xLevelText, "x" + std::to_string(GetMaxLevel()));
  } else {
    plusLvl = GetMaxLevel(currPrice);
    SetText(xLevelText, "x" + std::to_string(plusLvl));
  }
  const BigInteger gain = plusLvl > 0 ? part.CalculateRevenue(level + plusLvl) - part.GetRevenue() : BigInteger(0);
  plusGems = CalcPlusGems();
  ShowPreview(gain);
}

void MecUpgradeController::ShowPreview(const BigInteger& gain) {
  UpgradeButton& part = *currUpgradeButton;
  const int level = part.currLVL;
  SetFill(levelBgFillImg, part.GetNextLvlProgress(level + plusLvl));
  // A step that reaches no mark shows what the next mark would earn.
  const int gems = plusGems > 0 ? plusGems : GemMilestones::At(GemMilestones::NextMark(level));
  SetText(gemsText, "+" + std::to_string(gems));
  SetText(priceText, "<sprite=" + std::to_string(CurrentCurrencyId()) + ">" + Amount(currPrice));
  SetText(plusIncomeText, "+" + Amount(gain / 3) + PerSecond());
  // A free step would be a gift of levels: never payable.
  enoughMoney = currPrice != 0 && MoneyController::instance && MoneyController::instance->EnoughtMoney(currPrice);
  if (priceText) priceText->color = enoughMoney ? aPriceColor : dPriceColor;
  if (onCD) enoughMoney = false;
  if (upgradeButton) {
    upgradeButton->interactable = enoughMoney;
    upgradeButton->RefreshLook();
  }
  const int percent = PassivePercent();
  SetText(currPassiveText, Amount(part.GetRevenue() / 3 * percent / 100) + PerSecond());
  SetText(plusPassiveText, "+" + Amount(gain / 3 * percent / 100) + PerSecond());
}

BigInteger MecUpgradeController::WalletMoney() const {
  return MoneyController::instance ? MoneyController::instance->money : BigInteger(0);
}

int MecUpgradeController::GetGemsCount(int lvl) { return GemMilestones::At(lvl); }

int MecUpgradeController::CalcPlusGems() const {
  if (!currUpgradeButton) return 0;
  return GemMilestones::Between(currUpgradeButton->currLVL, currUpgradeButton->currLVL + plusLvl);
}

int MecUpgradeController::GetMaxLevel(BigInteger& totalPrice) {
  totalPrice = BigInteger(0);
  if (!currUpgradeButton) return 1;
  const int level = currUpgradeButton->currLVL;
  const BigInteger first = currUpgradeButton->CalculateSumPriceFromToLevel(level, level + 1);
  const int levels = PartEconomics::MaxAffordableLevels(first, WalletMoney(), totalPrice);
  // Levels are ints: the part's level after the purchase must stay one.
  return std::min(levels, std::numeric_limits<int>::max() - level);
}

int MecUpgradeController::GetMaxLevel() {
  BigInteger total;
  return GetMaxLevel(total);
}

// ---------------------------------------------------------------- paid and free upgrades

void MecUpgradeController::Upgrade() {
  if (!currUpgradeButton || !currUpgradeButton->bought) return;
  // Priced again now: the money and the part may have moved since the last refresh.
  Preview();
  if (!enoughMoney || plusLvl <= 0) return;
  UpgradeButton& part = *currUpgradeButton;
  const BigInteger price = currPrice;
  if (plusGems > 0 && GemsController::instance) {
    GemsController::instance->AddGems(BigInteger(plusGems));
    LaunchGems(plusGems);
  }
  part.UpgrateFromBar(plusLvl, price / 100);
  if (MoneyController::instance) MoneyController::instance->WithdrawMoney(price);
  StartCooldown();
  CheckAdUpgrade(1);
  RefreshPart();
  Preview();
}

void MecUpgradeController::AdUpgrade() {
  if (!adUpgrade || !currUpgradeButton || !AdsController::instance) return;
  // Through the instance, not `this`: the ads service keeps the reward after the scene is gone.
  AdsController::instance->ShowRewsrded(
      [] {
        if (instance) instance->GrantFreeUpgrade();
      },
      "upgrade_buttons");
}

void MecUpgradeController::GrantFreeUpgrade() {
  if (!currUpgradeButton) return;
  UpgradeButton& part = *currUpgradeButton;
  const int before = part.currLVL;
  if (UphgradeButtonsController::instance) UphgradeButtonsController::instance->UpgradeAll(kFreeUpgradeLevels);
  // The marks this part passed on its way up, as a paid upgrade of those levels would earn.
  const int gems = GemMilestones::Between(before, part.currLVL);
  if (gems > 0 && GemsController::instance) {
    GemsController::instance->AddGems(BigInteger(gems));
    LaunchGems(gems);
  }
  StartCooldown();
  engine::Store().SetInt(countKey_, 0);
  CheckAdUpgrade(0);
  RefreshPart();
  Preview();
}

void MecUpgradeController::CheckAdUpgrade(int add) {
  const int count = engine::Store().GetInt(countKey_, 0) + add;
  engine::Store().SetInt(countKey_, count);
  adUpgrade = count >= kPaidUpgradesBeforeFree;
  Show(upgradeButtObj, !adUpgrade);
  Show(priceTextObj, !adUpgrade);
  Show(adsUpgradeButt, adUpgrade);
}

void MecUpgradeController::LaunchGems(int gems) {
  GemsController* wallet = GemsController::instance;
  if (!wallet) return;
  // Without icons to carry them, the label shows the gems at once.
  if (!flyGem) {
    wallet->AddVisualGems(BigInteger(gems));
    return;
  }
  // Icon k carries floor(k*g/n) - floor((k-1)*g/n): shares differ by at most one and sum to g.
  const int icons = std::min(gems, kMaxGemIcons);
  const engine::Vec3 from = gemSpawnTransform ? gemSpawnTransform->position() : flyGem->transform().position();
  int carried = 0;
  for (int k = 1; k <= icons; ++k) {
    const int upTo = static_cast<int>(static_cast<long long>(k) * gems / icons);
    gemIcons_.Launch(*flyGem, from, gemSpawnRadius, gemTransform, DropUIItem::Type::Crystall, BigInteger(upTo - carried));
    carried = upTo;
  }
}
