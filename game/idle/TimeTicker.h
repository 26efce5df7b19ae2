#pragma once
// TimeTicker: how long the island's level scene was away from the player.
//
// A moment kept in the store under "<world><key>" ("1time" on island 1, which the map reads
// too) marks when the scene last counted as present: its start, each focus loss and, once the
// player has come back for the first time, every frame. Each measurement restarts it, so the
// next one covers only the time since.
#include "engine/core/Component.h"

#include <string>

class TimeTicker : public engine::Behaviour<TimeTicker> {
 public:
  static inline TimeTicker* instance = nullptr;

  std::string key = "time";
  double deltaTime = 0;  // seconds between the previous stamp and the latest measurement

  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Measures the time since the stamp (0 without one) and stamps the present moment.
  void UpdateDeltaTime();
  // The per-frame refresh that keeps the stamp at the present while the player plays.
  void StartUpdate() { refreshing_ = true; }
  void StopUpdate() { refreshing_ = false; }
  std::string StampKey() const;

 private:
  bool refreshing_ = false;
};
