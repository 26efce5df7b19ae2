/*
 * Holds the session's level and currency and finds the live copy through instance. Awake registers
 * a copy and OnDestroy drops it; Current falls back to a private default session when none is
 * registered.
 */
#include "game/economy/CrossSceneData.h"

#include "engine/core/KeptInstance.h"

std::string CrossSceneData::LevelKey(int lvl, int world) {
  return "level_button_" + std::to_string(lvl) + "_" + std::to_string(world);
}

void CrossSceneData::SetLevel(int newLvl) {
  lvl = newLvl;
  // Uses the present world, so set world before calling this.
  levelKey = LevelKey(lvl, world);
}

CrossSceneData& CrossSceneData::Current() {
  if (instance) return *instance;
  static CrossSceneData fallback = [] {
    CrossSceneData s;
    // Number 0 always has an entry, so the optional is never empty here.
    s.currency = *CurrencySettings::Default().GetCurrencyByID(0);
    return s;
  }();
  return fallback;
}

void CrossSceneData::Awake() { engine::KeepOnlyInstance(instance, *this); }

void CrossSceneData::OnDestroy() { engine::ForgetInstance(instance, *this); }
