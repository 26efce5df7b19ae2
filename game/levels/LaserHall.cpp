/*
 * Counts lasers into a part's collector and turns full counts into payouts, while the swelling box
 * shows the share still gathered.
 */
#include "game/levels/LaserHall.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/levels/PartPayout.h"
#include "game/machine/LevelController.h"

void LaserHall::Start() {
  swell.maxScale = maxScale;
  swell.scaleSpeed = scaleSpeed;
  swell.Start(boxTransform);
}

void LaserHall::Update() { swell.Update(engine::Time::deltaTime()); }

bool LaserHall::AddLaser() {
  lasersCount += 1;
  bool paid = false;
  if (lasersCount >= lasersReq) {
    // The surplus is carried over: with lasersReq at 2.5, the third laser pays and leaves 0.5, a
    // fill of 0.2.
    lasersCount -= lasersReq;
    paid = true;
    ++payouts;
    PartPayout::PayPart(id, particleTransform ? particleTransform : &transform());
  }
  swell.SetFill(lasersReq > 0 ? lasersCount / lasersReq : 0.0f);
  return paid;
}

// Ids count from zero, so with two parts open the collector with id 1 is the last.
bool LaserHall::IsLastOpen() const {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  return lastPart || !level || level->partsOpen <= id + 1;
}

void LaserHall::OnCloned(const engine::CloneMap& map) {
  map.Remap(particleTransform);
  map.Remap(boxTransform);
  map.Remap(swell.box);
}
