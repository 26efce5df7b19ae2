/*
 * Groups neighbouring quads of the same kind into runs, judging each quad by the first of its four
 * vertices.
 */
#include "engine/render/internal/UiShapeRuns.h"

namespace engine::gl {

bool UiShapeRuns::Plain(const UiVertex& corner) {
  const auto shape = static_cast<UiShape>(static_cast<int>(corner.shape + 0.5f));
  return shape == UiShape::RoundedRect || shape == UiShape::Ellipse || shape == UiShape::Glyph;
}

void UiShapeRuns::Cut(const UiDrawList& list) {
  runs_.clear();
  const std::size_t quads = list.quadCount();
  for (std::size_t q = 0; q < quads; ++q) {
    const bool plain = Plain(list.vertices[q * 4]);
    // Kinds plain, plain, other give {0, 2, true}, then {2, 1, false}.
    if (runs_.empty() || runs_.back().plain != plain) runs_.push_back({q, 0, plain});
    ++runs_.back().quads;
  }
}

}  // namespace engine::gl
