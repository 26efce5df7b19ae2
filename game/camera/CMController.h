#pragma once
// CMController: the developer menu of the level scene, a panel of testing controls that only a
// run started with --developer has. Besides jumping levels and topping up the wallet it keeps
// the colour queue: every ball released while the queue holds colours takes the next one.
//
// The menu has no keyboard: its "fields" are texts that the menu's own buttons step through a
// list of values, and the operations read them back from the texts, so a value that does not
// parse is reported and changes nothing.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FifoQueue.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

#include <vector>

class CMController : public engine::Behaviour<CMController> {
 public:
  static inline CMController* instance = nullptr;

  engine::Text* lvlText = nullptr;
  engine::Text* moneyText = nullptr;           // an amount in stored units (hundredths)
  engine::Text* colorText = nullptr;           // RRGGBB, without the '#'
  engine::Text* colorQueueText = nullptr;      // how many colours are waiting
  engine::Text* colorsQueueNumText = nullptr;  // how many of the colour one press queues
  engine::Text* abTestDebugText = nullptr;
  std::vector<engine::GameObject*> uis;  // the panel's objects
  engine::Camera* cam = nullptr;         // whose background ApplyColor paints
  engine::GameObject* ball = nullptr;
  engine::GameObject* cam3rdP = nullptr;
  engine::GameObject* mainCam = nullptr;
  engine::GameObject* topCam = nullptr;
  engine::Material* dummyMaterial = nullptr;  // the crash-test dummies' material, where there is one
  engine::FifoQueue<engine::Color> colorsQueue;

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override;

  void EnableDisableBallCam();
  void ChangeLvl(bool add);
  void SwitchLevel();
  void ChengeMoney(bool add);
  void AddInfMoney();
  void TriggerUI();
  void ApplyColor();
  void AddColorsToQueue();
  void ApplyDummyColor();
  void TriggreRV();
  void TriggerTopCam();
  void TestEvent();

 private:
  bool ParsedColor(engine::Color& out) const;
  void ShowAbValues();

  std::size_t shownQueue_ = static_cast<std::size_t>(-1);
};
