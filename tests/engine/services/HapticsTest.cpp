// The system vibrator reaches the device: a virtual pad that can rumble stands in for one
// plugged in, and SDL hands the pulse to it as it would to a real one.
#include "engine/services/Haptics.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {
int rumbles = 0;
Uint16 lowMotor = 0;

int Rumble(void*, Uint16 low, Uint16) {
  ++rumbles;
  lowMotor = low;
  return 0;
}

TEST(HapticsTest, APulseRumblesAPadThatCanRumble) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  SDL_VirtualJoystickDesc pad{};
  pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  pad.naxes = 2;
  pad.nbuttons = 4;
  pad.name = "rumble pad";
  pad.Rumble = Rumble;
  const int index = SDL_JoystickAttachVirtualEx(&pad);
  ASSERT_GE(index, 0) << SDL_GetError();
  {
    const auto vibrator = engine::OpenSystemHaptics();
    vibrator->Vibrate(30);
    EXPECT_EQ(rumbles, 1) << "the pulse did not reach the pad";
    EXPECT_GT(lowMotor, 0);
  }
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
