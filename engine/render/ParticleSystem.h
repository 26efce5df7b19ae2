#pragma once
// engine/render/ParticleSystem: an emitter of short-lived particles (bursts, rain, smoke).
// The simulation and drawing of the particles belong to the drawing module; the game starts
// and stops emitters and reads whether they still play.
#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace engine {

class ParticleSystem : public Behaviour<ParticleSystem> {
 public:
  float duration = 0.5f;  // seconds of game time a burst lasts
  int burstCount = 12;

  void Play() {
    playing_ = true;
    startedAt_ = Time::time();
    ++plays_;
  }
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_ && Time::time() - startedAt_ < duration; }
  int playCount() const { return plays_; }

 private:
  bool playing_ = false;
  double startedAt_ = 0;
  int plays_ = 0;
};

}  // namespace engine
