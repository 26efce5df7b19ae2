/*
 * Owns a scene's objects in one list and starts name lookups from a separate list of root
 * transforms; Release and Adopt pass ownership on without touching that second list.
 */
#include "engine/core/Scene.h"

#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {
GameObject* FindIn(const Transform& t, std::string_view name) {
  if (t.gameObject().name() == name) return &t.gameObject();
  for (const Transform* child : t.children()) {
    if (GameObject* found = FindIn(*child, name)) return found;
  }
  return nullptr;
}
}  // namespace

Scene::Scene(World& world, std::string name, int buildIndex)
    : world_(&world), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  // Each object starts as a root, and SetParent then detaches it from its root siblings. Passing
  // false keeps the local values, so a new child sits at its parent's origin. Activity is
  // refreshed last, once the parent is set.
  roots_.push_back(&object.transform());
  if (parent) object.transform().SetParent(parent, false);
  world_->RefreshActivity(object);
  return object;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const Transform* root : roots_) {
    if (GameObject* found = FindIn(*root, name)) return found;
  }
  return nullptr;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& owned) { return owned.get() == &object; });
  // An object this scene does not own gives null and changes nothing.
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

}  // namespace engine
