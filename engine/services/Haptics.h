#pragma once
// engine/services/Haptics: the device's vibrator. The windowed game installs the system's: a
// rumble device or game controller through SDL where one is plugged in, navigator.vibrate in the
// browser, and nothing at all on a desktop without either. Everything else (headless runs,
// tests) gets a recorder, so a run without a player never shakes anything.
#include <memory>
#include <vector>

namespace engine {

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Vibrate(int milliseconds) = 0;
};

// Keeps the lengths asked for.
class RecordingHaptics final : public Haptics {
 public:
  void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }
  std::vector<int> pulses;
};

// The platform's vibrator, or a silent one where there is none. Made on the main thread after
// the window opened (SDL's device subsystems are started here).
std::unique_ptr<Haptics> OpenSystemHaptics();

// The vibrator the game uses. Installing nullptr restores the recorder; the caller keeps
// ownership of an installed one and must uninstall it before destroying it.
Haptics& Vibrator();
void SetHaptics(Haptics* haptics);

}  // namespace engine
