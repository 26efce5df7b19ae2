#pragma once
// HolstController: the painted canvas of a laser level. One paint emitter per part paints in its
// own colour while `painting` is set (else in `clearColor`); the canvas shows one more picture
// per open part. Lasers that touch the canvas ("Holst") leave play.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

class HolstController : public engine::Behaviour<HolstController> {
 public:
  engine::Transform* spritesTransform = nullptr;
  std::vector<engine::ParticleSystem*> paintParticles;
  engine::Color clearColor{1, 1, 1, 0.3f};
  std::vector<engine::Color> paintColors;
  bool painting = true;

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(spritesTransform);
    for (auto*& p : paintParticles) map.Remap(p);
  }
  void RecheckSprites();
  void RecheckPaintParticles();
};
