#include "ScriptedPlayer.h"

#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/BallsSpawner.h"
#include "game/levels/BallW3.h"
#include "game/levels/LaserBall.h"
#include "game/levels/LasersPool.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/bonuses/BallBonus.h"
#include "game/bonuses/DreamControler.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarsBarControlle.h"
#include "game/idle/OfflineEarningController.h"
#include "game/levels/Dummy.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/levels/FireMecItem.h"
#include "game/levels/Forge.h"
#include "game/machine/LevelController.h"
#include "game/machine/MecUpgradeController.h"
#include "game/machine/ProgressController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"
#include "game/ui/RateUsController.h"

#include <cmath>
#include <vector>

namespace {
// A player shops a few times a second, not every frame.
constexpr double kShoppingInterval = 0.25;
// Upper bound of levels the choice of part looks at, so choosing never stalls a frame (the
// popup itself then takes as many as the money pays).
constexpr int kMaxLevelsPerUpgrade = 2000;
// A present player touches the screen at least this often.
constexpr double kTouchEverySeconds = 50;
constexpr double kRetrySeconds = 1;
// A player glances at the machine for fires and gold a few times a second, not every frame:
// finding them walks the whole level.
constexpr double kGlanceSeconds = 0.1;

struct Offer {
  UpgradeButton* button = nullptr;
  int levels = 0;
  BigInteger price;
  BigInteger gain;
};

// As many levels of `button` as `money` pays for, and what they add to its revenue.
Offer MaxAffordable(UpgradeButton& button, const BigInteger& money) {
  Offer offer{&button, 0, BigInteger(0), BigInteger(0)};
  BigInteger step = button.currPrice;
  while (offer.levels < kMaxLevelsPerUpgrade && offer.price + step <= money) {
    offer.price += step;
    ++offer.levels;
    step = button.CalculateSumPriceFromToLevel(button.currLVL + offer.levels, button.currLVL + offer.levels + 1);
  }
  if (offer.levels > 0) offer.gain = button.CalculateRevenue(button.currLVL + offer.levels) - button.currRevenue;
  return offer;
}
}  // namespace

void ScriptedPlayer::Tick(double realSeconds) {
  EarnStars(realSeconds);
  if (options_.away) return;
  Tap(realSeconds);
  KeepPresent(realSeconds);
  if (!options_.greedy) return;
  FinishPurchase();
  sinceGlance_ += realSeconds;
  if (sinceGlance_ >= kGlanceSeconds) {
    CollectGoldBalls(sinceGlance_);
    PutOutFires();
    sinceGlance_ = 0;
  }
  ClaimStars();
  CloseLevelComplete();
  cooldownLeft_ -= realSeconds;
  sinceShopping_ += realSeconds;
  if (sinceShopping_ < kShoppingInterval) return;
  sinceShopping_ = 0;
  Shop();
}

void ScriptedPlayer::Tap(double realSeconds) {
  if (options_.tapsPerSecond <= 0 || !BallsSpeedSpawnController::instance) return;
  tapDebt_ += realSeconds * options_.tapsPerSecond;
  while (tapDebt_ >= 1) {
    Touch();
    ++taps_;
    tapDebt_ -= 1;
  }
}

// A touch of the machine: it speeds the game up and keeps the idle screen away.
void ScriptedPlayer::Touch() {
  sinceTouch_ = 0;
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->ClickIncrease();
  if (DreamControler::instance) DreamControler::instance->timer = 0;
}

void ScriptedPlayer::KeepPresent(double realSeconds) {
  sinceTouch_ += realSeconds;
  if (sinceTouch_ >= kTouchEverySeconds) Touch();
}

void ScriptedPlayer::EarnStars(double realSeconds) {
  if (options_.starsPerMinute <= 0 || !StarsBarControlle::instance) return;
  starDebt_ += realSeconds * options_.starsPerMinute / 60.0;
  if (starDebt_ < 1) return;
  const double whole = std::floor(starDebt_);
  starDebt_ -= whole;
  StarsBarControlle::instance->AddStar(BigInteger(static_cast<std::int64_t>(whole)));
}

namespace {
// The gold things in play under `root`: plain gold balls, gold water balls, gold lasers.
template <class T, class IsGold>
void GoldUnder(engine::GameObject* root, std::vector<ScriptedPlayer::GoldThing>& out, IsGold isGold,
               void (*collect)(void*)) {
  if (!root) return;
  static thread_local std::vector<T*> found;  // scratch, emptied on every use
  found.clear();
  root->GetComponentsInChildren(found);
  for (T* thing : found) {
    if (isGold(*thing)) out.push_back({thing, collect});
  }
}
}  // namespace

