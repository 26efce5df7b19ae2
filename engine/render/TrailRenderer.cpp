#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

TrailRenderer::TrailRenderer() : material(std::make_shared<Material>()) {
  // Trails fade out, so they are blended; a wake needs no lighting.
  material->unlit = true;
  material->transparent = true;
}

int TrailRenderer::Ring() const { return length < 1 ? 1 : (length > kMaxLength ? kMaxLength : length); }

void TrailRenderer::Sample(Vec3 position) {
  const int ring = Ring();
  if (count_ > 0) {
    const float moved = (position - samples_[static_cast<std::size_t>(head_)]).Length();
    if (moved > breakDistance) {
      count_ = 0;
    } else if (moved <= minDistance) {
      return;
    }
  }
  if (count_ > ring) count_ = ring;  // shortened since the last sample
  head_ = (head_ + 1) % ring;
  samples_[static_cast<std::size_t>(head_)] = position;
  if (count_ < ring) ++count_;
}

Vec3 TrailRenderer::sample(int i) const {
  const int ring = Ring();
  return samples_[static_cast<std::size_t>((head_ - i + ring) % ring)];
}

Color TrailRenderer::drawColor() const {
  if (!colorFromRenderer || !renderer_) return color;
  const Color c = renderer_->color();
  return {c.r, c.g, c.b, color.a};
}

void TrailRenderer::LateUpdate() { Sample(transform().position()); }

void TrailRenderer::OnEnable() {
  // Whatever the object left behind last time it was on is not part of where it is now.
  Clear();
  renderer_ = GetComponent<MeshRenderer>();
  RenderRegistry::Add(RenderRegistry::Of(*this).trails, *this);
}

void TrailRenderer::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Of(*this).trails, *this);
  Clear();
}

}  // namespace engine
