#pragma once
// GoldBallPointer: the interface element that stands over the gold ball of the gold-ball
// tutorial (the ball is in the scene, the finger and its caption in the interface). Each frame
// it anchors itself at the ball's place in the main camera's view; the game is frozen while it
// is shown, so the ball holds still under it. Its caption never leaves the screen.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <optional>

class GoldBallPointer : public engine::Behaviour<GoldBallPointer> {
 public:
  static inline GoldBallPointer* instance = nullptr;

  const engine::Transform* target = nullptr;
  engine::GameObject* finger = nullptr;  // the tutorial's finger and caption, shown by the ball

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { map.Remap(finger); }

 private:
  static constexpr float kCaptionMargin = 16;  // canvas units left between the caption and a side
  engine::RectTransform* Caption() const;
  void KeepCaptionOnScreen();
  std::optional<engine::Vec2> captionOffset_;  // the caption's own offset, as content/ lays it out
};
