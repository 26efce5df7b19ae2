#pragma once
// Vibrotap: the one door to the device's vibrator.
//
// Placeholder: it records the requests (how many of each kind, and the last one) so that the
// buttons' feedback can be seen and tested. Vibrating the device, the player's on/off setting
// and the spacing between pulses arrive with their own feature.
#include "engine/core/Component.h"
#include "game/ui/VibrotapKind.h"

#include <array>

class Vibrotap : public engine::Behaviour<Vibrotap> {
 public:
  static constexpr int kKinds = 8;
  static inline Vibrotap* instance = nullptr;

  std::array<int, kKinds> requests{};  // by kind
  VibrotapKind lastRequest = VibrotapKind::None;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Callers need not check for a controller: without one the request is dropped.
  static void Trigger(VibrotapKind kind);
  int RequestCount(VibrotapKind kind) const { return requests[static_cast<std::size_t>(kind)]; }
};
