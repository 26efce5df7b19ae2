#pragma once
// ForgeController: the forge's production. Every `iterationSeconds` of game time a cycle ends
// and the forge pays out of the island's stock of ore, at most its income figure times the boost
// multiplier. The stock is kept per island; the running cycle's progress (`ForgeCycle`) lives in
// the world and starts again from zero after a visit to the map.
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BigInteger.h"

#include <string>
#include <vector>

class ForgeController : public engine::Behaviour<ForgeController> {
 public:
  static constexpr float kStatusRefreshSeconds = 0.5f;
  static inline ForgeController* instance = nullptr;

  float iterationSeconds = 10;
  BigInteger currCapacity;  // the stock still to be paid out
  engine::Text* statusText = nullptr;
  engine::Image* fillImg = nullptr;
  std::vector<const engine::Sprite*> fillSprites;  // by currency

  static std::string CapacityKey(const std::string& worldName) { return worldName + "ForgeCapacity"; }

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnCloned(const engine::CloneMap& map) override {
    map.Remap(statusText);
    map.Remap(fillImg);
  }

  // The running cycle's progress, 0 <= progress < 1.
  float currProgress() const { return progress_ ? *progress_ : 0.0f; }
  void AddOre(const BigInteger& value);
  // What one cycle may pay: the forge's income figure times the boost multiplier.
  const BigInteger& CycleCapacity();

 private:
  engine::Routine StatusLoop();
  void PayOut();
  void Save();
  void SetStatus();

  std::string key_;
  float* progress_ = nullptr;  // in the world's ForgeCycle
  // Reused on every payment and refresh, so that steady play allocates nothing here.
  std::string scratch_;  // the stock's decimal text on its way to the store
  std::string status_;
  BigInteger cycleCapacity_;
  BigInteger amount_;
};
