/*
 * Parses the report's arguments as pairs of an option and its value. ParseReportOptions hands each
 * value to a helper that checks it whole, and stops at the first one refused. Options not given
 * keep the defaults of ReportOptions; --out has none and is required.
 */
#include "ReportOptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {
// The whole text must be the number: from_chars stops at the x of "3x", so the end test refuses
// it. `out` keeps its old value on failure.
bool WholeNumber(std::string_view text, int lowest, int highest, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) return false;
  out = value;
  return true;
}

// Keeps empty parts, so "1,,2" gives "1", "" and "2", and the callers can refuse the gap. The
// parts are views into `text` and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// "1-4", "2", "1,3" or "1-2,4".
bool Islands(std::string_view text, std::vector<int>& out) {
  // The list arrives holding the default islands, which the given ones replace.
  out.clear();
  for (std::string_view part : Split(text, ',')) {
    const std::size_t dash = part.find('-');
    int from = 0, to = 0;
    // The first number is the lower bound for the second, so "2-4" is accepted and "3-1" refused.
    // A missing side, as in "2-", fails as an empty number.
    if (dash == std::string_view::npos) {
      if (!WholeNumber(part, 1, 4, from)) return false;
      to = from;
    } else if (!WholeNumber(part.substr(0, dash), 1, 4, from) || !WholeNumber(part.substr(dash + 1), from, 4, to)) {
      return false;
    }
    // Ranges may overlap: "1-3,2" gives 1, 2, 3, each island once and in the order first named.
    for (int island = from; island <= to; ++island)
      if (std::find(out.begin(), out.end(), island) == out.end()) out.push_back(island);
  }
  return !out.empty();
}

bool Players(std::string_view text, std::vector<std::string>& out) {
  out.clear();
  for (std::string_view name : Split(text, ',')) {
    if (name.empty()) return false;
    out.emplace_back(name);
  }
  return true;
}
}  // namespace

bool ParseReportOptions(int argc, char** argv, ReportOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    // Steps over the value too, so the loop next sees an option.
    const std::string_view value = argv[++i];
    bool ok = true;
    if (arg == "--islands") ok = Islands(value, options.islands);
    else if (arg == "--players") ok = Players(value, options.players);
    else if (arg == "--seeds") ok = WholeNumber(value, 1, 1000, options.seeds);
    else if (arg == "--jobs") ok = WholeNumber(value, 1, 1024, options.jobs);
    else if (arg == "--out") ok = !value.empty(), options.out = std::filesystem::path(value);
    else {
      error = "unknown option " + std::string(arg);
      return false;
    }
    if (!ok) {
      error = "bad value for " + std::string(arg) + ": " + std::string(value);
      return false;
    }
  }
  if (options.out.empty()) {
    error = "--out DIR is required";
    return false;
  }
  return true;
}
