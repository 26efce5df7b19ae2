// Broken save files: set aside untouched, reported once, replaced by the backup or a fresh save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <random>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTestSupport.h"
#include "engine/time/WallClock.h"

namespace {
namespace fs = std::filesystem;
using engine::KeyValueStore;
using store_test::LogCapture;
using store_test::ReadBytes;
using store_test::TempFolder;
using store_test::WithSuffix;
using store_test::WriteBytes;

// Puts a broken save where the store will look, opens the store and checks the outcome: the old
// bytes lie unchanged under a dated name, one warning says where, and the store holds the backup's
// values or starts empty. The writers below each produce one kind of damage, and the parameterised
// test runs once for each. A manual clock makes the dated name predictable. The last test covers a
// path where no save can be created at all. The random bytes come from a fixed seed, so every run
// meets the same damage.
std::string RandomBytes(size_t size) {
  std::mt19937 random(1234);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

void WriteRandomBytes(const fs::path& file) { WriteBytes(file, RandomBytes(20'000)); }

void WriteRandomBytesWithStaleLog(const fs::path& file) {
  WriteRandomBytes(file);
  // A log that belongs to no readable database; it has to move aside together with its file.
  WriteBytes(WithSuffix(file, "-wal"), RandomBytes(3'000));
}

// A real save cut short, as a full disk or a bad copy leaves it.
void WriteTruncatedDatabase(const fs::path& file) {
  {
    // The inner scope closes the store, so the file is complete before it is cut. 300 values of
    // 200 characters make 60,000 bytes, enough for the cut to fall among the data.
    auto store = KeyValueStore::Open(file);
    for (int i = 0; i < 300; ++i) {
      store->SetString("key." + std::to_string(i), std::string(200, 'x'));
    }
  }
  // Multiplying first matters in integer arithmetic: 100,000 bytes become 40,000, while 2 / 5 on
  // its own would be 0.
  fs::resize_file(file, fs::file_size(file) * 2 / 5);
  // With a backup left, the store would restore it instead of starting empty as the test expects.
  fs::remove(WithSuffix(file, ".bak"));
}

// A valid SQLite database whose table has other columns.
void WriteForeignDatabase(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  // The table name matches the store's own, so only a look at the columns can tell the two apart.
  sqlite3_exec(database, "CREATE TABLE key_values (name TEXT, payload BLOB)", nullptr, nullptr,
               nullptr);
  sqlite3_close(database);
}

struct BrokenSave {
  // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits or
  // underscores.
  const char* name;
  std::function<void(const fs::path&)> write;
};

class BrokenSaveTest : public ::testing::Test {
 protected:
  // Runs once clock_ exists, and the destructor body clears the pointer before clock_ is
  // destroyed.
  BrokenSaveTest() { engine::SetClock(&clock_); }
  ~BrokenSaveTest() override { engine::SetClock(nullptr); }

  // The clock stands at 2026-01-01 00:00:00 UTC.
  fs::path BrokenName(const fs::path& file) const {
    return WithSuffix(file, ".broken-20260101T000000");
  }

  engine::ManualWallClock clock_;
  TempFolder folder_;
  // The save folder does not exist at first: tests that place a file by hand create it, the others
  // leave that to Open.
  const fs::path file_ = folder_ / "save" / "game.db";
};

class KeyValueStoreRecovery : public BrokenSaveTest,
                              public ::testing::WithParamInterface<BrokenSave> {};
class KeyValueStoreBackup : public BrokenSaveTest {};

void ExpectOneWarningNaming(const LogCapture& log, const fs::path& aside) {
  // Fatal, so that the lines below do not index an empty log.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::log::Level::Warning);
  EXPECT_NE(log.Lines()[0].message.find(aside.string()), std::string::npos)
      << log.Lines()[0].message;
}

TEST_P(KeyValueStoreRecovery, BrokenFileIsSetAsideIntactAndTheStoreStartsEmpty) {
  fs::create_directories(file_.parent_path());
  GetParam().write(file_);
  // Read before opening, because Open moves the file away.
  const std::string original = ReadBytes(file_);
  const bool hadLog = fs::exists(WithSuffix(file_, "-wal"));
  const std::string originalLog = hadLog ? ReadBytes(WithSuffix(file_, "-wal")) : "";
  const fs::path aside = BrokenName(file_);

  std::unique_ptr<KeyValueStore> store;
  {
    // This capture must end before the next one starts: its destructor clears the one shared sink.
    LogCapture log;
    store = KeyValueStore::Open(file_);
    ExpectOneWarningNaming(log, aside);
  }

  // Compared as a flag: a failure would otherwise print kilobytes of binary.
  EXPECT_TRUE(ReadBytes(aside) == original) << "the broken file was changed";
  // SQLite may create an empty -wal while reading; one that held data must go along intact.
  if (hadLog) {
    EXPECT_TRUE(fs::exists(WithSuffix(aside, "-wal")));
  }
  // ReadBytes gives an empty string for a missing file, so without an original log both a missing
  // and an empty -wal pass.
  EXPECT_TRUE(ReadBytes(WithSuffix(aside, "-wal")) == originalLog) << "its -wal was changed";
  // The truncated save did contain key.0; nothing is salvaged from a broken file.
  EXPECT_FALSE(store->HasKey("key.0"));
  // The fresh save works like any other.
  store->SetInt("coins", 12);
  store.reset();
  LogCapture log;
  EXPECT_EQ(KeyValueStore::Open(file_)->GetInt("coins"), 12);
  EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, KeyValueStoreRecovery,
    ::testing::Values(BrokenSave{"RandomBytes", WriteRandomBytes},
                      BrokenSave{"RandomBytesWithStaleLog", WriteRandomBytesWithStaleLog},
                      BrokenSave{"TruncatedDatabase", WriteTruncatedDatabase},
                      BrokenSave{"ForeignTable", WriteForeignDatabase}),
    [](const ::testing::TestParamInfo<BrokenSave>& saveCase) { return saveCase.param.name; });

TEST_F(KeyValueStoreBackup, BrokenFileIsReplacedByTheLastGoodCopy) {
  // The temporary store closes at the end of the statement, which commits the value.
  KeyValueStore::Open(file_)->SetString("wallet", "1000000000000000000000000000001");
  KeyValueStore::Open(file_);  // this open leaves the wallet in the backup
  WriteRandomBytes(file_);

  LogCapture log;
  auto store = KeyValueStore::Open(file_);

  ExpectOneWarningNaming(log, BrokenName(file_));
  EXPECT_NE(log.Lines()[0].message.find(".bak"), std::string::npos);
  EXPECT_EQ(store->GetString("wallet"), "1000000000000000000000000000001");
}

TEST_F(KeyValueStoreBackup, BrokenBackupIsSetAsideTooAndTheStoreStartsEmpty) {
  KeyValueStore::Open(file_)->SetInt("coins", 5);
  KeyValueStore::Open(file_);
  const fs::path backup = WithSuffix(file_, ".bak");
  WriteRandomBytes(file_);
  WriteBytes(backup, "not a database either");

  LogCapture log;
  auto store = KeyValueStore::Open(file_);

  // Two files were set aside, yet there is one warning, and it names the save.
  ExpectOneWarningNaming(log, BrokenName(file_));
  // The dated suffix follows .bak, giving game.db.bak.broken-20260101T000000.
  EXPECT_EQ(ReadBytes(BrokenName(backup)), "not a database either");
  EXPECT_FALSE(store->HasKey("coins"));
  // The backup is a good copy again, of the fresh save.
  store_test::DiskView backupView(backup);
  // An unreadable backup would not pass unnoticed: DiskView reports a failed open or query as a
  // test failure of its own.
  EXPECT_EQ(backupView.Text("coins"), std::nullopt);
}

TEST_F(KeyValueStoreBackup, FilesBrokenWithinTheSameSecondDoNotOverwriteEachOther) {
  fs::create_directories(file_.parent_path());
  LogCapture log;
  WriteBytes(file_, "first broken save");
  KeyValueStore::Open(file_);
  // The clock has not moved, so this file would get the same dated name; the second one takes -2
  // at the end.
  WriteBytes(file_, "second broken save");
  KeyValueStore::Open(file_);

  EXPECT_EQ(ReadBytes(BrokenName(file_)), "first broken save");
  EXPECT_EQ(ReadBytes(WithSuffix(BrokenName(file_), "-2")), "second broken save");
}

TEST(KeyValueStoreUnwritable, SaveThatCannotBeCreatedLeavesAWorkingMemoryStore) {
  TempFolder folder;
  // A regular file stands where the save's folder would have to be, so creating the save fails
  // even for root.
  WriteBytes(folder / "a-file", "");
  LogCapture log;

  auto store = KeyValueStore::Open(folder / "a-file" / "save.db");

  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::log::Level::Error);
  EXPECT_FALSE(store->SaveProblem().empty());
  store->SetInt("coins", 3);
  // There is no file to commit to, and the value must stay readable all the same.
  store->Commit();
  EXPECT_EQ(store->GetInt("coins"), 3);
}

}  // namespace
