#pragma once
// engine/core/Scene: one loaded scene, owning its objects.
//
// A scene is first built (objects created, fields set, no callback runs) and then goes live, at
// which point every object that is active in the hierarchy wakes up in creation order.
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class Scene {
 public:
  Scene(World& world, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool live() const { return live_; }
  World& world() const { return *world_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  const std::vector<Transform*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

  // First object with this name, depth first from the roots (inactive ones included).
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Transform* root : roots_) {
      if (T* found = root->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

 private:
  friend class World;
  friend class GameObject;

  std::unique_ptr<GameObject> Release(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object);

  World* world_;
  std::string name_;
  int buildIndex_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace engine
