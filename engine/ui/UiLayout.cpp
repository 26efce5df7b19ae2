#include "engine/ui/UiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Modal.h"
#include "engine/ui/OverPopups.h"
#include "engine/ui/Spotlight.h"

#include <algorithm>

namespace engine {

struct RectTransform::LayoutAccess {
  // Moves the object by the change of its layout place; returns its new localPosition.
  static Vec3 Move(RectTransform& rt, Vec2 desiredLocal) {
    Vec3 local = rt.transform().localPosition;
    local.x += desiredLocal.x - rt.appliedLocal_.x;
    local.y += desiredLocal.y - rt.appliedLocal_.y;
    rt.transform().localPosition = local;
    rt.appliedLocal_ = desiredLocal;
    return local;
  }
  static void SetRect(RectTransform& rt, Rect rect, float pixelsPerUnit) {
    rt.rect_ = rect;
    rt.screenRect_ = rect.Scaled(pixelsPerUnit);
    rt.laidOut_ = true;
  }
};

namespace ui {
namespace {
// What a child needs of its parent: the rectangle to anchor in, where the parent's pivot is
// (children's localPosition counts from there) and the scale children inherit.
struct Frame {
  Rect rect;
  Vec2 pivot;
  Vec2 scale{1, 1};
};

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

void Visit(Transform& t, const Frame& parent, float pixelsPerUnit, std::vector<UiNode>& out) {
  GameObject& object = t.gameObject();
  if (!object.activeSelf()) return;
  Frame frame;
  frame.scale = Mul(parent.scale, {t.localScale.value().x, t.localScale.value().y});
  if (auto* rt = object.GetComponent<RectTransform>()) {
    const Vec2 span{rt->anchorMax.x - rt->anchorMin.x, rt->anchorMax.y - rt->anchorMin.y};
    // Sizes are in the element's own units; the parent's rectangle is already scaled.
    const Vec2 parentSize{parent.scale.x != 0 ? parent.rect.width / parent.scale.x : 0,
                          parent.scale.y != 0 ? parent.rect.height / parent.scale.y : 0};
    const Vec2 size = Mul(span, parentSize) + rt->sizeDelta;
    if (rt->fitMargin.x >= 0 && rt->fitMargin.y >= 0 && size.x > 0 && size.y > 0) {
      const float fit =
          std::min({1.0f, (parentSize.x - 2 * rt->fitMargin.x) / size.x, (parentSize.y - 2 * rt->fitMargin.y) / size.y});
      frame.scale = frame.scale * std::max(fit, 0.0f);
    }
    // The pivot's place in the parent's (already scaled) rectangle, then in the parent's units.
    const Vec2 along{rt->anchorMin.x + span.x * rt->pivot.x, rt->anchorMin.y + span.y * rt->pivot.y};
    const Vec2 reference = parent.rect.min() + Mul(parent.rect.size(), along) + Mul(rt->anchoredPosition, parent.scale);
    const Vec2 offset = reference - parent.pivot;
    const Vec2 desiredLocal{parent.scale.x != 0 ? offset.x / parent.scale.x : 0,
                            parent.scale.y != 0 ? offset.y / parent.scale.y : 0};
    // The pivot ends where the layout puts it plus whatever offset the game has added.
    const Vec3 local = RectTransform::LayoutAccess::Move(*rt, desiredLocal);
    frame.pivot = parent.pivot + Mul(parent.scale, {local.x, local.y});
    const Vec2 scaledSize = Mul(size, frame.scale);
    frame.rect = {frame.pivot.x - rt->pivot.x * scaledSize.x, frame.pivot.y - rt->pivot.y * scaledSize.y,
                  scaledSize.x, scaledSize.y};
    RectTransform::LayoutAccess::SetRect(*rt, frame.rect, pixelsPerUnit);
    out.push_back({&object, rt, frame.scale});
  } else {
    frame.pivot = parent.pivot + Mul(parent.scale, {t.localPosition.value().x, t.localPosition.value().y});
    frame.rect = parent.rect;
    frame.rect.x += frame.pivot.x - parent.pivot.x;
    frame.rect.y += frame.pivot.y - parent.pivot.y;
  }
  for (Transform* child : t.children()) Visit(*child, frame, pixelsPerUnit, out);
}
}  // namespace

void LayOut(Canvas& canvas, std::vector<UiNode>& drawOrder) {
  Transform& root = canvas.transform();
  const Vec2 size = canvas.size();
  // The canvas owns its own place: the screen's middle, in canvas units.
  const Vec3 centre{size.x / 2, size.y / 2, 0};
  if (root.parent()) {
    root.SetPosition(centre);
  } else {
    root.localPosition = centre;
  }
  root.localScale = {1, 1, 1};
  const Frame canvasFrame{{0, 0, size.x, size.y}, {centre.x, centre.y}, {1, 1}};
  if (auto* rt = canvas.GetComponent<RectTransform>()) {
    RectTransform::LayoutAccess::SetRect(*rt, canvasFrame.rect, canvas.scaleFactor());
    drawOrder.push_back({&canvas.gameObject(), rt, {1, 1}});
  }
  for (Transform* child : root.children()) Visit(*child, canvasFrame, canvas.scaleFactor(), drawOrder);
}

void CanvasesInOrder(World& world, std::vector<Canvas*>& out) {
  out.clear();
  const auto* registry = world.FindModule<RenderRegistry>();
  if (!registry) return;
  out = registry->canvases;
  // The sorting order decides; canvases of equal order keep the registry's order.
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

namespace {
// Moves the subtree of the last node among the first `end` that carries a shown `Marker` to just
// before `end`; returns the index of its first node, or `end`. `from` receives where it was.
template <typename Marker>
std::size_t RaiseLast(std::vector<UiNode>& drawOrder, std::size_t end, std::size_t* from = nullptr) {
  for (std::size_t i = end; i-- > 0;) {
    const auto* marker = drawOrder[i].object->GetComponent<Marker>();
    if (!marker || !marker->isActiveAndEnabled()) continue;
    // The tree is listed depth first, so the marked subtree is the run of nodes under it.
    const Transform& root = drawOrder[i].object->transform();
    std::size_t last = i + 1;
    for (; last < end; ++last) {
      const Transform* t = &drawOrder[last].object->transform();
      while (t && t != &root) t = t->parent();
      if (!t) break;
    }
    if (from) *from = i;
    std::rotate(drawOrder.begin() + static_cast<std::ptrdiff_t>(i), drawOrder.begin() + static_cast<std::ptrdiff_t>(last),
                drawOrder.begin() + static_cast<std::ptrdiff_t>(end));
    return end - (last - i);
  }
  return end;
}
}  // namespace

std::size_t RaiseTopModal(std::vector<UiNode>& drawOrder) { return RaiseLast<Modal>(drawOrder, drawOrder.size()); }

std::size_t RaiseOverPopups(std::vector<UiNode>& drawOrder, std::size_t& topModal) {
  std::size_t from = drawOrder.size();
  const std::size_t first = RaiseLast<OverPopups>(drawOrder, drawOrder.size(), &from);
  // A layer that lay before the popup moved past it: the popup's nodes now start that much earlier.
  if (from < topModal && topModal < drawOrder.size()) topModal -= drawOrder.size() - first;
  return first;
}

std::size_t RaiseSpotlight(std::vector<UiNode>& drawOrder, std::size_t end) {
  return RaiseLast<Spotlight>(drawOrder, std::min(end, drawOrder.size()));
}

}  // namespace ui
}  // namespace engine
