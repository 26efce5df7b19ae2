/*
 * Turns feedback requests into timed pulses. Update gathers unscaled time in cd, and Trigger
 * spends it: a request passes only once cd has reached the spacing, then sets it back to 0.
 */
#include "game/ui/Vibrotap.h"

#include "engine/services/Haptics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"

int Vibrotap::LengthMs(VibrotapKind kind) {
  // Indexed by the enum's numbers, so Success (4) gives 75 ms, while Warning, Failure and None
  // give 0.
  static constexpr std::array<int, kKinds> kLengths = {10, 20, 30, 40, 75, 0, 0, 0};
  const int index = static_cast<int>(kind);
  return index >= 0 && index < kKinds ? kLengths[static_cast<std::size_t>(index)] : 0;
}

void Vibrotap::Update() { cd += engine::Time::unscaledDeltaTime(); }

void Vibrotap::Trigger(VibrotapKind kind) {
  const int index = static_cast<int>(kind);
  if (!instance || index < 0 || index >= kKinds) return;
  // Counted before the switch and the spacing are checked, so dropped requests show up too.
  ++instance->requests[static_cast<std::size_t>(index)];
  instance->lastRequest = kind;
  if (engine::Store().GetInt(kOnKey, 1) == 0) return;
  if (instance->cd < kSpacingSeconds) return;
  instance->cd = 0;  // a kind without a pulse still restarts the spacing
  const int ms = LengthMs(kind);
  if (ms <= 0) return;
  ++instance->pulses;
  instance->lastPulseMs = ms;
  engine::Vibrator().Vibrate(ms);
}
