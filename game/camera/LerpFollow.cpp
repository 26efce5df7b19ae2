/*
 * Eases this object towards a ball in real time, asking LastBall for another once the target is
 * missing or inactive in the hierarchy.
 */
#include "game/camera/LerpFollow.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/balls/BallsPoolSpawner.h"
#include "game/balls/BallsSpawner.h"
#include "game/levels/DummyBallsSpawner.h"
#include "game/machine/LevelController.h"

#include <algorithm>

engine::Transform* LerpFollow::LastBall() const {
  const LevelController* levels = LevelController::instance;
  const Level* level = levels ? levels->currLevel : nullptr;
  // With no current level the type counts as Balls; a missing spawner or ball leaves the present
  // target in place.
  const Level::LevelType type = level ? level->levelType : Level::LevelType::Balls;
  engine::GameObject* ball = nullptr;
  if (type == Level::LevelType::Balls && BallsSpawner::instance) ball = BallsSpawner::instance->lastBall;
  if (type == Level::LevelType::Water && BallsPoolSpawner::instance) ball = BallsPoolSpawner::instance->lastBall;
  if (type == Level::LevelType::Dummy && DummyBallsSpawner::instance) ball = DummyBallsSpawner::instance->lastBall;
  // Laser levels place the target themselves.
  return ball ? &ball->transform() : target;
}

void LerpFollow::OnEnable() {
  target = LastBall();
  // Jumping straight to the ball spares the view a long glide from wherever the rig last stood.
  if (target) transform().SetPosition(target->position());
}

void LerpFollow::LateUpdate() {
  if (!target || !target->gameObject().activeInHierarchy()) target = LastBall();
  if (!target) return;
  // At speed 4 a 0.05 s frame covers a fifth of the remaining way; the cap stops frames over 0.25
  // s from overshooting.
  const float k = std::min(1.0f, speed * engine::Time::unscaledDeltaTime());
  transform().SetPosition(engine::Vec3::Lerp(transform().position(), target->position(), k));
}
