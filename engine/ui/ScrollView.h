#pragma once
// engine/ui/ScrollView: a viewport showing part of a larger content element, moved by dragging.
//
// The content is a child of the viewport; the scroll view moves it by its anchoredPosition,
// never past its own extent: content larger than the viewport keeps the viewport covered,
// content smaller sits at the viewport's top-left corner. normalizedPosition is 0 at the left and
// the bottom, 1 at the right and the top. Released while moving, the content coasts and slows on
// real time, so a paused game still scrolls its menus. Elements under the viewport are clipped
// to it when drawn and when hit (see UiBatcher and UiHitTest). Sizes are read from the last
// layout of the viewport, in canvas units; scaled viewports are not accounted for.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

class ScrollView : public Behaviour<ScrollView>, public PointerHandler {
 public:
  RectTransform* viewport = nullptr;  // this object's rectangle when left empty
  RectTransform* content = nullptr;   // a child of the viewport
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  // The part of the coasting speed left after one second.
  float decelerationRate = 0.135f;
  Event<Vec2> onValueChanged;  // the normalized position, after every move

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override {
    map.Remap(viewport);
    map.Remap(content);
  }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // Moves the content by `delta` canvas units, as far as its extent allows.
  void ScrollBy(Vec2 delta);
  // Where the content's low corner sits from the viewport's, in canvas units; ScrollTo moves
  // it there as far as the content's extent allows.
  Vec2 contentPosition() const;
  void ScrollTo(Vec2 position);
  // The content position that puts the middle of `element` (under the content) in the middle
  // of the viewport, from the last layout; the current position when either was not laid out.
  Vec2 CenteredOn(const RectTransform& element) const;
  Vec2 velocity() const { return velocity_; }  // canvas units per second
  void StopMovement() { velocity_ = {}; }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag() override;
  void OnDrag(Vec2 delta) override;
  void OnEndDrag() override;
  bool isDragging() const { return dragging_; }

  // A viewport's object and the screen rectangle it clips its descendants to.
  struct Viewport {
    const GameObject* object;
    Rect screenRect;
  };
  // The viewports of the live scroll views under `root`, from their last layout.
  static void Viewports(const GameObject& root, std::vector<Viewport>& out);
  // Whether `object` lies under any of `viewports`; if so `clip` is where it may show.
  static bool ClipOf(const GameObject& object, const std::vector<Viewport>& viewports, Rect& clip);

 private:
  struct Axis {
    float min, lo, hi;  // the content's low edge now and its range, from the viewport's edge
  };
  bool Measure(Axis& x, Axis& y) const;
  void MoveTo(Vec2 min);

  bool dragging_ = false;
  bool measuring_ = false;  // the speed of the last dragged frame is still to be taken
  Vec2 frameDrag_{};
  Vec2 velocity_{};
};

}  // namespace engine
