#pragma once
// engine/ui/Image: a UI rectangle showing a sprite, optionally filled only in part (bars).
//
// The fill grows from `fillOrigin` along `fillMethod`: from the left edge for a horizontal bar
// (the default), from the bottom for a vertical one. The sprite's look is generated from its
// name (engine/ui/SpriteLooks) and multiplied by `color`; with no sprite the image is a plain
// rectangle of `color`. A raycast target catches pointer presses (and keeps them from the scene).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine {

class Image : public Behaviour<Image> {
 public:
  enum class FillMethod { Horizontal, Vertical };

  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool raycastTarget = true;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillFromEnd = false;  // from the right (horizontal) or the top (vertical)
  // The part of its picture the image shows, in picture units; a repeating picture (a sprite of
  // shape "stripes": one stripe per unit) shows width x height repeats and scrolls as x moves.
  Rect uvRect{0, 0, 1, 1};

  float fillAmount() const { return fill_; }
  void SetFillAmount(float fill) { fill_ = std::clamp(fill, 0.0f, 1.0f); }

 private:
  float fill_ = 1.0f;
};

}  // namespace engine
