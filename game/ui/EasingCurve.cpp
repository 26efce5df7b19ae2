#include "game/ui/EasingCurve.h"

namespace {
// Enough straight pieces that the eye cannot tell them from the smooth easing.
constexpr int kSampledKeys = 12;

template <class F>
EasingCurve Sampled(F&& f) {
  EasingCurve curve;
  curve.keys.reserve(kSampledKeys + 1);
  for (int i = 0; i <= kSampledKeys; ++i) {
    const float t = static_cast<float>(i) / kSampledKeys;
    curve.keys.push_back({t, f(t)});
  }
  return curve;
}
}  // namespace

float EasingCurve::Evaluate(float t) const {
  if (keys.empty()) return t;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t > b.time) continue;
    const float span = b.time - a.time;
    return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
  }
  return keys.back().value;
}

EasingCurve EasingCurve::Linear() { return EasingCurve{{{0, 0}, {1, 1}}}; }

EasingCurve EasingCurve::EaseInOut() {
  return Sampled([](float t) { return t * t * (3.0f - 2.0f * t); });
}

EasingCurve EasingCurve::Overshoot() {
  // The "back" easing: about 10 % past the goal at two thirds of the way.
  constexpr float kBack = 1.70158f;
  return Sampled([](float t) {
    const float u = t - 1.0f;
    return 1.0f + u * u * ((kBack + 1.0f) * u + kBack);
  });
}
