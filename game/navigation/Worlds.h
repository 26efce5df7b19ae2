#pragma once
// Worlds: the islands of the map, for what concerns them all at once.
#include "engine/core/Component.h"

#include <vector>

class World;

class Worlds : public engine::Behaviour<Worlds> {
 public:
  static inline Worlds* instance = nullptr;
  engine::Transform* worldsTransform = nullptr;
  std::vector<World*> worlds;

  void Awake() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void DisablePopups();
  void UpdateWorldsPrice();
};
