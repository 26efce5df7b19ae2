#pragma once
// engine/anim/Animator: a small animation controller: named states with clip lengths, triggers,
// bool and float parameters, and the current state's normalised time.
//
// A trigger enters the state of the same name at once; the state's normalised time rises from 0
// and reaches 1 when its clip has played once (it goes on rising past 1, as a clip that holds its
// last pose does). Clips run on real time by default, so popups close while the game is frozen.
// Before any trigger the animator sits in its entry state, "Idle", which started when the
// animator woke. A state with a clip (see AnimationClip) tweens the object's scale, position and
// the alpha of its images and texts after every frame's updates; the clip's length is the
// state's length.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/EulerRotation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Image;
class Text;

class Animator : public Behaviour<Animator> {
 public:
  static constexpr std::size_t kTriggerHistory = 16;

  // Seconds a state's clip lasts, by state name; other states last defaultClipLength.
  std::vector<std::pair<std::string, float>> clipLengths;
  float defaultClipLength = 0.25f;
  bool realTime = true;  // false: clips follow game time and stop while the game is frozen
  // A state finds its clip by name when it is entered (and again after clips were added).
  std::vector<AnimationClip> clips;
  // The state every enable starts in (a popup opened again plays its entry, not its last exit).
  std::string entryState = "Idle";
  // States a bool drives: when `parameter` changes to true the animator enters `whenTrue`, when
  // it changes to false `whenFalse` (an empty name enters nothing). Setting it to the value it
  // has already changes nothing, so a bool set every physics step does not restart its clip.
  struct BoolStates {
    std::string parameter;
    std::string whenTrue;
    std::string whenFalse;
  };
  std::vector<BoolStates> boolStates;

  // A clip's event, by name, once each time its moment is passed (every round of a loop).
  Event<const std::string&> onEvent;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  float GetCurrentStateNormalizedTime() const;
  // Enters `state` as if it had been entered `normalizedTime` clip lengths ago; the events of
  // the skipped part do not fire (1 jumps to the end pose of a clip at once).
  void Play(std::string_view state, float normalizedTime = 0);
  const std::string& currentState() const { return state_; }
  bool IsInState(std::string_view name) const { return state_ == name; }

  // The triggers fired so far, oldest first, at most the last kTriggerHistory of them.
  std::vector<std::string> RecentTriggers() const;
  int triggerCount() const { return triggerCount_; }

 private:
  double Now() const;
  const AnimationClip* ClipOf(std::string_view state) const;
  // The current state's clip, looked up once per state (and again if clips were added since).
  const AnimationClip* CurrentClip();
  void Apply(const AnimationClip& clip, float t);
  // True when a listener was called: it may have moved the animator on.
  bool FireEvents(const AnimationClip& clip, float rawTime);
  // What a tween drives, found once (a missing target is remembered too, and skipped).
  struct Driven {
    const Tween* tween = nullptr;
    Transform* target = nullptr;
    EulerRotation rotation;
  };
  Driven& DrivenBy(const Tween& tween);
  Transform* FindTarget(const Tween& tween);
  void EnterState(std::string_view name, float normalizedTime);
  float ClipLength(std::string_view state) const;
  float* FindParameter(std::string_view name);
  const float* FindParameter(std::string_view name) const;

  std::string state_ = "Idle";
  double stateStart_ = 0;
  std::vector<std::pair<std::string, float>> parameters_;  // bools are stored as 0 or 1
  std::array<std::string, kTriggerHistory> history_;        // ring; reuses its strings
  int triggerCount_ = 0;
  Vec3 positionAtStateStart_{};
  bool settled_ = false;  // a finished clip has been applied at its end and needs nothing more
  const AnimationClip* currentClip_ = nullptr;
  const AnimationClip* clipsAt_ = nullptr;  // clips.data() and size when currentClip_ was found
  std::size_t clipsCount_ = 0;
  bool clipKnown_ = false;
  // The images and texts under an alpha tween's target, gathered once and again only after the
  // hierarchy changed.
  struct Faders {
    Transform* target = nullptr;
    std::uint64_t version = 0;
    std::vector<Image*> images;
    std::vector<Text*> texts;
  };
  Faders& FadersOf(Transform& target);
  std::vector<Faders> faders_;
  float eventsDoneUntil_ = 0;       // normalised time up to which the state's events have fired
  std::vector<Driven> driven_;
};

}  // namespace engine
