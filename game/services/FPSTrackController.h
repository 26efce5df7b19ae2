#pragma once
// FPSTrackController: the frame-rate readout of developer runs: twice a second of real time,
// the frames per second of the last frame (truncated) over the frame rate the game aims at.
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class FPSTrackController : public engine::Behaviour<FPSTrackController> {
 public:
  static constexpr float kPeriodSeconds = 0.5f;

  engine::Text* fpsText = nullptr;
  int targetFrameRate = 60;

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(fpsText); }

 private:
  float sinceShown_ = kPeriodSeconds;  // the first frame shows at once
};
