/*
 * Writes a readout such as 33/60 for a frame of 0.03 seconds.
 */
#include "game/services/FPSTrackController.h"

#include "engine/time/Time.h"

#include <string>

void FPSTrackController::Update() {
  const float frame = engine::Time::unscaledDeltaTime();
  sinceShown_ += frame;
  // The timer is not reset here, so a skipped readout comes on the next frame that allows it.
  if (sinceShown_ < kPeriodSeconds || !fpsText || frame <= 0) return;
  sinceShown_ = 0;
  fpsText->text = std::to_string(static_cast<int>(1.0f / frame)) + "/" + std::to_string(targetFrameRate);
}
