#pragma once
// engine/ui/Image: a UI rectangle showing a sprite, optionally filled only in part (bars).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

class Image : public Behaviour<Image> {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool raycastTarget = true;

  float fillAmount() const { return fill_; }
  void SetFillAmount(float fill) { fill_ = std::clamp(fill, 0.0f, 1.0f); }

 private:
  float fill_ = 1.0f;
};

}  // namespace engine
