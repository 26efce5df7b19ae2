/*
 * Plays the clip of the current state by writing poses straight into transforms, images and texts.
 * Nothing counts frames: each late update derives the normalised time from the clock and the
 * state's start, fires the events passed since the last update, then applies every tween at that
 * time. Triggers, bools and Play all go through EnterState, which restarts that bookkeeping, and a
 * finished one-shot clip is left alone until the next entry or enable.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::Awake() { stateStart_ = Now(); }

void Animator::OnEnable() {
  state_ = entryState;
  clipKnown_ = false;
  stateStart_ = Now();
  positionAtStateStart_ = transform().localPosition;
  settled_ = false;
  eventsDoneUntil_ = 0;
}

void Animator::OnCloned(const CloneMap&) {  // a copy finds its own objects
  // Both caches hold raw pointers into the original's clips and hierarchy; a copy that kept them
  // would animate the original's objects.
  driven_.clear();
  faders_.clear();
}

// stateStart_ is a reading of this clock, so changing realTime within a state would subtract times
// of two different clocks.
double Animator::Now() const { return realTime ? Time::unscaledTime() : Time::time(); }

// A clip's own length wins over an entry in clipLengths, and the default serves states found in
// neither.
float Animator::ClipLength(std::string_view state) const {
  if (const AnimationClip* clip = ClipOf(state)) return clip->length;
  for (const auto& [name, length] : clipLengths) {
    if (name == state) return length;
  }
  return defaultClipLength;
}

const AnimationClip* Animator::CurrentClip() {
  // Adding clips can move the array and leave currentClip_ dangling, hence the check of address
  // and size. A state without a clip is remembered as null, so it is not searched for every frame.
  if (!clipKnown_ || clipsAt_ != clips.data() || clipsCount_ != clips.size()) {
    currentClip_ = ClipOf(state_);
    clipsAt_ = clips.data();
    clipsCount_ = clips.size();
    clipKnown_ = true;
  }
  return currentClip_;
}

const AnimationClip* Animator::ClipOf(std::string_view state) const {
  for (const AnimationClip& clip : clips) {
    if (clip.state == state) return &clip;
  }
  return nullptr;
}

void Animator::EnterState(std::string_view name, float normalizedTime) {
  state_.assign(name);
  clipKnown_ = false;
  // Backdating the start makes time appear to have passed: entering a 0.25 s clip at 0.5 puts the
  // start 0.125 s ago. state_ must be set first, as the length is looked up by it.
  stateStart_ = Now() - static_cast<double>(normalizedTime) * ClipLength(state_);
  positionAtStateStart_ = transform().localPosition;
  settled_ = false;
  eventsDoneUntil_ = normalizedTime;
}

void Animator::Play(std::string_view state, float normalizedTime) { EnterState(state, normalizedTime); }

void Animator::SetTrigger(std::string_view name) {
  EnterState(name, 0);
  // The count never wraps, only the slot does: the 17th trigger overwrites slot 0.
  history_[static_cast<std::size_t>(triggerCount_) % kTriggerHistory].assign(name);
  ++triggerCount_;
}

float* Animator::FindParameter(std::string_view name) {
  for (auto& [key, value] : parameters_) {
    if (key == name) return &value;
  }
  return nullptr;
}

const float* Animator::FindParameter(std::string_view name) const {
  return const_cast<Animator*>(this)->FindParameter(name);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (float* slot = FindParameter(name)) {
    *slot = value;
  } else {
    parameters_.emplace_back(std::string(name), value);
  }
}

void Animator::SetBool(std::string_view name, bool value) {
  // Must be read before SetFloat stores the new value, or no change would ever be seen.
  const bool changed = GetBool(name) != value;  // a bool never set reads false
  SetFloat(name, value ? 1.0f : 0.0f);
  if (!changed) return;
  for (const BoolStates& states : boolStates) {
    if (states.parameter != name) continue;
    const std::string& next = value ? states.whenTrue : states.whenFalse;
    if (!next.empty()) EnterState(next, 0);
  }
}

float Animator::GetFloat(std::string_view name) const {
  const float* slot = FindParameter(name);
  return slot ? *slot : 0.0f;
}

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::LateUpdate() {
  if (settled_) return;
  const AnimationClip* clip = CurrentClip();
  if (!clip) return;
  // As GetCurrentStateNormalizedTime, without looking the clip up again.
  float t = clip->length <= 0 ? 1.0f : static_cast<float>((Now() - stateStart_) / clip->length);
  // Most clips have no events: not even a call for them.
  if (!clip->events.empty() && FireEvents(*clip, t) && CurrentClip() != clip) return;  // a listener moved the animator on
  if (clip->loop) {
    t -= std::floor(t);
  } else if (t >= 1.0f) {
    // The end pose is still applied below this once; later updates return early.
    t = 1.0f;
    settled_ = true;
  }
  Apply(*clip, t);
}

// Events between the last frame's time and this one's, in clip order; a loop fires every round
// it completed, a one-shot clip never beyond its end.
bool Animator::FireEvents(const AnimationClip& clip, float rawTime) {
  if (clip.events.empty()) return false;
  bool fired = false;
  const float until = clip.loop ? rawTime : std::min(rawTime, 1.0f);
  while (eventsDoneUntil_ < until) {
    // Works one round at a time: from 1.9 to 2.2 in a loop, the first pass covers up to 2 and the
    // second 2 to 2.2.
    const float round = std::floor(eventsDoneUntil_);
    const float roundEnd = std::min(until, round + 1);
    for (const ClipEvent& event : clip.events) {
      const float at = round + event.time;
      // The start of the span is excluded because the last update covered it, except at the start
      // of a round, where an event at time 0 would otherwise never fire.
      const bool passed = (at > eventsDoneUntil_ || (at == eventsDoneUntil_ && at == round)) && at <= roundEnd;
      if (passed) {
        onEvent.Invoke(event.name);
        fired = true;
      }
    }
    eventsDoneUntil_ = roundEnd;
    if (!clip.loop) break;
  }
  return fired;
}

Animator::Driven& Animator::DrivenBy(const Tween& tween) {
  // Keyed by the tween's address. The returned reference holds only until driven_ grows again.
  for (Driven& d : driven_) {
    if (d.tween == &tween) return d;
  }
  Driven& d = driven_.emplace_back();
  d.tween = &tween;
  d.target = FindTarget(tween);
  return d;
}

Transform* Animator::FindTarget(const Tween& tween) {
  Transform* found = &transform();
  std::string_view path = tween.target;
  while (found && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Transform* next = nullptr;
    for (Transform* child : found->children()) {
      // The search does not stop at a match, so the last of several children with the same name is
      // taken; no match ends the walk with null.
      if (child->gameObject().name() == name) next = child;
    }
    found = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return found;
}

void Animator::Apply(const AnimationClip& clip, float t) {
  for (const Tween& tween : clip.tweens) {
    const float e = tween.Eased(t);
    Driven& driven = DrivenBy(tween);
    Transform* target = driven.target;
    if (!target) continue;
    // Offsets are added to the position saved on entry, not the current one, so they do not pile
    // up from frame to frame.
    const bool own = target == &transform();
    switch (tween.property) {
      case Tween::Property::Scale: target->localScale = Vec3::Lerp(tween.from, tween.to, e); break;
      case Tween::Property::Position:
        target->localPosition = (own ? positionAtStateStart_ : Vec3{}) + Vec3::Lerp(tween.from, tween.to, e);
        break;
      case Tween::Property::Rotation: {
        const Vec3 angles = Vec3::Lerp(tween.from, tween.to, e);
        target->localRotation = driven.rotation.Of(angles);
        break;
      }
      // With fromAlpha 2, toAlpha 0 and linear easing, the clamp keeps alpha at 1 until t = 0.5.
      case Tween::Property::Alpha: {
        // Tweens may start above 1 to hold full opacity for part of the clip.
        const float alpha = std::clamp(tween.fromAlpha + (tween.toAlpha - tween.fromAlpha) * e, 0.0f, 1.0f);
        const Faders& faders = FadersOf(*target);
        for (Image* image : faders.images) image->color.a = alpha;
        for (Text* text : faders.texts) text->color.a = alpha;
        break;
      }
    }
  }
}

Animator::Faders& Animator::FadersOf(Transform& target) {
  // An unchanged version means the gathered pointers still match the subtree, so the walk through
  // it is skipped.
  const std::uint64_t version = target.subtreeVersion();
  Faders* entry = nullptr;
  for (Faders& f : faders_) {
    if (f.target == &target) entry = &f;
  }
  if (!entry) {
    entry = &faders_.emplace_back();
    entry->target = &target;
  } else if (entry->version == version) {
    return *entry;
  }
  entry->version = version;
  entry->images.clear();
  entry->texts.clear();
  // Hidden children too: a page shown later (a tab of the popup) must not keep the alpha of
  // the frame it was last seen in.
  target.gameObject().GetComponentsInChildren(entry->images, /*includeInactive=*/true);
  target.gameObject().GetComponentsInChildren(entry->texts, /*includeInactive=*/true);
  return *entry;
}

float Animator::GetCurrentStateNormalizedTime() const {
  const float length = ClipLength(state_);
  // A clip of no length has already played.
  if (length <= 0) return 1.0f;
  return static_cast<float>((Now() - stateStart_) / length);
}

std::vector<std::string> Animator::RecentTriggers() const {
  std::vector<std::string> out;
  const int kept = triggerCount_ < static_cast<int>(kTriggerHistory) ? triggerCount_
                                                                      : static_cast<int>(kTriggerHistory);
  // After 20 triggers, i runs from 4 to 19, reading slots 4 to 15 and then 0 to 3, which is oldest
  // first.
  for (int i = triggerCount_ - kept; i < triggerCount_; ++i) {
    out.push_back(history_[static_cast<std::size_t>(i) % kTriggerHistory]);
  }
  return out;
}

}  // namespace engine
