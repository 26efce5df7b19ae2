/*
 * Turns a tween's linear progress into eased progress and builds the two clips a popup opens and
 * closes with; the animator calls Eased for each tween it applies and interpolates with the
 * result.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

float Tween::Eased(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::SmoothStep: return t * t * (3 - 2 * t);
    case Ease::BackOut: {
      // Overshoots a little before settling, for things that pop into place.
      constexpr float s = 1.70158f;
      // u runs from -1 to 0, so the curve begins at exactly 0 and ends at 1; at t = 0.5 it already
      // gives about 1.088.
      const float u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
  }
  return t;
}

std::vector<AnimationClip> AnimationClip::PopupShowAndHide(float seconds) {
  AnimationClip show{"show", seconds, false, {}, {}};
  show.tweens.push_back({Tween::Property::Scale, {0.8f, 0.8f, 1}, {1, 1, 1}, 1, 1, Tween::Ease::BackOut, {}});
  show.tweens.push_back({Tween::Property::Alpha, {}, {}, 0, 1, Tween::Ease::Linear, {}});
  AnimationClip hide{"hide", seconds, false, {}, {}};
  hide.tweens.push_back({Tween::Property::Scale, {1, 1, 1}, {0.8f, 0.8f, 1}, 1, 1, Tween::Ease::SmoothStep, {}});
  hide.tweens.push_back({Tween::Property::Alpha, {}, {}, 1, 0, Tween::Ease::Linear, {}});
  return {show, hide};
}

}  // namespace engine
