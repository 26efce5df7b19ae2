// The game binary as a player or CI starts it: headless, on a given save file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CommandRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

using Result = testing_support::CommandResult;
using testing_support::RunGame;

// The folder name carries the process id, so test processes running side by side do not share a
// save. Tests in one process reuse the name, which works because the destructor removes the folder
// with everything in it.
class HeadlessAppTest : public ::testing::Test {
 protected:
  HeadlessAppTest() : dir(fs::temp_directory_path() / ("marbelon_app_" + std::to_string(::getpid()))) {
    fs::create_directories(dir);
  }
  ~HeadlessAppTest() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(HeadlessAppTest, PlaysTheGivenSecondsAndKeepsTheSave) {
  const fs::path save = dir / "save.db";
  const Result first = RunGame("--headless --seconds 3 --save " + save.string());
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_THAT(first.output, HasSubstr("played 3.0 s"));
  EXPECT_TRUE(fs::exists(save));
  const Result second = RunGame("--headless --seconds 1 --save " + save.string());
  EXPECT_EQ(second.status, 0) << second.output;
}

TEST_F(HeadlessAppTest, GarbageSaveIsMovedAsideAndTheGameStillStarts) {
  const fs::path save = dir / "save.db";
  const std::string garbage(4096, '\x5a');
  // The stream is a temporary that closes at the end of this statement, so all 4096 bytes are
  // written before the game starts.
  std::ofstream(save, std::ios::binary) << garbage;
  const Result run = RunGame("--headless --seconds 1 --save " + save.string());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr(save.filename().string()));
  int broken = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // The folder may also hold a new save.db and its side files; only names with this marker count
    // as the moved save.
    if (entry.path().filename().string().find(".broken-") == std::string::npos) continue;
    ++broken;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, garbage);
  }
  // Exactly one copy: zero would mean the old bytes were not set aside, two that a single start
  // did it twice.
  EXPECT_EQ(broken, 1);
}

TEST_F(HeadlessAppTest, MalformedCommandLineIsRefusedWithUsage) {
  const Result run = RunGame("--seconds soon");
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.output, HasSubstr("usage: marbelon"));
}

}  // namespace
