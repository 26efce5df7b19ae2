/*
 * Fires balls from a fixed point in bursts, through a coroutine that starts on enable only when
 * `emit` is set. OnEnable also stores the launch position and velocity, which boxes and teleports
 * read from emitters. Each shot waits for the first part to be bought, then Launch picks the kind
 * of ball and its speed and hands it to the pool.
 */
#include "game/levels/BallsW3Emitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/machine/UpgradeButton.h"
#include "game/machine/UphgradeButtonsController.h"

namespace {
bool FirstPartBought() {
  const auto* strip = UphgradeButtonsController::instance;
  return strip && !strip->upgradeButtons.empty() && strip->upgradeButtons.front()->bought;
}
}  // namespace

void BallsW3Emitter::OnEnable() {
  // Taken once per enable: moving or turning the emitter later does not change where its balls
  // start or head.
  position = transform().position();
  velocity = transform().forward() * startSpeed;
  if (emit) StartCoroutine(Bursts());
}

engine::Routine BallsW3Emitter::Bursts() {
  while (true) {
    co_await engine::WaitForSeconds(kBallGap);
    for (int shot = 1; shot <= kBurst; ++shot) {
      // A burst begun before the first part is bought waits here and carries on once it is.
      while (!FirstPartBought()) co_await engine::NextFrame();
      Launch();
      // Shots 1 to 9 wait 0.2 s. The tenth waits 3 s and the loop's opening gap adds 0.2 s, so
      // bursts lie 3.2 s apart.
      co_await engine::WaitForSeconds(shot < kBurst ? kBallGap : kBurstRest);
    }
  }
}

void BallsW3Emitter::Launch() {
  BallsPoolSpawner* pool = BallsPoolSpawner::instance;
  if (!pool) return;
  bool gold = true;
  BallW3::GoldType kind = BallW3::GoldType::Star;
  if (!(GoldBallsController::instance && GoldBallsController::instance->CanGold())) {
    // One roll settles both questions: 0.5 is gold and Gold2P, 3 is gold and Gold10P, 40 is not
    // gold.
    const float r = engine::Random::Range(0.0f, 100.0f);
    gold = r <= 5.0f;
    kind = r <= 1.0f ? BallW3::GoldType::Gold2P : BallW3::GoldType::Gold10P;
  }
  engine::Vec3 launch = velocity * speedRange.getRandomValue();
  // With a start speed of 3 and a factor of 1.2 a ball leaves at 3.6, a gold one at 1.8.
  if (gold) launch = launch * 0.5f;
  pool->SpawnNew(position, launch, drag, gold, kind);
  ++launched;
}
