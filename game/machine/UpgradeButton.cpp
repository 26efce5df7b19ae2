/*
 * Runs one part of the machine: opening it for stars, raising its level, and keeping its price,
 * revenue, texts and looks current. StartUpdate must come first, as it sets the part number that
 * the store keys and economy lookups depend on, then loads the state and starts two refresh
 * coroutines. Buy and Upgrade change the level, save it, and recompute currPrice and currRevenue,
 * which the refreshes then display. Revenue and step prices come from cached series that are
 * rebased when their starting values change.
 */
#include "game/machine/UpgradeButton.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/store/KeyValueStore.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/PrestigeController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/CurrentCurrencyId.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/ui/OptionalUi.h"
#include "game/machine/AutoPressButton.h"
#include "game/machine/BuyParticlesSpawner.h"
#include "game/machine/ButtonsTapVisual.h"
#include "game/machine/LevelController.h"
#include "game/machine/StoredPartLevel.h"
#include "game/machine/MecUpgradeController.h"
#include "game/machine/ProgressController.h"
#include "game/services/ABTestingController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/RateUsController.h"
#include "game/ui/TutorController.h"

namespace {
using OptionalUi::Show;

constexpr int kLevelsPerMark = 50;

BigInteger ShownStars() {
  return StarsBarControlle::instance ? StarsBarControlle::instance->starsToDisplay : BigInteger(0);
}


// The economy table's entry for part `partNum` of level lvlIndex + 1, if the level has that part.
const std::string* TableEntry(int lvlIndex, int partNum, bool revenue) {
  const auto& table = CrossSceneData::Current().worldEconomyData;
  if (lvlIndex < 0 || lvlIndex >= static_cast<int>(table.size()) || partNum < 1) return nullptr;
  const auto& level = table[static_cast<std::size_t>(lvlIndex)];
  const auto& column = revenue ? level.startRevenues : level.openPrices;
  // The bound is checked against the chosen column, since the two may differ in length. Part
  // numbers count from 1, so part 1 reads element 0.
  if (partNum > static_cast<int>(column.size())) return nullptr;
  return &column[static_cast<std::size_t>(partNum - 1)];
}
}  // namespace

// ---------------------------------------------------------------- keys

std::string UpgradeButton::OpenKey(const std::string& levelKey, int partNum) {
  return levelKey + "upgradeBut" + std::to_string(partNum) + "open";
}

// The level key is followed directly by the part, so part 2 is stored under levelKey + "UB2lvl".
// Changing this format would leave levels already saved out of reach.
std::string UpgradeButton::LevelKey(const std::string& levelKey, int partNum) {
  return levelKey + "UB" + std::to_string(partNum) + "lvl";
}

std::string UpgradeButton::AdUpKey(const std::string& levelKey, int partNum) {
  return levelKey + "UB" + std::to_string(partNum) + "AdUp";
}

void UpgradeButton::SaveLevel() const {
  engine::Store().SetInt(LevelKey(CrossSceneData::Current().levelKey, myNum), currLVL);
}

// Clears this part in the current world's levels 1 to 3, in the store only: the fields in memory
// keep their values, and a later SaveLevel writes the level again.
void UpgradeButton::DeleteData() {
  const int world = CrossSceneData::Current().world;
  for (int lvl = 1; lvl <= 3; ++lvl) {
    const std::string prefix = CrossSceneData::LevelKey(lvl, world);
    engine::Store().DeleteKey(OpenKey(prefix, myNum));
    engine::Store().DeleteKey(LevelKey(prefix, myNum));
    engine::Store().DeleteKey(AdUpKey(prefix, myNum));
  }
}

// ---------------------------------------------------------------- start

void UpgradeButton::OnCloned(const engine::CloneMap& map) {
  // Each reference is rewritten in place through its address, so that a cloned button drives its
  // own children. A new reference field needs an entry here too.
  map.Remap(buyParticleSpawner);
  map.Remap(autoPressButton);
  map.Remap(upgradeButtB);
  for (engine::GameObject** o : {&buyButt, &upgradeButt, &tutorFinger, &enCoinsBuyBg,
                                 &notEnCoinsBuyBg, &freeObj})
    map.Remap(*o);
  for (engine::Image** i : {&buyButtImg, &ico, &icoBuy, &lvlProgFillImg, &buttImg, &barImg})
    map.Remap(*i);
  for (engine::Text** t : {&buyPriceText, &buyPlusRevText, &plusNextRevenueText, &lvlText})
    map.Remap(*t);
  map.Remap(butt);
  map.Remap(aBuyTint);
}

