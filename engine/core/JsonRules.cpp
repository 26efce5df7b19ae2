/*
 * Checks parsed JSON against a list of rules and gathers a readable message for each mismatch.
 * CheckJson takes the rules in order and has Walk follow each path through the data. Walk hands
 * every value it reaches to a callback, which tests it with Fits and, on a mismatch, builds the
 * message from Expected and Found. Branches where the path breaks off only raise a flag, which
 * CheckJson turns into at most one error per rule.
 */
#include "engine/core/JsonRules.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {
namespace {
using Kind = JsonRule::Kind;

std::string Number(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// Default bounds add nothing to the text, while min 0, max 10 and aboveMin give "a number above 0
// to 10".
std::string Expected(const JsonRule& rule) {
  const bool bounded = rule.min > -std::numeric_limits<double>::max() || rule.max < std::numeric_limits<double>::max();
  std::string range;
  if (bounded) {
    range = rule.aboveMin ? " above " + Number(rule.min) : " from " + Number(rule.min);
    if (rule.max < std::numeric_limits<double>::max()) range += " to " + Number(rule.max);
  }
  switch (rule.kind) {
    case Kind::Amount: return "a whole number of at least 0 written as text, like \"1500\"";
    case Kind::Integer: return "a whole number" + range;
    case Kind::Number: return "a number" + range;
    case Kind::Text: return "text";
    case Kind::Flag: return "true or false";
    case Kind::List: return "a list";
    case Kind::Object: return "an object";
  }
  return "";
}

bool IsAmount(const nlohmann::json& value) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.empty()) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  return true;
}

bool InRange(const JsonRule& rule, double value) {
  if (!std::isfinite(value)) return false;
  return (rule.aboveMin ? value > rule.min : value >= rule.min) && value <= rule.max;
}

bool Fits(const JsonRule& rule, const nlohmann::json& value) {
  switch (rule.kind) {
    case Kind::Amount: return IsAmount(value);
    case Kind::Integer:
      // A JSON 2.0 is stored as floating point and fails here. The magnitude cap holds whatever
      // the rule's bounds are, so 3000000000 fails even under the default ones.
      return value.is_number_integer() && InRange(rule, value.get<double>()) &&
             std::abs(value.get<double>()) <= 2147483647.0;
    case Kind::Number: return value.is_number() && InRange(rule, value.get<double>());
    case Kind::Text: return value.is_string();
    case Kind::Flag: return value.is_boolean();
    case Kind::List: return value.is_array();
    case Kind::Object: return value.is_object();
  }
  return false;
}

std::string Found(const nlohmann::json& value) {
  std::string text = value.dump();
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Visits every value the path reaches, with the concrete path that led there.
template <typename Visit>
void Walk(const nlohmann::json& node, std::string_view rest, const std::string& at, bool& missing,
          const Visit& visit) {
  if (rest.empty()) {
    visit(node, at.empty() ? std::string("/") : at);
    return;
  }
  // A non-empty path must start with '/', since its first character is dropped unread.
  rest.remove_prefix(1);  // the '/'
  const std::size_t end = rest.find('/');
  const std::string part(rest.substr(0, end));
  const std::string_view next = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  if (part == "*") {
    if (node.is_array()) {
      for (std::size_t i = 0; i < node.size(); ++i) Walk(node[i], next, at + "/" + std::to_string(i), missing, visit);
    } else if (node.is_object()) {
      for (const auto& [key, child] : node.items()) Walk(child, next, at + "/" + key, missing, visit);
    } else {
      missing = true;
    }
    return;
  }
  // The const operator[] below needs an existing key, hence the check first. List elements are
  // reached only through '*': a part like "0" on a list counts as missing.
  if (!node.is_object() || !node.contains(part)) {
    missing = true;
    return;
  }
  Walk(node[part], next, at + "/" + part, missing, visit);
}
}  // namespace

std::vector<std::string> CheckJson(const nlohmann::json& data, const std::vector<JsonRule>& rules,
                                   std::string_view file) {
  std::vector<std::string> errors;
  const std::string where(file);
  for (const JsonRule& rule : rules) {
    bool missing = false;
    Walk(data, rule.path, "", missing, [&](const nlohmann::json& value, const std::string& at) {
      if (!Fits(rule, value)) errors.push_back(where + ": " + at + ": expected " + Expected(rule) + ", found " + Found(value));
    });
    if (missing && rule.required) errors.push_back(where + ": " + rule.path + ": expected " + Expected(rule) + ", found nothing");
  }
  return errors;
}

}  // namespace engine
