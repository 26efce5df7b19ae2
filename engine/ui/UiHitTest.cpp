#include "engine/ui/UiHitTest.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {
namespace {
bool TakesHits(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->enabled() || component->destroyed()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()); image && image->raycastTarget) return true;
    if (dynamic_cast<const Button*>(component.get())) return true;
  }
  return false;
}
}  // namespace

UiHit UiHitTest::Find(World& world, Vec2 screenPoint) {
  ui::CanvasesInOrder(world, canvases_);
  liveButtons_.clear();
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
    for (auto node = nodes_.rbegin(); node != nodes_.rend(); ++node) {
      if (hit.target || !node->rect->screenRect().Contains(screenPoint) || !TakesHits(*node->object)) continue;
      hit.target = node->object;
      hit.button = node->object->GetComponentInParent<Button>();
      if (hit.button && !hit.button->isActiveAndEnabled()) hit.button = nullptr;
    }
  }
  return hit;
}

bool UiHitTest::WasLive(const Button* button) const {
  return button && std::find(liveButtons_.begin(), liveButtons_.end(), button) != liveButtons_.end();
}

}  // namespace engine
