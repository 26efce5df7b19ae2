/*
 * Records changes to an object's components, activity and parent, then hands them to the scene's
 * world, which works out what is active and brings components to life.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() = default;

World& GameObject::world() const { return scene_->world(); }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world().RefreshActivity(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  hears_ |= component->hears();
  components_.push_back(std::move(component));
  transform_.NoteSubtreeChanged();
  // Comes last because activation can run Awake, which must find the owner set and the component
  // in the list.
  if (activeInHierarchy_) world().ActivateComponent(*components_.back());
}

std::vector<Transform*>& GameObject::RootSiblings() { return scene_->roots_; }

// Attach only adds bits, so dropping one takes this rebuild from the components still held.
void GameObject::RecountHearing() {
  hears_ = 0;
  for (const auto& c : components_) hears_ |= c->hears();
}

void GameObject::OnParentChanged() {
  world().RefreshActivity(*this);
}

std::string GameObject::Path() const {
  std::string path = name_;
  for (const Transform* t = transform_.parent(); t; t = t->parent()) {
    path = t->gameObject().name() + "/" + path;
  }
  return path;
}

}  // namespace engine
