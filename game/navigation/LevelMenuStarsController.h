#pragma once
// LevelMenuStarsController: the map's row of four star counters, one per currency.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

#include <array>

class LevelMenuStarsController : public engine::Behaviour<LevelMenuStarsController> {
 public:
  static inline LevelMenuStarsController* instance = nullptr;

  struct StarBar {
    engine::Text* countText = nullptr;
    BigInteger starsCount;
  };
  std::array<StarBar, 4> starBars;

  void Awake() override { instance = this; }
  void Start() override { Refresh(); }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    for (StarBar& bar : starBars) map.Remap(bar.countText);
  }

  void AddStars(int id, const BigInteger& value);
  // Reads every count from the store again (after a purchase).
  void Refresh();
};
