#include "engine/ui/UiHitTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

#include <algorithm>

namespace engine {
namespace {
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
  UiHit hit;
  for (auto canvas = canvases_.rbegin(); canvas != canvases_.rend(); ++canvas) {
    // Every live button is listed, so that a press can be checked against what is live now.
    std::vector<Button*> buttons;
    (*canvas)->gameObject().GetComponentsInChildren<Button>(buttons);
    for (Button* button : buttons) {
      if (button->isActiveAndEnabled()) liveButtons_.push_back(button);
    }
    nodes_.clear();
    ui::LayOut(**canvas, nodes_);
    ScrollView::Viewports((*canvas)->gameObject(), viewports_);
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
      liveObjects_.push_back(node->object);
      if (hit.target || !node->rect->screenRect().Contains(screenPoint) || !TakesHits(*node->object)) continue;
      if (Rect clip; ScrollView::ClipOf(*node->object, viewports_, clip) && !clip.Contains(screenPoint)) continue;
      hit.target = node->object;
      hit.dragTarget = DragTarget(node->object);
      hit.button = node->object->GetComponentInParent<Button>();
      if (hit.button && !hit.button->isActiveAndEnabled()) hit.button = nullptr;
    }
  }
  return hit;
}

bool UiHitTest::WasLive(const Button* button) const {
  return button && std::find(liveButtons_.begin(), liveButtons_.end(), button) != liveButtons_.end();
}

bool UiHitTest::WasLive(const GameObject* object) const {
  return object && std::find(liveObjects_.begin(), liveObjects_.end(), object) != liveObjects_.end();
}

}  // namespace engine
