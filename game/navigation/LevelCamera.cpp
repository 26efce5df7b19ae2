/*
 * Moves the camera after the frame's updates towards a point on the path chosen by the number of
 * open parts.
 */
#include "game/navigation/LevelCamera.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/machine/LevelController.h"

#include <algorithm>
#include <cmath>

void LevelCamera::LateUpdate() {
  const LevelController* levels = LevelController::instance;
  const Level* level = levels ? levels->currLevel : nullptr;
  if (!level || level->camPathes.empty()) return;
  // Three open parts pick index 2; zero picks index 0, and counts beyond the paths stay on the
  // last.
  const int open = std::clamp(level->partsOpen, 1, static_cast<int>(level->camPathes.size()));
  const CameraPath* path = level->camPathes[static_cast<std::size_t>(open - 1)];
  if (!path) return;
  const engine::Vec3 target = path->PointAt(pathFactor);
  engine::Transform& t = transform();
  if (!placed_) {
    t.SetPosition(target);
    placed_ = true;
    return;
  }
  // Exponential approach on real time: the same glide at any frame rate and game speed.
  const float k = 1.0f - std::exp(-3.0f * engine::Time::unscaledDeltaTime() / std::max(0.01f, glideSeconds));
  // With 0.6 s glide, a 1/60 s frame covers about 8% of the remaining distance; after 0.6 s about
  // 5% is left.
  t.SetPosition(engine::Vec3::Lerp(t.position(), target, k));
}
