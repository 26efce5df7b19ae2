#pragma once
// engine/core/Transform: an object's place in the tree and in the world.
//
// Local position, rotation and scale are relative to the parent; world values are computed
// from the chain of parents when asked. rotation() and GetWorldPose keep the world values
// they worked out, with the newest change stamp of the chain at that moment: while
// no transform of the chain is written or re-parented, the next ask (the physics step asks
// every step, often twice for one object: a body and the trigger on it) is a walk comparing
// stamps, not a rotation per level. A kept position is never composed from a parent's: floats
// do not associate, and the world values must stay what the walk gives, to the bit. A rotation
// is (the walk multiplies from the root down): one below takes its parent's kept rotation, so a
// wheel's paddles or a hand's ball turn their chain's upper part once, not once each. An object
// at its parent's origin whose first step up lands on the parent's own local position takes
// the parent's kept position the same way. The chain's stamp itself is kept while no transform
// anywhere is written or re-parented (a physics step's reads), and lossyScale() with it.
//
// The local values read as plain values and are written by assignment. A write that changes a
// transform some static collider hangs from (its own or an ancestor's) is counted: most
// colliders of a machine never move, and the physics step passes over all of them while that
// count stands still, instead of comparing every pose every step.
#include "engine/core/Math.h"
#include "engine/core/TransformValue.h"

#include <atomic>
#include <cstdint>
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

  TransformValue<Vec3> localPosition{*this, Vec3{}};
  TransformValue<Quat> localRotation{*this, Quat{}};
  TransformValue<Vec3> localScale{*this, Vec3{1, 1, 1}};

  Vec3 position() const;
  void SetPosition(Vec3 world);
  Quat rotation() const;
  void SetRotation(Quat world);
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  // World position and rotation, and optionally the world place of a local point, in one walk
  // up the tree. The arithmetic is that of position(), rotation() and TransformPoint(), so the
  // results are the same to the bit; the physics step asks for all three of every moving collider.
  // Kept until the chain changes (see the top); a point that lands on the transform's own
  // origin (a collider without an offset) is the position itself.
  void GetWorldPose(Vec3& position, Quat& rotation, const Vec3* localPoint = nullptr, Vec3* point = nullptr) const;
  // The newest change stamp of this transform and its ancestors: it differs from an earlier
  // reading whenever one of their local values was written with a new value, or one of them
  // was re-parented, since. Stamps rise on each thread of their own: a world and its objects
  // are used from one thread.
  uint64_t worldStamp() const;
  // The same for this transform alone: its local values and its parent.
  uint64_t localStamp() const { return changeStamp_; }
  // The local values are the identity to the bit: +0 offset, the unit rotation, unit scale
  // (pool parents, holders of icons and tap shapes). Kept with the stamp it was worked out for.
  bool IsIdentityToTheBit() const;
  // The unit rotation and unit scale by value (-0 counts as 0): a level that only shifts (a
  // machine's part holders, the row of levels). Kept with the stamp it was worked out for.
  bool OnlyShifts() const {
    if (shiftsStamp_ != changeStamp_) {
      onlyShifts_ = localRotation.value() == Quat{} && localScale.value() == Vec3{1, 1, 1};
      shiftsStamp_ = changeStamp_;
    }
    return onlyShifts_;
  }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 forward() const { return TransformDirection({0, 0, 1}); }
  Vec3 up() const { return TransformDirection({0, 1, 0}); }
  Vec3 right() const { return TransformDirection({1, 0, 0}); }

  // For the physics world: a static collider on this transform joins (or leaves) the watch.
  // Every write or re-parenting from then on that changes this transform or an ancestor adds
  // to watchedMoves(), which only ever grows (shared by every world of the process).
  void AddWatcher() { Watch(+1); }
  void RemoveWatcher() { Watch(-1); }
  static uint64_t watchedMoves() { return watchedMoves_.load(std::memory_order_relaxed); }
  // Also counted when the object's layer changes: it decides what a static collider meets.
  void NoteWatchedChange() const {
    if (watchers_ > 0) watchedMoves_.fetch_add(1, std::memory_order_relaxed);
  }

  // Rises whenever an object joins, leaves or moves within the subtree under this transform, or
  // a component is added to or removed from it: what is cached about a subtree (an animator's
  // images and texts) is stale once it moved. A change far away (a ball caught by a hand)
  // leaves it alone. Numbered across every world of the process.
  uint64_t subtreeVersion() const { return subtreeVersion_; }
  // This transform and each of its ancestors take a new number.
  void NoteSubtreeChanged();

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend class TransformValue;
  void NoteLocalChange() {
    changeStamp_ = ++stamps_;
    NoteWatchedChange();
  }
  void Detach();
  void Attach(Transform* parent);
  void Watch(int change);
  void AddToAncestors(int change) const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  int watchers_ = 0;  // static colliders on this transform and below it
  uint64_t subtreeVersion_ = 0;
  uint64_t changeStamp_ = ++stamps_;  // of the last change of a local value or the parent
  // World values, each with worldStamp() at the moment it was worked out.
  mutable uint64_t positionStamp_ = 0;
  mutable Vec3 worldPosition_;
  mutable uint64_t rotationStamp_ = 0;
  mutable Quat worldRotation_;
  mutable uint64_t scaleStamp_ = 0;
  mutable Vec3 worldScale_;
  mutable uint64_t worldStamp_ = 0;
  mutable uint64_t worldStampAt_ = 0;  // the stamp counter when worldStamp_ was worked out
  mutable uint64_t identityStamp_ = 0;  // changeStamp_ when identity_ was worked out
  mutable bool identity_ = false;
  mutable uint64_t shiftsStamp_ = 0;  // changeStamp_ when onlyShifts_ was worked out
  mutable bool onlyShifts_ = false;
  struct Chain;
  static inline thread_local uint64_t stamps_ = 0;
  static inline std::atomic<uint64_t> watchedMoves_{0};
  static inline std::atomic<uint64_t> subtreeChanges_{0};
};

template <class T>
TransformValue<T>& TransformValue<T>::operator=(const T& value) {
  if (value != value_) {
    value_ = value;
    owner_->NoteLocalChange();
  }
  return *this;
}

}  // namespace engine
