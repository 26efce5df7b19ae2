/*
 * Matches a canvas to the current level's open parts by switching its pictures and paint emitters
 * on or off. Start stores each emitter's own colour before Update begins overwriting it every
 * frame, then subscribes to the level so that both rechecks run again when its parts change.
 */
#include "game/levels/HolstController.h"

#include "engine/core/GameObject.h"
#include "game/machine/LevelController.h"

namespace {
// With no controller or level to ask, one part counts as open.
int PartsOpen() {
  const Level* level = LevelController::instance ? LevelController::instance->currLevel : nullptr;
  return level ? level->partsOpen : 1;
}
}  // namespace

void HolstController::Start() {
  paintColors.clear();
  for (engine::ParticleSystem* p : paintParticles) paintColors.push_back(p ? p->color : clearColor);
  if (auto* level = LevelController::instance ? LevelController::instance->currLevel : nullptr) {
    level->onPartsUpdate.Subscribe([this] {
      RecheckSprites();
      RecheckPaintParticles();
    });
  }
  RecheckSprites();
  RecheckPaintParticles();
}

void HolstController::Update() {
  for (std::size_t i = 0; i < paintParticles.size(); ++i) {
    if (paintParticles[i]) paintParticles[i]->color = painting ? paintColors[i] : clearColor;
  }
}

void HolstController::RecheckSprites() {
  if (!spritesTransform) return;
  const int open = PartsOpen();
  const auto& children = spritesTransform->children();
  // The first two children are never switched. With one open part only child 2 shows; with three,
  // children 2 to 4 do.
  for (std::size_t k = 2; k < children.size(); ++k) children[k]->gameObject().SetActive(static_cast<int>(k) <= open + 1);
}

void HolstController::RecheckPaintParticles() {
  const int open = PartsOpen();
  for (std::size_t i = 0; i < paintParticles.size(); ++i) {
    engine::ParticleSystem* p = paintParticles[i];
    if (!p) continue;
    p->gameObject().SetActive(static_cast<int>(i) < open);
    // An emitter sprays from the moment it is switched on, as long as it stays on.
    if (p->gameObject().activeInHierarchy() && !p->isPlaying()) p->Play();
  }
}
