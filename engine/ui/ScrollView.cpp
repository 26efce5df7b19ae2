/*
 * Moves the content by writing its anchoredPosition: drags, coasting and direct calls all end in
 * MoveTo, which keeps to the range Measure finds. Drag calls add up the frame's movement, Update
 * turns the sum into a speed, and after release later Updates coast on it until it fades or meets
 * an end. For clipping, Viewports gathers screen rectangles and ClipOf intersects those above an
 * object.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Runs from 0 at hi to 1 at lo: a 1000-unit content in a 400-unit view has lo -600 and hi 0, so
// min -150 gives 0.25. Content with no room to move gives 0 instead of dividing by zero.
float Normalized(float min, float lo, float hi) { return hi > lo ? (hi - min) / (hi - lo) : 0.0f; }

// Below this speed (canvas units per second) coasting stops, rather than creeping forever.
constexpr float kRestSpeed = 1.0f;
}  // namespace

void ScrollView::Awake() {
  if (!viewport) viewport = GetComponent<RectTransform>();
}

void ScrollView::OnDisable() {
  dragging_ = measuring_ = false;
  frameDrag_ = velocity_ = {};
}

bool ScrollView::Measure(Axis& x, Axis& y) const {
  if (!viewport || !content || !viewport->laidOut()) return false;
  // Computed from the content's fields rather than its last layout, so that several moves within
  // one frame each see the previous one.
  const Vec2 view = viewport->rect().size();
  const Vec2 span{content->anchorMax.x - content->anchorMin.x, content->anchorMax.y - content->anchorMin.y};
  const Vec2 size{span.x * view.x + content->sizeDelta.x, span.y * view.y + content->sizeDelta.y};
  // The pivot's place between the anchors, as a fraction of the view. With anchors 0 and 1, view
  // 400, sizeDelta 600 and pivot 0.5, the size is 1000 and the low edge 200 - 500 = -300.
  const Vec2 along{content->anchorMin.x + span.x * content->pivot.x, content->anchorMin.y + span.y * content->pivot.y};
  x.min = along.x * view.x + content->anchoredPosition.x - content->pivot.x * size.x;
  y.min = along.y * view.y + content->anchoredPosition.y - content->pivot.y * size.y;
  // Too small to scroll, content stays at the left and at the top.
  x.hi = 0;
  x.lo = std::min(view.x - size.x, 0.0f);
  // Unlike x, content that fits is held at its positive gap: 250 in a view of 400 gives lo = hi =
  // 150, which is the top because y points up.
  y.lo = view.y - size.y;
  y.hi = std::max(y.lo, 0.0f);
  return true;
}

void ScrollView::MoveTo(Vec2 min) {
  Axis x{}, y{};
  if (!Measure(x, y)) return;
  const Vec2 to{horizontal ? std::clamp(min.x, x.lo, x.hi) : x.min, vertical ? std::clamp(min.y, y.lo, y.hi) : y.min};
  if (to.x == x.min && to.y == y.min) return;
  content->anchoredPosition = content->anchoredPosition + (to - Vec2{x.min, y.min});
  onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
  Axis x{}, y{};
  if (!Measure(x, y)) return {};
  return {Normalized(x.min, x.lo, x.hi), Normalized(y.min, y.lo, y.hi)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  Axis x{}, y{};
  if (!Measure(x, y)) return;
  const auto place = [](float n, const Axis& a) { return a.hi - std::clamp(n, 0.0f, 1.0f) * (a.hi - a.lo); };
  MoveTo({place(position.x, x), place(position.y, y)});
}

Vec2 ScrollView::contentPosition() const {
  Axis x{}, y{};
  if (!Measure(x, y)) return {};
  return {x.min, y.min};
}

void ScrollView::ScrollTo(Vec2 position) { MoveTo(position); }

Vec2 ScrollView::CenteredOn(const RectTransform& element) const {
  const Vec2 now = contentPosition();
  if (!viewport || !viewport->laidOut() || !element.laidOut()) return now;
  const Vec2 view = viewport->rect().center();
  const Vec2 target = element.rect().center();
  // Shifts by the gap between the two centres: element 500, view 200 and position -100 give -400.
  // The result is not limited to the range; ScrollTo does that.
  return {now.x + view.x - target.x, now.y + view.y - target.y};
}

void ScrollView::ScrollBy(Vec2 delta) {
  Axis x{}, y{};
  if (!Measure(x, y)) return;
  MoveTo({x.min + delta.x, y.min + delta.y});
  // Coasting into an end stops there instead of pressing on against it.
  Axis after{}, afterY{};
  // Read afresh because MoveTo may have cut the move short.
  Measure(after, afterY);
  if (after.min <= after.lo || after.min >= after.hi) velocity_.x = 0;
  if (afterY.min <= afterY.lo || afterY.min >= afterY.hi) velocity_.y = 0;
}

void ScrollView::OnBeginDrag() {
  dragging_ = measuring_ = true;
  frameDrag_ = velocity_ = {};
}

void ScrollView::OnDrag(Vec2 delta) {
  if (!dragging_) return;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
  if (pixelsPerUnit <= 0) return;
  const Vec2 units = delta * (1.0f / pixelsPerUnit);
  frameDrag_ = frameDrag_ + units;
  ScrollBy(units);
}

// measuring_ stays set, so the next Update still takes the speed of the final frame's drag before
// coasting starts.
void ScrollView::OnEndDrag() { dragging_ = false; }

void ScrollView::Update() {
  const float dt = Time::unscaledDeltaTime();
  // The speed divides by dt; when no time has passed, frameDrag_ keeps gathering until a later
  // frame.
  if (dt <= 0) return;
  if (measuring_) {
    // The speed of the frame's drag; a finger held still before lifting leaves no speed.
    velocity_ = inertia ? frameDrag_ * (1.0f / dt) : Vec2{};
    frameDrag_ = {};
    measuring_ = dragging_;
    return;
  }
  if (velocity_ == Vec2{}) return;
  // The power makes slowing independent of frame rate: at 0.135, two half-second steps leave the
  // same 13.5% as one full second.
  velocity_ = velocity_ * std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  if (std::hypot(velocity_.x, velocity_.y) < kRestSpeed) {
    velocity_ = {};
    return;
  }
  ScrollBy(velocity_ * dt);
}

void ScrollView::Viewports(const GameObject& root, std::vector<Viewport>& out) {
  out.clear();
  std::vector<ScrollView*> views;
  root.GetComponentsInChildren<ScrollView>(views);
  for (const ScrollView* view : views) {
    if (!view->isActiveAndEnabled() || !view->viewport || !view->viewport->laidOut()) continue;
    out.push_back({&view->viewport->gameObject(), view->viewport->screenRect()});
  }
}

bool ScrollView::ClipOf(const GameObject& object, const std::vector<Viewport>& viewports, Rect& clip) {
  if (viewports.empty()) return false;
  bool clipped = false;
  // Only strict ancestors clip: the viewport's own background is the frame, not the picture.
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    for (const Viewport& v : viewports) {
      if (v.object != &t->gameObject()) continue;
      if (!clipped) {
        clip = v.screenRect;
        clipped = true;
        continue;
      }
      const float x0 = std::max(clip.x, v.screenRect.x), y0 = std::max(clip.y, v.screenRect.y);
      const float x1 = std::min(clip.xMax(), v.screenRect.xMax()), y1 = std::min(clip.yMax(), v.screenRect.yMax());
      // Nested viewports narrow the clip to their overlap, so 0..300 with 200..500 leaves
      // 200..300. With no overlap a side becomes 0 rather than negative, and Contains then refuses
      // every point.
      clip = {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
  }
  return clipped;
}

}  // namespace engine
