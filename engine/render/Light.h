#pragma once
// engine/render/Light: the scene's directional light, shining along its object's forward (+z).
// The first enabled light is used; with none, a light from the upper left front is assumed
// (RenderSettings::defaultLightDirection).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

class Light : public Behaviour<Light> {
 public:
  Color color = Color::White();
  float intensity = 1.0f;

  void OnEnable() override { RenderRegistry::Add(RenderRegistry::Of(*this).lights, *this); }
  void OnDisable() override { RenderRegistry::Remove(RenderRegistry::Of(*this).lights, *this); }
  RegistrySlot& renderSlot() { return slot_; }

 private:
  RegistrySlot slot_;
};

}  // namespace engine
