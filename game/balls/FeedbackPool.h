#pragma once
// FeedbackPool: the pooled copies behind the earnings feedback (floating texts, collector
// bursts), which show on every payment. Copies of one template wait switched off in a
// first-in first-out queue; a request takes the oldest, and the pool grows only when the queue
// is empty, so once the busiest moment has been seen showing feedback creates nothing.
//
// An item goes back when it goes off, however that happens (its own timer, earlier, or with its
// parent), and exactly once: the item calls Return from its OnDisable and Forget from its
// OnDestroy. The owner calls Release from its own OnDestroy; items then stop reporting to it.
//
// Item derives PooledFeedbackItem<Item>, which keeps the pool's bookkeeping on the item.
#include "engine/core/FifoQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <utility>
#include <vector>

template <class Item>
class FeedbackPool {
 public:
  FeedbackPool() = default;
  // A copied owner starts a pool of its own: the copies it would share are the original's.
  FeedbackPool(const FeedbackPool&) {}
  FeedbackPool& operator=(const FeedbackPool&) = delete;

  // Makes copies of `templ` under `parent` until `count` exist, all waiting.
  void Fill(const engine::GameObject& templ, engine::Transform* parent, int count) {
    while (static_cast<int>(made_.size()) < count) Return(Make(templ, parent));
  }

  // The oldest waiting copy, or a new one; switched off, for the caller to set up and switch on.
  Item& Take(const engine::GameObject& templ, engine::Transform* parent) {
    if (idle_.empty()) return Make(templ, parent);
    Item& item = *idle_.pop();
    item.idle_ = false;
    return item;
  }

  void Return(Item& item) {
    if (item.idle_) return;
    item.idle_ = true;
    idle_.push(&item);
  }

  void Forget(Item& item) {
    std::erase(made_, &item);
    engine::FifoQueue<Item*> kept;
    while (!idle_.empty()) {
      if (Item* waiting = idle_.pop(); waiting != &item) kept.push(waiting);
    }
    idle_ = std::move(kept);
    item.pool_ = nullptr;
  }

  void Release() {
    for (Item* item : made_) item->pool_ = nullptr;
    made_.clear();
    idle_.clear();
  }

  // Calls `f(item)` for every copy out of the queue (showing, or taken and being set up).
  template <class F>
  void ForEachOut(F&& f) const {
    for (Item* item : made_) {
      if (!item->idle_) f(*item);
    }
  }

  std::size_t madeCount() const { return made_.size(); }
  std::size_t idleCount() const { return idle_.size(); }

 private:
  Item& Make(const engine::GameObject& templ, engine::Transform* parent) {
    engine::GameObject& copy = engine::Instantiate(templ, parent);
    Item* item = copy.GetComponent<Item>();
    if (!item) item = &copy.AddComponent<Item>();
    item->pool_ = this;
    // A template left on starts its copy at once; switching that copy off is not a return.
    item->idle_ = true;
    copy.SetActive(false);
    item->idle_ = false;
    made_.push_back(item);
    return *item;
  }

  std::vector<Item*> made_;
  engine::FifoQueue<Item*> idle_;
};
