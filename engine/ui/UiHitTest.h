#pragma once
// engine/ui/UiHitTest: which interface element is under a screen point.
//
// The topmost element under the point that takes pointer hits wins: an enabled Image with
// raycastTarget, or an enabled Button, on an element with a RectTransform. Topmost means drawn
// last: the canvas with the highest sortingOrder, then the element latest in hierarchy order. A
// hit element hands the pointer to the nearest Button on itself or its parents, and drags to the
// nearest object on itself or its parents with a PointerHandler that HandlesDrag. A handler that
// handles drags takes hits itself, so a scroll area needs no background to be dragged. Parts of
// elements clipped away by a ScrollView's viewport take no hits. While an element with a Modal is
// shown, only the topmost such element and what lies inside it take hits; every other point is
// the modal's, so nothing else of the interface and nothing of the scene hears it.
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayout.h"

#include <vector>

namespace engine {

class Button;

struct UiHit {
  GameObject* target = nullptr;  // nullptr: the point is over no element, it belongs to the scene
  Button* button = nullptr;      // the button the hit goes to, if any
  GameObject* dragTarget = nullptr;  // the object whose handlers hear drags, if any
};

class UiHitTest {
 public:
  // Lays the canvases out for the current screen and finds what is under `screenPoint`.
  UiHit Find(World& world, Vec2 screenPoint);
  // Whether `button` was among the live buttons of the last Find (a pressed button may have
  // been destroyed or deactivated since it was pressed).
  bool WasLive(const Button* button) const;
  // Whether `object` was laid out (alive and active) in the last Find.
  bool WasLive(const GameObject* object) const;

 private:
  const GameObject* TopModal() const;
  static bool IsWithin(const GameObject& object, const GameObject& root);

  std::vector<Canvas*> canvases_;
  std::vector<UiNode> nodes_;
  std::vector<const Button*> liveButtons_;
  std::vector<const GameObject*> liveObjects_;
  std::vector<ScrollView::Viewport> viewports_;
  std::vector<ScrollView::Viewport> canvasViewports_;
};

}  // namespace engine
