/*
 * Holds the gold ball odds and their order of precedence; Sure returning nothing leaves the choice
 * to Coin.
 */
#include "game/balls/GoldRoll.h"

#include "engine/core/Random.h"
#include "game/bonuses/GoldBallsController.h"
#include "game/bonuses/ThreeGoldBallsController.h"

namespace GoldRoll {

std::optional<BallBonus::GoldType> Sure(bool gold100perc) {
  if (gold100perc || ThreeGoldBallsController::IsActive()) return BallBonus::GoldType::Gold2P;
  if (GoldBallsController::instance && GoldBallsController::instance->CanGold()) return BallBonus::GoldType::Star;
  return std::nullopt;
}

std::optional<BallBonus::GoldType> Coin() {
  const float r = engine::Random::Range(0.0f, 100.0f);
  // One draw serves both kinds: 1.5 gives Gold2P, 6 gives Gold10P, and 50 gives none.
  if (r <= 2.0f) return BallBonus::GoldType::Gold2P;
  if (r <= 10.0f) return BallBonus::GoldType::Gold10P;
  return std::nullopt;
}

}  // namespace GoldRoll
