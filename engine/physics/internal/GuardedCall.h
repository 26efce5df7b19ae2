#pragma once
// engine/physics/internal/GuardedCall: runs one component callback as the World runs its own:
// an exception is logged in one line naming the component and the callback, and ends only
// that callback.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine::phys {

template <class F>
void GuardedCall(Component& component, const char* callback, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    log::Error(component.DescribeForLog() + "." + callback + ": " + e.what());
  } catch (...) {
    log::Error(component.DescribeForLog() + "." + callback + ": unknown exception");
  }
}

}  // namespace engine::phys
