/*
 * Drives the global time scale from one speed value that taps raise and Update eases back. Auto
 * mode pulls that value to the maximum while a countdown, kept in the store, runs down. Update
 * writes the scale every frame unless the game is stopped, so a freeze has to go through
 * StopSpeed; a scale of 0 set elsewhere would be overwritten. Movement of the speed and the
 * countdown both use real time, as game time is itself being scaled.
 */
#include "game/balls/BallsSpeedSpawnController.h"

#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/economy/CrossSceneData.h"
#include "game/economy/StringFormats.h"
#include "game/machine/LevelController.h"
#include "game/services/ABTestingController.h"
#include "game/services/AdsController.h"
#include "game/services/TreckEventsController.h"
#include "game/ui/TutorController.h"

#include <algorithm>

namespace {
constexpr const char* kAutoKey = "autospeedDuration";
constexpr const char* kFirstAutoKey = "firstAutoSpeed";
// The countdown ticks in half seconds of real time; a frame longer than a second (the game was
// suspended) does not spend auto time.
constexpr float kCountdownStep = 0.5f;

// The step is clamped at the target, so the value settles there and does not swing around it.
float MoveTowards(float current, float target, float maxDelta) {
  if (current < target) return std::min(current + maxDelta, target);
  return std::max(current - maxDelta, target);
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

bool OnFirstLevelOfFirstIsland() {
  const CrossSceneData& session = CrossSceneData::Current();
  return session.world == 1 && session.lvl == 1;
}

bool TutorialsEnabled() {
  // With no test controller present, tutorials count as enabled.
  return !ABTestingController::instance || ABTestingController::instance->is_tutorial_to_show == 1;
}
}  // namespace

void BallsSpeedSpawnController::Awake() { instance = this; }

void BallsSpeedSpawnController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BallsSpeedSpawnController::Start() { StartCoroutine(StartSequence()); }

engine::Routine BallsSpeedSpawnController::StartSequence() {
  SetActive(tutorFinger, false);
  SetActive(autoObj, false);
  SetActive(adsButt, false);
  co_await engine::NextFrame();
  // Seconds left over from an earlier run of auto mode carry on here.
  if (engine::Store().GetFloat(kAutoKey, 0) > 0) {
    autoMode = true;
    ShowAutoLook(true);
    StartCoroutine(AutoCountdown());
  }
  engine::Time::SetTimeScale(1);
  started = true;
}

void BallsSpeedSpawnController::Update() {
  const float realDelta = engine::Time::unscaledDeltaTime();
  // The speed holds still while the game is frozen. With the default values it eases from 3 to 1
  // in 4 real seconds, and auto mode climbs back three times as fast, in about 1.3.
  if (engine::Time::deltaTime() > 0) {
    currSpeed = autoMode ? MoveTowards(currSpeed, maxSpeed, normalizeSpeed * realDelta * 3)
                         : MoveTowards(currSpeed, 1, normalizeSpeed * realDelta);
  }
  // Maps the range from 1 to the maximum onto 0 to 1: speed 2 of 3 fills half. The test avoids
  // dividing by zero when the maximum is 1.
  const float gauge = maxSpeed > 1 ? (currSpeed - 1) / (maxSpeed - 1) : 0;
  if (fillImg) fillImg->SetFillAmount(gauge);
  if (autoFillImg) autoFillImg->SetFillAmount(gauge);
  CheckAutoTutorial();
  // Comes after the tutorial check, so a stop made there in this same frame is not undone.
  if (!stoped) engine::Time::SetTimeScale(currSpeed);
}

void BallsSpeedSpawnController::CheckAutoTutorial() {
  if (!OnFirstLevelOfFirstIsland() || !adsButt || !adsButt->activeInHierarchy()) return;
  if (engine::Store().GetInt(kFirstAutoKey, 0) != 0 || TutorController::onTutor || !TutorialsEnabled()) return;
  SetActive(tutorFinger, true);
  TutorController::Begin("auto speed");
  StopSpeed();
  if (TreckEventsController::instance) TreckEventsController::instance->TreckTutor("auto_speed", true);
}

void BallsSpeedSpawnController::ClickIncrease() {
  if (autoMode || TutorController::onTutor) return;
  currSpeed = std::min(currSpeed + incrPerClick, maxSpeed);
  // Easing between taps keeps nibbling at the speed, so the offer already appears within 0.05 of
  // the maximum.
  if (currSpeed >= maxSpeed - 0.05f && !TutorController::onTutor) SetActive(adsButt, true);
}

void BallsSpeedSpawnController::EnableAuto() {
  const bool firstLevel = LevelController::instance && LevelController::instance->lvl == 1;
  // The tutorial's auto mode is granted outright for 60 seconds, and the stored flag keeps the
  // tutorial from starting again.
  if (firstLevel && TutorController::onTutor && engine::Store().GetInt(kFirstAutoKey, 0) == 0) {
    SetActive(tutorFinger, false);
    TutorController::onTutor = false;
    engine::Store().SetInt(kFirstAutoKey, 1);
    stoped = false;
    ShowAutoLook(true);
    autoMode = true;
    // Stored before the countdown starts, because AutoCountdown reads its length from the store.
    engine::Store().SetFloat(kAutoKey, 60);
    StartCoroutine(AutoCountdown());
    if (TreckEventsController::instance) TreckEventsController::instance->TreckTutor("auto_speed_up", false);
    return;
  }
  // Runs at once when there is no ads controller; otherwise it is handed over as the reward
  // callback, and nothing changes here until it is called.
  auto grant = [this] {
    autoMode = true;
    ShowAutoLook(true);
    engine::Store().SetFloat(kAutoKey, autoTimerDuration);
    StartCoroutine(AutoCountdown());
  };
  if (AdsController::instance) {
    AdsController::instance->ShowRewsrded(grant, "auto_speed", this);
  } else {
    grant();
  }
}

void BallsSpeedSpawnController::ShowAutoLook(bool on) {
  SetActive(fillObj, !on);
  SetActive(autoObj, on);
  SetActive(autoTimerObj, on);
  if (on) SetActive(adsButt, false);
}

// Spends half a second per tick and stores the rest each time, so an interrupted run resumes where
// it stood. Ticks during a tutorial, a freeze or an overlong frame cost nothing. The last tick
// stores a value no longer above zero, which keeps StartSequence from reviving the mode.
engine::Routine BallsSpeedSpawnController::AutoCountdown() {
  float t = engine::Store().GetFloat(kAutoKey, autoTimerDuration);
  while (t > 0) {
    const bool running = engine::Time::unscaledDeltaTime() < 1.0f && engine::Time::timeScale() > 0;
    if (running && !TutorController::onTutor) t -= kCountdownStep;
    engine::Store().SetFloat(kAutoKey, t);
    if (autoTimerText) autoTimerText->text = StringFormats::SecondsToTimeFormat(t, false);
    co_await engine::WaitForSecondsRealtime(kCountdownStep);
  }
  SetActive(fillObj, true);
  SetActive(autoObj, false);
  SetActive(autoTimerObj, false);
  // From here Update eases the speed back to 1.
  autoMode = false;
}

void BallsSpeedSpawnController::StopSpeed() {
  stoped = true;
  engine::Time::SetTimeScale(0);
}

// Only lifts the block; the next Update writes the running speed to the time scale.
void BallsSpeedSpawnController::ResumeSpeed() { stoped = false; }

void BallsSpeedSpawnController::OnApplicationFocus(bool focused) {
  if (!started) return;
  if (!focused) {
    // A tutorial's freeze outlasts a loss of focus: on return the stop is lifted only when no
    // tutorial is on.
    StopSpeed();
  } else if (!TutorController::onTutor) {
    stoped = false;
  }
}
