#pragma once
// engine/core/ParseNumber: the whole of a text as one number, or nothing. std::from_chars where
// the standard library has it for the type; older ones (the browser toolchain's) lack the
// floating-point overloads, and get a strtof/strtod reading held to the same grammar: no
// leading blanks or '+', no hex, and the whole text consumed.
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

namespace detail {
template <class T>
bool ParseFloatFallback(std::string_view text, T& out) {
  if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
      text.find_first_of("xX") != std::string_view::npos)
    return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  // Read at the type's own precision, so that a value out of its range is reported as such.
  T value;
  if constexpr (std::is_same_v<T, float>) {
    value = std::strtof(copy.c_str(), &end);
  } else if constexpr (std::is_same_v<T, double>) {
    value = std::strtod(copy.c_str(), &end);
  } else {
    value = std::strtold(copy.c_str(), &end);
  }
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}
}  // namespace detail

template <class T>
bool ParseNumber(std::string_view text, T& out) {
#if !defined(__cpp_lib_to_chars)
  if constexpr (std::is_floating_point_v<T>) {
    return detail::ParseFloatFallback(text, out);
  } else
#endif
  {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
  }
}

}  // namespace engine
