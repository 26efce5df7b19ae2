#include "engine/input/SceneTapHandler.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <string>

namespace engine {

void SceneTaps::Register(World& world, SceneTapHandler& handler) {
  auto& handlers = world.GetModule<SceneTaps>().handlers_;
  if (std::find(handlers.begin(), handlers.end(), &handler) == handlers.end()) handlers.push_back(&handler);
}

void SceneTaps::Unregister(World& world, SceneTapHandler& handler) {
  auto* taps = world.FindModule<SceneTaps>();
  if (!taps) return;
  std::erase(taps->handlers_, &handler);
  std::replace(taps->calling_.begin(), taps->calling_.end(), &handler, static_cast<SceneTapHandler*>(nullptr));
}

void SceneTaps::Dispatch(World& world, Vec3 origin, Vec3 direction) {
  auto* taps = world.FindModule<SceneTaps>();
  if (!taps || taps->handlers_.empty()) return;
  // A handler may register or unregister others while it runs; the call list is a copy, and an
  // unregistered handler's entry is blanked so it is never called after it left.
  taps->calling_ = taps->handlers_;
  for (std::size_t i = 0; i < taps->calling_.size(); ++i) {
    SceneTapHandler* handler = taps->calling_[i];
    if (!handler) continue;
    // As with any callback: a handler that throws ends its own call only.
    try {
      handler->OnTap(origin, direction);
    } catch (const std::exception& e) {
      log::Error(std::string("scene tap handler threw: ") + e.what());
    } catch (...) {
      log::Error("scene tap handler threw");
    }
  }
  taps->calling_.clear();
}

std::size_t SceneTaps::count(const World& world) {
  const auto* taps = world.FindModule<SceneTaps>();
  return taps ? taps->handlers_.size() : 0;
}

}  // namespace engine
