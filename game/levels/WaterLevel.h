#pragma once
// WaterLevel: shows the open parts of a water level and keeps their animations in step: every
// open part's animation runs at part 0's time, each later part offset by the sum of the
// offsets before it, so the waves run down the chain of tanks.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/PlayAnimFromNormalizedTime.h"

#include <vector>

class WaterLevel : public engine::Behaviour<WaterLevel> {
 public:
  std::vector<engine::GameObject*> levelParts;
  std::vector<engine::MeshRenderer*> meshes;
  bool disableObj = true;
  std::vector<engine::Animator*> anims;
  std::vector<PlayAnimFromNormalizedTime*> playAnims;

  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void EnableOpenParts();

 private:
  uint32_t subscription_ = 0;
};
