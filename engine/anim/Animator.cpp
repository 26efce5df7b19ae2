#include "engine/anim/Animator.h"

#include "engine/time/Time.h"

namespace engine {

void Animator::Awake() { stateStart_ = Now(); }

double Animator::Now() const { return realTime ? Time::unscaledTime() : Time::time(); }

float Animator::ClipLength(std::string_view state) const {
  for (const auto& [name, length] : clipLengths) {
    if (name == state) return length;
  }
  return defaultClipLength;
}

void Animator::SetTrigger(std::string_view name) {
  state_.assign(name);
  stateStart_ = Now();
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
  for (int i = triggerCount_ - kept; i < triggerCount_; ++i) {
    out.push_back(history_[static_cast<std::size_t>(i) % kTriggerHistory]);
  }
  return out;
}

}  // namespace engine
