#pragma once
// engine/core/CloneMap: originals to copies, for the references a cloned component holds.
//
// Cloning copies every field of every component. A component that points at objects or
// components of its own tree overrides Component::OnCloned and maps those pointers, so a copy of
// a template points into the copy and not back into the template; pointers that lead outside the
// cloned tree are kept as they are.
#include <unordered_map>

namespace engine {

class CloneMap {
 public:
  void Add(const void* original, void* copy) { map_[original] = copy; }

  template <class T>
  T* Map(T* original) const {
    if (!original) return nullptr;
    auto it = map_.find(static_cast<const void*>(original));
    return it == map_.end() ? original : static_cast<T*>(it->second);
  }

  template <class T>
  void Remap(T*& pointer) const {
    pointer = Map(pointer);
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

}  // namespace engine
