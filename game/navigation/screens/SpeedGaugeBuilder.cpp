#include "game/navigation/screens/SpeedGaugeBuilder.h"

#include "engine/ui/Button.h"
#include "game/navigation/screens/ScreenKit.h"

namespace SpeedGaugeBuilder {
using namespace ScreenKit;

void Build(engine::Scene& scene, engine::GameObject& canvas, BallsSpeedSpawnController& speed) {
  auto& gauge = Child(scene, canvas, "SpeedGauge");
  speed.fillObj = &Child(scene, gauge, "Normal");
  speed.fillImg = &Picture(scene, *speed.fillObj, "Fill", "speed_fill");
  speed.autoObj = &Child(scene, gauge, "Auto");
  speed.autoFillImg = &Picture(scene, *speed.autoObj, "Fill", "speed_fill_auto");
  speed.autoTimerObj = &Child(scene, gauge, "AutoTimer");
  speed.autoTimerText = &Label(scene, *speed.autoTimerObj, "Text");
  speed.adsButt = &Child(scene, gauge, "AutoOffer");
  speed.adsButt->AddComponent<engine::Button>().onClick.Subscribe([&speed] { speed.EnableAuto(); });
  speed.tutorFinger = &Child(scene, gauge, "Finger");
}

}  // namespace SpeedGaugeBuilder
