#pragma once
// engine/anim/AnimationClip: what a state of an Animator does over time: tweens of the local
// scale, the local position, the local rotation and the alpha of images and texts, each on the
// animator's own object or on a named object under it (so one clip moves a whole figure: arms,
// legs and the hand that holds something), and named events at given moments of the clip.
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

struct Tween {
  enum class Property { Scale, Position, Alpha, Rotation };
  enum class Ease { Linear, SmoothStep, BackOut };

  Property property = Property::Scale;
  Vec3 from{1, 1, 1};
  Vec3 to{1, 1, 1};
  float fromAlpha = 1;
  float toAlpha = 1;
  Ease ease = Ease::SmoothStep;
  // Empty: the animator's object, whose position tweens are offsets from where the state found
  // it. Otherwise the path of names below it ("Body/ArmR"), whose positions are its own local
  // positions. Rotations are local Euler angles in degrees, from `from` to `to`.
  std::string target;

  // The tween's progress at `t` (0..1) after easing.
  float Eased(float t) const;
};

// A moment of a clip that the animator announces as it passes (a throw leaving the hand).
struct ClipEvent {
  float time = 0;  // normalised: 0 the clip's start, 1 its end
  std::string name;
};

struct AnimationClip {
  std::string state;  // the Animator state (trigger name) this clip plays in
  float length = 0.25f;
  bool loop = false;
  std::vector<Tween> tweens;
  std::vector<ClipEvent> events;

  // The usual popup pair: "show" grows from 0.8 and fades in; "hide" shrinks and fades out.
  static std::vector<AnimationClip> PopupShowAndHide(float seconds = 0.25f);
};

}  // namespace engine
