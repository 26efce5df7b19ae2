/*
 * Reads a colour by one of two routes, chosen by a leading #: hex digits in three lengths, or a
 * lookup in a fixed table of names. Text that fits neither gives an empty result, so callers
 * choose their own fallback.
 */
#include "engine/ui/ColorText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Only `a` is lowered, so `b` has to be lower case already, as the table's names are.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  }
  return true;
}
}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, Color>, 9> kNames{{
      {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},
      {"red", {1, 0.23f, 0.19f, 1}},
      {"green", {0.3f, 0.85f, 0.39f, 1}},
      {"blue", {0.2f, 0.5f, 1, 1}},
      {"yellow", {1, 0.84f, 0.2f, 1}},
      {"orange", {1, 0.58f, 0.1f, 1}},
      {"grey", {0.55f, 0.55f, 0.58f, 1}},
      {"gray", {0.55f, 0.55f, 0.58f, 1}},
  }};
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& [name, color] : kNames) {
      if (SameName(text, name)) return color;
    }
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  // The digits are checked first, because the lambdas below would otherwise compute with Hex's -1.
  for (char c : digits) {
    if (Hex(c) < 0) return std::nullopt;
  }
  auto byte = [&](std::size_t i) { return static_cast<float>(Hex(digits[i]) * 16 + Hex(digits[i + 1])) / 255.0f; };
  // One digit counts as itself doubled: F gives 15 * 17 = 255, the same as FF, and 8 gives 136,
  // the same as 88.
  auto nibble = [&](std::size_t i) { return static_cast<float>(Hex(digits[i]) * 17) / 255.0f; };
  switch (digits.size()) {
    case 3: return Color{nibble(0), nibble(1), nibble(2), 1};
    case 6: return Color{byte(0), byte(2), byte(4), 1};
    case 8: return Color{byte(0), byte(2), byte(4), byte(6)};
    default: return std::nullopt;
  }
}

}  // namespace engine
