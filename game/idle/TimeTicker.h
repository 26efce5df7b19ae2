#pragma once
// TimeTicker: how long the island's level scene was away from the player.
//
// A moment kept in the store under "<world><key>" ("1time" on island 1, which the map reads
// too) marks when the scene last counted as present. It is refreshed while the scene runs (every
// second, and when the scene ends: a level switch or a prestige's reload is no absence), and it
// stands still from a focus loss or the start of a dream until the player is back. Each
// measurement restarts it, so the next one covers only the time since.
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
  void OnDestroy() override;

  // Measures the time since the stamp (0 without one) and stamps the present moment.
  void UpdateDeltaTime();
  // The refresh that keeps the stamp at the present while the player plays.
  void StartUpdate() { refreshing_ = true; }
  void StopUpdate() { refreshing_ = false; }
  std::string StampKey() const;

 private:
  static constexpr float kRefreshSeconds = 1.0f;
  bool Present() const;
  void Stamp();

  bool refreshing_ = false;
  float sinceStamp_ = 0;
};
