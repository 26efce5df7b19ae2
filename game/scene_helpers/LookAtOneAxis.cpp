/*
 * Builds a direction to the target, drops or scales some axes, and turns the object along it,
 * keeping the old rotation when almost nothing remains.
 */
#include "game/scene_helpers/LookAtOneAxis.h"

#include "game/scene_helpers/LookRotation.h"

void LookAtOneAxis::LateUpdate() {
  if (!lookTarget) return;
  const engine::Vec3 own = transform().position();
  const engine::Vec3 target = lookTarget->position();
  if (newSystem || customAxis) {
    const engine::Vec3 along = engine::Vec3::Scale(target - own, axises);
    if (along.Length() < 1e-5f) return;  // nothing to turn towards
    transform().SetRotation(LookRotation(along, newSystem ? lookTarget->right() : engine::Vec3{0, 1, 0}));
    return;
  }
  // The x parts cancel: from (1,2,3) to (4,2,8) the direction is (0,0,5).
  const engine::Vec3 along = engine::Vec3{own.x, target.y, target.z} - own;
  if (along.Length() < 1e-5f) return;
  transform().SetRotation(LookRotation(along));
}
