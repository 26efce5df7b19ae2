#pragma once
// engine/core/KeptInstance: the one copy of a component that lives across every scene load.
//
// A scene that is loaded again brings a second copy of such an object; the first copy stays and
// the newcomer removes itself at once, before anything else can reach it.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Call from Awake. Makes `self` the kept instance, or removes `self`'s object when another copy
// is already kept. Returns whether `self` is the kept one.
template <class T>
bool KeepOnlyInstance(T*& instance, T& self) {
  if (instance && instance != &self) {
    DestroyImmediate(self.gameObject());
    return false;
  }
  instance = &self;
  DontDestroyOnLoad(self.gameObject());
  return true;
}

// Call from OnDestroy.
template <class T>
void ForgetInstance(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

}  // namespace engine