void ScriptedPlayer::CollectGoldBalls(double realSeconds) {
  std::vector<GoldThing>& things = goldThings_;
  things.clear();
  // A dummy level's balls come from its own spawner; the plain one stands idle there.
  engine::Transform* parent = BallsSpawner::instance ? BallsSpawner::instance->parent : nullptr;
  if (!parent && DummyBallsSpawner::instance) parent = DummyBallsSpawner::instance->parent;
  if (parent) {
    GoldUnder<BallBonus>(&parent->gameObject(), things, [](BallBonus&) { return true; },
                         [](void* p) { static_cast<BallBonus*>(p)->Click(); });
  }
  if (DummyBallsSpawner::instance) HeldGold(things);
  if (BallsPoolSpawner* pool = BallsPoolSpawner::instance) {
    GoldUnder<BallW3>(&pool->gameObject(), things, [](BallW3& b) { return b.gold; },
                      [](void* p) { static_cast<BallW3*>(p)->CollectGold(); });
  }
  if (LasersPool* lasers = LasersPool::instance) {
    GoldUnder<LaserBall>(&lasers->gameObject(), things, [](LaserBall& l) { return l.gold; },
                         [](void* p) { static_cast<LaserBall*>(p)->Click(); });
  }
  std::unordered_map<void*, double>& seen = goldSeenScratch_;
  seen.clear();
  for (const GoldThing& thing : things) {
    const auto before = goldSeenFor_.find(thing.object);
    seen[thing.object] = (before == goldSeenFor_.end() ? 0.0 : before->second) + realSeconds;
  }
  goldSeenFor_.swap(seen);
  // In the scene's order, not the map's: the order of taps decides which pooled ball comes back
  // first, and a run must replay exactly.
  for (const GoldThing& thing : things) {
    double& shownFor = goldSeenFor_[thing.object];
    if (shownFor < options_.goldReactionSeconds || !thing.collect) continue;
    thing.collect(thing.object);  // out of play at once; the next frame no longer lists it
    shownFor = 0;
  }
}

// A gold ball a dummy holds is in view in its hand: the player's reaction time runs on while it
// is passed from hand to hand, and the tap comes once the ball is loose again. (A dummy level's
// star ball spends well under a second loose between two hands, and the player would otherwise
// never get to it before it reaches the last open part's collector.)
void ScriptedPlayer::HeldGold(std::vector<GoldThing>& things) {
  for (const Dummy* dummy : Dummy::InPlay()) {
    const DummyBall* held = dummy->myDummyBall;
    if (!held || !held->gold || !held->throwing || !held->gameObject().activeInHierarchy()) continue;
    if (auto* bonus = held->GetComponent<BallBonus>()) things.push_back({bonus, nullptr});
  }
}

void ScriptedPlayer::ClaimStars() {
  ThreeGoldBallsController* stars = ThreeGoldBallsController::instance;
  // The event button's tutorial waits for a tap on the button, which starts the event for free.
  if (stars && stars->tutor) stars->ShowPopUp();
  if (!stars || !stars->canClaim || !stars->collectMenu || !stars->collectMenu->activeInHierarchy()) return;
  const bool firstTime = stars->firstBar && stars->firstBar->activeSelf();
  const bool claimShown = stars->claimRewardButtob && stars->claimRewardButtob->activeSelf();
  if (firstTime || claimShown) stars->Claim();
}

void ScriptedPlayer::CloseLevelComplete() {
  // The player taps "Continue" and plays on: the popups queued behind it may show.
  ProgressController* progress = ProgressController::instance;
  if (progress && progress->levelUpButt && progress->levelUpButt->activeSelf()) progress->levelUpButt->SetActive(false);
  // Asked to rate the game: "Later". Left open, the prompt would hold every popup behind it,
  // and a star ball's popup stops the machine until its stars are claimed.
  RateUsController* rate = RateUsController::instance;
  if (rate && rate->rateUsMenu && rate->rateUsMenu->activeInHierarchy()) rate->Later();
  // Back from time away (a dream): collect once the close button is there, plainly or through
  // the reward, as the player style says.
  OfflineEarningController* offline = OfflineEarningController::instance;
  if (offline && offline->canCollect && offline->offlineMenu && offline->offlineMenu->activeInHierarchy() &&
      offline->exitButt && offline->exitButt->activeSelf()) {
    if (options_.watchesRewards) {
      offline->GetX2Coins();
    } else {
      offline->DisableOfflineBar();
    }
  }
}

