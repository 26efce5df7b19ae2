#pragma once
// engine/input/SceneTapHandler: what game code implements to hear taps on the 3D scene.
//
// A tap is a press and release of one pointer that neither moved beyond the tap distance nor
// lasted as long as a hold, and that began over no interface element (the interface takes its
// presses first). The tap becomes a ray through the main camera at the pointer's position
// (Camera::ScreenPointToRay) and every registered handler hears it, in the order they were
// registered. Handlers register for one world, usually from OnEnable, and unregister from
// OnDisable; one that unregisters while being called is not called again.
#include "engine/core/Math.h"
#include "engine/core/World.h"

#include <vector>

namespace engine {

class SceneTapHandler {
 public:
  // `direction` is unit length; `origin` lies on the camera's near plane.
  virtual void OnTap(Vec3 origin, Vec3 direction) = 0;

 protected:
  SceneTapHandler() = default;
  SceneTapHandler(const SceneTapHandler&) = default;
  SceneTapHandler& operator=(const SceneTapHandler&) = default;
  ~SceneTapHandler() = default;
};

class SceneTaps : public WorldModule {
 public:
  explicit SceneTaps(World&) {}

  static void Register(World& world, SceneTapHandler& handler);
  static void Unregister(World& world, SceneTapHandler& handler);
  // Calls every registered handler of `world` with the ray.
  static void Dispatch(World& world, Vec3 origin, Vec3 direction);
  static std::size_t count(const World& world);

 private:
  std::vector<SceneTapHandler*> handlers_;
  std::vector<SceneTapHandler*> calling_;
};

}  // namespace engine
