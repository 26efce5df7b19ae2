/*
 * Carries a gold ball from its showing to its payout. OnEnable dresses and numbers the ball, and
 * one of them may go on to freeze the game for a tutorial that its own tap ends. Click switches
 * the ball off, pays coins or offers stars by `goldType`, then hands the ball back to the pool of
 * its kind of level. The kind must therefore be set before the ball is enabled and stay unchanged
 * until the payout is done.
 */
#include "game/bonuses/BallBonus.h"

#include "game/bonuses/GoldBallCount.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/balls/Ball.h"
#include "game/balls/BallsSpawner.h"
#include "game/levels/DummyBall.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/balls/HallDropParticlesSpawner.h"
#include "game/balls/UIDropMoneySpawner.h"
#include "game/bonuses/BoostsAndPrestigeController.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/MoneyController.h"
#include "game/economy/StarUpgradeBar.h"
#include "game/economy/StringFormats.h"
#include "game/idle/OnlineRevenueController.h"
#include "game/services/ABTestingController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/GoldBallPointer.h"
#include "game/ui/TutorController.h"
#include "game/ui/OptionalUi.h"
#include "game/ui/Vibrotap.h"

namespace {
using OptionalUi::Show;

// The currency whose star upgrade sets what a star ball pays: plain-level balls 0, dummy-level
// balls 3.
constexpr int kPlainBallCurrency = 0;
constexpr int kDummyBallCurrency = 3;
}  // namespace

void BallBonus::OnEnable() {
  SetIco();
  // Pool copies are made from an inactive template and stay inactive until released, so every
  // enable is a gold ball shown.
  started = true;
  // The count is shared through the world, so a reused ball gets a new number each time it is
  // shown.
  myNum = ++gameObject().world().GetModule<GoldBallCount>().count;
  if (myNum == kTutorialBall) StartCoroutine(TutorialCheck());
}

void BallBonus::SetIco() {
  const bool star = goldType == GoldType::Star;
  Show(starIco, star);
  Show(ballIco, !star);
  if (auto* ball = GetComponent<Ball>()) ball->color = star ? goldColor : normalColor;
}

engine::Routine BallBonus::TutorialCheck() {
  // This wait follows game time, so it stands still while the time scale is 0.
  co_await engine::WaitForSeconds(kTutorialDelaySeconds);
  while (TutorController::onTutor) co_await engine::NextFrame();
  const CrossSceneData& session = CrossSceneData::Current();
  // Tested after the waits, because a gold ball tapped meanwhile stores the key and makes the
  // tutorial needless.
  if (session.world != 1 || session.lvl != 1 || engine::Store().GetInt(kFirstGoldKey, 0) != 0 ||
      ABTestingController::TutorialToShow() != 1) {
    co_return;
  }
  // Stored before the tap, so a player who leaves in the middle of the tutorial does not get it
  // again.
  engine::Store().SetInt(kFirstGoldKey, 1);
  TutorController::Begin("gold ball");
  // Set together with the zero time scale: while the flag is clear, the speed control would bring
  // the game's speed back.
  if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->stoped = true;
  engine::Time::SetTimeScale(0);  // the ball waits where it is for the tap
  if (GoldBallPointer::instance) {
    GoldBallPointer::instance->target = &transform();
    if (!tutorFinger) tutorFinger = GoldBallPointer::instance->finger;
  }
  Show(tutorFinger, true);
  if (TreckEventsController::instance) TreckEventsController::instance->TreckTutor("gold_balls_tap", true);
  // Marks this ball as the one whose tap must undo the freeze, the finger and the tutorial flag.
  tutor = true;
}

void BallBonus::Click() {
  // A second tap in the same frame finds the ball already back in its pool.
  if (!gameObject().activeInHierarchy()) return;
  ++clicks;
  if (tutor) {
    tutor = false;
    TutorController::onTutor = false;
    Show(tutorFinger, false);
    // Clearing the stop flag lets the speed control restore the game's speed next frame.
    if (BallsSpeedSpawnController::instance) BallsSpeedSpawnController::instance->stoped = false;
    if (TreckEventsController::instance) TreckEventsController::instance->TreckTutor("gold_balls_tap", false);
  }
  // Any collected gold ball counts as learnt, with or without the tutorial.
  engine::Store().SetInt(kFirstGoldKey, 1);
  if (dummy) {
    if (auto* held = GetComponent<DummyBall>()) held->LeaveHand();
  }
  // Off before anything is paid, so the check at the top turns away a second tap.
  gameObject().SetActive(false);
  if (goldType == GoldType::Star) {
    OfferStars();
  } else {
    PayCoins();
  }
  // Pooled last, since the payout still reads this ball's kind and position.
  if (dummy) {
    if (DummyBallsSpawner::instance) DummyBallsSpawner::instance->EnqueueGold(gameObject());
  } else if (BallsSpawner::instance) {
    BallsSpawner::instance->EnqueueGold(gameObject());
  }
  Vibrotap::Trigger(VibrotapKind::ImpactLight);
}

BigInteger BallBonus::CoinPayout() const {
  const OnlineRevenueController* online = OnlineRevenueController::instance;
  BigInteger amount = online ? online->totalRevenue : BigInteger(0);
  // With revenue 100 and multiplier 2: 100 / 3 = 33, x 2 = 66, x 30 = 1980 for a Gold2P and 660
  // for a Gold10P. Dividing last would give 2000 for the Gold2P. Revenue below 3 pays nothing.
  amount /= 3;  // the income per second, truncated first
  amount *= BoostsAndPrestigeController::GetMuls();
  amount *= goldType == GoldType::Gold2P ? 30 : 10;
  return amount;
}

void BallBonus::PayCoins() {
  const BigInteger amount = CoinPayout();
  if (MoneyController::instance) MoneyController::instance->AddMoney(amount, MoneySource::GoldBalls);
  if (UIDropMoneySpawner::instance) {
    // The ball is already switched off here, but its transform still holds the place where it was
    // tapped.
    UIDropMoneySpawner::instance->SpawnNew(StringFormats::FormatBigInt(amount, 3), true, transform().position());
  }
  if (HallDropParticlesSpawner::instance) HallDropParticlesSpawner::instance->SpawnNew(&transform());
  Vibrotap::Trigger(VibrotapKind::ImpactLight);
}

void BallBonus::OfferStars() {
  const BigInteger stars = StarUpgradeBar::GetStarsPerBall(dummy ? kDummyBallCurrency : kPlainBallCurrency);
  // The popup receives the plain count and its triple, for example 4 and 12.
  if (ThreeGoldBallsController::instance) ThreeGoldBallsController::instance->EnableRewardMenu(stars, stars * 3);
  if (GoldBallsController::instance) GoldBallsController::instance->CollectBall();
}
