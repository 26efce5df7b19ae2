#pragma once
// engine/core/JsonRules: what a data file must hold, checked when it is loaded, so that a
// mistake in content/ is named (file, key path, what was expected) before any scene is built
// instead of surfacing as a half-built scene or a number shown wrong.
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JsonRule {
  // Amount: decimal digits as text, at least 0 (amounts outgrow every number type).
  enum class Kind { Amount, Integer, Number, Text, Flag, List, Object };

  // "/economyData/*/startRevenues/*": '*' stands for every element or member.
  std::string path;
  Kind kind;
  double min = -std::numeric_limits<double>::max();
  double max = std::numeric_limits<double>::max();
  bool aboveMin = false;  // the value must be greater than min, not equal to it
  bool required = true;   // a path that reaches nothing is an error
};

// One line per problem: "<file>: <path>: expected <what>, found <value>".
std::vector<std::string> CheckJson(const nlohmann::json& data, const std::vector<JsonRule>& rules,
                                   std::string_view file);

}  // namespace engine
