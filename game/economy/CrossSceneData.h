#pragma once
// CrossSceneData: where the player is (island, level, currency), kept across every scene load.
//
// The map fills it when a level starts; a level switch moves `lvl` and rebuilds `levelKey`.
// The first copy created in a run stays; a later copy (from another scene that holds one)
// removes itself at once.
#include "engine/core/Component.h"
#include "game/economy/CurrencySettings.h"
#include "game/economy/WorldEconomyData.h"

#include <string>
#include <vector>

class CrossSceneData : public engine::Behaviour<CrossSceneData> {
 public:
  static inline CrossSceneData* instance = nullptr;

  std::string levelKey = "level_button_1_1";
  int lvl = 1;
  int world = 1;
  std::string worldName;
  CurrencySettings::Currency currency;
  std::vector<WorldEconomyData::EconomyData> worldEconomyData;
  bool restart = false;

  // "level_button_" + lvl + "_" + world: the prefix of every stored key of that level.
  static std::string LevelKey(int lvl, int world);
  void SetLevel(int newLvl);

  // The live session, or a session of level 1 of island 1 when none was created (tools and
  // tests that build a level scene on its own).
  static CrossSceneData& Current();
  int CurrencyId() const { return static_cast<int>(currency.type); }

  void Awake() override;
  void OnDestroy() override;
};
