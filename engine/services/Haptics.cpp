/*
 * Turns a length in milliseconds into a pulse on whatever the platform offers. Opening tries an
 * SDL haptic device first, then a joystick, and settles for a silent object when neither works; in
 * the browser the page is asked instead. Callers reach the result through one installed pointer,
 * which falls back to a recorder while it is null.
 */
#include "engine/services/Haptics.h"

#include "engine/core/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <SDL.h>
#endif

#include <string>

namespace engine {
namespace {
RecordingHaptics& DefaultHaptics() {
  static RecordingHaptics recorder;
  return recorder;
}
Haptics* installedHaptics = nullptr;

class SilentHaptics final : public Haptics {
 public:
  void Vibrate(int) override {}
};

#ifdef __EMSCRIPTEN__
// Browsers without the call (or a page not yet touched) ignore it.
EM_JS(void, VibratePage, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});

class PageHaptics final : public Haptics {
 public:
  void Vibrate(int milliseconds) override { VibratePage(milliseconds); }
};
#else
// A force-feedback device where SDL offers one, else the first joystick that can rumble.
class SdlHaptics final : public Haptics {
 public:
  // Takes ownership of both handles and of one start of the SDL subsystems. OpenSystemHaptics
  // passes exactly one handle that is not null.
  SdlHaptics(SDL_Haptic* haptic, SDL_Joystick* joystick) : haptic_(haptic), joystick_(joystick) {}
  ~SdlHaptics() override {
    if (haptic_) SDL_HapticClose(haptic_);
    if (joystick_) SDL_JoystickClose(joystick_);
    // Balances the SDL_InitSubSystem call in OpenSystemHaptics. The devices are closed first,
    // while their subsystems still run.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK);
  }
  void Vibrate(int milliseconds) override {
    const Uint32 ms = static_cast<Uint32>(milliseconds);
    if (haptic_) {
      SDL_HapticRumblePlay(haptic_, 0.6f, ms);
    } else if (joystick_) {
      SDL_JoystickRumble(joystick_, 0x9000, 0x9000, ms);
    }
  }

 private:
  SDL_Haptic* haptic_;
  SDL_Joystick* joystick_;
};

SDL_Haptic* OpenRumble() {
  for (int i = 0; i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    // SDL_HapticRumblePlay works only after SDL_HapticRumbleInit, so a device counts as found once
    // that has succeeded. One that fails any step is closed before the next is tried.
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) return haptic;
    if (haptic) SDL_HapticClose(haptic);
  }
  return nullptr;
}

SDL_Joystick* OpenRumblingJoystick() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (joystick && SDL_JoystickHasRumble(joystick) == SDL_TRUE) return joystick;
    if (joystick) SDL_JoystickClose(joystick);
  }
  return nullptr;
}
#endif
}  // namespace

std::unique_ptr<Haptics> OpenSystemHaptics() {
#ifdef __EMSCRIPTEN__
  return std::make_unique<PageHaptics>();
#else
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) != 0) {
    log::Info(std::string("no vibration: ") + SDL_GetError());
    return std::make_unique<SilentHaptics>();
  }
  SDL_Haptic* haptic = OpenRumble();
  // Joysticks are opened only when no haptic device was found, so no unused handle is held.
  SDL_Joystick* joystick = haptic ? nullptr : OpenRumblingJoystick();
  if (!haptic && !joystick) {
    // No SdlHaptics will exist to stop the subsystems in its destructor, so it is done here.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK);
    return std::make_unique<SilentHaptics>();
  }
  return std::make_unique<SdlHaptics>(haptic, joystick);
#endif
}

Haptics& Vibrator() { return installedHaptics ? *installedHaptics : DefaultHaptics(); }

void SetHaptics(Haptics* haptics) { installedHaptics = haptics; }

}  // namespace engine
