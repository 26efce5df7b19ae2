#include "game/bonuses/BallBonus.h"

#include "engine/core/GameObject.h"
#include "game/balls/BallsSpawner.h"
#include "game/bonuses/GoldBallsController.h"

void BallBonus::Click() {
  // A second tap in the same frame finds the ball already back in its pool.
  if (!gameObject().activeInHierarchy()) return;
  ++clicks;
  if (goldType == GoldType::Star && GoldBallsController::instance) GoldBallsController::instance->CollectBall();
  gameObject().SetActive(false);
  if (BallsSpawner::instance) BallsSpawner::instance->EnqueueGold(gameObject());
}
