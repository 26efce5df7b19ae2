#pragma once
// LerpFollow: the third-person rig trailing the ball it watches. It follows the level's last
// released ball and, when that ball leaves the machine, takes up the next one, so the view
// never stops on an empty spot.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class LerpFollow : public engine::Behaviour<LerpFollow> {
 public:
  engine::Transform* target = nullptr;
  float speed = 4;  // share of the way per second

  void OnEnable() override;
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(target); }

 private:
  // The level's last released ball for level kinds that release balls; else the target as set.
  engine::Transform* LastBall() const;
};
