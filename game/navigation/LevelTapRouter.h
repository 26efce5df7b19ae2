#pragma once
// LevelTapRouter: what a tap on the level's 3D scene does. The engine hands every tap that
// misses the interface to the registered scene tap handlers (engine/input/SceneTapHandler); this
// one passes it to the tap dispatcher (ClickRaycast: gold balls and other collectables) and then
// to the game speed (every tap in the scene speeds the machine up).
#include "engine/core/Component.h"
#include "engine/input/SceneTapHandler.h"

class LevelTapRouter : public engine::Behaviour<LevelTapRouter>, public engine::SceneTapHandler {
 public:
  int taps = 0;  // taps heard since the level started

  void OnEnable() override;
  void OnDisable() override;
  void OnTap(engine::Vec3 origin, engine::Vec3 direction) override;
};
