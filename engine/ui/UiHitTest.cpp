/*
 * Finds which interface element lies under a screen point by laying out the canvases afresh and
 * walking the nodes from the top down. The first node that contains the point, takes hits and is
 * not clipped away wins, and its parents supply the drag target and button. A shown popup limits
 * the search to its own subtree. Each Find also records what was live, which WasLive answers from
 * until the next Find.
 */
#include "engine/ui/UiHitTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>

namespace engine {
namespace {
// A plain label takes no hits, so a press on it reaches the element behind; an image must opt in,
// while a button or drag handler is enough by itself.
bool TakesHits(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->enabled() || component->destroyed()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->raycastTarget) return true;
    if (dynamic_cast<const Button*>(component.get())) return true;
    if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get()); handler && handler->HandlesDrag()) {
      return true;
    }
  }
  return false;
}

bool HandlesDrag(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* handler = dynamic_cast<const PointerHandler*>(component.get()); handler && handler->HandlesDrag()) {
      return true;
    }
  }
  return false;
}

bool IsShownModal(const GameObject& object) {
  const auto* modal = object.GetComponent<Modal>();
  return modal && modal->isActiveAndEnabled();
}

// The search starts at the object itself and climbs, so the nearest drag handler wins, such as a
// scrolling area around a pressed button.
GameObject* DragTarget(GameObject* object) {
  for (Transform* t = &object->transform(); t; t = t->parent()) {
    if (HandlesDrag(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}
}  // namespace

UiHit UiHitTest::Find(World& world, Vec2 screenPoint) {
  ui::CanvasesInOrder(world, canvases_);
  liveButtons_.clear();
  liveObjects_.clear();
  nodes_.clear();
  viewports_.clear();
  // Bottom canvas first, so that the whole list runs in draw order.
  for (Canvas* canvas : canvases_) {
    // Every live button is listed, so that a press can be checked against what is live now.
    std::vector<Button*> buttons;
    canvas->gameObject().GetComponentsInChildren<Button>(buttons);
    for (Button* button : buttons) {
      if (button->isActiveAndEnabled()) liveButtons_.push_back(button);
    }
    // Nodes of later canvases are appended to the same list, which is why nodes_ is cleared once
    // per Find and not per canvas.
    ui::LayOut(*canvas, nodes_);
    ScrollView::Viewports(canvas->gameObject(), canvasViewports_);
    viewports_.insert(viewports_.end(), canvasViewports_.begin(), canvasViewports_.end());
  }
  for (const UiNode& node : nodes_) liveObjects_.push_back(node.object);
  const GameObject* modal = TopModal();
  UiHit hit;
  for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
    if (modal && !IsWithin(*node->object, *modal)) continue;
    if (!node->rect->screenRect().Contains(screenPoint) || !TakesHits(*node->object)) continue;
    if (Rect clip; ScrollView::ClipOf(*node->object, viewports_, clip) && !clip.Contains(screenPoint)) continue;
    hit.target = node->object;
    hit.dragTarget = DragTarget(node->object);
    hit.button = node->object->GetComponentInParent<Button>();
    // A disabled button is not reported, but the target stays set, so the element still blocks
    // what is beneath it.
    if (hit.button && !hit.button->isActiveAndEnabled()) hit.button = nullptr;
    return hit;
  }
  // A point the top popup's own elements did not take is still the popup's: it never falls
  // through to the interface or the scene beneath.
  if (modal) hit.target = const_cast<GameObject*>(modal);
  return hit;
}

// The last shown Modal in draw order, across the canvases, is the one on top.
const GameObject* UiHitTest::TopModal() const {
  for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
    if (IsShownModal(*node->object)) return node->object;
  }
  return nullptr;
}

bool UiHitTest::IsWithin(const GameObject& object, const GameObject& root) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &root) return true;
  }
  return false;
}

// Compares addresses without following the pointer, so a caller can ask about a button it
// remembered that may be gone by now.
bool UiHitTest::WasLive(const Button* button) const {
  return button && std::find(liveButtons_.begin(), liveButtons_.end(), button) != liveButtons_.end();
}

bool UiHitTest::WasLive(const GameObject* object) const {
  return object && std::find(liveObjects_.begin(), liveObjects_.end(), object) != liveObjects_.end();
}

}  // namespace engine
