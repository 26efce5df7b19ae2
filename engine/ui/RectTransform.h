#pragma once
// engine/ui/RectTransform: where an interface element sits inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0, 0 bottom-left to 1, 1 top-right). With
// both anchors at one point the element has `sizeDelta` as its size; with anchors apart it
// stretches over their span plus `sizeDelta`. The pivot (fractions of the element's own
// rectangle) is the point placed `anchoredPosition` away from the anchors' reference point, and
// the point the element scales about. Units are canvas units (see Canvas).
//
// The layout pass (every drawn frame) writes the element's place into its Transform's
// localPosition, so Transform::position() of an interface object is its pivot in canvas units
// and flights between interface objects can be written with positions. It moves the object by
// the change of its layout place only: an offset that game code adds to localPosition (a button
// sinking when pressed, an icon in flight) stays on top of the layout. localScale scales the
// element and its children about its pivot. An element with a `fitMargin` of zero or more
// shrinks (never grows) about its pivot until it fits its parent with that margin left and right
// (x) and above and below (y), so a popup designed for a tall screen still fits a short one.
//
// An interface object without a RectTransform is a group: its children are laid out in its
// parent's rectangle (moved by its own localPosition), and its own Image and Text are not drawn.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

#include <cstdint>

namespace engine {

class RectTransform : public Behaviour<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{};
  Vec2 fitMargin{-1, -1};  // canvas units; negative: no fitting

  // Stretches over the whole parent (anchors 0 and 1, no size of its own).
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {};
  }

  // The last layout's results: the rectangle in canvas units and in screen pixels. Empty until
  // the element has been laid out once.
  const Rect& rect() const { return rect_; }
  const Rect& screenRect() const { return screenRect_; }
  bool laidOut() const { return laidOut_; }

  // The layout pass; see engine/ui/UiLayout.
  struct LayoutAccess;

 private:
  friend struct LayoutAccess;
  Rect rect_;
  Rect screenRect_;
  Vec2 appliedLocal_{};  // the layout's part of localPosition
  bool laidOut_ = false;
};

}  // namespace engine
