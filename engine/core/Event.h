#pragma once
// engine/core/Event: a list of listeners called in order of subscription.
//
// Listeners may unsubscribe (themselves or others) while the event is being raised; a listener
// added while raising is first called on the next raise.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  uint32_t Subscribe(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void Unsubscribe(uint32_t id) {
    for (auto& entry : listeners_) {
      if (entry.id == id) entry.listener = nullptr;
    }
    if (depth_ == 0) Prune();
  }
  void Invoke(Args... args) {
    if (listeners_.empty()) return;  // raised per payment and per frame: nobody listening costs nothing
    // A listener may throw (the engine catches it further up); the depth must still unwind.
    struct Depth {
      Event& event;
      explicit Depth(Event& e) : event(e) { ++event.depth_; }
      ~Depth() {
        if (--event.depth_ == 0) event.Prune();
      }
    } depth(*this);
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (listeners_[i].listener) listeners_[i].listener(args...);
    }
  }
  void Clear() {
    for (auto& entry : listeners_) entry.listener = nullptr;
    if (depth_ == 0) Prune();
  }
  std::size_t size() const { return listeners_.size(); }

 private:
  struct Entry {
    uint32_t id;
    Listener listener;
  };
  void Prune() {
    std::erase_if(listeners_, [](const Entry& e) { return !e.listener; });
  }

  std::vector<Entry> listeners_;
  uint32_t nextId_ = 1;
  int depth_ = 0;
};

}  // namespace engine
