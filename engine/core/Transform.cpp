#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {

int Transform::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : gameObject().RootSiblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : gameObject().RootSiblings();
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  const auto clamped = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
  if (parent_) parent_->NoteSubtreeChanged();
}

void Transform::SetAsLastSibling() {
  const auto& siblings = parent_ ? parent_->children_ : gameObject().RootSiblings();
  SetSiblingIndex(static_cast<int>(siblings.size()));
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::Watch(int change) {
  watchers_ += change;
  AddToAncestors(change);
}

void Transform::AddToAncestors(int change) const {
  for (Transform* t = parent_; t; t = t->parent_) t->watchers_ += change;
}

void Transform::NoteSubtreeChanged() {
  const uint64_t version = subtreeChanges_.fetch_add(1, std::memory_order_relaxed) + 1;
  for (Transform* t = this; t; t = t->parent_) t->subtreeVersion_ = version;
}

void Transform::Detach() {
  if (parent_) parent_->NoteSubtreeChanged();
  if (watchers_ > 0) {
    NoteWatchedChange();  // what hangs from it no longer stands where it stood
    AddToAncestors(-watchers_);
  }
  auto& siblings = parent_ ? parent_->children_ : gameObject().RootSiblings();
  std::erase(siblings, this);
  parent_ = nullptr;
}

void Transform::Attach(Transform* parent) {
  parent_ = parent;
  changeStamp_ = ++stamps_;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    gameObject().RootSiblings().push_back(this);
  }
  AddToAncestors(watchers_);
  NoteSubtreeChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
  const Vec3 world = position();
  Detach();
  Attach(parent);
  if (worldPositionStays) SetPosition(world);
  gameObject().OnParentChanged();
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool Transform::IsIdentityToTheBit() const {
  // A write that leaves the value as it was (+0 over -0 included) keeps the bits and the stamp.
  if (identityStamp_ != changeStamp_) {
    constexpr Vec3 kZero{}, kOne{1, 1, 1};
    constexpr Quat kUnit{};
    identity_ = SameBits(localPosition.value(), kZero) && SameBits(localRotation.value(), kUnit) &&
                SameBits(localScale.value(), kOne);
    identityStamp_ = changeStamp_;
  }
  return identity_;
}

namespace {
// One level of TransformPoint: from `t`'s own space into its parent's. Through an identity
// level the full sum adds nothing but zeros to a (finite) point: every value stays as it is but
// a -0, which the final +0 offset turns into +0; `v + 0` does just that.
[[gnu::always_inline]] inline Vec3 Up(const Transform& t, Vec3 v) {
  if (t.IsIdentityToTheBit()) return v + Vec3{};
  return t.localPosition.value() + t.localRotation.value() * Vec3::Scale(t.localScale.value(), v);
}
// `r * t.localRotation`. By the unit rotation every product term but one is a zero, which
// leaves a non-zero component as it is; a zero one takes its sign from the whole sum, so the
// product is worked out in full then.
[[gnu::always_inline]] inline Quat Down(Quat r, const Transform& t) {
  if (r.x != 0 && r.y != 0 && r.z != 0 && r.w != 0 && t.IsIdentityToTheBit()) return r;
  return r * t.localRotation.value();
}
// Turning back by the unit rotation (whatever the signs of its zeros) adds only zeros to each
// component of a (finite) point: a non-zero component stays as it is, and so does a +0, since a
// sum with a +0 in it is -0 only when every term is -0; a -0 takes its sign from the whole sum.
// Dividing by a unit scale keeps every value.
[[gnu::always_inline]] inline bool AnyNegativeZero(Vec3 v) {
  return (v.x == 0 && std::signbit(v.x)) || (v.y == 0 && std::signbit(v.y)) || (v.z == 0 && std::signbit(v.z));
}
}  // namespace

// A transform and its ancestors, this first and the root last, each with the newest change
// stamp of its part of the chain (itself and what is above it).
struct Transform::Chain {
  static constexpr int kMaxDepth = 16;
  std::array<const Transform*, kMaxDepth> at;
  std::array<uint64_t, kMaxDepth> stamp;
  int depth = 0;

  // False for a tree deeper than that: the plain recursive walks serve it.
  bool Take(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent_) {
      if (depth == kMaxDepth) return false;
      at[static_cast<std::size_t>(depth++)] = p;
    }
    if (t.worldStampAt_ == stamps_) {
      // Its stamp was worked out with nothing written since, and every level above it with it.
      for (int i = 0; i < depth; ++i) stamp[static_cast<std::size_t>(i)] = At(i).worldStamp_;
      return true;
    }
    uint64_t newest = 0;
    for (int i = depth - 1; i >= 0; --i) {
      newest = std::max(newest, At(i).changeStamp_);
      stamp[static_cast<std::size_t>(i)] = newest;
    }
    return true;
  }
  const Transform& At(int i) const { return *at[static_cast<std::size_t>(i)]; }
  uint64_t StampOf(int i) const { return stamp[static_cast<std::size_t>(i)]; }

  // The world position of At(from), kept. An object at its parent's origin (a wheel's paddles
  // and hub, a ball in a hand) whose first level lands on the bits of the parent's own local
  // position goes on up exactly as the parent's walk does: it takes the parent's position, so
  // siblings share one walk.
  Vec3 Position(int from = 0) const {
    const Transform& t = At(from);
    if (t.positionStamp_ != StampOf(from)) {
      Vec3 p = t.localPosition.value();
      int i = from + 1;
      if (i < depth) {
        p = Up(At(i), p);
        if (SameBits(p, At(i).localPosition.value())) {
          p = Position(i);
          i = depth;
        }
        for (++i; i < depth; ++i) p = Up(At(i), p);
      }
      t.worldPosition_ = p;
      t.positionStamp_ = StampOf(from);
    }
    return t.worldPosition_;
  }

  // From the root down, as rotation()'s recursion multiplies: it resumes below the nearest
  // transform whose kept rotation still holds, and keeps the rotation of each one it passes.
  Quat Rotation() const {
    int fresh = 0;
    while (fresh < depth && At(fresh).rotationStamp_ != StampOf(fresh)) ++fresh;
    Quat r;
    if (fresh == depth) {
      fresh = depth - 1;
      r = At(fresh).localRotation.value();
      Keep(fresh, r);
    } else {
      r = At(fresh).worldRotation_;
    }
    for (int i = fresh - 1; i >= 0; --i) {
      r = Down(r, At(i));
      Keep(i, r);
    }
    return r;
  }
  void Keep(int i, Quat r) const {
    At(i).rotationStamp_ = StampOf(i);
    At(i).worldRotation_ = r;
  }

  // What Position() and Rotation() give `t` when its parent's kept values still hold (the
  // paddles and hub of a wheel, after the first of them): the walks start from those, so the
  // chain itself need not be taken. False when they do not hold.
  static bool FromKeptParent(const Transform& t, uint64_t newest) {
    const Transform* parent = t.parent_;
    if (!parent) return false;
    const uint64_t stamp = parent->worldStamp();
    if (parent->positionStamp_ != stamp || parent->rotationStamp_ != stamp) return false;
    Vec3 p = Up(*parent, t.localPosition.value());
    if (SameBits(p, parent->localPosition.value())) {
      p = parent->worldPosition_;
    } else {
      for (const Transform* up = parent->parent_; up; up = up->parent_) p = Up(*up, p);
    }
    t.worldPosition_ = p;
    t.worldRotation_ = Down(parent->worldRotation_, t);
    t.positionStamp_ = t.rotationStamp_ = newest;
    return true;
  }
};

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition.value(); }

