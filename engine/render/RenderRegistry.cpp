/*
 * Reaches a component's registry through its game object and that object's world.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/GameObject.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(const Component& component) {
  return component.gameObject().world().GetModule<RenderRegistry>();
}

}  // namespace engine
