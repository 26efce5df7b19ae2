#pragma once
// engine/core/Component: a behaviour attached to a GameObject.
//
// Lifecycle contract (what runs before what):
// - Awake: once, when the object is first active in the hierarchy. For objects of a scene that
//   is being built, that is when the scene goes live, after every object of it exists and every
//   field set by the scene's builder is in place; for a clone, right after cloning; for a
//   component added to an active object, at once.
// - OnEnable: right after Awake, and every time the component becomes enabled while its object
//   is active in the hierarchy (or the object becomes active while the component is enabled).
// - Start: once, before the component's first FixedUpdate or Update, if it is enabled then.
// - FixedUpdate: once per physics step (fixed steps of game time, before the physics world
//   steps). Update: once per frame. LateUpdate: once per frame, after every Update and after
//   the routines waiting for frames, seconds or conditions have resumed.
// - OnDisable: when the component is disabled or its object leaves the active hierarchy;
//   deactivation also stops every routine of the object's components (disabling a single
//   component does not).
// - OnDestroy: when the object or component is destroyed (after OnDisable). Destruction is
//   deferred to the end of the frame; DestroyImmediate runs the callbacks at once.
// - OnApplicationPause / OnApplicationFocus: on every active, enabled component.
// An exception thrown from any callback is caught, logged in one line naming the object, the
// component and the callback, and ends only that callback.
#include "engine/core/CloneMap.h"
#include "engine/time/RoutineScheduler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class CloneMap;
class Collider;
class GameObject;
class Transform;
struct Collision;

class Component : public RoutineOwner {
 public:
  Component() = default;
  // Copies what a clone inherits (the enabled flag); engine state starts afresh.
  Component(const Component& other) : RoutineOwner(), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

  // Routines belong to this component's object: see engine/time/Routine.h.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}

  // Physics events, delivered after the physics step (never from inside the physics library).
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Which of the physics events above this component's class handles. The physics module
  // skips the pairs that no component of either object hears (most ball-on-board contacts),
  // which is most of its bookkeeping in a crowded machine, and delivers the every-step Stay
  // events only to objects that handle them. Behaviour works it out from the overrides; a
  // component written without Behaviour is taken to hear everything.
  enum Hears : uint8_t { kHearsTriggers = 1, kHearsCollisions = 2, kHearsTriggerStay = 4, kHearsCollisionStay = 8 };
  static constexpr uint8_t kHearsEverything = kHearsTriggers | kHearsCollisions | kHearsTriggerStay | kHearsCollisionStay;
  virtual uint8_t hears() const { return kHearsEverything; }
  // Which of the per-step callbacks the class has: the world calls only those.
  enum Runs : uint8_t { kRunsFixedUpdate = 1, kRunsUpdate = 2, kRunsLateUpdate = 4 };
  virtual uint8_t runs() const { return kRunsFixedUpdate | kRunsUpdate | kRunsLateUpdate; }

  // A copy of this component with every field of the original (see Behaviour below).
  virtual std::unique_ptr<Component> CloneComponent() const = 0;
  // Called on a fresh clone, before its Awake, to move its references into the cloned tree.
  virtual void OnCloned(const CloneMap& /*map*/) {}

  std::string DescribeForLog() const override;
  bool destroyed() const { return destroyed_; }

  // Each component class made with Behaviour (and Collider, the base of the shapes) names its
  // base class here, so that GetComponent's cast is a walk up a few links rather than the
  // language's search of the class tree, which the per-frame lookups (a hall, a laser's
  // collider) paid hundreds of instructions for each component they passed.
  struct TypeNode {
    const TypeNode* base;
  };
  using TypeNodeOwner = Component;
  static constexpr TypeNode kTypeNode{nullptr};
  virtual const TypeNode& typeNode() const { return kTypeNode; }
  bool IsA(const TypeNode& type) const {
    for (const TypeNode* node = &typeNode(); node; node = node->base) {
      if (node == &type) return true;
    }
    return false;
  }

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;       // OnEnable has run and OnDisable has not
  bool destroyed_ = false;
  int listIndex_ = -1;      // place in the world's list of live components
  int runIndex_ = -1;       // place in its list of those with a per-frame callback
  uint8_t runs_ = kRunsFixedUpdate | kRunsUpdate | kRunsLateUpdate;  // runs(), taken when enabled
};

// Base for every concrete component: supplies CloneComponent from the copy constructor.
//   class Spinner : public engine::Behaviour<Spinner> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  using Base::Base;
  using TypeNodeOwner = Derived;
  static constexpr Component::TypeNode kTypeNode{&Base::kTypeNode};
  const Component::TypeNode& typeNode() const override { return kTypeNode; }
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  uint8_t hears() const override {
    // Naming a callback through Derived gives Component's member type unless some class on
    // the way overrides it.
    constexpr bool triggers = !std::is_same_v<decltype(&Derived::OnTriggerEnter), decltype(&Component::OnTriggerEnter)> ||
                              !std::is_same_v<decltype(&Derived::OnTriggerStay), decltype(&Component::OnTriggerStay)> ||
                              !std::is_same_v<decltype(&Derived::OnTriggerExit), decltype(&Component::OnTriggerExit)>;
    constexpr bool collisions =
        !std::is_same_v<decltype(&Derived::OnCollisionEnter), decltype(&Component::OnCollisionEnter)> ||
        !std::is_same_v<decltype(&Derived::OnCollisionStay), decltype(&Component::OnCollisionStay)> ||
        !std::is_same_v<decltype(&Derived::OnCollisionExit), decltype(&Component::OnCollisionExit)>;
    constexpr bool triggerStay = !std::is_same_v<decltype(&Derived::OnTriggerStay), decltype(&Component::OnTriggerStay)>;
    constexpr bool collisionStay =
        !std::is_same_v<decltype(&Derived::OnCollisionStay), decltype(&Component::OnCollisionStay)>;
    return (triggers ? Component::kHearsTriggers : 0) | (collisions ? Component::kHearsCollisions : 0) |
           (triggerStay ? Component::kHearsTriggerStay : 0) | (collisionStay ? Component::kHearsCollisionStay : 0);
  }
  uint8_t runs() const override {
    constexpr bool fixed = !std::is_same_v<decltype(&Derived::FixedUpdate), decltype(&Component::FixedUpdate)>;
    constexpr bool update = !std::is_same_v<decltype(&Derived::Update), decltype(&Component::Update)>;
    constexpr bool late = !std::is_same_v<decltype(&Derived::LateUpdate), decltype(&Component::LateUpdate)>;
    return (fixed ? Component::kRunsFixedUpdate : 0) | (update ? Component::kRunsUpdate : 0) |
           (late ? Component::kRunsLateUpdate : 0);
  }
};

// `component` as a T, or null when it is none. A class with a node of its own is told by the
// nodes; any other (an interface, a class derived from a Behaviour's class) by dynamic_cast.
template <class T>
constexpr bool HasOwnTypeNode() {
  if constexpr (std::is_base_of_v<Component, T>) {
    return std::is_same_v<typename T::TypeNodeOwner, std::remove_cv_t<T>>;
  } else {
    return false;
  }
}

template <class T>
T* ComponentCast(Component* component) {
  if constexpr (HasOwnTypeNode<T>()) {
    return component->IsA(T::kTypeNode) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace engine

// The template members above are defined with GameObject, which must be complete for them.
#include "engine/core/GameObject.h"
