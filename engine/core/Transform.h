#pragma once
// engine/core/Transform: an object's place in the tree and in the world.
//
// Local position, rotation and scale are relative to the parent; world values are computed
// from the chain of parents when asked (scenes are shallow, so no caching is needed yet).
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;

  // Moves this transform under `parent` (nullptr: the scene root). With worldPositionStays the
  // world position is kept; rotation and scale are kept as local values either way.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  Vec3 localPosition{};
  Quat localRotation{};
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 forward() const { return TransformDirection({0, 0, 1}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  Vec3 right() const { return TransformDirection({1, 0, 0}); }

 private:
  friend class GameObject;
  friend class World;
  void Detach();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
