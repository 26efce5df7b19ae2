// The save from the command line: export, import and restore, none of which loses the save
// it replaces.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/CommandRun.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SaveText.h"
#include "engine/store/StoreTestSupport.h"
#include "engine/time/WallClock.h"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using store_test::TempFolder;

using Result = testing_support::CommandResult;
using testing_support::RunGame;

// Counts the copies set aside when a save is replaced; each matching name adds 1, as the
// comparison converts to an int.
int KeptCopies(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    count += entry.path().filename().string().find(".before-restore-") != std::string::npos;
  }
  return count;
}

class SaveCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = engine::KeyValueStore::Open(save_);
    store->SetString("0money", "85500");
    store->SetInt("gems", 12);
  }
  // Opens the store anew on each call, so it reads what the last command left on disk.
  std::string Gems() { return std::to_string(engine::KeyValueStore::Open(save_)->GetInt("gems")); }

  // The order of these members matters: save_ is built from folder_, and saveOption_ from save_.
  TempFolder folder_;
  const fs::path save_ = folder_ / "save.db";
  const std::string saveOption_ = " --save " + save_.string();
};

TEST_F(SaveCommandsTest, AnExportedSaveImportsBackAndTheReplacedOneIsKept) {
  const Result exported = RunGame("export-save" + saveOption_);
  ASSERT_EQ(exported.status, 0) << exported.output;
  // Changed after the export, so the 12 found below can only come from the imported text.
  engine::KeyValueStore::Open(save_)->SetInt("gems", 999);

  // Only the first line of the output is handed to the import; without a newline, substr takes it
  // whole.
  const std::string text = exported.output.substr(0, exported.output.find('\n'));
  const Result imported = RunGame("import-save " + text + saveOption_);
  ASSERT_EQ(imported.status, 0) << imported.output;
  EXPECT_EQ(Gems(), "12");
  EXPECT_EQ(KeptCopies(folder_.Path()), 1);
}

TEST_F(SaveCommandsTest, AnImportWithAValueOutOfRangeReplacesNothing) {
  // Encode takes the negative amount, so the refusal has to come from the import. One bad value
  // rejects the whole text: no copy is set aside and gems stays 12.
  const std::string text = engine::save_text::Encode({{"gems", -100}, {"0money", std::string("7")}});
  const Result imported = RunGame("import-save " + text + saveOption_);
  EXPECT_EQ(imported.status, 1);
  EXPECT_THAT(imported.output, HasSubstr("gems"));
  EXPECT_EQ(Gems(), "12");
  EXPECT_EQ(KeptCopies(folder_.Path()), 0);
}

TEST_F(SaveCommandsTest, BackupsAreListedAndOneIsRestoredKeepingTheCurrentSave) {
  engine::KeyValueStore::Open(save_);  // the open refreshes .bak and makes today's copy
  // The backup is refreshed on opening, before gems becomes 0, so .bak still holds 12. Getting 12
  // back below also shows that neither command run overwrote .bak with the current save first.
  engine::KeyValueStore::Open(save_)->SetInt("gems", 0);
  const Result listed = RunGame("--restore-backup" + saveOption_);
  ASSERT_EQ(listed.status, 0) << listed.output;
  EXPECT_THAT(listed.output, HasSubstr(".day-"));

  const Result restored = RunGame("--restore-backup bak" + saveOption_);
  ASSERT_EQ(restored.status, 0) << restored.output;
  EXPECT_EQ(Gems(), "12");
  EXPECT_EQ(KeptCopies(folder_.Path()), 1);
  EXPECT_EQ(RunGame("--restore-backup 1999-01-01" + saveOption_).status, 1);
}

TEST(DailyCopies, OnlyTheNewestFiveDaysAreKept) {
  TempFolder folder;
  engine::ManualWallClock clock;
  engine::SetClock(&clock);
  // Eight openings on successive days, 2026-01-01 to 2026-01-08, so the copies of the first three
  // must be gone. The last advance reaches the 9th, but nothing is opened then.
  for (int day = 0; day < 8; ++day) {
    engine::KeyValueStore::Open(folder / "save.db")->SetInt("day", day);
    clock.AdvanceSeconds(24 * 3600);
  }
  // The clock is a local that was installed by address, so it must be uninstalled before it goes
  // out of scope.
  engine::SetClock(nullptr);
  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".day-") != std::string::npos) copies.push_back(name);
  }
  // Directory order is unspecified; names ending in year-month-day sort by date.
  std::sort(copies.begin(), copies.end());
  EXPECT_THAT(copies, ::testing::ElementsAre("save.db.day-2026-01-04", "save.db.day-2026-01-05",
                                             "save.db.day-2026-01-06", "save.db.day-2026-01-07",
                                             "save.db.day-2026-01-08"));
}

}  // namespace
