#pragma once
// engine/core/GuardedCall: runs one component callback the way the engine runs all of them: an
// exception is logged in one line naming the object, the component and the callback, and ends
// only that callback. Engine modules that deliver callbacks of their own (physics events) use
// it too, so every such line reads the same.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {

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

}  // namespace engine
