#pragma once
// engine/core/ComponentLookup: another object's component, looked up once and kept.
//
// For code that reaches the same component of an object every frame (a drifting button's
// RectTransform): finding it walks the object's components with a type check each, which is
// far dearer than the work done with it. The kept answer is looked up again when the object is
// a different one, or when a component came to or left that object (its transform's subtree
// version rose), so it never outlives the component.
#include "engine/core/GameObject.h"

#include <cstdint>

namespace engine {

template <class T>
class ComponentLookup {
 public:
  T* In(GameObject* object) {
    if (!object) return nullptr;
    const uint64_t version = object->transform().subtreeVersion();
    if (object != object_ || version != version_) {
      object_ = object;
      version_ = version;
      found_ = object->GetComponent<T>();
    }
    return found_;
  }

 private:
  GameObject* object_ = nullptr;
  uint64_t version_ = 0;
  T* found_ = nullptr;
};

}  // namespace engine
