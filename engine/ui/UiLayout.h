#pragma once
// engine/ui/UiLayout: places every element of a canvas for the current screen (see
// RectTransform for the rules) and lists the drawn elements in drawing order.
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {

class GameObject;

// An element that is active in the hierarchy and has a RectTransform, with its screen rectangle.
struct UiNode {
  GameObject* object;
  RectTransform* rect;
  Vec2 scale{1, 1};  // the localScale of the element and its parents, multiplied
};

namespace ui {

// Lays out the canvas's tree and appends its drawn elements to `drawOrder`, bottom first.
void LayOut(Canvas& canvas, std::vector<UiNode>& drawOrder);

// Moves the subtree of the topmost shown Modal (the last one in drawing order) to the end of
// `drawOrder`, keeping every other order; returns the index of its first node, or the size of
// `drawOrder` when no popup is shown.
std::size_t RaiseTopModal(std::vector<UiNode>& drawOrder);

// Moves the subtree of the last shown OverPopups layer to the end of `drawOrder`, over the raised
// popup; `topModal` (RaiseTopModal's answer) follows the nodes it had before the layer moved.
// Returns the index of the layer's first node, or the size of `drawOrder` when none is shown.
std::size_t RaiseOverPopups(std::vector<UiNode>& drawOrder, std::size_t& topModal);

// Moves the subtree of the last shown Spotlight among the first `end` nodes to just before
// `end` (under a raised popup, over everything else); returns the index of its first node, or
// `end` when none is shown.
std::size_t RaiseSpotlight(std::vector<UiNode>& drawOrder, std::size_t end);

// The world's live canvases, in drawing order (sortingOrder, then the order they came alive).
void CanvasesInOrder(World& world, std::vector<Canvas*>& out);

}  // namespace ui
}  // namespace engine
