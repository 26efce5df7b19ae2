#include "game/levels/PaintOnStamp.h"

#include "engine/core/GameObject.h"
#include "game/levels/HolstController.h"
#include "game/levels/PositionCDChanger.h"
#include "game/machine/LevelController.h"

void PaintOnStamp::Start() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  if (!level) return;
  std::vector<PositionCDChanger*> changers;
  level->gameObject().GetComponentsInChildren(changers, true);
  for (PositionCDChanger* changer : changers) {
    // Start has not run on every changer yet, so an empty target still means the changer itself.
    const engine::Transform* target = changer->targetTransform ? changer->targetTransform : &changer->transform();
    if (target->gameObject().tag == "Holst") stamps.push_back(changer);
  }
}

void PaintOnStamp::Update() {
  if (!holst) return;
  bool pressInPlay = false;
  bool justStamped = false;
  for (const PositionCDChanger* stamp : stamps) {
    if (!stamp || !stamp->gameObject().activeInHierarchy()) continue;
    pressInPlay = true;
    // The changer's time runs on below zero once the stamp is on its way back up.
    justStamped = justStamped || stamp->t > -paintFor;
  }
  holst->painting = !pressInPlay || justStamped;
}

void PaintOnStamp::OnCloned(const engine::CloneMap& map) {
  map.Remap(holst);
  for (auto*& stamp : stamps) map.Remap(stamp);
}
