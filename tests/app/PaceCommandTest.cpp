// `marbelon pace` as a designer reads it: one row per level, each level played from the save the
// one before it left, and a save that already exists is never played over.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CommandRun.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// The game's content with island 1's levels asking for little money, so each completes in
// about a minute of play.
fs::path QuickContent(const fs::path& root) {
  const fs::path content = root / "content";
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(fs::path(MARBELON_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  for (const char* level : {"level1", "level2", "level3"}) {
    const fs::path file = content / "levels" / "island1" / (std::string(level) + ".json");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    const std::string cheap = std::regex_replace(text.str(), std::regex(R"("moneyRequaired(ABTEST)?Coins": "[0-9]+")"),
                                                 R"("moneyRequaired$1Coins": "300")");
    std::ofstream(file, std::ios::trunc) << cheap;
  }
  return content;
}
}  // namespace

TEST(PaceCommandTest, EachLevelStartsFromTheSaveTheOneBeforeLeft) {
  const fs::path root = fs::path(MARBELON_TEST_BINARY_DIR) / "pace-test";
  const std::string content = QuickContent(root).string();
  const fs::path save = root / "pace.db";
  const auto run = testing_support::RunCommand("MARBELON_CONTENT=" + content + " " + std::string(MARBELON_APP_PATH) +
                                               " pace --island 1 --cap-minutes 5 --json --save " + save.string());
  ASSERT_EQ(run.status, 0) << run.output;
  const auto levels = nlohmann::json::parse(run.output, nullptr, false);
  ASSERT_TRUE(levels.is_array()) << run.output;
  ASSERT_EQ(levels.size(), 3u);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const auto& level = levels[i];
    EXPECT_EQ(level["island"], 1);
    EXPECT_EQ(level["level"], static_cast<int>(i) + 1);
    EXPECT_TRUE(level["completed"].get<bool>()) << level.dump();
    EXPECT_LT(level["seconds"].get<double>(), 5 * 60.0);
    EXPECT_GT(level["taps"].get<long long>(), 0);
    EXPECT_GT(level["wallSeconds"].get<double>(), 0);
    EXPECT_FALSE(level["earned"].empty());
    // The levels before it are finished in the save it starts from, and its stars are theirs.
    EXPECT_EQ(level["levelsDoneBefore"], static_cast<int>(i)) << level.dump();
    if (i > 0) {
      EXPECT_EQ(level["starsAtStart"], levels[i - 1]["starsAtEnd"]);
    }
  }
  EXPECT_TRUE(fs::exists(save));

  const auto again = testing_support::RunCommand(std::string(MARBELON_APP_PATH) + " pace --save " + save.string() + " 2>/dev/null");
  EXPECT_EQ(again.status, 2) << "an existing save is refused";
  const auto table = testing_support::RunCommand("MARBELON_CONTENT=" + content + " " + std::string(MARBELON_APP_PATH) +
                                                 " pace --island 1 --cap-minutes 5 --seed 2");
  ASSERT_EQ(table.status, 0) << table.output;
  EXPECT_EQ(std::count(table.output.begin(), table.output.end(), '\n'), 6) << table.output;  // title, header, 3 levels, total
}
