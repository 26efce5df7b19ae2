#pragma once
// engine/core/FifoQueue: a first-in first-out queue on a ring buffer.
//
// Pools push and pop objects all the time; a ring buffer reuses its storage, so once it has
// grown to the largest size the pool needs, steady play never allocates (std::deque allocates
// and frees blocks as the ends move).
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class T>
class FifoQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }

  void push(T value) {
    if (count_ == ring_.size()) Grow();
    ring_[(head_ + count_) % ring_.size()] = std::move(value);
    ++count_;
  }

  // Precondition: not empty.
  T pop() {
    T value = std::move(ring_[head_]);
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return value;
  }

  const T& front() const { return ring_[head_]; }

  void clear() {
    head_ = 0;
    count_ = 0;
  }

  template <class F>
  void ForEach(F&& f) const {
    for (std::size_t i = 0; i < count_; ++i) f(ring_[(head_ + i) % ring_.size()]);
  }

 private:
  void Grow() {
    std::vector<T> bigger(ring_.empty() ? 16 : ring_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) bigger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(bigger);
    head_ = 0;
  }

  std::vector<T> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace engine
