#pragma once
// engine/core/GameObject: a node of a scene: name, tag, layer, active flag, transform and
// components. Objects are created through a Scene (or cloned with Instantiate) and owned by it.
//
// Active self versus active in hierarchy: an object is active in the hierarchy when it and all
// its parents are active. Deactivating a parent disables the whole subtree: OnDisable fires on
// every live component below and their routines stop.
#include "engine/core/Component.h"
#include "engine/core/ObjectLayer.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class World;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  ObjectLayer layer{transform_};
  bool CompareTag(std::string_view t) const { return tag == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  World& world() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  // Adds a component; on an object that is active in a live scene, its Awake and OnEnable run
  // before this returns. Fields set afterwards are therefore set after Awake: in scene builders
  // (scene not yet live) they are set before it.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The physics events some component of this object handles (Component::Hears bits).
  uint8_t hears() const { return hears_; }

  // "Root/Child/Leaf", for log lines.
  std::string Path() const;

 private:
  friend class Transform;
  friend class Component;
  friend class World;
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  std::vector<Transform*>& RootSiblings();
  void OnParentChanged();
  void RecountHearing();

  std::string name_;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // cached; kept up to date by World::RefreshActivity
  bool destroyed_ = false;
  uint8_t hears_ = 0;
};

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* typed = ComponentCast<T>(c.get()); typed && !c->destroyed()) return typed;
  }
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const Transform* child : transform_.children()) {
    if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* typed = ComponentCast<T>(c.get()); typed && !c->destroyed()) out.push_back(typed);
  }
  for (const Transform* child : transform_.children()) {
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
  }
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* found = t->gameObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
