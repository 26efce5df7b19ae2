/*
 * Matches each JSON file's path under the data folder against a table of patterns and checks its
 * values by the rules found there. CheckFolder and CheckText both parse without exceptions and end
 * in Check, which turns a parse failure into a single error and otherwise joins the errors of the
 * matching entries. A file that no pattern matches only has to parse.
 */
#include "game/navigation/ContentValidation.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRules.h"

namespace ContentValidation {
namespace {
namespace fs = std::filesystem;
using engine::JsonRule;
using Kind = JsonRule::Kind;

// In seconds, 86400, so the 30-day limits below come to 2592000.
constexpr double kDay = 24 * 3600;

JsonRule Int(std::string path, double min, double max) { return {std::move(path), Kind::Integer, min, max}; }
JsonRule Amount(std::string path) { return {std::move(path), Kind::Amount}; }
JsonRule Text(std::string path) { return {std::move(path), Kind::Text}; }
JsonRule List(std::string path) { return {std::move(path), Kind::List}; }
JsonRule Positive(std::string path, double max) { return {std::move(path), Kind::Number, 0, max, true}; }
// Checked where present: level kinds differ in what they carry.
JsonRule IfPresent(JsonRule rule) {
  rule.required = false;
  return rule;
}

struct FileRules {
  const char* pattern;  // relative to content/, shell-style
  std::vector<JsonRule> rules;
};

// Built on the first call and shared afterwards, so the references handed out stay valid.
const std::vector<FileRules>& AllRules() {
  static const std::vector<FileRules> all = {
      {"wallet.json", {Amount("/startMoneyCoins"), Int("/startGems", 0, 1e6)}},
      {"boosts.json",
       {Int("/x2PlusSeconds", 1, kDay), Int("/x2MaxSeconds", 1, 30 * kDay), Int("/dreamSeconds", 1, kDay)}},
      {"shop.json",
       {Int("/freeGems", 0, 1e6), Int("/freeGemsCooldownSeconds", 1, 30 * kDay), Int("/moneyMul", 1, 1e6)}},
      {"services.json", {Text("/storePageUrl"), Text("/socialPageUrl"), Text("/supportAddress")}},
      {"currencies.json", {Text("/*/key"), Text("/*/ico"), Text("/*/star")}},
      {"prestige.json", {Int("/incomes/*", 0, 1e9), Int("/islands/*/steps/*/*", 0, 1e9)}},
      {"forge.json", {Amount("/startPriceCoins"), Amount("/startRevenueCoins"), Int("/startLevel", 0, 1e6),
                      Positive("/iterationSeconds", kDay)}},
      {"islands/*.json",
       {Text("/worldName"), Int("/currency", 0, 3), List("/economyData"),
        Amount("/economyData/*/openPrices/*"), Amount("/economyData/*/startRevenues/*")}},
      {"levels/*/*.json",
       {Text("/levelType"), IfPresent(Amount("/moneyRequairedCoins")), IfPresent(Positive("/respawnDelay", 60)),
        IfPresent(Int("/progressSegments", 1, 100)), IfPresent(Int("/solverIterations", 1, 255)), IfPresent(List("/parts")),
        IfPresent(Positive("/canvas/paintAfterStamp", 60))}},
      {"ui/level_screen.json", {List("/elements"), Text("/elements/*/path")}},
  };
  return all;
}

std::vector<std::string> Check(const nlohmann::json& data, const std::string& relative, const std::string& name) {
  // A discarded value is what the non-throwing parse returns on failure; it has no content for the
  // rules to look at.
  if (data.is_discarded()) return {name + ": not valid JSON"};
  std::vector<std::string> errors;
  for (const FileRules& entry : AllRules()) {
    if (fnmatch(entry.pattern, relative.c_str(), FNM_PATHNAME) != 0) continue;
    for (std::string& error : engine::CheckJson(data, entry.rules, name)) errors.push_back(std::move(error));
  }
  return errors;
}

std::vector<std::string> CheckFile(const fs::path& file, const std::string& relative) {
  // A file that cannot be opened reads as empty input and is reported as not valid JSON.
  std::ifstream in(file);
  return Check(nlohmann::json::parse(in, nullptr, false), relative, file.string());
}
}  // namespace

std::vector<std::string> CheckText(std::string_view text, const std::string& relativePath) {
  // The relative path serves twice, for choosing the rules and as the name in the messages.
  return Check(nlohmann::json::parse(text, nullptr, false), relativePath, relativePath);
}

std::vector<std::string> CheckFolder(const fs::path& folder) {
  std::vector<std::string> errors;
  std::error_code error;
  // With the error code, a folder that cannot be examined counts as missing instead of throwing.
  if (!fs::is_directory(folder, error)) return {folder.string() + ": the data folder is missing"};
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes the report come out the same on each
  // run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    // The iterator's paths start with `folder`, so the name below it needs no trip to the disk
    // (fs::relative resolves links, and throws where the file system cannot: the browser's).
    for (std::string& problem : CheckFile(file, file.lexically_relative(folder).generic_string())) {
      errors.push_back(std::move(problem));
    }
  }
  return errors;
}

}  // namespace ContentValidation
