#pragma once
// BallsSpeedSpawnController: the game speed. Taps raise the global time scale towards a maximum
// and it eases back to 1 by itself; the auto mode holds it at the maximum for a stored number of
// seconds. It also owns the freeze of the game (time scale 0) used by tutorials and popups.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BallsSpeedSpawnController : public engine::Behaviour<BallsSpeedSpawnController> {
 public:
  static inline BallsSpeedSpawnController* instance = nullptr;

  float currSpeed = 1;
  float maxSpeed = 3;
  float incrPerClick = 0.25f;
  float normalizeSpeed = 0.5f;
  bool autoMode = false;  // "auto" in the design; a C++ keyword
  bool stoped = false;
  bool started = false;
  float autoTimerDuration = 120;
  engine::Image* fillImg = nullptr;
  engine::Image* autoFillImg = nullptr;
  engine::GameObject* fillObj = nullptr;
  engine::GameObject* autoObj = nullptr;
  engine::GameObject* autoTimerObj = nullptr;
  engine::Text* autoTimerText = nullptr;
  engine::GameObject* adsButt = nullptr;
  engine::GameObject* tutorFinger = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

  void ClickIncrease();
  void EnableAuto();
  void StopSpeed();
  void ResumeSpeed();

 private:
  engine::Routine StartSequence();
  engine::Routine AutoCountdown();
  void ShowAutoLook(bool on);
  void CheckAutoTutorial();
};
