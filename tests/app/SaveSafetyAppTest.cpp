// The game binary and its save when things go wrong around it: a second instance, a full disk.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CommandRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/SaveLock.h"
#include "engine/store/StoreTestSupport.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using store_test::ReadBytes;
using store_test::ScratchDisk;
using store_test::TempFolder;

using Result = testing_support::CommandResult;
using testing_support::RunGame;

// "earned in this level N" of the run's summary; -1 when missing.
long long Earned(const std::string& output) {
  const std::string marker = "earned in this level ";
  const auto at = output.find(marker);
  // stoll stops at the first character that is not part of the number, so "earned in this level
  // 250 coins" gives 250; it throws if no number follows the marker.
  return at == std::string::npos ? -1 : std::stoll(output.substr(at + marker.size()));
}

TEST(SaveSafetyApp, ASecondGameOnTheSameSaveRefusesToStart) {
  TempFolder folder;
  const fs::path save = folder / "save.db";
  std::string error;
  auto held = engine::SaveLock::Take(save, error);  // what a running game holds
  ASSERT_TRUE(held) << error;

  const Result run = RunGame("--headless --seconds 1 --save " + save.string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("in use by another running game"));
  // Neither taking the lock nor the refused run may leave a save behind, so the refusal has to
  // come before the store creates its file.
  EXPECT_FALSE(fs::exists(save));

  // Released before the second run: the same command now succeeds, so the lock alone caused the
  // refusal.
  held.reset();
  EXPECT_EQ(RunGame("--headless --seconds 1 --save " + save.string()).status, 0);
}

TEST(SaveSafetyApp, AFullDiskKeepsTheSaveAndTheRunFailsSayingNothingWasSaved) {
  ScratchDisk disk("256k");
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
  const fs::path save = disk / "save.db";
  const Result first = RunGame("--headless --seconds 60 --save " + save.string());
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string before = ReadBytes(save);
  // Filled only now, because the first run needs room to write the save that `before` was read
  // from.
  disk.Fill("filler");

  const Result full = RunGame("--headless --seconds 120 --save " + save.string());
  EXPECT_EQ(full.status, 1) << full.output;
  EXPECT_THAT(full.output, HasSubstr("not saved"));
  // Compared inside EXPECT_TRUE so that a failure does not print the raw bytes of both files.
  EXPECT_TRUE(ReadBytes(save) == before) << "the save was changed";

  fs::remove(disk / "filler");
  const Result after = RunGame("--headless --seconds 1 --save " + save.string());
  EXPECT_EQ(after.status, 0) << after.output;
  // One second of play should not earn what sixty did, so reaching the first figure means the
  // earlier earnings were loaded from the save.
  EXPECT_GE(Earned(after.output), Earned(first.output)) << first.output << after.output;
}

}  // namespace

namespace {
TEST(SaveSafetyApp, BrokenContentStopsTheGameBeforeAnythingIsBuilt) {
  TempFolder folder;
  const fs::path content = folder / "content";
  fs::copy(fs::path(MARBELON_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
  // Opening truncates the copied file, and the temporary stream closes at the end of the
  // statement, so the text is on disk before the game starts.
  std::ofstream(content / "wallet.json") << R"({ "startMoneyCoins": 0, "startGems": 10 })";
  const Result run = RunGame("--headless --seconds 1 --content " + content.string() + " --save " +
                             (folder / "save.db").string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("wallet.json: /startMoneyCoins: expected"));
  EXPECT_THAT(run.output, Not(HasSubstr("played")));
}
}  // namespace
