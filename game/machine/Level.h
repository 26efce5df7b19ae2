#pragma once
// Level: one machine of up to eight parts. Parts open one at a time in strip order; a part that
// is not open is inactive, so balls cannot reach it.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/camera/CameraPath.h"
#include "game/economy/BigInt.h"

#include <string>
#include <vector>

class Level : public engine::Behaviour<Level> {
 public:
  enum class LevelType { Balls = 0, PushMechanisms = 1, Water = 2, Laser = 3, Dummy = 4 };

  LevelType levelType = LevelType::Balls;
  const engine::Sprite* levelIco = nullptr;
  std::vector<const engine::Sprite*> icos;  // icon of part n at n - 1
  engine::Transform* partsTransform = nullptr;
  std::vector<engine::GameObject*> levelParts;
  engine::Transform* spawnTransform = nullptr;
  engine::Transform* pathes = nullptr;
  std::vector<CameraPath*> camPathes;  // path k - 1 while k parts are open
  BigInt moneyRequaired;
  BigInt moneyRequairedABTEST;
  int partsOpen = 1;
  engine::Event<> onPartsUpdate;

  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

  void OpenPart(int partNum);
  static void DeleteData(const std::string& levelKey);
  static std::string PartsKey(const std::string& levelKey) { return levelKey + "level1parts"; }

 private:
  void ApplyOpenParts();
};
