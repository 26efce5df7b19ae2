#pragma once
// engine/core/TransformValue: one local value of a Transform (position, rotation or scale).
// It reads as the value; a write that changes it tells its transform (see Transform.h).
// Copying it would copy its tie to the transform: read it as the value (`Vec3 p =
// t.localPosition;`, or `.value()` for a member) and write it whole.

namespace engine {

class Transform;

template <class T>
class TransformValue {
 public:
  TransformValue(const TransformValue&) = delete;
  TransformValue& operator=(const TransformValue& other) { return *this = other.value_; }
  TransformValue& operator=(const T& value);
  TransformValue& operator+=(const T& delta) { return *this = value_ + delta; }
  TransformValue& operator-=(const T& delta) { return *this = value_ - delta; }

  operator const T&() const { return value_; }
  const T& value() const { return value_; }

 private:
  friend class Transform;
  TransformValue(Transform& owner, const T& value) : owner_(&owner), value_(value) {}
  Transform* owner_;
  T value_;
};

}  // namespace engine
