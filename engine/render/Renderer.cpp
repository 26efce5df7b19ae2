/*
 * Ties a renderer to a world's frames; the hook holds the shared slot, not the renderer, and may
 * outlast it.
 */
#include "engine/render/Renderer.h"

namespace engine {

Renderer::Renderer() : self_(std::make_shared<Renderer*>(this)) {}

Renderer::~Renderer() { *self_ = nullptr; }

void Renderer::AttachTo(World& world) {
  world.AddFrameHook([slot = self_, &world] {
    if (Renderer* renderer = *slot) renderer->RenderFrame(world);
  });
}

}  // namespace engine
