#pragma once
// Vibrotap: the one door to the device's vibrator. A request vibrates for the length its kind
// calls for, unless the player switched vibration off ("vibroOn" 0) or the last accepted one was
// less than 0.1 s ago: requests in between are dropped, not delayed. A pulse goes to the
// engine's vibrator (engine/services/Haptics); the pulses are counted too.
#include "engine/core/Component.h"
#include "game/ui/VibrotapKind.h"

#include <array>

class Vibrotap : public engine::Behaviour<Vibrotap> {
 public:
  static constexpr int kKinds = 8;
  static constexpr float kSpacingSeconds = 0.1f;
  static constexpr const char* kOnKey = "vibroOn";
  static inline Vibrotap* instance = nullptr;

  float cd = 1;  // seconds of real time since the last accepted request
  std::array<int, kKinds> requests{};  // by kind, accepted or not
  VibrotapKind lastRequest = VibrotapKind::None;
  int pulses = 0;         // vibrations made
  int lastPulseMs = 0;

  void Awake() override { instance = this; }
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Callers need not check for a controller: without one the request is dropped.
  static void Trigger(VibrotapKind kind);
  int RequestCount(VibrotapKind kind) const { return requests[static_cast<std::size_t>(kind)]; }
  // Milliseconds of vibration for a kind; 0 for the kinds that do not vibrate.
  static int LengthMs(VibrotapKind kind);
};