void UpgradeButton::StartUpdate() {
  if (!buyParticleSpawner) buyParticleSpawner = GetComponentInChildren<BuyParticlesSpawner>(true);
  // Set before anything else uses it, because the keys, the table lookups and the icon index are
  // all built from this number, which counts from 1.
  myNum = transform().GetSiblingIndex() + 1;
  key = "UB" + std::to_string(myNum);
  const CrossSceneData& session = CrossSceneData::Current();
  // A restart removes the stored state before LoadBoughtState reads it, so the part comes back
  // closed unless it is the one that is always open.
  if (session.restart) {
    engine::Store().DeleteKey(OpenKey(session.levelKey, myNum));
    engine::Store().DeleteKey(LevelKey(session.levelKey, myNum));
    engine::Store().DeleteKey(AdUpKey(session.levelKey, myNum));
  }
  LoadEconomy();
  LoadBoughtState(session.levelKey);
  SetPriceAndRevenue();
  SetPriceText();
  SetRevenueText();
  ShowFaces();
  RefreshLevelText();
  // Raised only once the state is loaded, so an OnEnable that comes earlier starts no loops on an
  // unset part number or price.
  started_ = true;
  StartRefreshLoops();
  ShowPartIcon();
  GetProgressFill();
}

void UpgradeButton::LoadEconomy() {
  // Buttons past the level's last part have no entry; they stay hidden and keep their values.
  const int lvlIndex = CrossSceneData::Current().lvl - 1;
  if (const std::string* price = TableEntry(lvlIndex, myNum, false)) openPrice.str = *price;
  BigInteger coins;
  // A missing or unreadable entry leaves both values alone. Otherwise whole coins become
  // hundredths: an entry of 2 gives a revenue of 200 and a price of 3000, which is 15 times the
  // revenue.
  if (const std::string* revenue = TableEntry(lvlIndex, myNum, true);
      revenue && BigInteger::TryParse(*revenue, coins)) {
    startRevenue.setValue(coins * 100);
    startPrice.setValue(coins * 100 * 15);
  }
}

void UpgradeButton::LoadBoughtState(const std::string& levelKey) {
  // The first part of an island's first level is open from the start: the machine must earn.
  if (CrossSceneData::Current().lvl == 1 && myNum == 1) {
    bought = true;
  } else {
    bought = engine::Store().GetInt(OpenKey(levelKey, myNum), 0) == 1;
  }
  // Writing 0 first keeps an old level stored for a closed part from being read back below. For an
  // open part, currLVL is the fallback when no level is stored.
  if (!bought) {
    currLVL = 0;
    SaveLevel();
  }
  currLVL = StoredPartLevel::Read(LevelKey(levelKey, myNum), currLVL);
  // An open part at level 0 would price its next level at nothing.
  if (bought && currLVL < 1) currLVL = 1;
  SaveLevel();
}

void UpgradeButton::ShowFaces() {
  Show(buyButt, !bought);
  Show(upgradeButt, bought);
}

void UpgradeButton::RefreshLevelText() {
  if (lvlText) lvlText->text = currLVL > 0 ? std::to_string(currLVL) : std::string();
}

void UpgradeButton::ShowPartIcon() {
  if (!LevelController::instance || !LevelController::instance->currLevel) return;
  const auto& icons = LevelController::instance->currLevel->icos;
  // A level with fewer icons than parts leaves the remaining buttons with the sprites they have.
  if (static_cast<int>(icons.size()) < myNum) return;
  const engine::Sprite* icon = icons[static_cast<std::size_t>(myNum - 1)];
  if (ico) ico->sprite = icon;
  if (icoBuy) icoBuy->sprite = icon;
}

// ---------------------------------------------------------------- refresh loops

void UpgradeButton::OnEnable() {
  if (started_) StartRefreshLoops();
}

void UpgradeButton::StartRefreshLoops() {
  CheckActive();
  // A button switched off (past the level's parts) refreshes when it is switched on again.
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine(RefreshStateLoop());
  StartCoroutine(RefreshTextLoop());
}

engine::Routine UpgradeButton::RefreshStateLoop() {
  // The first refresh is spread over a random moment so that the buttons do not all tick at once.
  co_await engine::WaitForSecondsRealtime{engine::Random::Range(0.3f, 0.7f)};
  while (true) {
    CheckActive();
    co_await engine::WaitForSecondsRealtime{0.75f};
  }
}

engine::Routine UpgradeButton::RefreshTextLoop() {
  co_await engine::NextFrame{};
  while (true) {
    SetRevenueText();
    co_await engine::WaitForSecondsRealtime{0.5f};
  }
}

// ---------------------------------------------------------------- opening and upgrading

