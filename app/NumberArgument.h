#pragma once
// NumberArgument: a number given on the command line, whole and within its option's range, or
// an error. Every numeric option goes through here, so none plays on with a value it could not
// use ("inf" seconds meaning none at all, a level that does not exist meaning level 1).
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ParseNumber.h"

// The text as a number in [min, max]: no blanks, no '+', no hex, no more digits than the type
// holds; infinity and NaN lie outside every range.
template <class T>
std::optional<T> NumberInRange(std::string_view text, T min, T max) {
  T value{};
  if (!engine::ParseNumber(text, value)) return std::nullopt;
  if (!(value >= min && value <= max)) return std::nullopt;
  return value;
}

// "--fps needs a whole number from 1 to 1000".
template <class T>
std::string RangeError(std::string_view option, T min, T max) {
  const char* kind = std::is_floating_point_v<T> ? "a number" : "a whole number";
  auto text = [](T v) {
    std::string s = std::to_string(v);
    if constexpr (std::is_floating_point_v<T>) {
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
    }
    return s;
  };
  return std::string(option) + " needs " + kind + " from " + text(min) + " to " + text(max);
}
