#pragma once
// engine/anim/AnimationClip: what a state of an Animator does to its object over time: tweens
// of the local scale, the local position (an offset from where the state found the object) and
// the alpha of the object's images and texts. Enough for the interface's open, close and
// pop effects.
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

struct Tween {
  enum class Property { Scale, Position, Alpha };
  enum class Ease { Linear, SmoothStep, BackOut };

  Property property = Property::Scale;
  Vec3 from{1, 1, 1};
  Vec3 to{1, 1, 1};
  float fromAlpha = 1;
  float toAlpha = 1;
  Ease ease = Ease::SmoothStep;

  // The tween's progress at `t` (0..1) after easing.
  float Eased(float t) const;
};

struct AnimationClip {
  std::string state;  // the Animator state (trigger name) this clip plays in
  float length = 0.25f;
  bool loop = false;
  std::vector<Tween> tweens;

  // The usual popup pair: "show" grows from 0.8 and fades in; "hide" shrinks and fades out.
  static std::vector<AnimationClip> PopupShowAndHide(float seconds = 0.25f);
};

}  // namespace engine