bool UpgradeButton::IsFirstLevelOfFirstIsland() const {
  const CrossSceneData& session = CrossSceneData::Current();
  return session.lvl == 1 && session.world == 1;
}

bool UpgradeButton::PreviousPartOpen() const {
  if (myNum <= 1) return true;
  const engine::Transform* strip = transform().parent();
  // Children count from 0 and parts from 1, so part 3 sits at child 2 and its predecessor at child
  // 1, which is myNum - 2.
  if (!strip || myNum - 2 >= strip->childCount()) return false;
  const auto* previous = strip->GetChild(myNum - 2)->gameObject().GetComponent<UpgradeButton>();
  return previous && previous->bought;
}

// All refusals come before the first change, so a failed attempt leaves stars, store and level as
// they were. After that the level must be set before SetPriceAndRevenue, which computes from
// currLVL, and `bought` before CheckActive and ShowFaces, which choose by it.
void UpgradeButton::Buy() {
  if (bought) return;  // a second purchase would reset the part to level 1
  const BigInteger price = openPrice.value();
  if (ShownStars() < price) return;
  if (!PreviousPartOpen()) return;
  if (IsFirstLevelOfFirstIsland() && myNum == 2) EndTutorial();
  if (autoPressButton) autoPressButton->EndPress();
  bought = true;
  engine::Store().SetInt(OpenKey(CrossSceneData::Current().levelKey, myNum), 1);
  if (StarsBarControlle::instance) StarsBarControlle::instance->WithdrawStars(price);
  ReportUpgrade(1, "stars", price.ToString());
  // A closed part has earned nothing so far, so its whole level 1 revenue is added, where Upgrade
  // adds only a difference.
  if (OnlineRevenueController::instance)
    OnlineRevenueController::instance->ModifyRevenue(myNum - 1, CalculateRevenue(1));
  currLVL = 1;
  SaveLevel();
  SetPriceAndRevenue();
  SetPriceText();
  SetRevenueText();
  CheckActive();
  ShowFaces();
  if (LevelController::instance && LevelController::instance->currLevel)
    LevelController::instance->currLevel->OpenPart(myNum);
  RefreshLevelText();
  // Comes after OpenPart because the bar may be drawn from the level's count of open parts.
  if (ProgressController::instance) ProgressController::instance->UpdateProgress();
}

void UpgradeButton::EndTutorial() {
  Show(tutorFinger, false);
  // Only the step this button started is ended here: a freeze owned by another step stays.
  if (tutorShown_) {
    tutorShown_ = false;
    TutorController::onTutor = false;
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->ResumeSpeed();
  }
  if (RateUsController::instance) RateUsController::instance->EnableRateUsMenu(2);
}

// Takes no money: the price only goes into the report, so a caller that charges for the levels has
// to do that itself.
void UpgradeButton::UpgrateFromBar(int plusLvl, const BigInteger& price) {
  Upgrade(plusLvl, "coins", price.ToString());
}

void UpgradeButton::UpgrateFromBar(int plusLvl) { Upgrade(plusLvl, "rv", "0"); }

// Closed parts and counts of zero or less are ignored, so a level never goes down here.
void UpgradeButton::Upgrade(int plusLvl, std::string currency, std::string price) {
  if (!bought || plusLvl <= 0) return;
  if (buyParticleSpawner) buyParticleSpawner->SpawnNew();
  const int newLevel = currLVL + plusLvl;
  // Sends only the gain, so it has to run while currRevenue still holds the old level's value;
  // after SetPriceAndRevenue the difference would be zero.
  if (OnlineRevenueController::instance)
    OnlineRevenueController::instance->ModifyRevenue(myNum - 1, CalculateRevenue(newLevel) - currRevenue);
  ReportUpgrade(newLevel, std::move(currency), std::move(price));
  currLVL = newLevel;
  SaveLevel();
  RefreshLevelText();
  SetPriceAndRevenue();
  SetRevenueText();
  GetProgressFill();
}

void UpgradeButton::ReportUpgrade(int newLevel, std::string currency, std::string price) const {
  // The part number is also an index into idChars, so a part beyond its end is not reported. Part
  // 2 of level 1 is named "1" followed by the second entry.
  if (!TreckEventsController::instance || myNum < 1 || myNum > static_cast<int>(idChars.size())) return;
  std::string block = std::to_string(CrossSceneData::Current().lvl) + idChars[static_cast<std::size_t>(myNum - 1)];
  TreckEventsController::instance->Treck_Upgrade_Chain(std::move(block), std::to_string(newLevel),
                                                       std::move(currency), std::move(price));
}

