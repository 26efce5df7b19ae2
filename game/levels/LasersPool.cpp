/*
 * Lends out lasers and takes them back. A spawn goes through Take, which finds or creates an
 * object, then Place, and only then the switch-on, because LaserBall's OnEnable passes the stored
 * velocity to the body. Lasers that leave play return through Enqueue or EnqueueGold. The follow
 * laser stays outside both queues and is relaunched in place by SpawnNewForFollow.
 */
#include "game/levels/LasersPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <tuple>
#include "game/camera/LerpFollow.h"
#include "game/levels/LasersEmitter.h"
#include "game/machine/LevelController.h"

void LasersPool::OnCloned(const engine::CloneMap& map) {
  map.Remap(laser);
  map.Remap(laserGold);
  map.Remap(followLaser);
  map.Remap(cam3rdFollow);
}

void LasersPool::Start() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level || level->levelType != Level::LevelType::Laser) return;
  for (auto [templ, count, gold] : {std::tuple{laser, startCount, false}, std::tuple{laserGold, kGoldStartCount, true}}) {
    if (!templ) continue;
    for (int i = 0; i < count; ++i) {
      engine::GameObject& copy = engine::Instantiate(*templ, &transform());
      copy.SetActive(false);
      if (gold) {
        EnqueueGold(copy);
      } else {
        Enqueue(copy);
      }
    }
  }
}

engine::GameObject& LasersPool::Take(engine::FifoQueue<engine::GameObject*>& from, engine::GameObject& templ) {
  engine::GameObject* object = from.empty() ? nullptr : from.pop();
  // An empty queue grows the pool by one object, switched off so that the spawn's own switch-on
  // starts it.
  if (!object) {
    object = &engine::Instantiate(templ, &transform());
    object->SetActive(false);
  }
  if (auto* l = object->GetComponent<LaserBall>()) l->queued = false;
  return *object;
}

LaserBall& LasersPool::Place(engine::GameObject& object, engine::Vec3 pos, engine::Vec3 velocity) {
  object.transform().SetPosition(pos);
  LaserBall& l = *object.GetComponent<LaserBall>();
  l.velocity = velocity;  // what the laser's start gives its body
  l.destroyOnTeleport = false;
  return l;
}

LaserBall& LasersPool::SpawnNew(engine::Vec3 pos, engine::Vec3 velocity) {
  LaserBall& l = Place(Take(queue, *laser), pos, velocity);
  ++spawned;
  l.gameObject().SetActive(true);
  return l;
}

LaserBall& LasersPool::SpawnNew(engine::Vec3 pos, engine::Vec3 velocity, engine::Color color,
                                engine::Color reflectiveColor) {
  LaserBall& l = Place(Take(queue, *laser), pos, velocity);
  l.SetColor(color, reflectiveColor);
  ++spawned;
  l.gameObject().SetActive(true);
  return l;
}

LaserBall& LasersPool::SpawnNewGold(engine::Vec3 pos, engine::Vec3 velocity, LaserBall::GoldType goldType) {
  LaserBall& l = Place(Take(goldQueue, *laserGold), pos, velocity);
  // Set before the switch-on, since OnEnable picks the star or ball icon by it.
  l.goldType = goldType;
  lastLaser = &l.gameObject();
  l.gameObject().SetActive(true);
  return l;
}

// A repeated return is ignored, because a laser stored twice could be handed out for two shots at
// once.
void LasersPool::Enqueue(engine::GameObject& object) {
  auto* l = object.GetComponent<LaserBall>();
  if (&object == followLaser || !l || l->queued) return;
  l->queued = true;
  queue.push(&object);
}

void LasersPool::EnqueueGold(engine::GameObject& object) {
  auto* l = object.GetComponent<LaserBall>();
  if (&object == followLaser || !l || l->queued) return;
  l->queued = true;
  goldQueue.push(&object);
}

void LasersPool::SpawnNewForFollow() {
  // The latest gold laser is withdrawn first if it is still in play, which its unset queued flag
  // shows.
  if (lastLaser) {
    if (auto* l = lastLaser->GetComponent<LaserBall>(); l && !l->queued) {
      lastLaser->SetActive(false);
      l->destroyOnTeleport = false;
      if (l->gold) {
        EnqueueGold(*lastLaser);
      } else {
        Enqueue(*lastLaser);
      }
    }
  }
  if (!followLaser) return;
  if (LasersEmitter::instance) {
    Place(*followLaser, LasersEmitter::instance->transform().position(), LasersEmitter::instance->ballVelocity);
  }
  // Going off and on again ends the routines of the old flight and makes OnEnable run, which gives
  // the body the velocity just placed.
  followLaser->SetActive(false);
  followLaser->SetActive(true);
  if (cam3rdFollow) cam3rdFollow->target = &followLaser->transform();
}
