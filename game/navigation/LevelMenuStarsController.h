#pragma once
// LevelMenuStarsController: the map's row of four star counters, one per currency. Stars added
// here (by the map's star upgrade panels) are stored at once and fly in as icons from
// `gemSpawnTransform`; each row's shown count rises as its icons land and reaches the true count
// with the last one.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"
#include "game/economy/MapStarRows.h"
#include "game/ui/DropUIItemPool.h"

#include <array>

class LevelMenuStarsController : public engine::Behaviour<LevelMenuStarsController>, public MapStarRows {
 public:
  static constexpr int kMaxIcons = 25;
  static inline LevelMenuStarsController* instance = nullptr;

  struct StarBar {
    engine::Text* countText = nullptr;
    engine::Transform* starTransform = nullptr;  // where the icons land
    engine::GameObject* flyStar = nullptr;       // the icon template (a DropUIItem)
    BigInteger starsCount;
    BigInteger visualStars;
  };
  std::array<StarBar, 4> starBars;
  engine::Transform* gemSpawnTransform = nullptr;
  float gemSpawnRadius = 60;

  void Awake() override;
  void Start() override { Refresh(); }
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

  void AddStars(int id, const BigInteger& value) override;
  void AddVisualStars(int id, const BigInteger& value) override;
  void SpawnNewGem(int id, const BigInteger& count);
  // Reads every count from the store again (after stars were spent on an island); icons still
  // in the air then never lift a row past what is held.
  void Refresh();

 private:
  void ShowCount(StarBar& bar);
  DropUIItemPool icons_;
};
