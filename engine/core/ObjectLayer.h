#pragma once
// engine/core/ObjectLayer: a GameObject's layer (0..31), read as an int. A change is told to
// the object's transform as a move is: the layer decides what a static collider meets.
#include "engine/core/Transform.h"

namespace engine {

class ObjectLayer {
 public:
  explicit ObjectLayer(const Transform& transform) : transform_(&transform) {}
  ObjectLayer(const ObjectLayer&) = delete;
  ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value_; }
  ObjectLayer& operator=(int layer) {
    if (layer != value_) {
      value_ = layer;
      transform_->NoteWatchedChange();
    }
    return *this;
  }
  operator int() const { return value_; }

 private:
  const Transform* transform_;
  int value_ = 0;
};

}  // namespace engine