void UpgradeButton::EnableUpgradeMenu() {
  if (MecUpgradeController::instance) MecUpgradeController::instance->EnableMenu(*this);
}

// ---------------------------------------------------------------- economics

double UpgradeButton::GetRevMul(int i) { return PartEconomics::GetRevMul(i); }
double UpgradeButton::GetRevPow(int i) { return PartEconomics::GetRevPow(i); }

// Has to run before either series is read, or a changed starting value would go unnoticed. Each
// series is rebased separately and only when its own text differs.
void UpgradeButton::SyncRevenueBase() {
  // The texts are compared, not parsed: this runs on every price and revenue read.
  if (startRevenue.str != revenueBaseText_) {
    revenueBaseText_ = startRevenue.str;
    revenues_.SetBase(startRevenue.value());
  }
  if (startPrice.str != priceBaseText_) {
    priceBaseText_ = startPrice.str;
    prices_.SetBase(startPrice.value());
  }
}

BigInteger UpgradeButton::CalculateRevenue(int lvl) {
  SyncRevenueBase();
  return revenues_.At(lvl);
}

// Works from the table alone, so it can answer for a part of another level; lvlID counts from 0.
// Level n takes n - 1 truncated steps: an entry of 1 starts at 100, grows 13 % to 113 at level 2,
// and then to 127 at level 3, cut from 127.69.
BigInteger UpgradeButton::PartRevenue(int partNum, int lvl, int lvlID) {
  BigInteger coins;
  const std::string* entry = TableEntry(lvlID, partNum, true);
  if (lvl <= 0 || !entry || !BigInteger::TryParse(*entry, coins)) return BigInteger(0);
  BigInteger revenue = coins * 100;
  for (int i = 1; i < lvl; ++i) PartEconomics::RevenueStep(revenue, i);
  return revenue;
}

// Sums the steps from `from` up to but not including `to`, so 3 to 5 covers steps 3 and 4. If step
// 3 costs 1500, step 4 costs 1575 and the sum is 3075. An empty or reversed range costs 0.
BigInteger UpgradeButton::CalculateSumPriceFromToLevel(int from, int to) {
  SyncRevenueBase();
  // Step 0 (level 0 to 1) costs no money: a part is opened with stars.
  const int first = from < 1 ? 1 : from;
  BigInteger sum(0);
  if (to <= first) return sum;
  BigInteger step = prices_.At(first);
  sum += step;
  for (int i = first + 1; i < to; ++i) {
    PartEconomics::PriceStep(step, i - 1);
    sum += step;
  }
  return sum;
}

void UpgradeButton::SetPriceAndRevenue() {
  SyncRevenueBase();
  // Price steps begin at 1, so level 0 is pinned there too, while currPrice comes out as 0 for it.
  prices_.Pin(currLVL < 1 ? 1 : currLVL);
  currPrice = CalculateSumPriceFromToLevel(currLVL, currLVL + 1);
  currRevenue = revenues_.Pin(currLVL);
}

// Shows the way to the next multiple of 50: level 120 gives 20 / 50 = 0.4, and level 50 starts
// again at 0.
float UpgradeButton::GetProgressFill() {
  const float fill = static_cast<float>(currLVL % kLevelsPerMark) / kLevelsPerMark;
  if (lvlProgFillImg) lvlProgFillImg->SetFillAmount(fill);
  return fill;
}

float UpgradeButton::GetNextLvlProgress(int nextLvl) const {
  // Crossing a mark counts as a full bar: going from 48 to 53 gives 1, where the remainder alone
  // would give 0.06. From 48 to 49 gives 0.98.
  if (currLVL / kLevelsPerMark < nextLvl / kLevelsPerMark) return 1.0f;
  return static_cast<float>(nextLvl % kLevelsPerMark) / kLevelsPerMark;
}

// ---------------------------------------------------------------- texts and looks

namespace {
// "<sprite=N>" (with `prefix` before it) written into `out`, reusing its storage.
void WriteIconTag(std::string& out, const char* prefix, int sprite) {
  out.clear();
  out += prefix;
  out += "<sprite=";
  // Room for the sign and ten digits of a 32-bit int. to_chars adds no terminator, hence the
  // append by range.
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, sprite).ptr;
  out.append(digits, end);
  out += '>';
}
}  // namespace

void UpgradeButton::SetPriceText() {
  if (bought || !buyPriceText) return;
  if (openPrice.value() <= 0) {
    // A part that costs nothing (the first part of a later level) is simply opened.
    buyPriceText->text = StringFormats::useChineseSuffixes ? "开启" : "Open";
    return;
  }
  textScratch_ = openPrice.value();
  // Prices are held in whole stars while the formatter is given hundredths elsewhere, so 5 stars
  // are passed as 500.
  textScratch_ *= 100;
  WriteIconTag(buyPriceText->text, "", CurrentCurrencyId() + 4);
  buyPriceText->text += StringFormats::FormatBigInt(textScratch_, 3);
}

