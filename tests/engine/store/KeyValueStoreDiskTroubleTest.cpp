// A disk that fails (full, read-only) never costs a save: nothing is moved aside or replaced,
// the values read are played on, writing is retried, and the problem is reported.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"

namespace {
namespace fs = std::filesystem;
using engine::KeyValueStore;
using store_test::DiskView;
using store_test::LogCapture;
using store_test::ReadBytes;
using store_test::ScratchDisk;
using store_test::TempFolder;
using store_test::WithSuffix;

// Runs the store on a small tmpfs that can be filled or remounted read-only, then on a file owned
// by another program and on a missing save. The fixture writes a save, opens it a second time so
// the backup has the same values, and remembers the bytes of both files. Tests on the failing disk
// compare against those bytes, while the store itself must go on answering from memory. Where room
// returns, the same store has to get its waiting writes into the file.
class DiskTrouble : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip leaves SetUp before a file is written and keeps the test body from running, so the
    // ordinary temp folder is not filled or remounted.
    if (!disk_.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    {
      auto store = KeyValueStore::Open(file_);
      store->SetString("0money", "85500");
      store->SetString("1_1totalMoney", "99000");
    }
    KeyValueStore::Open(file_);  // the backup now holds the values too
    // The store opened above was a temporary and is already closed, so these bytes are the files
    // at rest.
    original_ = ReadBytes(file_);
    originalBackup_ = ReadBytes(WithSuffix(file_, ".bak"));
  }

  void ExpectFilesAsTheyWere() const {
    EXPECT_TRUE(ReadBytes(file_) == original_) << "the save was changed";
    EXPECT_TRUE(ReadBytes(WithSuffix(file_, ".bak")) == originalBackup_) << "the backup changed";
    for (const auto& entry : fs::directory_iterator(file_.parent_path())) {
      EXPECT_EQ(entry.path().string().find(".broken-"), std::string::npos) << entry.path();
    }
  }

  // Declared before file_, which is built from it.
  ScratchDisk disk_{"256k"};
  const fs::path file_ = disk_ / "save.db";
  std::string original_, originalBackup_;
};

TEST_F(DiskTrouble, FullDiskAtStartKeepsTheSavePlaysItsValuesAndWritesOnceThereIsRoom) {
  disk_.Fill("filler");
  std::unique_ptr<KeyValueStore> store;
  {
    LogCapture log;
    store = KeyValueStore::Open(file_);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::log::Level::Error);
  }
  // Read from the save although the disk has no room for a single new write.
  EXPECT_EQ(store->GetString("1_1totalMoney"), "99000");
  EXPECT_FALSE(store->SaveProblem().empty());
  store->SetString("0money", "90000");
  store->Commit();
  EXPECT_FALSE(store->SaveProblem().empty());
  // Checked after the failed commit, so it covers that attempt as well as the opening.
  ExpectFilesAsTheyWere();

  fs::remove(disk_ / "filler");
  store->Commit();
  EXPECT_TRUE(store->SaveProblem().empty()) << store->SaveProblem();
  store.reset();
  DiskView disk(file_);
  EXPECT_EQ(disk.Text("0money"), "90000");
  EXPECT_EQ(disk.Text("1_1totalMoney"), "99000");
}

TEST_F(DiskTrouble, ReadOnlyDiskKeepsEveryFileAndSaysNothingIsSaved) {
  // Remounted before a store is open: Linux refuses to make a file system read-only while a file
  // on it is open for writing.
  ASSERT_TRUE(disk_.SetReadOnly(true));
  LogCapture log;
  auto store = KeyValueStore::Open(file_);
  EXPECT_EQ(store->GetString("0money"), "85500");
  EXPECT_FALSE(store->SaveProblem().empty());
  // Closing is one more chance to write, so the files are compared after it.
  store.reset();
  ExpectFilesAsTheyWere();
  disk_.SetReadOnly(false);
}

TEST_F(DiskTrouble, DiskFillingMidPlayIsReportedOnceAndTheWritesArriveWhenRoomReturns) {
  auto store = KeyValueStore::Open(file_);
  disk_.Fill("filler");
  LogCapture log;
  // 60 values of 900 characters are 54,000 bytes, which need room the filler has taken.
  for (int i = 0; i < 60; ++i) store->SetString("key." + std::to_string(i), std::string(900, 'x'));
  store->Commit();
  store->Commit();
  EXPECT_FALSE(store->SaveProblem().empty());
  // Two commits failed for the same reason, but only the first may log.
  EXPECT_EQ(log.Lines().size(), 1u);

  fs::remove(disk_ / "filler");
  store->Commit();
  EXPECT_TRUE(store->SaveProblem().empty()) << store->SaveProblem();
  EXPECT_EQ(DiskView(file_).Text("key.59"), std::string(900, 'x'));
}

// Another program's database is not a save: it is left byte for byte, and the save lives beside.
TEST(ForeignDatabase, IsLeftUntouchedAndTheSaveLivesBesideIt) {
  TempFolder folder;
  const fs::path file = folder / "save.db";
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  // No key_values table at all marks a foreign file, which stays in place. A key_values table with
  // the wrong columns is treated as a broken save and set aside instead.
  sqlite3_exec(database, "CREATE TABLE photos (id INTEGER PRIMARY KEY, name TEXT)", nullptr,
               nullptr, nullptr);
  sqlite3_close(database);
  const std::string original = ReadBytes(file);

  {
    LogCapture log;
    auto store = KeyValueStore::Open(file);
    EXPECT_EQ(log.Lines().size(), 1u);
    store->SetInt("gems", 7);
  }
  EXPECT_TRUE(ReadBytes(file) == original);
  EXPECT_FALSE(fs::exists(WithSuffix(file, "-wal")));
  // A new open has to find the save beside the foreign file again, given only the original path.
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("gems"), 7);
}

TEST(MissingSave, IsRestoredFromTheBackupBesideIt) {
  TempFolder folder;
  const fs::path file = folder / "save.db";
  KeyValueStore::Open(file)->SetInt("gems", 40);
  KeyValueStore::Open(file);
  fs::remove(file);
  // With the log gone too, the value can only come from the backup. remove returns false without
  // throwing if there is no -wal.
  fs::remove(WithSuffix(file, "-wal"));
  LogCapture log;
  EXPECT_EQ(KeyValueStore::Open(file)->GetInt("gems"), 40);
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
