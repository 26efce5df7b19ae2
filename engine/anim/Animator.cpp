#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animator::Awake() { stateStart_ = Now(); }

void Animator::OnEnable() {
  state_ = entryState;
  stateStart_ = Now();
  positionAtStateStart_ = transform().localPosition;
  settled_ = false;
}

double Animator::Now() const { return realTime ? Time::unscaledTime() : Time::time(); }

float Animator::ClipLength(std::string_view state) const {
  if (const AnimationClip* clip = ClipOf(state)) return clip->length;
  for (const auto& [name, length] : clipLengths) {
    if (name == state) return length;
  }
  return defaultClipLength;
}

const AnimationClip* Animator::ClipOf(std::string_view state) const {
  for (const AnimationClip& clip : clips) {
    if (clip.state == state) return &clip;
  }
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  state_.assign(name);
  stateStart_ = Now();
  positionAtStateStart_ = transform().localPosition;
  settled_ = false;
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

void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }

float Animator::GetFloat(std::string_view name) const {
  const float* slot = FindParameter(name);
  return slot ? *slot : 0.0f;
}

bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }

void Animator::LateUpdate() {
  const AnimationClip* clip = ClipOf(state_);
  if (!clip || settled_) return;
  float t = GetCurrentStateNormalizedTime();
  if (clip->loop) {
    t -= std::floor(t);
  } else if (t >= 1.0f) {
    t = 1.0f;
    settled_ = true;
  }
  Apply(*clip, t);
}

void Animator::Apply(const AnimationClip& clip, float t) {
  for (const Tween& tween : clip.tweens) {
    const float e = tween.Eased(t);
    switch (tween.property) {
      case Tween::Property::Scale: transform().localScale = Vec3::Lerp(tween.from, tween.to, e); break;
      case Tween::Property::Position:
        transform().localPosition = positionAtStateStart_ + Vec3::Lerp(tween.from, tween.to, e);
        break;
      case Tween::Property::Alpha: {
        // Tweens may start above 1 to hold full opacity for part of the clip.
        const float alpha = std::clamp(tween.fromAlpha + (tween.toAlpha - tween.fromAlpha) * e, 0.0f, 1.0f);
        faders_.clear();
        // Hidden children too: a page shown later (a tab of the popup) must not keep the
        // alpha of the frame it was last seen in.
        gameObject().GetComponentsInChildren(faders_, /*includeInactive=*/true);
        for (Component* c : faders_) {
          if (auto* image = dynamic_cast<Image*>(c)) image->color.a = alpha;
          if (auto* text = dynamic_cast<Text*>(c)) text->color.a = alpha;
        }
        break;
      }
    }
  }
}

float Animator::GetCurrentStateNormalizedTime() const {
  const float length = ClipLength(state_);
  // A clip of no length has already played.
  if (length <= 0) return 1.0f;
  return static_cast<float>((Now() - stateStart_) / length);
}

void Animator::PlayAtNormalizedTime(float normalizedTime) {
  stateStart_ = Now() - static_cast<double>(normalizedTime) * ClipLength(state_);
  settled_ = false;
}

std::vector<std::string> Animator::RecentTriggers() const {
  std::vector<std::string> out;
  const int kept = triggerCount_ < static_cast<int>(kTriggerHistory) ? triggerCount_
                                                                      : static_cast<int>(kTriggerHistory);
  for (int i = triggerCount_ - kept; i < triggerCount_; ++i) {
    out.push_back(history_[static_cast<std::size_t>(i) % kTriggerHistory]);
  }
  return out;
}

}  // namespace engine
