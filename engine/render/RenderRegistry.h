#pragma once
// engine/render/RenderRegistry: the drawable things of one world that are live right now.
//
// Cameras, mesh renderers, particle systems, trails, lights and canvases add themselves in OnEnable and leave in OnDisable,
// so the lists hold exactly what is enabled and active in the hierarchy, and a frame is built
// from them without walking every object of every scene.
#include "engine/core/World.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Light;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

// A component's place in one of the registry's lists. A copy starts unlisted: a clone registers
// itself when it is enabled.
struct RegistrySlot {
  int index = -1;
  RegistrySlot() = default;
  RegistrySlot(const RegistrySlot&) {}
  RegistrySlot& operator=(const RegistrySlot&) { return *this; }
};

class RenderRegistry : public WorldModule {
 public:
  explicit RenderRegistry(World&) {}

  // Registers in the registry of the component's own world.
  static RenderRegistry& Of(const Component& component);

  // Each listed type has `RegistrySlot& renderSlot()`: its place in its list.
  template <class T>
  static void Add(std::vector<T*>& list, T& item) {
    RegistrySlot& slot = item.renderSlot();
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(list.size());
    list.push_back(&item);
  }
  // Swap-remove: the order of a list carries no meaning; cameras and canvases are sorted by
  // their own order fields when a frame is built.
  template <class T>
  static void Remove(std::vector<T*>& list, T& item) {
    RegistrySlot& slot = item.renderSlot();
    if (slot.index < 0 || slot.index >= static_cast<int>(list.size())) return;
    const auto i = static_cast<std::size_t>(slot.index);
    list[i] = list.back();
    list[i]->renderSlot().index = static_cast<int>(i);
    list.pop_back();
    slot.index = -1;
  }

  std::vector<Camera*> cameras;
  std::vector<MeshRenderer*> renderers;
  std::vector<Light*> lights;
  std::vector<Canvas*> canvases;
  std::vector<ParticleSystem*> particleSystems;
  std::vector<TrailRenderer*> trails;
};

}  // namespace engine