void UpgradeButton::SetRevenueText() {
  // A part at level 0 writes to the label on the buy face, any other to the one on the upgrade
  // face.
  engine::Text* label = currLVL <= 0 ? buyPlusRevText : plusNextRevenueText;
  if (!label) return;
  const int muls = BoostsAndPrestigeController::GetMuls();
  const int currency = CurrentCurrencyId();
  // Twice a second, and what it shows seldom changes: written anew when it did, or when the
  // label says something else.
  if (label == revenueLabel_ && muls == revenueMuls_ && currency == revenueCurrency_ && currRevenue == revenueShown_ &&
      label->text == revenueText_) {
    return;
  }
  // Left to right in whole numbers: the third is taken before the factors (the prestige factor
  // among them). The scratch value keeps this twice-a-second refresh off the heap.
  textScratch_ = currRevenue;
  // The order affects the result: a revenue of 200 with a factor of 3 gives 66 and then 198, not
  // 200.
  textScratch_ /= 3;
  textScratch_ *= muls;
  WriteIconTag(label->text, "+", currency);
  label->text += StringFormats::FormatBigInt(textScratch_, 3);
  revenueLabel_ = label;
  revenueMuls_ = muls;
  revenueCurrency_ = currency;
  revenueShown_ = currRevenue;
  revenueText_ = label->text;
}

void UpgradeButton::CheckActive() {
  // Hidden on every check, and shown again only by CheckUpgradable while a free upgrade is on
  // offer.
  Show(freeObj, false);
  if (!bought) {
    CheckOpenable();
    return;
  }
  CheckUpgradable();
}

bool UpgradeButton::CanStartTutorial() const {
  // A tutorial step already running blocks this one, so repeated checks do not start it over
  // another step.
  return IsFirstLevelOfFirstIsland() && myNum == 2 && currLVL == 0 && !TutorController::onTutor &&
         ShownStars() >= openPrice.value() && ABTestingController::TutorialToShow() == 1;
}

void UpgradeButton::CheckOpenable() {
  if (CanStartTutorial()) {
    TutorController::Begin("second part");
    // Marks the stopped speed as this button's own, which is what lets EndTutorial resume it.
    tutorShown_ = true;
    Show(tutorFinger, true);
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->StopSpeed();
  }
  // The same two conditions Buy tests. They have to stay in step, or the button would look ready
  // while a press did nothing.
  const bool affordable = ShownStars() >= openPrice.value() && PreviousPartOpen();
  if (butt) {
    butt->interactable = affordable;
    butt->RefreshLook();
  }
  Show(enCoinsBuyBg, affordable);
  Show(notEnCoinsBuyBg, !affordable);
  if (buyButtImg) buyButtImg->sprite = affordable ? enButtImgSprite : nEnButtImgSprite;
  if (aBuyTint) aBuyTint->SetEnabled(affordable);
}

// Changes looks only and leaves the button pressable. A free upgrade brings the ad sprites
// whatever the money; without one, the active look needs both enough money and onCD to be off.
// With no money controller the price counts as out of reach.
void UpgradeButton::CheckUpgradable() {
  const bool enough = MoneyController::instance && MoneyController::instance->EnoughtMoney(currPrice);
  const MecUpgradeController* menu = MecUpgradeController::instance;
  const bool onCD = menu && menu->onCD;
  const bool freeUpgrade = menu && menu->adUpgrade;
  const bool active = (enough && !onCD) || (!enough && freeUpgrade);
  if (freeUpgrade) {
    ApplyButtonLook(adButtSprite, adButtPressedSprite);
    Show(freeObj, true);
  } else {
    ApplyButtonLook(active ? activeSprite : notActiveSprite,
                    active ? activePressedSprite : notActivePressedSprite);
  }
  if (barImg) barImg->sprite = activeBarSprite;
}

void UpgradeButton::ApplyButtonLook(const engine::Sprite* normal, const engine::Sprite* pressed) {
  if (buttImg) buttImg->sprite = normal;
  if (!upgradeButtB) return;
  upgradeButtB->normalSprite = normal;
  // Only the second slot takes the pressed sprite. The others repeat the normal one, so no sprite
  // from an earlier look remains in the state.
  upgradeButtB->spriteState = {normal, pressed, normal, normal};
  upgradeButtB->RefreshLook();
}
