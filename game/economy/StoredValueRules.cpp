/*
 * Finds the rule for a stored key by its name and tests the value's type and range by that rule's
 * kind, returning an error text or an empty string. Amounts and moments must be text and the other
 * kinds int, so the number 5 is refused under "stars0" while the text "5" passes.
 */
#include "game/economy/StoredValueRules.h"

#include <regex>
#include <stdexcept>

#include "game/economy/SpentTime.h"
#include "game/economy/StoredAmount.h"
#include "game/machine/StoredPartLevel.h"

namespace StoredValueRules {
namespace {
enum class Kind { Amount, Count, PartLevel, Moment };

struct Rule {
  std::regex key;
  Kind kind;
};

// Built once, on first use, since compiling patterns is costly. Check takes the first match, so a
// new pattern that overlaps an older one must stand before it to have effect.
const std::vector<Rule>& Rules() {
  static const std::vector<Rule> rules = {
      {std::regex(R"(\d+money)"), Kind::Amount},
      {std::regex(R"(\d+_\d+totalMoney)"), Kind::Amount},
      {std::regex(R"(stars\d+)"), Kind::Amount},
      {std::regex(R"(gems)"), Kind::Count},
      {std::regex(R"(.*UB\d+lvl)"), Kind::PartLevel},
      {std::regex(R"(freeGemsTimer|twoBallsTimer\d+|\d+time)"), Kind::Moment},
  };
  return rules;
}

std::string CheckKind(Kind kind, const engine::KeyValueTable::Value& value) {
  const auto* text = std::get_if<std::string>(&value);
  const int* number = std::get_if<int>(&value);
  switch (kind) {
    case Kind::Amount:
      return text && StoredAmount::IsValid(*text) ? "" : "must be a whole number of at least 0, as text";
    case Kind::Count:
      return number && *number >= 0 ? "" : "must be a whole number of at least 0";
    case Kind::PartLevel:
      return number && *number >= 0 && *number <= StoredPartLevel::kMaxLevel
                 ? ""
                 : "must be a level from 0 to " + std::to_string(StoredPartLevel::kMaxLevel);
    case Kind::Moment:
      if (!text) return "must be a moment, as text";
      try {
        // Only whether it parses matters here; the moment itself is dropped.
        SpentTime::ParseMoment(*text);
        return "";
      } catch (const std::invalid_argument&) {
        return "must be a moment like 2026-01-01T09:30:00.0000000+02:00";
      }
  }
  return "";
}
}  // namespace

std::string Check(std::string_view key, const engine::KeyValueTable::Value& value) {
  const std::string name(key);
  for (const Rule& rule : Rules()) {
    // The whole key must match: "stars3" is an amount, but "stars3.unreadable" fits no rule and
    // passes unchecked.
    if (std::regex_match(name, rule.key)) return CheckKind(rule.kind, value);
  }
  return "";
}

}  // namespace StoredValueRules
