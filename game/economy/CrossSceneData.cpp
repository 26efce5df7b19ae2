#include "game/economy/CrossSceneData.h"

#include "engine/core/World.h"

std::string CrossSceneData::LevelKey(int lvl, int world) {
  return "level_button_" + std::to_string(lvl) + "_" + std::to_string(world);
}

void CrossSceneData::SetLevel(int newLvl) {
  lvl = newLvl;
  levelKey = LevelKey(lvl, world);
}

CrossSceneData& CrossSceneData::Current() {
  if (instance) return *instance;
  static CrossSceneData fallback = [] {
    CrossSceneData s;
    s.currency = *CurrencySettings::Default().GetCurrencyByID(0);
    return s;
  }();
  return fallback;
}

void CrossSceneData::Awake() {
  if (instance && instance != this) {
    engine::DestroyImmediate(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void CrossSceneData::OnDestroy() {
  if (instance == this) instance = nullptr;
}
