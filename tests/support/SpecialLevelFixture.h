#pragma once
// A special level (water tanks, lasers, ...) of one island on the real scene: its first parts
// open, the speed left to the test, its collectors and its emitter at hand. `Collector` is the
// kind's paying part (one per part, in part order), `Emitter` what feeds the machine.
#include "game/balls/BallsSpeedSpawnController.h"
#include "game/economy/MoneyController.h"
#include "game/machine/LevelController.h"
#include "support/LevelSceneFixture.h"

#include <string>
#include <vector>

namespace testing_support {

template <typename Collector, typename Emitter>
class SpecialLevelFixture : public LevelSceneFixture {
 protected:
  explicit SpecialLevelFixture(int island) : island_(island) {}

  // The first `parts` parts of the level open and the gold-ball tutorial seen, then the level.
  void OpenLevel(int parts, int level) {
    const std::string key = "level_button_" + std::to_string(level) + "_" + std::to_string(island_);
    store_->SetInt(key + "level1parts", parts);
    for (int n = 1; n <= parts; ++n) store_->SetInt(key + "upgradeBut" + std::to_string(n) + "open", 1);
    store_->SetInt("firstGold", 1);
    StartLevel(island_, level);
    BallsSpeedSpawnController::instance->stoped = true;  // the test sets the speed
    engine::GameObject& machine = LevelController::instance->currLevel->gameObject();
    collectors.clear();
    machine.GetComponentsInChildren(collectors, true);
    emitter = machine.GetComponentInChildren<Emitter>(true);
  }
  // The emitter's own shots held back: only the test's balls play.
  void HoldEmitter() { emitter->gameObject().SetActive(false); }
  BigInteger Money() const { return MoneyController::instance->money; }

  std::vector<Collector*> collectors;
  Emitter* emitter = nullptr;

 private:
  int island_;
};

}  // namespace testing_support
