#pragma once
// PooledFeedbackItem: the life of one pooled piece of earnings feedback (a floating text, a
// collector burst). Every time it is switched on it shows for `lifeTime` seconds of real time,
// then switches itself off and goes back to its FeedbackPool; switched off earlier, or with its
// parent, it goes back at once, and exactly once.
//   class DropMoney : public PooledFeedbackItem<DropMoney> { ... };
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/balls/FeedbackPool.h"

template <class Derived>
class PooledFeedbackItem : public engine::Behaviour<Derived> {
 public:
  float lifeTime = 1.0f;

  void OnEnable() override { this->StartCoroutine(Expire()); }

  void OnDisable() override {
    // Switched off with its parent it is done too: it must not replay when the parent comes back.
    if (this->gameObject().activeSelf()) this->gameObject().SetActive(false);
    if (pool_) pool_->Return(static_cast<Derived&>(*this));
  }

  void OnDestroy() override {
    if (pool_) pool_->Forget(static_cast<Derived&>(*this));
  }

  void OnCloned(const engine::CloneMap&) override {
    // A copy belongs to no pool until a pool makes it.
    pool_ = nullptr;
    idle_ = false;
  }

  bool idle() const { return idle_; }

 private:
  friend class FeedbackPool<Derived>;

  engine::Routine Expire() {
    co_await engine::WaitForSecondsRealtime{lifeTime};
    this->gameObject().SetActive(false);
  }

  FeedbackPool<Derived>* pool_ = nullptr;
  bool idle_ = false;
};