void Transform::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  // Under a parent whose kept rotation holds (a camera on its rig, a sign on a still part), one
  // product; then the walk's stamps are those worldStamp() just worked out.
  if (parent_) {
    const uint64_t newest = worldStamp();
    if (rotationStamp_ == newest) return worldRotation_;
    if (parent_->rotationStamp_ == parent_->worldStamp()) {
      worldRotation_ = Down(parent_->worldRotation_, *this);
      rotationStamp_ = newest;
      return worldRotation_;
    }
  }
  Chain chain;
  if (!chain.Take(*this)) return parent_->rotation() * localRotation;
  return chain.Rotation();
}

void Transform::SetRotation(Quat world) {
  localRotation = parent_ ? parent_->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
  // Kept like the world pose: the colliders on a turning wheel ask every step, and share the
  // wheel's answer. Once this one's stamp is worked out, its ancestors' are found, not walked.
  const uint64_t stamp = worldStamp();
  if (scaleStamp_ != stamp) {
    worldScale_ = parent_ ? Vec3::Scale(parent_->lossyScale(), localScale) : localScale.value();
    scaleStamp_ = stamp;
  }
  return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec3 inParent = Up(*this, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

uint64_t Transform::worldStamp() const {
  // No transform anywhere was written or re-parented since it was last worked out (the physics
  // step asks for a moving collider's several times, and its siblings share the walk above).
  if (worldStampAt_ == stamps_) return worldStamp_;
  const uint64_t stamp = parent_ ? std::max(changeStamp_, parent_->worldStamp()) : changeStamp_;
  worldStamp_ = stamp;
  worldStampAt_ = stamps_;
  return stamp;
}

void Transform::GetWorldPose(Vec3& position, Quat& rotation, const Vec3* localPoint, Vec3* point) const {
  // Asked again with nothing written on the chain since (a tap shape's body and its trigger ask
  // in the same step): the kept values, after one pass over the stamps.
  const uint64_t newest = worldStamp();
  if ((positionStamp_ == newest && rotationStamp_ == newest) || Chain::FromKeptParent(*this, newest)) {
    position = worldPosition_;
    rotation = worldRotation_;
  } else {
    Chain chain;
    if (!chain.Take(*this)) {
      position = this->position();
      rotation = this->rotation();
      if (point) *point = TransformPoint(*localPoint);
      return;
    }
    position = chain.Position();
    rotation = chain.Rotation();
  }
  if (!point) return;
  // The point's walk and the position's differ only in their first level. Bits decide: -0 and
  // +0 compare equal but may not give the same results further up.
  Vec3 q = Up(*this, *localPoint);
  if (SameBits(q, localPosition.value())) {
    *point = position;
    return;
  }
  for (const Transform* t = parent_; t; t = t->parent_) q = Up(*t, q);
  *point = q;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vec3 shifted = inParent - localPosition;
  if (OnlyShifts() && !AnyNegativeZero(shifted)) return shifted;  // turned back and divided into itself
  const Vec3 unrotated = localRotation.value().Inverse() * shifted;
  const Vec3 scale = localScale;
  auto safe = [](float s) { return s != 0.0f ? 1.0f / s : 0.0f; };
  return Vec3::Scale(unrotated, {safe(scale.x), safe(scale.y), safe(scale.z)});
}

}  // namespace engine
