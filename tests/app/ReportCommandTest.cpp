// `marbelon report` as a designer runs it: the same command gives the same data byte for byte,
// and a command line it cannot carry out is refused before anything is played.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

int Report(const std::string& environment, const std::string& arguments) {
  const std::string command = environment + " " + std::string(MARBELON_APP_PATH) + " report " + arguments + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's content with short allowances, so a run of island 1 takes a second or two.
fs::path ShortContent(const fs::path& root) {
  const fs::path content = root / "content";
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(fs::path(MARBELON_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  std::ofstream(content / "players.json", std::ios::trunc) << R"({
    "players": [
      {"name": "greedy", "tapsPerSecond": 2, "visitMinutes": 0.5, "awayMinutes": 0, "finishWithinHours": 0.02},
      {"name": "casual", "tapsPerSecond": 0.5, "visitMinutes": 0.4, "awayMinutes": 30, "finishWithinHours": 1.5}
    ],
    "checks": {"nothingToBuyMinutes": 4, "frozenSeconds": 20},
    "rowSeconds": 10
  })";
  return content;
}
}  // namespace

TEST(ReportCommandTest, TheSameCommandTwiceGivesTheSameDataByteForByte) {
  const fs::path root = fs::path(MARBELON_TEST_BINARY_DIR) / "report-test";
  const std::string environment = "MARBELON_CONTENT=" + ShortContent(root).string();
  for (const char* out : {"first", "second"})
    ASSERT_EQ(Report(environment, "--islands 1 --seeds 2 --jobs 2 --out " + (root / out).string()), 0) << out;
  for (const char* file : {"report.json", "levels.csv", "rows.csv", "index.html", "island1-times.svg", "game-income.svg"}) {
    const std::string first = Read(root / "first" / file);
    EXPECT_FALSE(first.empty()) << file;
    EXPECT_EQ(first, Read(root / "second" / file)) << file;
  }
  // Time away is paid as the game pays it: the casual player's visits come back to money.
  EXPECT_NE(Read(root / "first" / "levels.csv").find("casual,1,1,1"), std::string::npos);
  EXPECT_EQ(Read(root / "first" / "index.html").find("<script"), std::string::npos) << "one self-contained page";
}

TEST(ReportCommandTest, ACommandLineItCannotCarryOutIsRefused) {
  const std::string out = " --out " + (fs::path(MARBELON_TEST_BINARY_DIR) / "report-refused").string();
  for (const std::string& arguments : {std::string("--islands 1"), "--islands 0" + out, "--islands 3-1" + out,
                                       "--seeds 0" + out, "--seeds x" + out, "--jobs -1" + out,
                                       "--players nobody" + out, "--minutes 5" + out}) {
    EXPECT_EQ(Report("", arguments), 2) << arguments;
  }
}