void ScriptedPlayer::Shop() {
  while (OpenNextPart()) {
  }
  if (cooldownLeft_ <= 0 && !buying_) BuyBestUpgrade();
  BuyForgeLevels();
}

void ScriptedPlayer::PutOutFires() {
  const LevelController* levels = LevelController::instance;
  if (!levels || !levels->currLevel) return;
  RefreshFireItems(*levels->currLevel);
  // Those in view are taken first, then tapped: a tap changes nothing about which are.
  burning_.clear();
  for (FireMecItem* item : fireItems_) {
    if (item->isOnFire && !item->destroyed() && item->gameObject().activeInHierarchy()) burning_.push_back(item);
  }
  for (FireMecItem* item : burning_) {
    item->Click();
    ++firesPutOut_;
  }
}

void ScriptedPlayer::RefreshFireItems(Level& level) {
  if (&level == fireItemsOf_ && FireMecItem::censusChanges() == fireCensusSeen_) return;
  fireItemsOf_ = &level;
  fireCensusSeen_ = FireMecItem::censusChanges();
  fireItems_.clear();
  level.gameObject().GetComponentsInChildren(fireItems_, /*includeInactive=*/true);
}

void ScriptedPlayer::BuyForgeLevels() {
  Forge* forge = Forge::instance;
  auto* wallet = MoneyController::instance;
  if (!forge || !wallet) return;
  // The menu opened and closed within the moment: its preview is worked out only while it is open.
  forge->isEnabled = true;
  // The smallest step first: when the player would not pay even that, no larger one either.
  forge->ChangeMul(0);
  const bool anyAffordable = forge->currPrice * 10 <= wallet->money;
  for (int mul = 2; anyAffordable && mul >= 0; --mul) {
    forge->ChangeMul(mul);
    if (forge->currPrice * 10 > wallet->money) continue;
    const int before = forge->currLVL;
    forge->Upgrade();
    forgeLevelsBought_ += forge->currLVL - before;
    break;
  }
  forge->isEnabled = false;
}

bool ScriptedPlayer::OpenNextPart() {
  auto* strip = UphgradeButtonsController::instance;
  if (!strip) return false;
  for (int i = 0; i < strip->buttonsCount && i < static_cast<int>(strip->upgradeButtons.size()); ++i) {
    UpgradeButton& button = *strip->upgradeButtons[static_cast<std::size_t>(i)];
    if (button.bought) continue;
    button.Buy();  // refuses by itself when stars are short or the part before is closed
    if (!button.bought) return false;
    ++partsOpened_;
    return true;
  }
  return false;
}

bool ScriptedPlayer::BuyBestUpgrade() {
  auto* strip = UphgradeButtonsController::instance;
  auto* wallet = MoneyController::instance;
  if (!strip || !wallet) return false;
  Offer best;
  for (int i = 0; i < strip->buttonsCount && i < static_cast<int>(strip->upgradeButtons.size()); ++i) {
    UpgradeButton* button = strip->upgradeButtons[static_cast<std::size_t>(i)];
    if (!button->bought) continue;
    Offer offer = MaxAffordable(*button, wallet->money);
    // Most revenue per coin spent: gain / price compared by cross-multiplying, exactly.
    if (offer.levels > 0 && (!best.button || offer.gain * best.price > best.gain * offer.price)) best = std::move(offer);
  }
  if (!best.button) return false;
  best.button->EnableUpgradeMenu();
  buying_ = best.button;
  return true;
}

// Once the popup the player asked for is up: the largest step, paid, or the free upgrade it
// offers instead; then closed again, so that the popups queued behind it can show.
void ScriptedPlayer::FinishPurchase() {
  MecUpgradeController* popup = MecUpgradeController::instance;
  if (!buying_ || !popup || !popup->menu || !popup->menu->activeInHierarchy()) return;
  if (popup->currUpgradeButton == buying_) {
    const int before = buying_->currLVL;
    if (popup->adUpgrade) {
      popup->AdUpgrade();
    } else {
      popup->ChangeMul(MecUpgradeController::kMaxStep);
      popup->Upgrade();
    }
    levelsBought_ += buying_->currLVL - before;
    // Refused (the popup's own cooldown, money spent meanwhile): look again in a moment.
    cooldownLeft_ = buying_->currLVL > before ? options_.upgradeCooldownSeconds : kRetrySeconds;
  }
  popup->DisableMenu();
  buying_ = nullptr;
}
